// The English form of a player's text.
#include "files/PlayerText.h"

namespace tarvolin {

std::string PlayerText::English() const
{
    // Without a wording the text is plain bytes, and a "%1" in them is not replaced.
    if (!wording_) return bytes_;
    const std::string wording = wording_;
    std::string text;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // With one argument, a "%2" stays as written.
        if (wording[i] == '%' && next >= '1' && next <= '9' && index < arguments_.size()) {
            // The inserted text is not scanned again, so a "%1" it contains survives.
            text += arguments_[index].English();
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

}  // namespace tarvolin
