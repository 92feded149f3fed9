#pragma once
// A free list of records made in batches (first batch `initial`, then `grow` at a time) that
// are never freed while the process runs, so steady loading allocates nothing.
#include <cstddef>
#include <memory>
#include <vector>

namespace AssetBundles {

template <class T>
class RecordPool {
public:
    RecordPool(size_t initial, size_t grow) : initial_(initial), grow_(grow) {}
    T* Take() {
        if (free_.empty()) Grow(store_.empty() ? initial_ : grow_);
        T* t = free_.back();
        free_.pop_back();
        return t;
    }
    void Give(T* t) { free_.push_back(t); }
    size_t FreeCount() const { return free_.size(); }

private:
    void Grow(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            store_.push_back(std::make_unique<T>());
            free_.push_back(store_.back().get());
        }
    }
    size_t initial_, grow_;
    std::vector<std::unique_ptr<T>> store_;
    std::vector<T*> free_;
};

}  // namespace AssetBundles
