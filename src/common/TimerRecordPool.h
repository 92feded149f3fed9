#pragma once
// Room for timer records: a record and its shared count are one block of a few dozen bytes,
// made and dropped for every timer. Blocks up to kBlock bytes come from the engine's recycled
// room (one class of kBlock bytes for every record kind) and go back to it, so a warm game loop
// adds timers without going to the heap. Any thread may take or return a block.
#include <cstddef>
#include <new>

#include "engine/Recycled.h"

namespace Tavik::Util {

namespace timer_pool {
inline constexpr std::size_t kBlock = 128;
// Blocks kept idle at most; beyond them a returned block goes back to the heap, so a burst of
// timers does not hold its memory for good.
inline constexpr std::size_t kKeep = engine::recycled::kKeepBytes / kBlock;
void* Take(std::size_t bytes);
void Give(void* p, std::size_t bytes) noexcept;
// Blocks waiting on the free list (for tests).
std::size_t FreeCount();
// False when returned blocks are not kept (the address sanitizer's build).
bool Keeping();
}  // namespace timer_pool

template <class T>
struct TimerRecordAllocator {
    using value_type = T;
    TimerRecordAllocator() = default;
    template <class U>
    TimerRecordAllocator(const TimerRecordAllocator<U>&) noexcept {}
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a timer record needs no special alignment");
    T* allocate(std::size_t n) { return static_cast<T*>(timer_pool::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { timer_pool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TimerRecordAllocator<U>&) const noexcept { return true; }
};

}  // namespace Tavik::Util
