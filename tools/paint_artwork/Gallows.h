// The gallows pictures: one more piece for each wrong guess, from empty ground to the whole figure.
#pragma once

#include <QImage>

namespace tarvolin {

// Stage 0 is the empty ground; stage k adds the k-th piece to stage k-1.
inline constexpr int kLastGallowsStage = 10;

// Paints stage `stage` (0..kLastGallowsStage) at `scale` times the stage size.
QImage PaintGallowsStage(int stage, int scale);

}  // namespace tarvolin
