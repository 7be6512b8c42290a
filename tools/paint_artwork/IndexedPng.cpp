// Reduces a painted picture to 256 colours and writes it as an 8-bit indexed PNG.
//
// Qt's own conversion to Format_Indexed8 either uses a fixed colour cube or maps
// to a given palette without dithering; both band the dark purple mist, so the
// palette is fitted here and the error diffused by hand.
#include "IndexedPng.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tarvolin {

namespace {

using Channels = std::array<double, 4>;  // premultiplied red, green, blue, alpha

Channels ChannelsOf(QRgb premultiplied)
{
    return {double(qRed(premultiplied)), double(qGreen(premultiplied)), double(qBlue(premultiplied)),
            double(qAlpha(premultiplied))};
}

struct ColourCount {
    Channels colour;
    double count;
};

// A run of histogram entries that will become one palette colour.
struct Box {
    std::size_t begin;
    std::size_t end;
    double spread = 0.0;  // sum of squared distances from the box's mean
    int widestChannel = 0;
    Channels mean{};
};

void Measure(Box& box, const std::vector<ColourCount>& colours)
{
    Channels sum{};
    Channels sumSquares{};
    double total = 0.0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 4; ++c) {
            sum[c] += colours[i].colour[c] * colours[i].count;
            sumSquares[c] += colours[i].colour[c] * colours[i].colour[c] * colours[i].count;
        }
        total += colours[i].count;
    }
    box.spread = 0.0;
    double widest = -1.0;
    for (int c = 0; c < 4; ++c) {
        box.mean[c] = sum[c] / total;
        const double variance = sumSquares[c] - sum[c] * sum[c] / total;
        box.spread += variance;
        if (variance > widest) {
            widest = variance;
            box.widestChannel = c;
        }
    }
}

// Median cut: keep splitting the box whose colours lie furthest apart, at the
// pixel-weighted median of its widest channel.
std::vector<Channels> FitPalette(std::vector<ColourCount> colours, std::size_t size)
{
    std::vector<Box> boxes;
    if (colours.empty()) return {};
    boxes.push_back({0, colours.size()});
    Measure(boxes.back(), colours);
    while (boxes.size() < size) {
        const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin > 1 ? a.spread : -1.0) < (b.end - b.begin > 1 ? b.spread : -1.0);
        });
        if (worst->end - worst->begin < 2) break;  // every colour has its own entry
        Box box = *worst;
        const int channel = box.widestChannel;
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [channel](const ColourCount& a, const ColourCount& b) { return a.colour[channel] < b.colour[channel]; });
        double half = 0.0;
        for (std::size_t i = box.begin; i < box.end; ++i) half += colours[i].count;
        half /= 2.0;
        std::size_t split = box.begin + 1;
        for (double seen = colours[box.begin].count; split < box.end - 1 && seen < half; ++split)
            seen += colours[split].count;
        Box low{box.begin, split};
        Box high{split, box.end};
        Measure(low, colours);
        Measure(high, colours);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<Channels> palette;
    for (const Box& box : boxes) palette.push_back(box.mean);
    return palette;
}

std::size_t Nearest(const std::vector<Channels>& palette, const Channels& colour)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        double distance = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double d = palette[i][c] - colour[c];
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QRgb ToStraightRgba(const Channels& premultiplied)
{
    const auto level = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    const int alpha = level(premultiplied[3]);
    const QRgb packed = qRgba(std::min(level(premultiplied[0]), alpha), std::min(level(premultiplied[1]), alpha),
                              std::min(level(premultiplied[2]), alpha), alpha);
    return qUnpremultiply(packed);
}

}  // namespace

QImage ToIndexed8(const QImage& picture, Dithering dithering)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();

    QHash<QRgb, double> histogram;
    bool anyTransparent = false;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0) anyTransparent = true;
            else histogram[line[x]] += 1.0;
        }
    }
    // QHash order changes from run to run; sorting keeps the palette, and so the files, the same.
    std::vector<QRgb> distinct(histogram.keyBegin(), histogram.keyEnd());
    std::sort(distinct.begin(), distinct.end());
    std::vector<ColourCount> colours;
    colours.reserve(distinct.size());
    for (const QRgb colour : distinct) colours.push_back({ChannelsOf(colour), histogram.value(colour)});

    // The clear pixels get an exact entry of their own, so no halo creeps into them.
    std::vector<Channels> palette;
    if (anyTransparent) palette.push_back({0, 0, 0, 0});
    for (const Channels& c : FitPalette(std::move(colours), 256 - palette.size())) palette.push_back(c);

    QImage indexed(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Channels& c : palette) table.push_back(ToStraightRgba(c));
    indexed.setColorTable(table);

    QHash<QRgb, std::size_t> nearestCache;
    // Floyd–Steinberg, left to right on even rows and back on odd ones.
    std::vector<Channels> error(static_cast<std::size_t>(width) + 2), nextError(error.size());
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        std::fill(nextError.begin(), nextError.end(), Channels{});
        const bool forward = y % 2 == 0;
        for (int step = 0; step < width; ++step) {
            const int x = forward ? step : width - 1 - step;
            Channels wanted = ChannelsOf(line[x]);
            if (wanted[3] == 0.0 && anyTransparent) {
                out[x] = 0;
                continue;
            }
            if (dithering == Dithering::ErrorDiffusion) {
                for (int c = 0; c < 4; ++c) wanted[c] = std::clamp(wanted[c] + error[x + 1][c], 0.0, 255.0);
            }
            // Dithered colours repeat often once rounded, so remember each answer.
            const QRgb key = qRgba(int(std::lround(wanted[0])), int(std::lround(wanted[1])),
                                   int(std::lround(wanted[2])), int(std::lround(wanted[3])));
            auto known = nearestCache.constFind(key);
            if (known == nearestCache.cend()) known = nearestCache.insert(key, Nearest(palette, ChannelsOf(key)));
            const std::size_t chosen = known.value();
            out[x] = static_cast<uchar>(chosen);
            if (dithering == Dithering::None) continue;
            const int ahead = forward ? 1 : -1;
            for (int c = 0; c < 4; ++c) {
                const double e = wanted[c] - palette[chosen][c];
                error[x + 1 + ahead][c] += e * 7.0 / 16.0;
                nextError[x + 1 - ahead][c] += e * 3.0 / 16.0;
                nextError[x + 1][c] += e * 5.0 / 16.0;
                nextError[x + 1 + ahead][c] += e * 1.0 / 16.0;
            }
        }
        std::swap(error, nextError);
    }
    return indexed;
}

void SaveIndexedPng(const QImage& picture, Dithering dithering, const QString& path)
{
    if (!ToIndexed8(picture, dithering).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveTrueColourPng(const QImage& picture, const QString& path)
{
    if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace tarvolin
