// The program's icon: a cartoon head with spiky hair.
#pragma once

#include <QImage>

namespace tarvolin {

// Paints the 32 x 32 icon at `scale` times that size, transparent around the head.
QImage PaintMainIcon(int scale);

}  // namespace tarvolin
