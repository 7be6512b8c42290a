// The help viewer: a non-modal window showing the HTML help file at a topic.
#include "windows/HelpViewer.h"

#include "windows/Dialogs.h"
#include "windows/HelpFile.h"
#include "windows/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvolin {
namespace {

// Where the anchor `name` stands in the text, or -1; found where the browser scrolls to it.
int AnchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name)) return block.position();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) return fragment.fragment().position();
        }
    }
    return -1;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent)
{
    //: help window title; also the help file's <title>
    setWindowTitle(TranslationGroup::tr("Tarvolin Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    resize(560, 480);

    browser_ = new QTextBrowser(this);
    // Links are followed by hand: jumps inside the file work, anything else opens nothing.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    // A caret in the read-only text, so the arrow keys move through it line by line and a
    // screen reader reads each line the caret reaches.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    //: accessible name of the help viewer's text
    browser_->setAccessibleName(TranslationGroup::tr("Help text"));
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!url.hasFragment()) return;
        const bool sameDocument = (url.scheme().isEmpty() && url.path().isEmpty()) ||
                                  (url.isLocalFile() && QFileInfo(url.toLocalFile()) == QFileInfo(loadedPath_));
        if (sameDocument) browser_->scrollToAnchor(url.fragment());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpViewer::setDocument(const QString& path, const QString& html)
{
    // Pictures the help names by a relative path are looked up beside it.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(html);
    loadedPath_ = QFileInfo(path).absoluteFilePath();
}

void HelpViewer::showTopic(const QString& topic)
{
    show();
    raise();
    activateWindow();
    // Scrolled after showing, once the browser has its real size to lay the text out in.
    // The caret goes with the view, or the first arrow key would jump back to the top.
    const int topicAt = topic.isEmpty() ? -1 : AnchorPosition(*browser_->document(), topic);
    QTextCursor caret(browser_->document());
    caret.setPosition(std::max(topicAt, 0));
    browser_->setTextCursor(caret);
    if (topicAt < 0) {
        browser_->ensureCursorVisible();
    } else {
        browser_->scrollToAnchor(topic);
    }
    browser_->setFocus(Qt::OtherFocusReason);
}

QString InstalledDataFolder()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TARVOLIN_SHARE_FROM_GAME)));
}

namespace {

// Why the help file at `path` is not shown, in the player's language.
QString HelpFileProblemText(HelpFileProblem problem, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (problem) {
    case HelpFileProblem::TooLarge:
        //: box: Error, OK; %1 the help file's path, %2 the largest size allowed in KB (1024)
        return TranslationGroup::tr("The help file %1 is too large to show: it may hold at most %2 KB.")
            .arg(shown, QString::number(HelpFileMaxBytes / 1024));
    case HelpFileProblem::TooDeep:
        //: box: Error, OK; %1 the help file's path, %2 the deepest nesting of HTML elements allowed (256)
        return TranslationGroup::tr("The help file %1 is too deeply nested to show: its HTML may nest at most %2 levels.")
            .arg(shown, QString::number(HelpFileMaxNesting));
    case HelpFileProblem::Unreadable:
    case HelpFileProblem::None: break;
    }
    //: box: Error, OK; %1 the help file's path
    return TranslationGroup::tr("Cannot read the help file %1.").arg(shown);
}

// "Tarvolin.HLP" in German is "Tarvolin.de.HLP".
QString HelpFileIn(const QString& helpFile, const QString& language)
{
    const qsizetype dot = helpFile.lastIndexOf(u'.');
    if (dot < 0) return helpFile + u'.' + language;
    return helpFile.left(dot) + u'.' + language + helpFile.mid(dot);
}

}  // namespace

QString FindHelpFile(const QString& helpFile, const QString& language)
{
    QStringList names;
    if (!language.isEmpty()) names.append(HelpFileIn(helpFile, language));
    names.append(helpFile);
    for (const QString& name : names) {
        if (QFileInfo(name).isAbsolute()) {
            if (QFileInfo(name).isFile()) return name;
            continue;
        }
        // Like a desktop help system given a bare name: the current directory, then the
        // program's own; an installed game keeps its help with its other data, and reads it there.
        const QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath(), InstalledDataFolder()};
        for (const QString& folder : folders) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return {};
}

void ShowHelpTopic(QWidget* parent, DialogProvider& dialogs, QPointer<HelpViewer>& viewer,
                   const QString& helpFile, const QString& topic)
{
    const QString path = FindHelpFile(helpFile, PlayerLanguage());
    if (path.isEmpty()) {
        dialogs.Message(parent, MessageKind::Error, MessageButtons::Ok,
                        //: box: Error, OK; %1 the help file's name
                        TranslationGroup::tr("Cannot find the help file %1.").arg(helpFile), ToldNews());
        return;
    }
    // Read before any window exists, so an unreadable file never leaves an empty viewer.
    QFile file(path);
    // Unbuffered, so nothing past what is asked for is read.
    const HelpFileText help =
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? ReadHelpFile(file) : HelpFileText{{}, HelpFileProblem::Unreadable};
    file.close();
    if (help.problem != HelpFileProblem::None) {
        dialogs.Message(parent, MessageKind::Error, MessageButtons::Ok, HelpFileProblemText(help.problem, path), ToldNews());
        return;
    }
    const QString html = QString::fromUtf8(help.html);
    if (!viewer) viewer = new HelpViewer(parent);
    viewer->setDocument(path, html);
    viewer->showTopic(topic);
}

}  // namespace tarvolin
