// The program's icon: a cartoon head with spiky hair.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <vector>

namespace tarvolin {

// The size the icon is drawn at; other sizes are painted afresh at their own scale.
constexpr int kMainIconSize = 32;

// One part of the drawing, in its kMainIconSize units: an outline drawn with a round-capped,
// round-joined pen (none when its width is 0) and filled (not when the fill is transparent).
struct IconShape {
    QPainterPath outline;
    QColor pen;
    double penWidth;
    QColor fill;
};

// The icon's parts, back to front: the one drawing both the pictures and the scalable
// icon are made from.
std::vector<IconShape> MainIconShapes();

// Paints the icon `size` pixels square, transparent around the head.
QImage PaintMainIcon(int size);

}  // namespace tarvolin
