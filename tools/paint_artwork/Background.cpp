// The blue gradient behind the main window, painted at the window's size.
#include "Background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvolin {

namespace {

// The gradient is laid out on a 221 x 166 design and stretched over the 317 x 251 window
// while it is painted, so the program shows the picture as it is and never scales it.
constexpr int kWidth = 221;
constexpr int kHeight = 166;
constexpr int kFinalWidth = 317;
constexpr int kFinalHeight = 251;

// The dark end of the gradient has few 8-bit steps, which would show as stripes
// once stretched; painting at 16 bits and diffusing the rounding error hides them.
QImage DitherTo8Bits(const QImage& deep)
{
    const int width = deep.width();
    QImage result(deep.size(), QImage::Format_RGB32);
    std::vector<double> error(3 * (width + 2)), nextError(error.size());
    for (int y = 0; y < deep.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgba64*>(deep.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::fill(nextError.begin(), nextError.end(), 0.0);
        for (int x = 0; x < width; ++x) {
            const double wanted[3] = {line[x].red() / 257.0, line[x].green() / 257.0, line[x].blue() / 257.0};
            int level[3];
            for (int c = 0; c < 3; ++c) {
                const double v = wanted[c] + error[3 * (x + 1) + c];
                level[c] = std::clamp(int(std::lround(v)), 0, 255);
                const double e = v - level[c];
                error[3 * (x + 2) + c] += e * 7.0 / 16.0;
                nextError[3 * x + c] += e * 3.0 / 16.0;
                nextError[3 * (x + 1) + c] += e * 5.0 / 16.0;
                nextError[3 * (x + 2) + c] += e * 1.0 / 16.0;
            }
            out[x] = qRgb(level[0], level[1], level[2]);
        }
        std::swap(error, nextError);
    }
    return result;
}

}  // namespace

QImage PaintBackground(int scale)
{
    QImage picture(QSize(kFinalWidth, kFinalHeight) * scale, QImage::Format_RGBA64_Premultiplied);
    QPainter painter(&picture);
    painter.scale(scale * double(kFinalWidth) / kWidth, scale * double(kFinalHeight) / kHeight);
    const QRectF area(0, 0, kWidth, kHeight);

    QLinearGradient across(0, 0, kWidth, 0);
    across.setColorAt(0.0, QColor(0x06, 0x12, 0x4a));
    across.setColorAt(0.5, QColor(0x16, 0x34, 0x86));
    across.setColorAt(1.0, QColor(0x2c, 0x5a, 0xb4));
    painter.fillRect(area, across);

    // The glow that makes the lower-right corner the lightest part.
    QRadialGradient glow(kWidth, kHeight, kWidth * 0.95);
    glow.setColorAt(0.0, QColor(0x9c, 0xc8, 0xf4, 230));
    glow.setColorAt(0.35, QColor(0x6a, 0x9c, 0xe4, 130));
    glow.setColorAt(0.7, QColor(0x3a, 0x6a, 0xc8, 40));
    glow.setColorAt(1.0, QColor(0x3a, 0x6a, 0xc8, 0));
    painter.fillRect(area, glow);
    painter.end();
    return DitherTo8Bits(picture);
}

}  // namespace tarvolin
