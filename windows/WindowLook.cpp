// Shared set-up for the main and high-score windows, and for the modal boxes.
#include "windows/WindowLook.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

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

void ApplyWindowLook(QWidget& window, QSize clientSize)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);
    window.setFont(ControlFont());
    window.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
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
