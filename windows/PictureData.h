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

// Opaque 256-colour pictures stay indexed, a quarter of the bytes to page in; other opaque
// ones take the format a pixmap is drawn from, so they are shown straight from the program's
// own bytes. Pictures with transparency are the icon, which the window system takes as
// straight (not premultiplied) ARGB: in that form it is handed over without a conversion.
inline QImage::Format PackedFormatFor(const QImage& picture)
{
    if (picture.hasAlphaChannel()) return QImage::Format_ARGB32;
    return picture.format() == QImage::Format_Indexed8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
}

}  // namespace tarvolin
