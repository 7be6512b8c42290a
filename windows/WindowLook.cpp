// Shared set-up for the main and high-score windows, and for the modal boxes.
#include "windows/WindowLook.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace tarvolin {

QFont ControlFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont WordPanelFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // 32 and 64 are the icon's own size and its @2x picture.
    for (const auto& [size, name] : {std::pair{16, ":/MAINICON-16"}, {32, ":/MAINICON"}, {48, ":/MAINICON-48"},
                                     {64, ":/MAINICON@2x"}, {128, ":/MAINICON-128"}, {256, ":/MAINICON-256"}})
        icon.addFile(QString::fromLatin1(name), QSize(size, size));
    return icon;
}

void ApplyWindowLook(QWidget& window, QSize clientSize)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);
    window.setFont(ControlFont());
    window.setWindowIcon(ProgramIcon());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(clientSize.width() / 2, clientSize.height() / 2));
    }
}

void ApplyDialogLook(QDialog& dialog, const QString& caption)
{
    dialog.setModal(true);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace tarvolin
