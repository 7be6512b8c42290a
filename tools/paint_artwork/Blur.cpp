// A soft (near-Gaussian) blur for mist layers and drop shadows.
#include "Blur.h"

#include <algorithm>
#include <vector>

namespace tarvolin {

namespace {

// One sliding-window box blur along a run of `count` pixels spaced `stride` apart.
// Pixels beyond the ends repeat the edge pixel, so edges keep their colour.
void BoxBlurRun(QRgb* first, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(count);
    for (int i = 0; i < count; ++i) scratch[i] = first[i * stride];

    const auto at = [&](int i) { return scratch[std::clamp(i, 0, count - 1)]; };
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    for (int i = -radius; i <= radius; ++i) {
        const QRgb p = at(i);
        sum[0] += qAlpha(p);
        sum[1] += qRed(p);
        sum[2] += qGreen(p);
        sum[3] += qBlue(p);
    }
    for (int i = 0; i < count; ++i) {
        first[i * stride] = qRgba((sum[1] + window / 2) / window, (sum[2] + window / 2) / window,
                                  (sum[3] + window / 2) / window, (sum[0] + window / 2) / window);
        const QRgb leaving = at(i - radius);
        const QRgb entering = at(i + radius + 1);
        sum[0] += qAlpha(entering) - qAlpha(leaving);
        sum[1] += qRed(entering) - qRed(leaving);
        sum[2] += qGreen(entering) - qGreen(leaving);
        sum[3] += qBlue(entering) - qBlue(leaving);
    }
}

}  // namespace

void BlurImage(QImage& image, int radius)
{
    if (radius <= 0) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const int width = image.width();
    const int height = image.height();
    const int stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) BoxBlurRun(pixels + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x) BoxBlurRun(pixels + x, height, stride, radius, scratch);
    }
}

}  // namespace tarvolin
