// A lowered box outline, one pixel wide, over whatever lies under it.
#include "windows/Bevel.h"

#include <QPainter>

namespace tarvolin {

Bevel::Bevel(QWidget* parent) : QWidget(parent)
{
    // Only the outline is painted; what lies under the inside shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void Bevel::DrawLoweredOutline(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    // The top-right and bottom-left corners stay highlight, as a classic lowered frame draws them.
    DrawEdge(painter, rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
}

void Bevel::DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    painter.fillRect(QRect(left, bottom, rect.width(), 1), bottomRight);
    painter.fillRect(QRect(right, top, 1, rect.height()), bottomRight);
    painter.fillRect(QRect(left, top, rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(left, top, 1, rect.height() - 1), topLeft);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawLoweredOutline(painter, rect(), palette());
}

}  // namespace tarvolin
