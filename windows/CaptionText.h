// Captions and titles that may quote a list's name, cut to a length the window system takes.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace tarvolin {

// The most characters a caption or title shows. A list's name may be as long as a line
// read keeps (64 KiB), and the window system refuses a title of megabytes outright.
constexpr std::size_t MaxCaptionLength = 300;

// `text` as a caption or title: whole when it fits, else its start followed by "...".
QString ToCaption(const QString& text);

}  // namespace tarvolin
