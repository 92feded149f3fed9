#pragma once
// Room for the engine's many small pieces that come and go with scene objects: the objects and
// components themselves, their lists, animator state behaviours. A block given back is kept on a
// list of its size class and handed out again, so a world that builds and drops models at a
// steady rate stops going to the heap once it is warm. Each class keeps at most kKeepBytes idle;
// beyond that a block goes back to the heap. Any thread may take or give back a block.
//
// Under the address sanitizer every block comes from the heap and goes back to it, so a use after
// destruction is still caught.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine::recycled {

// Blocks are kept in classes of kGrain bytes up to kLargest; larger requests go to the heap.
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargest = 2048;
inline constexpr std::size_t kKeepBytes = 256 * 1024;

void* Take(std::size_t bytes);
void Give(void* p, std::size_t bytes) noexcept;

// False when blocks are not kept (the address sanitizer's build).
bool Keeping();
// Blocks waiting in the class that serves `bytes` (for tests).
std::size_t IdleBlocks(std::size_t bytes);

inline constexpr std::size_t kClasses = kLargest / kGrain;

// The blocks a piece of work took, per size class: what building one more of the same needs.
struct Room {
    std::array<std::uint32_t, kClasses> blocks{};
    std::size_t Total() const;
};

// While it lives, the blocks this thread takes are counted into `into` (the innermost counting
// of a thread counts; an outer one resumes when it ends).
class Counting {
public:
    explicit Counting(Room& into);
    ~Counting();
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

private:
    Room* previous_;
};

// Puts room for `times` more of that work on the lists now, from the heap, beyond what a class
// keeps of blocks given back: a caller that knows a kind of object will be made again takes
// the room once, ahead, instead of at every first use.
void Reserve(const Room& room, int times);

}  // namespace engine::recycled

namespace engine {

// Allocator for standard containers whose elements live and die with scene objects.
template <class T>
struct Recycling {
    using value_type = T;
    Recycling() = default;
    template <class U>
    Recycling(const Recycling<U>&) noexcept {}
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled room has the heap's alignment");
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(recycled::Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { recycled::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Recycling<U>&) const noexcept {
        return true;
    }
};

// Base of classes whose instances take recycled room: `new` and `delete` of the class and of every
// class derived from it go through the recycled lists (a virtual destructor gives back the size
// of the most derived class).
struct RecycledStorage {
    static void* operator new(std::size_t n) { return recycled::Take(n); }
    static void operator delete(void* p, std::size_t n) noexcept { recycled::Give(p, n); }
    // Over-aligned classes keep the heap's aligned path.
    static void* operator new(std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
};

}  // namespace engine
