// The window edge for text: game bytes are shown as Windows-1252, paths keep the
// file system's own bytes.
#pragma once

#include <QString>
#include <string>

namespace tarvolin {

QString ToDisplay(const std::string& bytes);
std::string FromDisplay(const QString& text);

std::string PathFromDisplay(const QString& path);

}  // namespace tarvolin
