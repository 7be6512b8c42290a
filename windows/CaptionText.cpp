// Cutting long captions and titles at the window edge.
#include "windows/CaptionText.h"

namespace tarvolin {

QString ToCaption(const QString& text)
{
    const auto limit = static_cast<qsizetype>(MaxCaptionLength);
    if (text.size() <= limit) return text;
    return text.first(limit) + QStringLiteral("...");
}

}  // namespace tarvolin
