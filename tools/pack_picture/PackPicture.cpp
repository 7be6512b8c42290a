// Turns a PNG into the program's embedded picture form: its pixels as the program draws
// them, so a picture is shown at start-up without being inflated and unfiltered.
//
// Usage: pack_picture INPUT.png OUTPUT
// The output is the header of windows/PictureData.h, the colour table, then the rows.
#include "windows/PictureData.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace tarvolin;
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_picture INPUT.png OUTPUT\n");
        return EXIT_FAILURE;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]), "png");
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    picture = picture.convertToFormat(PackedFormatFor(picture));
    const QList<QRgb> colours = picture.colorTable();
    const PictureHeader header{PictureMagic, static_cast<std::uint32_t>(picture.width()),
                               static_cast<std::uint32_t>(picture.height()), static_cast<std::uint32_t>(picture.format()),
                               static_cast<std::uint32_t>(colours.size())};
    const auto tableBytes = static_cast<qint64>(colours.size() * sizeof(QRgb));
    const auto rowBytes = static_cast<qint64>(picture.sizeInBytes());
    QFile out(QString::fromLocal8Bit(argv[2]));
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         out.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header &&
                         out.write(reinterpret_cast<const char*>(colours.constData()), tableBytes) == tableBytes &&
                         out.write(reinterpret_cast<const char*>(picture.constBits()), rowBytes) == rowBytes && out.flush();
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
