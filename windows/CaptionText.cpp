// Cutting long captions and titles at the window edge.
#include "windows/CaptionText.h"

#include "windows/TextCodec.h"

namespace tarvolin {

QString ToCaption(const std::string& text)
{
    if (text.size() <= MaxCaptionLength) return ToDisplay(text);
    return ToDisplay(text.substr(0, MaxCaptionLength)) + QStringLiteral("...");
}

}  // namespace tarvolin
