// Counts the bytes the program holds on the heap while a scope lasts, so a test can
// bound the memory a step needs without timing anything.
#pragma once

#include <cstddef>

namespace tarvolin::testing {

// Only one at a time; allocations of every thread are counted.
class HeldBytes {
public:
    HeldBytes();
    ~HeldBytes();
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    // The most held at once since the scope began, beyond what was held before it.
    std::size_t Peak() const;
};

}  // namespace tarvolin::testing
