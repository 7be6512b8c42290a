// The help viewer: a non-modal window showing the HTML help file at a topic.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QTextBrowser;

namespace tarvolin {

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the HTML text of the file at `path` (which is kept as the document's place).
    void setDocument(const QString& path, const QString& html);
    // Scrolls to the anchor `topic` and shows, raises and activates the window.
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }
    QString loadedPath() const { return loadedPath_; }

private:
    QTextBrowser* browser_ = nullptr;
    QString loadedPath_;
};

// The installed data folder of the game (share/games/tarvolin), found from the program's own
// folder so an installation works under any prefix.
QString InstalledDataFolder();

// Where a bare help file name is found: the current directory first, then beside the
// executable, then in the installed share folder. The help in `language` ("de": Tarvolin.de.HLP
// for Tarvolin.HLP) is looked for in all three before the file itself. Empty when none is there.
QString FindHelpFile(const QString& helpFile, const QString& language = {});

class DialogProvider;

// Shows `topic` of `helpFile` in `viewer`, made on first use as a child of `parent` and reused
// after. A missing or unreadable file gets an Error message box instead.
void ShowHelpTopic(QWidget* parent, DialogProvider& dialogs, QPointer<HelpViewer>& viewer,
                   const QString& helpFile, const QString& topic);

}  // namespace tarvolin
