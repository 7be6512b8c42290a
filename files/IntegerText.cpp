// Strict integer parsing with the game's error text.
#include "files/IntegerText.h"

#include "files/Errors.h"

namespace tarvolin {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::int32_t IntegerFromText(const std::string& text)
{
    // The error quotes the whole text, leading spaces included, not just the part where parsing
    // stopped.
    const auto fail = [&text]() { return ConversionError(PlayerText(FileErrorWordings::NotAnInteger, {text})); };

    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) throw fail();

    if (text[i] == '$') {
        ++i;
        if (i == text.size()) throw fail();
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0) throw fail();
            value = value * 16 + static_cast<unsigned>(digit);
            // Checking after each digit keeps the value within 32 bits before the next
            // multiplication, so the 64-bit product cannot overflow however many digits follow.
            if (value > 0xFFFFFFFFull) throw fail();
        }
        // "$7FFFFFFF" gives 2147483647, "$80000000" gives -2147483648 and "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // A sign alone is no number.
    if (i == text.size()) throw fail();
    // The negative side reaches one further: "-2147483648" passes, "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') throw fail();
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > limit) throw fail();
    }
    // Negated in 64 bits, because the magnitude 2147483648 has no positive 32-bit form.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}

}  // namespace tarvolin
