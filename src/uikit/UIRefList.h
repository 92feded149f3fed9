#pragma once
// The live instances of one toolkit class (added when enabled, removed when disabled), as
// weak handles so that objects destroyed without callbacks simply drop out.
#include <vector>

#include "engine/object/Ref.h"

template <class T>
class UIRefList {
public:
    void Add(T* p) { items_.push_back(engine::RefOf(p)); }
    void Remove(const T* p) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == p) {
                items_.erase(items_.begin() + long(i));
                return;
            }
    }
    // Live entries in the order they were added (dead ones are dropped).
    std::vector<engine::Ref<T>> Alive() {
        size_t keep = 0;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) items_[keep++] = items_[i];
        items_.resize(keep);
        return items_;
    }
    // The same into out, whose room is kept (for work done every frame).
    void AliveInto(std::vector<engine::Ref<T>>& out) {
        size_t keep = 0;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) items_[keep++] = items_[i];
        items_.resize(keep);
        out.assign(items_.begin(), items_.end());
    }
    std::vector<engine::Ref<T>>& raw() { return items_; }

private:
    std::vector<engine::Ref<T>> items_;
};
