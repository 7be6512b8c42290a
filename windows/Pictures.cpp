// Loading embedded pictures at the screen's pixel density.
#include "windows/Pictures.h"

namespace tarvolin {

QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QPixmap sharp(resource + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(resource);
}

}  // namespace tarvolin
