// Shared set-up for the main and high-score windows, and for the modal boxes.
#include "windows/WindowLook.h"

#include "windows/Pictures.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>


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
    // Added as pictures, not as files: from a file name without a suffix QIcon would look up
    // its type in the MIME database and load the image-format plugins.
    QIcon icon;
    // The sizes a title bar, task bar or window switcher draws; 32 and 64 are the icon's own
    // size and its @2x picture. The larger ones come from the installed icon theme: handed to
    // the window system with every window, they would cost more start-up than all else.
    for (const char* name : {":/MAINICON-16", ":/MAINICON", ":/MAINICON-48", ":/MAINICON@2x"})
        icon.addPixmap(LoadPicture(QString::fromLatin1(name), 1.0));
    return icon;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](float value) {
            return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = colour.toRgb();
        return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

void UseBlackTextOnLightFace(QWidget& widget)
{
    // The least contrast that guidelines ask of normal-sized text.
    constexpr double ReadableContrast = 4.5;
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    if (ContrastRatio(colours.color(QPalette::Button), Qt::black) < ReadableContrast) {
        QColor face = widget.style()->standardPalette().color(QPalette::Button);
        if (ContrastRatio(face, Qt::black) < ReadableContrast) face = Qt::white;
        colours.setColor(QPalette::Button, face);
    }
    widget.setPalette(colours);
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
