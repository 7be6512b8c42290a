// The title picture: the program's name in white hand lettering over the misty ground.
#pragma once

#include <QImage>

namespace tarvolin {

// Paints the title at `scale` times the stage size.
QImage PaintTitle(int scale);

}  // namespace tarvolin
