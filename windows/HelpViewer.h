// The help viewer: a non-modal window showing the HTML help file at a topic.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace tarvolin {

class THelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Loads the HTML file (read as UTF-8); false when it cannot be read.
    bool load(const QString& path);
    // Scrolls to the anchor `topic` and shows, raises and activates the window.
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }
    QString loadedPath() const { return loadedPath_; }

private:
    QTextBrowser* browser_ = nullptr;
    QString loadedPath_;
};

// Where a bare help file name is found: the current directory first, then beside the
// executable. Empty when neither holds a readable file.
QString FindHelpFile(const QString& helpFile);

// Shows `topic` of `helpFile` in the one help viewer, reused across requests. A missing or
// unreadable file gets an Error message through Dialogs() instead.
void ShowHelpTopic(QWidget* parent, const QString& helpFile, const QString& topic);

// The one viewer, once a topic has been shown (nullptr before); for tests and for closing.
THelpViewer* HelpViewerInstance();

}  // namespace tarvolin
