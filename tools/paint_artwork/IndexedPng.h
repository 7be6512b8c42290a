// Reduces a painted picture to 256 colours and writes it as an 8-bit indexed PNG.
#pragma once

#include <QImage>
#include <QString>

namespace tarvolin {

enum class Dithering { None, ErrorDiffusion };

// The picture as an Indexed8 image with a palette fitted to its own colours
// (median cut). Fully transparent pixels share one transparent palette entry.
// Error diffusion hides steps in smooth gradients such as the mist.
QImage ToIndexed8(const QImage& picture, Dithering dithering);

// Writes `picture` to `path` as an indexed PNG; throws std::runtime_error on failure.
void SaveIndexedPng(const QImage& picture, Dithering dithering, const QString& path);

// Writes `picture` to `path` as a full-colour PNG; throws std::runtime_error on failure.
void SaveTrueColourPng(const QImage& picture, const QString& path);

}  // namespace tarvolin
