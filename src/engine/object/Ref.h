#pragma once
// Weak, generation-checked handle to a GameObject or Component (any engine::Object).
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/object/MissingObject.h"
#include "engine/object/ObjectTable.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissing(const char* typeName);
const char* DemangledName(const std::type_info& ti);
}  // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object; the handle stays valid for as long as the object lives.
    explicit Ref(T* obj) : id_(obj ? IdOf(obj) : ObjectId{}) {}
    explicit Ref(ObjectId id) : id_(id) {}

    // Implicit upcast.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : id_(o.id()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Lookup(id_)); }
    T* operator->() const {
        T* p = get();
        if (!p) detail::ThrowMissing(detail::DemangledName(typeid(T)));
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return ObjectTable::Lookup(id_) != nullptr; }

    // Checked downcast: empty when absent or not a U.
    template <class U>
    Ref<U> as() const {
        T* p = get();
        if (!p) return {};
        U* u = dynamic_cast<U*>(p);
        return u ? Ref<U>(id_) : Ref<U>();
    }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return id_ == o.id();
    }
    // Compares equal to nullptr once the object is gone, as game code expects of a destroyed object.
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static ObjectId IdOf(T* obj);
    ObjectId id_;
};

// A handle to obj (nullptr gives an empty handle).
template <class T>
Ref<T> RefOf(T* obj) {
    return Ref<T>(obj);
}
template <class T>
Ref<T> RefOf(T& obj) {
    return Ref<T>(&obj);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.id().index) << 32) | r.id().generation);
    }
};

#include "engine/object/Object.h"

template <class T>
engine::ObjectId engine::Ref<T>::IdOf(T* obj) {
    return static_cast<const Object*>(obj)->objectId();
}
