// The program's icon as a scalable picture, written from the same drawing as its PNG sizes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvolin {

// The icon as an SVG document, kMainIconSize units square.
QByteArray MainIconSvg();

// Writes MainIconSvg() to `path`; throws std::runtime_error when it cannot.
void SaveMainIconSvg(const QString& path);

}  // namespace tarvolin
