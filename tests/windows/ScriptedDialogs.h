// A dialog provider for tests: records what the windows asked and answers from queues the test fills.
#pragma once

#include "windows/Dialogs.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tarvolin::testing {

// The scripted dialogs of the running test, if any.
inline DialogProvider*& ActiveScriptedDialogs()
{
    static DialogProvider* active = nullptr;
    return active;
}

// Handed to the windows under test. While one is alive, the test program's application object
// also reports escaped errors through it. Every queue is answered front first; an empty queue gives the
// answer a player would most often give: OK or Yes, the default name, a cancelled file dialog.
class ScriptedDialogs : public DialogProvider {
public:
    struct MessageCall {
        MessageKind kind;
        MessageButtons buttons;
        QString text;
        ToldNews news;  // what the box tells again as it opens
    };
    struct NamePromptCall {
        QString caption;
        QString prompt;
        QString defaultText;
    };

    ScriptedDialogs() { ActiveScriptedDialogs() = this; }
    ~ScriptedDialogs() override { ActiveScriptedDialogs() = nullptr; }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    MessageResult Message(QWidget*, MessageKind kind, MessageButtons buttons, const QString& text,
                          const ToldNews& news) override
    {
        messages.push_back({kind, buttons, text, news});
        if (onMessage) onMessage(messages.back());
        if (answers.empty()) return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
        const MessageResult answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void ErrorReport(QWidget*, const QString& text) override
    {
        errorReports.push_back(text);
        if (onErrorReport) onErrorReport();
    }

    QString NamePrompt(QWidget*, const QString& caption, const QString& prompt, const QString& defaultText) override
    {
        namePrompts.push_back({caption, prompt, defaultText});
        if (names.empty()) return defaultText;
        const QString name = names.front();
        names.pop_front();
        return name;
    }

    std::optional<QString> OpenFile(QWidget*, const OpenDialogSettings& settings) override
    {
        openSettings.push_back(settings);
        if (files.empty()) return std::nullopt;
        const std::optional<QString> file = files.front();
        files.pop_front();
        return file;
    }

    // Shows the window without a modal loop, lets the queued step act on it (click its button,
    // read its cells), and closes it if the step left it open.
    void RunModal(QDialog& dialog) override
    {
        ++modalRuns;
        dialog.show();
        if (!modalSteps.empty()) {
            const auto step = modalSteps.front();
            modalSteps.pop_front();
            step(dialog);
        }
        if (dialog.isVisible()) dialog.close();
    }

    // Answers, in the order the dialogs come.
    std::deque<MessageResult> answers;
    std::deque<QString> names;
    std::deque<std::optional<QString>> files;  // std::nullopt: the player cancels
    std::deque<std::function<void(QDialog&)>> modalSteps;

    // Called while the box is "up", to look at the windows behind it.
    std::function<void(const MessageCall&)> onMessage;
    std::function<void()> onErrorReport;

    // What was asked, in order.
    std::vector<MessageCall> messages;
    std::vector<QString> errorReports;
    std::vector<NamePromptCall> namePrompts;
    std::vector<OpenDialogSettings> openSettings;
    int modalRuns = 0;
};

// The dialogs of the test program's application object: the running test's scripted ones, else the real ones.
class ApplicationDialogs final : public DialogProvider {
public:
    MessageResult Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                          const ToldNews& news) override
    {
        return current().Message(parent, kind, buttons, text, news);
    }
    void ErrorReport(QWidget* parent, const QString& text) override { current().ErrorReport(parent, text); }
    QString NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                       const QString& defaultText) override
    {
        return current().NamePrompt(parent, caption, prompt, defaultText);
    }
    std::optional<QString> OpenFile(QWidget* parent, const OpenDialogSettings& settings) override
    {
        return current().OpenFile(parent, settings);
    }
    void RunModal(QDialog& dialog) override { current().RunModal(dialog); }

private:
    DialogProvider& current() { return ActiveScriptedDialogs() ? *ActiveScriptedDialogs() : real_; }
    SystemDialogs real_;
};

}  // namespace tarvolin::testing
