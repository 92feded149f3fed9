#pragma once
// A member that names a scene object chosen elsewhere (a target, a partner, a summon): it reads
// and writes like a pointer, but holds a handle, so it reads as null once the object is
// destroyed instead of pointing into room that may already serve another object.
#include "engine/object/Ref.h"

namespace engine {

template <class T>
class Watch {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}
    Watch(T* obj) : ref_(obj) {}
    Watch& operator=(T* obj) {
        ref_ = Ref<T>(obj);
        return *this;
    }
    Watch& operator=(std::nullptr_t) {
        ref_ = Ref<T>();
        return *this;
    }
    T* get() const { return ref_.get(); }
    operator T*() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
