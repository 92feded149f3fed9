/*
 * Hands out small blocks from free lists, one list and one mutex per size class. Take pops an idle
 * block or asks the heap for one of the class's full size; Give files it again, or frees it when
 * the class holds enough. Both derive the class from the byte count alone, so a block must come
 * back with the size it was taken with. Counting records a thread's takes in a Room, which Reserve
 * turns into blocks filed ahead.
 */
#include "engine/Recycled.h"

#include <array>
#include <mutex>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORV_RECYCLED_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORV_RECYCLED_OFF 1
#endif

namespace engine::recycled {
namespace {

// The link is written into the idle block itself, so the lists need no memory of their own; even
// the smallest block, 16 bytes, has room for it.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    std::mutex lock;
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

std::array<SizeClass, kClasses>& Classes() {
    // Never destroyed: objects held in static storage may be dropped after any other static.
    static auto* c = new std::array<SizeClass, kClasses>();
    return *c;
}

// The class serving `bytes` (1..kLargest) and the block size it hands out.
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
// For example, 17 bytes fall in class (17 + 15) / 16 - 1 = 1, whose blocks hold 32.
std::size_t BlockBytes(std::size_t cls) { return (cls + 1) * kGrain; }

thread_local Room* t_counting = nullptr;

}  // namespace

std::size_t Room::Total() const {
    std::size_t n = 0;
    for (std::uint32_t b : blocks) n += b;
    return n;
}

// Countings nest like a stack, so they must end in reverse order, on the thread that made them.
Counting::Counting(Room& into) : previous_(t_counting) { t_counting = &into; }
Counting::~Counting() { t_counting = previous_; }

void Reserve(const Room& room, int times) {
#ifndef CORV_RECYCLED_OFF
    if (times <= 0) return;
    for (std::size_t cls = 0; cls < kClasses; ++cls) {
        const std::size_t n = std::size_t(room.blocks[cls]) * std::size_t(times);
        if (n == 0) continue;
        SizeClass& c = Classes()[cls];
        // Taken outside the lock, then filed in one go.
        FreeBlock* head = nullptr;
        FreeBlock* tail = nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            auto* b = static_cast<FreeBlock*>(::operator new(BlockBytes(cls)));
            b->next = head;
            head = b;
            if (!tail) tail = b;
        }
        std::lock_guard lk(c.lock);
        // n is above 0 here, so tail is set: it is the first block made and the end of the new
        // chain.
        tail->next = c.head;
        c.head = head;
        c.count += n;
    }
#else
    (void)room, (void)times;
#endif
}

bool Keeping() {
#ifdef CORV_RECYCLED_OFF
    return false;
#else
    return true;
#endif
}

void* Take(std::size_t bytes) {
#ifndef CORV_RECYCLED_OFF
    if (bytes == 0) bytes = 1;
    if (bytes <= kLargest) {
        const std::size_t cls = ClassOf(bytes);
        // Counted whether the block comes from the list or the heap, because a Room records need.
        if (Room* r = t_counting) ++r->blocks[cls];
        SizeClass& c = Classes()[cls];
        {
            std::lock_guard lk(c.lock);
            if (FreeBlock* b = c.head) {
                c.head = b->next;
                --c.count;
                return b;
            }
        }
        return ::operator new(BlockBytes(cls));
    }
#endif
    return ::operator new(bytes);
}

void Give(void* p, std::size_t bytes) noexcept {
    if (!p) return;
#ifndef CORV_RECYCLED_OFF
    // Must mirror Take's treatment of 0, or the block would be filed under a different class.
    if (bytes == 0) bytes = 1;
    if (bytes <= kLargest) {
        const std::size_t cls = ClassOf(bytes);
        SizeClass& c = Classes()[cls];
        {
            std::lock_guard lk(c.lock);
            // 16-byte blocks stop at 262144 / 16 = 16384 idle. Reserved blocks count too, so a
            // class filled past the limit frees what comes back until takes have drained it.
            if (c.count < kKeepBytes / BlockBytes(cls)) {
                auto* b = static_cast<FreeBlock*>(p);
                b->next = c.head;
                c.head = b;
                ++c.count;
                return;
            }
        }
        ::operator delete(p);
        return;
    }
#endif
    ::operator delete(p);
}

std::size_t IdleBlocks(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return 0;
    SizeClass& c = Classes()[ClassOf(bytes)];
    std::lock_guard lk(c.lock);
    return c.count;
}

}  // namespace engine::recycled
