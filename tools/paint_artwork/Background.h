// The blue gradient shown stretched behind the main window.
#pragma once

#include <QImage>

namespace tarvolin {

// Paints the 221 x 166 background at `scale` times that size.
QImage PaintBackground(int scale);

}  // namespace tarvolin
