// A soft (near-Gaussian) blur for mist layers and drop shadows.
#pragma once

#include <QImage>

namespace tarvolin {

// Blurs a premultiplied ARGB image in place by three box-blur passes of `radius`
// pixels each way, which together come close to a Gaussian blur.
void BlurImage(QImage& image, int radius);

}  // namespace tarvolin
