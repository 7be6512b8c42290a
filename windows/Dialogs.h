// The modal boxes the windows show, behind one provider that the windows are handed, so tests can answer them.
#pragma once

#include "game/MainWindowOps.h"
#include "windows/Accessibility.h"

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace tarvolin {

// Settings of a file-open dialog.
struct OpenDialogSettings {
    QString filter;         // as Qt writes it, e.g. "Hangman Word List (*.hwl)"
    QString defaultSuffix;  // added when the typed name has none
    QString initialName;    // e.g. "*.hwl"
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;

    // The message box: caption and icon by kind, "OK" or "&Yes"/"&No"; Enter presses OK or
    // Yes, Esc presses OK or No, the close box gives Cancel. `news` is what the action that led
    // to the box told a screen reader just before it, which the box then tells again.
    virtual MessageResult Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                                  const ToldNews& news) = 0;
    // The general error report: caption "Tarvolin", stop icon, one OK button, the text as given.
    virtual void ErrorReport(QWidget* parent, const QString& text) = 0;
    // The name prompt: OK returns the typed text, Cancel or closing returns the default.
    virtual QString NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& defaultText) = 0;
    // A file-open dialog for an existing file: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const OpenDialogSettings& settings) = 0;
    // Shows a window modally until it closes (the high-score window).
    virtual void RunModal(QDialog& dialog) = 0;
};

// The real dialogs, which the program hands to its windows; tests hand them their own.
class SystemDialogs final : public DialogProvider {
public:
    MessageResult Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                          const ToldNews& news) override;
    void ErrorReport(QWidget* parent, const QString& text) override;
    QString NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                       const QString& defaultText) override;
    std::optional<QString> OpenFile(QWidget* parent, const OpenDialogSettings& settings) override;
    void RunModal(QDialog& dialog) override;
};

}  // namespace tarvolin
