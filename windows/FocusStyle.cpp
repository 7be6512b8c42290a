// The focus frame, drawn by a proxy over the platform's style, and the watch on the input that
// tells whether the player works with the keyboard.
#include "windows/FocusStyle.h"

#include "windows/WindowLook.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace tarvolin {
namespace {

// The least contrast a focus frame needs against what it is drawn over.
constexpr double FrameContrast = 3.0;

class FocusStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // The style's own outline marks the default button and the focused one alike;
                // the frame alone marks the focus, so only one button ever looks focused.
                QStyleOptionButton plain = *button;
                plain.features &= ~QStyleOptionButton::DefaultButton;
                plain.state &= ~State_HasFocus;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                if (FrameShown(*option)) DrawFocusFrame(*painter, option->rect, option->palette);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // A scrolling text (the help) shows the frame on its own border.
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget) && FrameShown(*option))
            DrawFocusFrame(*painter, option->rect, option->palette);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Every other control that draws a focus rectangle draws the frame instead.
        if (element == PE_FrameFocusRect) {
            if (FrameShown(*option)) DrawFocusFrame(*painter, option->rect, option->palette);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A text field (the name prompt's) shows it on its border.
        if (element == PE_PanelLineEdit && FrameShown(*option)) DrawFocusFrame(*painter, option->rect, option->palette);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The help text's border is as wide as the frame, which would otherwise lie half under its page.
        const int width = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QTextEdit*>(widget)) return std::max(width, FocusFrameWidth);
        return width;
    }

private:
    static bool FrameShown(const QStyleOption& option)
    {
        return (option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange);
    }
};

// Qt marks a window for keyboard use (Qt::WA_KeyboardFocusChange, which the style reads) only
// when Tab moves the focus; the game also marks it at any key and clears it at a mouse click, and
// a window that opens from a window marked so (by a key pressed there) is marked too.
class InputWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: the type is looked at before the object.
        const QEvent::Type type = event->type();
        const bool watchedType = type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Show ||
                                 type == QEvent::FocusIn || type == QEvent::FocusOut;
        auto* widget = watchedType ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!widget) return false;
        switch (type) {
        case QEvent::KeyPress: MarkKeyboardUse(*widget->window(), true); break;
        case QEvent::MouseButtonPress: MarkKeyboardUse(*widget->window(), false); break;
        case QEvent::Show:
            if (QWidget* from = QApplication::activeWindow(); widget->isWindow() && from && from != widget)
                MarkKeyboardUse(*widget, from->testAttribute(Qt::WA_KeyboardFocusChange));
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A control that draws its own frame, or its style's, repaints with the focus.
            widget->update();
            break;
        default: break;
        }
        return false;
    }

private:
    static void MarkKeyboardUse(QWidget& window, bool used)
    {
        if (window.testAttribute(Qt::WA_KeyboardFocusChange) == used) return;
        window.setAttribute(Qt::WA_KeyboardFocusChange, used);
        if (QWidget* focused = window.focusWidget()) focused->update();
    }
};

}  // namespace

void InstallFocusStyle()
{
    QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
    qApp->installEventFilter(new InputWatch(qApp));
}

QColor FocusFrameColour(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor text = palette.color(QPalette::ButtonText);
    if (ContrastRatio(text, face) >= FrameContrast) return text;
    return ContrastRatio(Qt::black, face) >= ContrastRatio(Qt::white, face) ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = FocusFrameColour(palette);
    const QRect inner = rect.adjusted(FocusFrameWidth, FocusFrameWidth, -FocusFrameWidth, -FocusFrameWidth);
    painter.setClipRegion(QRegion(rect).subtracted(QRegion(inner)));
    painter.fillRect(rect, colour);
    painter.restore();
}

bool ShowsFocus(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace tarvolin
