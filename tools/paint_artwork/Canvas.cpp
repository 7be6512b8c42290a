// A blank image for painting a picture at a given resolution factor.
#include "Canvas.h"

namespace tarvolin {

QImage MakeCanvas(QSize logicalSize, int scale)
{
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace tarvolin
