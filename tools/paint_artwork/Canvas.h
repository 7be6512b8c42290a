// A blank image for painting a picture at a given resolution factor.
#pragma once

#include <QImage>
#include <QSize>

namespace tarvolin {

// A transparent ARGB image of `logicalSize` times `scale` pixels. Painters on it
// call painter.scale(scale) so every picture is drawn in its 1x coordinates.
QImage MakeCanvas(QSize logicalSize, int scale);

}  // namespace tarvolin
