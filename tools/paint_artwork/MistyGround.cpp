// The dark, misty purple ground behind the gallows stages and the title.
#include "MistyGround.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "Blur.h"
#include "Canvas.h"

namespace tarvolin {

namespace {

// One drifting band of fog: a wavy horizontal strip across the picture.
struct FogBand {
    double centreY;     // middle of the strip
    double thickness;   // from its upper to its lower edge
    double waveHeight;  // how far its edges rise and fall
    double waveLength;  // distance between two crests
    double phase;       // shifts the crests sideways, in radians
    int alpha;          // opacity of the fog colour, 0..255
};

// Fixed bands so every run paints the same ground; thicker and denser toward the
// bottom, as mist lies low.
constexpr FogBand kFogBands[] = {
    {22.0, 7.0, 2.5, 70.0, 0.4, 26},   {41.0, 9.0, 3.0, 90.0, 2.1, 30},
    {63.0, 10.0, 3.5, 80.0, 4.0, 36},  {84.0, 12.0, 4.0, 100.0, 1.2, 42},
    {103.0, 13.0, 4.0, 75.0, 3.3, 50}, {121.0, 15.0, 4.5, 95.0, 5.1, 58},
    {138.0, 16.0, 4.0, 85.0, 0.9, 66}, {153.0, 14.0, 3.0, 110.0, 2.7, 72},
};

QPainterPath FogBandShape(const FogBand& band)
{
    // The two edges wave at slightly different lengths, so the band swells and thins.
    const auto edge = [&band](double x, double side) {
        const double k = 2.0 * std::numbers::pi / (band.waveLength * (side > 0 ? 1.0 : 1.37));
        return band.centreY + side * band.thickness / 2.0 + band.waveHeight * std::sin(k * x + band.phase + side);
    };
    constexpr double kLeft = -20.0;
    constexpr double kRight = kStageWidth + 20.0;
    constexpr double kStep = 2.0;
    QPainterPath path;
    path.moveTo(kLeft, edge(kLeft, -1.0));
    for (double x = kLeft + kStep; x <= kRight; x += kStep) path.lineTo(x, edge(x, -1.0));
    for (double x = kRight; x >= kLeft; x -= kStep) path.lineTo(x, edge(x, 1.0));
    path.closeSubpath();
    return path;
}

void PaintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kStageHeight);
    sky.setColorAt(0.0, QColor(0x12, 0x08, 0x1c));
    sky.setColorAt(0.45, QColor(0x27, 0x17, 0x3a));
    sky.setColorAt(1.0, QColor(0x3f, 0x2a, 0x55));
    painter.fillRect(QRectF(0, 0, kStageWidth, kStageHeight), sky);
}

QImage PaintFog(QSize pixelSize, int scale)
{
    QImage fog = MakeCanvas(pixelSize / scale, scale);
    {
        QPainter painter(&fog);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        for (const FogBand& band : kFogBands) {
            painter.setBrush(QColor(0xc4, 0xae, 0xdc, band.alpha));
            painter.drawPath(FogBandShape(band));
        }
    }
    BlurImage(fog, 5 * scale);
    return fog;
}

// Darkens the corners a little so the eye rests on the middle.
void PaintVignette(QPainter& painter)
{
    QRadialGradient shade(kStageWidth / 2.0, kStageHeight * 0.55, kStageHeight * 0.75);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0x08, 0x02, 0x10, 110));
    painter.fillRect(QRectF(0, 0, kStageWidth, kStageHeight), shade);
}

}  // namespace

void PaintMistyGround(QImage& image, int scale)
{
    const QImage fog = PaintFog(image.size(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintSky(painter);
    painter.resetTransform();
    painter.drawImage(0, 0, fog);
    painter.scale(scale, scale);
    PaintVignette(painter);
}

}  // namespace tarvolin
