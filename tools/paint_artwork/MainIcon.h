// The program's icon: a cartoon head with spiky hair.
#pragma once

#include <QImage>

namespace tarvolin {

// The size the icon is drawn at; other sizes are painted afresh at their own scale.
constexpr int kMainIconSize = 32;

// Paints the icon `size` pixels square, transparent around the head.
QImage PaintMainIcon(int size);

}  // namespace tarvolin
