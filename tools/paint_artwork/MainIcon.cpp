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

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Line(QPointF from, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

}  // namespace

std::vector<IconShape> MainIconShapes()
{
    const QColor none = Qt::transparent;
    // The nose and the small uneasy mouth.
    QPainterPath nose;
    nose.moveTo(16.2, 20.0);
    nose.quadTo(14.6, 23.0, 16.6, 23.2);
    QPainterPath mouth;
    mouth.moveTo(12.8, 26.4);
    mouth.cubicTo(14.6, 25.0, 17.6, 25.2, 19.4, 26.2);
    return {
        // The ears, behind the face.
        {Ellipse({6.6, 20.0}, 2.2, 3.0), kInk, 1.1, Qt::white},
        {Ellipse({25.4, 20.0}, 2.2, 3.0), kInk, 1.1, Qt::white},
        {Ellipse({16.0, 19.5}, 9.5, 10.8), kInk, 1.3, Qt::white},
        {Hair(), kInk, 1.1, QColor(0x4a, 0x4a, 0x4a)},
        // Short grey strands inside the hair, so it reads as hair and not as a cap.
        {Line({12.0, 10.0}, {10.6, 6.4}), kGrey, 0.9, none},
        {Line({16.0, 9.6}, {16.0, 5.2}), kGrey, 0.9, none},
        {Line({20.0, 10.0}, {21.4, 6.4}), kGrey, 0.9, none},
        // Eyes: dark pupils, wide open.
        {Ellipse({12.6, 19.0}, 1.4, 1.8), none, 0.0, kInk},
        {Ellipse({19.4, 19.0}, 1.4, 1.8), none, 0.0, kInk},
        // Raised, worried brows.
        {Line({10.6, 15.6}, {13.8, 14.8}), kGrey, 1.1, none},
        {Line({18.2, 14.8}, {21.4, 15.6}), kGrey, 1.1, none},
        {nose, kGrey, 1.1, none},
        {mouth, kInk, 1.2, none},
    };
}

QImage PaintMainIcon(int size)
{
    QImage picture = MakeCanvas(QSize(size, size), 1);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(size) / kMainIconSize;
    painter.scale(scale, scale);
    for (const IconShape& shape : MainIconShapes()) {
        if (shape.penWidth > 0) painter.setPen(InkPen(shape.pen, shape.penWidth));
        else painter.setPen(Qt::NoPen);
        painter.setBrush(shape.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(shape.fill));
        painter.drawPath(shape.outline);
    }
    return picture;
}

}  // namespace tarvolin
