// Fuzz target: the integer text conversion against the rules written out on their own,
// values and error text alike.
#include "files/Errors.h"
#include "files/IntegerText.h"
#include "FuzzSupport.h"

using namespace tarvolin;
using namespace tarvolin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ReferenceInteger(text);
    try {
        const std::int32_t value = IntegerFromText(text);
        FUZZ_CHECK(expected && *expected == value);
    } catch (const ConversionError& error) {
        FUZZ_CHECK(!expected);
        FUZZ_CHECK(error.text() == "'" + text + "' is not a valid integer value");
    }
    return 0;
}
