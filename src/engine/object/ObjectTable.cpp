#include "engine/object/ObjectTable.h"

#include "engine/object/Object.h"

namespace engine {

ObjectId ObjectTable::Add(Object* obj) {
    uint32_t index = detail::TakeSlot(slots_, freeHead_);
    Slot& s = slots_[index];
    s.object = obj;
    ++live_;
    return {index, s.generation};
}

Object* ObjectTable::Release(ObjectId id) {
    Object* obj = Lookup(id);
    if (!obj) return nullptr;
    slots_[id.index].object = nullptr;
    detail::GiveBackSlot(slots_, freeHead_, id.index);
    --live_;
    return obj;
}

void ObjectTable::Remove(ObjectId id) {
    if (Object* obj = Lookup(id)) delete obj;  // ~Object releases the slot
}

void ObjectTable::ForEach(const std::function<void(Object&)>& fn) {
    for (size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].object) fn(*slots_[i].object);
}

void ObjectTable::Clear() {
    // Ownership follows the tree, so only objects nobody owns are deleted here; the
    // runtime deletes the roots first and this sweeps anything left.
    for (size_t i = 1; i < slots_.size(); ++i) {
        if (Object* obj = slots_[i].object) delete obj;
    }
}

}  // namespace engine
