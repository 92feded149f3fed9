#pragma once
// The scene's table of live objects. Handles are (index, generation) pairs into it; a slot's
// generation moves on when its object dies, so every older handle resolves to nothing.
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

namespace detail {
// Generation-counted slots on a free list threaded through Slot::nextFree; slot 0 is never
// handed out. Shared by the object table and the routine table.
template <class Slot>
uint32_t TakeSlot(std::vector<Slot>& slots, uint32_t& freeHead) {
    uint32_t index;
    if (freeHead != 0) {
        index = freeHead;
        freeHead = slots[index].nextFree;
    } else {
        index = uint32_t(slots.size());
        slots.emplace_back();
    }
    slots[index].nextFree = 0;
    return index;
}
// Retires a slot: its generation moves on (skipping 0) so old handles resolve to nothing.
template <class Slot>
void GiveBackSlot(std::vector<Slot>& slots, uint32_t& freeHead, uint32_t index) {
    Slot& s = slots[index];
    if (++s.generation == 0) s.generation = 1;
    s.nextFree = freeHead;
    freeHead = index;
}
}  // namespace detail

class ObjectTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
    };

    static Object* Lookup(ObjectId id) {
        auto& s = slots_;
        if (id.index < s.size() && s[id.index].generation == id.generation) return s[id.index].object;
        return nullptr;
    }

    // Takes a slot for obj (which the table then owns) and returns its id.
    static ObjectId Add(Object* obj);
    // Retires the slot (every handle to it now resolves to nothing) and deletes the object.
    static void Remove(ObjectId id);
    // Retires the slot without deleting (the caller deletes).
    static Object* Release(ObjectId id);

    static size_t LiveCount() { return live_; }
    // Visits every live object in slot order (a stable order between runs).
    static void ForEach(const std::function<void(Object&)>& fn);
    // Deletes every object (tests and shutdown). Objects are deleted without callbacks.
    static void Clear();

private:
    static std::vector<Slot> slots_;
    static inline uint32_t freeHead_ = 0;
    static inline size_t live_ = 0;
};

// Slot 0 stays empty so that a zero id never resolves.
inline std::vector<ObjectTable::Slot> ObjectTable::slots_ = std::vector<ObjectTable::Slot>(1);

}  // namespace engine
