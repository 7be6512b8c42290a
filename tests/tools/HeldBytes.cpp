// The program's operator new and delete, counting what is held while a HeldBytes lasts.
#include "tests/tools/HeldBytes.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void Count(long long change)
{
    const long long now = held.fetch_add(change) + change;
    for (long long most = peak.load(); now > most && !peak.compare_exchange_weak(most, now);) {
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    if (counting) Count(static_cast<long long>(malloc_usable_size(block)));
    return block;
}

void operator delete(void* block) noexcept
{
    // A block made before the count began makes the count fall below its start, as it should.
    if (block && counting) Count(-static_cast<long long>(malloc_usable_size(block)));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace tarvolin::testing {

HeldBytes::HeldBytes()
{
    held = 0;
    peak = 0;
    counting = true;
}

HeldBytes::~HeldBytes()
{
    counting = false;
}

std::size_t HeldBytes::Peak() const
{
    return static_cast<std::size_t>(peak.load());
}

}  // namespace tarvolin::testing
