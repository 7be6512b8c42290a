// The blue gradient behind the main window.
#pragma once

#include <QImage>

namespace tarvolin {

// Paints the background at the window's 317 x 251 pixels, `scale` times that size.
QImage PaintBackground(int scale);

}  // namespace tarvolin
