// The form the program's pictures are embedded in: a header, the colour table and the rows
// exactly as a QImage of the picture holds them, written at build time by tools/pack_picture.
#pragma once

#include <QImage>
#include <cstdint>

namespace tarvolin {

inline constexpr std::uint32_t PictureMagic = 0x31584950;  // "PIX1" read as little-endian bytes

struct PictureHeader {
    std::uint32_t magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;   // a QImage::Format
    std::uint32_t colours;  // entries of the colour table that follows
};

// 256-colour pictures stay indexed, a quarter of the bytes to page in; the others take the
// formats a pixmap is drawn from, so they are shown straight from the program's own bytes.
inline QImage::Format PackedFormatFor(const QImage& picture)
{
    if (picture.format() == QImage::Format_Indexed8) return QImage::Format_Indexed8;
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

}  // namespace tarvolin
