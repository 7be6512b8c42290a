// Filling a wording's %1..%9 with its arguments, one rule for the English texts and for their
// translations, which the windows hold as QStrings.
#pragma once

#include <cstddef>

namespace tarvolin {

// The argument a %-digit stands for (0 for '1' up to 8 for '9'), or -1 for any other
// character. Compares rather than subtracts, so that it serves a char and a QChar alike.
template <typename Char>
int PlaceholderIndex(Char character)
{
    for (int index = 0; index < 9; ++index) {
        if (character == static_cast<char16_t>(u'1' + index)) return index;
    }
    return -1;
}

// `wording` with each %1..%9 replaced by its argument in one pass, so that an argument holding
// "%2" stays as it is, and a placeholder without an argument too. `String` is std::string or
// QString; `Arguments` any list of them with size() and [].
template <typename String, typename Arguments>
String FillPlaceholders(const String& wording, const Arguments& arguments)
{
    String text;
    const auto size = static_cast<std::size_t>(wording.size());
    for (std::size_t i = 0; i < size; ++i) {
        const int index = i + 1 < size ? PlaceholderIndex(wording[i + 1]) : -1;
        if (wording[i] == u'%' && index >= 0 && static_cast<std::size_t>(index) < static_cast<std::size_t>(arguments.size())) {
            text += arguments[index];
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

}  // namespace tarvolin
