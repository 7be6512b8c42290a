// The percentage bar: a white field in a black border, filled in navy, the value drawn inverted.
#include "windows/Gauge.h"

#include <QAccessible>
#include <QPainter>
#include <QRegion>

namespace tarvolin {
namespace {

const QColor kField(Qt::white);
const QColor kBorder(Qt::black);
const QColor kFill(0x00, 0x00, 0x80);         // navy
const QColor kTextOnField(Qt::black);         // the inverse of white
const QColor kTextOnFill(0xFF, 0xFF, 0x7F);   // the inverse of navy

}  // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int percent)
{
    percent = qBound(0, percent, 100);
    if (percent == progress_) return;
    progress_ = percent;
    update();
    // A screen reader speaks each change of a progress bar wherever the focus is, and the bar
    // changes with every word ended, whose news tells it already: only a focused bar says so.
    // Its value is read whenever the player looks at it.
    if (!hasFocus()) return;
    QAccessibleValueChangeEvent changed(this, progress_);
    QAccessible::updateAccessibility(&changed);
}

QSize Gauge::sizeHint() const
{
    return {150, 20};
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole = rect();
    const QRect inside = whole.adjusted(1, 1, -1, -1);
    const int fillWidth = inside.width() * progress_ / 100;
    const QRect filled(inside.left(), inside.top(), fillWidth, inside.height());
    const QRect empty(inside.left() + fillWidth, inside.top(), inside.width() - fillWidth, inside.height());

    painter.fillRect(whole, kBorder);
    painter.fillRect(empty, kField);
    painter.fillRect(filled, kFill);

    // The text is drawn twice, each time clipped to one side of the fill's edge, so a digit
    // across the edge shows black on the white part and light yellow on the navy part.
    const QString text = QString::number(progress_) + u'%';
    painter.setFont(font());
    painter.setClipRegion(QRegion(empty));
    painter.setPen(kTextOnField);
    painter.drawText(whole, Qt::AlignCenter, text);
    painter.setClipRegion(QRegion(filled));
    painter.setPen(kTextOnFill);
    painter.drawText(whole, Qt::AlignCenter, text);
}

}  // namespace tarvolin
