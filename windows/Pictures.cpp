// Loading embedded pictures at the screen's pixel density.
#include "windows/Pictures.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace tarvolin {
namespace {

// Every embedded picture is a PNG, which Qt decodes itself. Naming the format and turning off
// detection keeps Qt from working the format out, which opens the MIME database, and from
// asking every image-format plugin whether it reads PNG, which loads them all.
QPixmap LoadPng(const QString& resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QPixmap sharp = LoadPng(resource + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return LoadPng(resource);
}

const QPixmap& LazyPicture::pixmap() const
{
    if (pixmap_.isNull()) pixmap_ = LoadPicture(resource_, ratio_);
    return pixmap_;
}

void TPicture::paintEvent(QPaintEvent* event)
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
