#pragma once
// One patch slot: a name and an atomically published replacement. Kept free of heavy
// includes because every patchable function's file includes it through Hook.h (hence the
// compiler's atomic built-ins instead of <atomic>).
#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace hotfix {

class Replacement;

// One argument as a replacement built at run time sees it.
struct ArgRef {
    const void* value;  // points to a const D
    const std::type_info* type;
};

// A replacement whose C++ types are only known at run time (the script bridge's): it
// gets the arguments as typed references and constructs the result in `result` with
// placement new (a `std::remove_reference_t<R>*` for a reference result, nothing for
// void), or throws.
class GenericCall {
public:
    virtual ~GenericCall() = default;
    virtual void Call(void* instance, const ArgRef* args, std::size_t count, void* result) const = 0;
};

// A slot's call shape: result and decayed parameter types. One object per shape, so its
// address identifies the shape and a replacement of another shape is refused.
struct ShapeInfo {
    const std::type_info* result;  // typeid(void) when there is none
    const std::type_info* const* params;
    std::size_t paramCount;
    // Wraps a run-time call as a replacement of this shape (call is kept for the process).
    const Replacement* (*makeGeneric)(const GenericCall* call);
};
using ShapeId = const ShapeInfo*;

template <class R, class... D>
constexpr ShapeId ShapeOf();

// A published replacement. Never freed once published: slots are read without a lock on
// any thread, so a reader may still be inside one after it was replaced.
class Replacement {
public:
    explicit Replacement(ShapeId shape) : shape_(shape) {}
    virtual ~Replacement() = default;
    ShapeId shape() const { return shape_; }

private:
    ShapeId shape_;
};

// Replacement of one shape: receives the instance (null for a static function) and the
// function's arguments.
template <class R, class... D>
class TypedReplacement : public Replacement {
public:
    TypedReplacement() : Replacement(ShapeOf<R, D...>()) {}
    virtual R Invoke(void* instance, const D&... args) const = 0;
};

namespace detail {

template <class R, class... D>
class GenericReplacement final : public TypedReplacement<R, D...> {
public:
    explicit GenericReplacement(const GenericCall* call) : call_(call) {}
    R Invoke(void* instance, const D&... args) const override {
        const ArgRef refs[sizeof...(D) + 1] = {ArgRef{&args, &typeid(D)}..., ArgRef{nullptr, nullptr}};
        constexpr std::size_t n = sizeof...(D);
        if constexpr (std::is_void_v<R>) {
            call_->Call(instance, refs, n, nullptr);
        } else if constexpr (std::is_reference_v<R>) {
            std::remove_reference_t<R>* p = nullptr;
            call_->Call(instance, refs, n, &p);
            return static_cast<R>(*p);
        } else {
            alignas(R) unsigned char buf[sizeof(R)];
            call_->Call(instance, refs, n, buf);
            R* r = std::launder(reinterpret_cast<R*>(buf));
            R out = static_cast<R&&>(*r);
            r->~R();
            return out;
        }
    }

private:
    const GenericCall* call_;
};

template <class R, class... D>
const Replacement* MakeGeneric(const GenericCall* call) {
    return new GenericReplacement<R, D...>(call);
}

template <class R, class... D>
struct ShapeHolder {
    static constexpr const std::type_info* params[sizeof...(D) + 1] = {&typeid(D)..., nullptr};
    static constexpr ShapeInfo info{&typeid(R), params, sizeof...(D), &MakeGeneric<R, D...>};
};

}  // namespace detail

template <class R, class... D>
constexpr ShapeId ShapeOf() {
    return &detail::ShapeHolder<R, D...>::info;
}

class Slot {
public:
    // Registers the slot under its name (see ILHFieldDelegateName); a duplicate name is
    // logged and left unregistered, so it can never be filled.
    Slot(const char* name, ShapeId shape, const char* file, int line);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const char* name() const { return name_; }
    ShapeId shape() const { return shape_; }
    const char* file() const { return file_; }
    int line() const { return line_; }
    bool registered() const { return registered_; }

    // The hook's one load.
    const Replacement* Load() const { return __atomic_load_n(&target_, __ATOMIC_ACQUIRE); }
    bool filled() const { return Load() != nullptr; }

    // Publishes r (ownership passes to the slot table, which keeps it for the process).
    // Refused with a logged error when r's shape differs from the slot's; null clears.
    bool Publish(const Replacement* r);
    void Clear() { __atomic_store_n(&target_, static_cast<const Replacement*>(nullptr), __ATOMIC_RELEASE); }

private:
    const char* name_;
    ShapeId shape_;
    const char* file_;
    int line_;
    bool registered_ = false;
    const Replacement* target_ = nullptr;
};

}  // namespace hotfix
