#pragma once
// A stack of recycled objects of one type: made with an initial size and a growth step;
// Take grows the stack when every object is out, GiveBack stores into the slot below the
// count (dropping the object when none is out). Objects made by the pool are owned by it and
// live as long as the pool; an object the pool did not make is never stored.
#include <memory>
#include <vector>

namespace common {

template <class T>
class ObjectPool {
public:
    ObjectPool(int initialSize, int growStep) : step_(growStep < 1 ? 1 : growStep) { Grow(initialSize); }

    T* Take() {
        if (count_ == int(slots_.size())) Grow(step_);
        T* t = slots_[size_t(count_)];
        ++count_;
        return t;
    }
    // False when the object was not stored (none out, or not made by this pool).
    bool GiveBack(T* t) {
        if (count_ == 0 || !Owns(t)) return false;
        --count_;
        slots_[size_t(count_)] = t;
        return true;
    }
    int Size() const { return int(slots_.size()); }
    int CountOut() const { return count_; }
    bool Owns(const T* t) const {
        for (const auto& p : owned_)
            if (p.get() == t) return true;
        return false;
    }

private:
    void Grow(int n) {
        for (int i = 0; i < n; ++i) {
            owned_.push_back(std::make_unique<T>());
            slots_.push_back(owned_.back().get());
        }
    }
    std::vector<std::unique_ptr<T>> owned_;
    std::vector<T*> slots_;
    int count_ = 0;
    int step_;
};

}  // namespace common
