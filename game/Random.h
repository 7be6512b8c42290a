// The program's one pseudo-random generator: a 32-bit linear congruential state.
#pragma once

#include <cstdint>

namespace tarvolin {

class RandomGenerator {
public:
    RandomGenerator() = default;
    explicit RandomGenerator(std::uint32_t seed) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }
    std::uint32_t State() const { return state_; }

    // Advances the state and maps it onto 0..bound-1 (0 when bound is 0).
    std::uint32_t Draw(std::uint32_t bound)
    {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * bound) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

// Milliseconds since midnight of the system clock in universal time (0..86399999),
// the seed taken once at program start.
std::uint32_t MillisecondsSinceMidnightUtc();

}  // namespace tarvolin
