// The one conversion of text to a number: the word count and stored scores.
#pragma once

#include <cstdint>
#include <string>

namespace tarvolin {

// Leading spaces, then an optional sign and decimal digits within the 32-bit range,
// or "$" and up to FFFFFFFF in hexadecimal taken as two's complement. Nothing may
// follow the last digit. Anything else throws ConversionError.
std::int32_t IntegerFromText(const std::string& text);

}  // namespace tarvolin
