// Loading embedded pictures at the screen's pixel density.
#include "windows/Pictures.h"

#include "windows/PictureData.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace tarvolin {
namespace {

// An embedded picture in its packed form (windows/PictureData.h); a missing or malformed
// resource gives a null pixmap. A true-colour picture stored uncompressed is drawn straight
// from the resource bytes in the program file: nothing is decoded, converted or copied, and
// its pages stay shared and clean. (Its rows are 4-byte aligned by construction; were they
// not, they would be copied.) A 256-colour picture is expanded once, as drawing needs.
QPixmap LoadPacked(const QString& resource)
{
    const QResource file(resource);
    if (!file.isValid()) return {};
    const QByteArray bytes = file.uncompressedData();
    PictureHeader header;
    if (static_cast<std::size_t>(bytes.size()) < sizeof header) return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto format = static_cast<QImage::Format>(header.format);
    const bool indexed = format == QImage::Format_Indexed8;
    if (header.magic != PictureMagic || header.width == 0 || header.width > 4096 || header.height == 0 ||
        (!indexed && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32) ||
        (!indexed && header.colours != 0) || header.colours > 256)
        return {};
    // QImage rows start on 4-byte boundaries.
    const std::size_t rowBytes = (std::size_t{header.width} * (indexed ? 1 : 4) + 3) / 4 * 4;
    const std::size_t tableBytes = header.colours * sizeof(QRgb);
    if (static_cast<std::size_t>(bytes.size()) != sizeof header + tableBytes + rowBytes * header.height) return {};
    const auto* rows = reinterpret_cast<const uchar*>(bytes.constData() + sizeof header + tableBytes);
    QImage view(rows, static_cast<int>(header.width), static_cast<int>(header.height), static_cast<qsizetype>(rowBytes),
                format);
    if (indexed) {
        QList<QRgb> colours(static_cast<qsizetype>(header.colours));
        std::memcpy(colours.data(), bytes.constData() + sizeof header, tableBytes);
        view.setColorTable(colours);
        return QPixmap::fromImage(view);  // expanded into the pixmap's own memory
    }
    const bool inProgramFile = file.compressionAlgorithm() == QResource::NoCompression;
    if (!inProgramFile || reinterpret_cast<std::uintptr_t>(rows) % 4 != 0) view = view.copy();
    return QPixmap::fromImage(std::move(view), Qt::NoFormatConversion);
}

}  // namespace

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QPixmap sharp = LoadPacked(resource + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return LoadPacked(resource);
}

const QPixmap& LazyPicture::pixmap() const
{
    if (pixmap_.isNull()) pixmap_ = LoadPicture(resource_, ratio_);
    return pixmap_;
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || picture.deviceIndependentSize().toSize() != size()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(QPointF(part.topLeft()), picture,
                           QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

}  // namespace tarvolin
