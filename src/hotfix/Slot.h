#pragma once
// One patch slot: a name and an atomically published replacement. Kept free of heavy
// includes because every patchable function's file includes it through Hook.h.
#include <atomic>

namespace hotfix {

// Identity of a slot's call shape (result and decayed parameter types). One address per
// shape, so a replacement of another shape is refused instead of being called.
template <class R, class... D>
struct ShapeTag {
    static constexpr char id = 0;
};
using ShapeId = const void*;

template <class R, class... D>
constexpr ShapeId ShapeOf() {
    return &ShapeTag<R, D...>::id;
}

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
    const Replacement* Load() const { return target_.load(std::memory_order_acquire); }
    bool filled() const { return Load() != nullptr; }

    // Publishes r (ownership passes to the slot table, which keeps it for the process).
    // Refused with a logged error when r's shape differs from the slot's; null clears.
    bool Publish(const Replacement* r);
    void Clear() { target_.store(nullptr, std::memory_order_release); }

private:
    const char* name_;
    ShapeId shape_;
    const char* file_;
    int line_;
    bool registered_ = false;
    std::atomic<const Replacement*> target_{nullptr};
};

}  // namespace hotfix
