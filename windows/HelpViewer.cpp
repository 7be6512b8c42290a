// The help viewer: a non-modal window showing the HTML help file at a topic.
#include "windows/HelpViewer.h"

#include "windows/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvolin {
namespace {

QPointer<THelpViewer> viewer;

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tarvolin Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    resize(560, 480);

    browser_ = new QTextBrowser(this);
    // Links are followed by hand: jumps inside the file work, anything else opens nothing.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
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

bool THelpViewer::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString html = QString::fromUtf8(file.readAll());
    file.close();
    // Pictures the help names by a relative path are looked up beside it.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(html);
    loadedPath_ = QFileInfo(path).absoluteFilePath();
    return true;
}

void THelpViewer::showTopic(const QString& topic)
{
    show();
    raise();
    activateWindow();
    // Scrolled after showing, once the browser has its real size to lay the text out in.
    if (topic.isEmpty()) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    } else {
        browser_->scrollToAnchor(topic);
    }
}

QString FindHelpFile(const QString& helpFile)
{
    if (QFileInfo(helpFile).isAbsolute()) return QFileInfo(helpFile).isFile() ? helpFile : QString();
    // Like a desktop help system given a bare name: the current directory, then the program's own.
    const QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath()};
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(helpFile);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

void ShowHelpTopic(QWidget* parent, const QString& helpFile, const QString& topic)
{
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) {
        Dialogs().Message(parent, MessageKind::Error, MessageButtons::Ok,
                          QStringLiteral("Cannot find the help file %1.").arg(helpFile));
        return;
    }
    const auto reportUnreadable = [&] {
        Dialogs().Message(parent, MessageKind::Error, MessageButtons::Ok,
                          QStringLiteral("Cannot read the help file %1.").arg(QDir::toNativeSeparators(path)));
    };
    // Checked before any window exists, so an unreadable file never leaves an empty viewer.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        reportUnreadable();
        return;
    }
    if (!viewer) viewer = new THelpViewer(parent);
    if (!viewer->load(path)) {
        reportUnreadable();
        return;
    }
    viewer->showTopic(topic);
}

THelpViewer* HelpViewerInstance()
{
    return viewer.data();
}

}  // namespace tarvolin
