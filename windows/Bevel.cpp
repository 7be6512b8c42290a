// A lowered box outline, one pixel wide, over whatever lies under it.
#include "windows/Bevel.h"

#include <QPainter>

namespace tarvolin {

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    // Only the outline is painted; what lies under the inside shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TBevel::DrawLoweredOutline(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor highlight = palette.color(QPalette::Light);
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    // The shadow stops one pixel short of the top-right and bottom-left corners, which stay
    // highlight, as a classic lowered frame draws them.
    painter.fillRect(QRect(left, bottom, rect.width(), 1), highlight);
    painter.fillRect(QRect(right, top, 1, rect.height()), highlight);
    painter.fillRect(QRect(left, top, rect.width() - 1, 1), shadow);
    painter.fillRect(QRect(left, top, 1, rect.height() - 1), shadow);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawLoweredOutline(painter, rect(), palette());
}

}  // namespace tarvolin
