// The program's icon: a cartoon head with spiky hair.
#include "MainIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

#include "Canvas.h"

namespace tarvolin {

namespace {

const QColor kInk(0x10, 0x10, 0x10);
const QColor kGrey(0x80, 0x80, 0x80);

QPen InkPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The hair: a crown of spikes whose roots follow the top of the head, with the
// hairline sweeping across the forehead below them.
QPainterPath Hair()
{
    constexpr double kCentreX = 16.0;
    constexpr double kCentreY = 18.0;
    constexpr int kSpikes = 7;
    constexpr double kRoot = 9.0;
    const double tipLength[kSpikes] = {4.0, 5.0, 5.8, 6.2, 5.8, 5.0, 4.0};
    // Angles are measured from straight up, clockwise; the crown runs temple to temple.
    constexpr double kFrom = -88.0;
    constexpr double kTo = 88.0;
    const auto at = [&](double degrees, double radius) {
        const double a = degrees * std::numbers::pi / 180.0;
        return QPointF(kCentreX + radius * std::sin(a), kCentreY - radius * std::cos(a));
    };
    QPainterPath path;
    path.moveTo(at(kFrom, kRoot));
    const double step = (kTo - kFrom) / kSpikes;
    for (int i = 0; i < kSpikes; ++i) {
        // Spikes lean outward from the middle, as if the hair stood on end.
        const double tip = kFrom + (i + 0.5) * step + (i - kSpikes / 2) * 3.0;
        path.lineTo(at(tip, kRoot + tipLength[i]));
        path.lineTo(at(kFrom + (i + 1) * step, kRoot));
    }
    path.cubicTo(QPointF(22.5, 12.0), QPointF(19.0, 11.0), QPointF(16.0, 12.2));
    path.cubicTo(QPointF(13.0, 11.0), QPointF(9.5, 12.0), at(kFrom, kRoot));
    path.closeSubpath();
    return path;
}

// Short grey strands inside the hair, so it reads as hair and not as a cap.
void PaintHairStrands(QPainter& painter)
{
    painter.setPen(InkPen(kGrey, 0.9));
    painter.drawLine(QPointF(12.0, 10.0), QPointF(10.6, 6.4));
    painter.drawLine(QPointF(16.0, 9.6), QPointF(16.0, 5.2));
    painter.drawLine(QPointF(20.0, 10.0), QPointF(21.4, 6.4));
}

void PaintEars(QPainter& painter)
{
    painter.setPen(InkPen(kInk, 1.1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(6.6, 20.0), 2.2, 3.0);
    painter.drawEllipse(QPointF(25.4, 20.0), 2.2, 3.0);
}

void PaintFace(QPainter& painter)
{
    painter.setPen(InkPen(kInk, 1.3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16.0, 19.5), 9.5, 10.8);
}

void PaintFeatures(QPainter& painter)
{
    // Eyes: dark pupils, wide open.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(12.6, 19.0), 1.4, 1.8);
    painter.drawEllipse(QPointF(19.4, 19.0), 1.4, 1.8);
    // Raised, worried brows.
    painter.setPen(InkPen(kGrey, 1.1));
    painter.drawLine(QPointF(10.6, 15.6), QPointF(13.8, 14.8));
    painter.drawLine(QPointF(18.2, 14.8), QPointF(21.4, 15.6));
    // The nose.
    QPainterPath nose;
    nose.moveTo(16.2, 20.0);
    nose.quadTo(14.6, 23.0, 16.6, 23.2);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(nose);
    // A small uneasy mouth.
    painter.setPen(InkPen(kInk, 1.2));
    QPainterPath mouth;
    mouth.moveTo(12.8, 26.4);
    mouth.cubicTo(14.6, 25.0, 17.6, 25.2, 19.4, 26.2);
    painter.drawPath(mouth);
}

}  // namespace

QImage PaintMainIcon(int size)
{
    QImage picture = MakeCanvas(QSize(size, size), 1);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(size) / kMainIconSize;
    painter.scale(scale, scale);
    PaintEars(painter);
    PaintFace(painter);
    painter.setPen(InkPen(kInk, 1.1));
    painter.setBrush(QColor(0x4a, 0x4a, 0x4a));
    painter.drawPath(Hair());
    PaintHairStrands(painter);
    PaintFeatures(painter);
    return picture;
}

}  // namespace tarvolin
