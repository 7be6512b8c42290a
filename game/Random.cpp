// The clock reading that seeds the generator.
#include "game/Random.h"

#include <chrono>

namespace tarvolin {

// Reduces the system clock's time since the epoch to milliseconds within the UTC day.
std::uint32_t MillisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr long long millisecondsPerDay = 24LL * 60 * 60 * 1000;
    // A clock set before 1970 gives a negative remainder; adding a day turns -1 into 86399999.
    return static_cast<std::uint32_t>(((sinceEpoch % millisecondsPerDay) + millisecondsPerDay) % millisecondsPerDay);
}

}  // namespace tarvolin
