// The program's embedded pictures, in their 2x versions on high-DPI screens.
#pragma once

#include <QPixmap>
#include <QString>

namespace tarvolin {

// Loads the picture `resource` (such as ":/BITMAP0"); for a device pixel ratio above 1 the
// "@2x" version is taken when there is one, so the picture keeps its size and stays crisp.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

}  // namespace tarvolin
