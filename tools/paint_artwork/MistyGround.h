// The dark, misty purple ground behind the gallows stages and the title.
#pragma once

#include <QImage>

namespace tarvolin {

// The size, in 1x pixels, of the gallows stage pictures and the title.
inline constexpr int kStageWidth = 117;
inline constexpr int kStageHeight = 157;

// Paints the ground over the whole of `image`, which is `scale` times the stage size.
void PaintMistyGround(QImage& image, int scale);

}  // namespace tarvolin
