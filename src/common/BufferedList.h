#pragma once
// Array-backed lists for handing bulk per-element data (indices, vectors, colours) to a
// consumer that takes whole arrays: the storage grows by doubling from 32, ToArray hands out
// the storage itself, ToApproximateArray a cached power-of-two array, and a varying list
// lends its storage presented as exactly n elements (a span over the list's own memory).
#include <algorithm>
#include <cstdint>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "engine/asset/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Brisolt::DataStructures {

template <class T>
class BufferedList {
public:
    static constexpr int MinimumBufferSize = 32;
    static constexpr int ApproximateBufferLevels = 17;

    int Count() const { return size_; }
    int Capacity() const { return int(buffer_.size()); }
    // Index within the storage, not within Count.
    T& operator[](int i) { return buffer_.at(size_t(i)); }
    const T& operator[](int i) const { return buffer_.at(size_t(i)); }

    void Add(T item) {
        if (buffer_.empty() || size_ == int(buffer_.size())) Allocate();
        buffer_[size_t(size_++)] = std::move(item);
    }
    void Insert(int index, T item) {
        if (buffer_.empty() || size_ == int(buffer_.size())) Allocate();
        if (index >= 0 && index < size_) {
            for (int i = size_; i > index; --i) buffer_[size_t(i)] = std::move(buffer_[size_t(i - 1)]);
            buffer_[size_t(index)] = std::move(item);
            ++size_;
        } else {
            buffer_[size_t(size_++)] = std::move(item);
        }
    }
    int IndexOf(const T& item) const {
        for (int i = 0; i < size_; ++i)
            if (buffer_[size_t(i)] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return !buffer_.empty() && IndexOf(item) >= 0; }
    bool Remove(const T& item) {
        int i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(int index) {
        if (buffer_.empty() || index < 0 || index >= size_) return;
        for (int i = index; i < size_ - 1; ++i) buffer_[size_t(i)] = std::move(buffer_[size_t(i + 1)]);
        --size_;
        buffer_[size_t(size_)] = T{};
    }
    template <class Pred>
    int RemoveAll(Pred match) {
        if (buffer_.empty() || size_ == 0) return 0;
        int r = 0;
        for (int i = 0; i < size_; ++i) {
            if (match(buffer_[size_t(i)])) ++r;
            else if (r > 0) buffer_[size_t(i - r)] = std::move(buffer_[size_t(i)]);
        }
        for (int i = size_ - r; i < size_; ++i) buffer_[size_t(i)] = T{};
        size_ -= r;
        return r;
    }
    T Pop() {
        if (buffer_.empty() || size_ == 0) return T{};
        --size_;
        T v = std::move(buffer_[size_t(size_)]);
        buffer_[size_t(size_)] = T{};
        return v;
    }
    void Clear() {
        for (int i = 0; i < size_; ++i) buffer_[size_t(i)] = T{};
        size_ = 0;
    }
    void Release() {
        buffer_.clear();
        buffer_.shrink_to_fit();
        size_ = 0;
    }
    void MakeLargerThan(int numberOfElements) {
        int n = std::max(std::max(size_, MinimumBufferSize), numberOfElements);
        if (!buffer_.empty() && int(buffer_.size()) >= n) return;
        int cap = 1;
        while (cap < n) cap <<= 1;
        buffer_.resize(size_t(cap));
    }
    template <class Cmp>
    void Sort(Cmp less) {
        std::sort(buffer_.begin(), buffer_.begin() + size_, less);
    }
    // Exchange sort with a comparison returning <0, 0, >0: equal items keep their order.
    void SortBy(const std::function<int(const T&, const T&)>& cmp) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 1; i < size_; ++i) {
                if (cmp(buffer_[size_t(i - 1)], buffer_[size_t(i)]) > 0) {
                    std::swap(buffer_[size_t(i - 1)], buffer_[size_t(i)]);
                    swapped = true;
                }
            }
        }
    }
    // The storage itself (its length is the capacity).
    std::span<T> ToArray() { return std::span<T>(buffer_); }
    // A cached array of the smallest power of two (at least 2) not below Count, holding the
    // items and defaults after them; overwritten by the next call of the same level.
    std::span<T> ToApproximateArray() {
        if (size_ == 0) return {};
        int level = 1;
        while ((1 << level) < size_) ++level;
        if (level >= ApproximateBufferLevels) return ToArray();
        auto& slot = approximate_[size_t(level)];
        if (slot.size() != size_t(1) << level) slot.assign(size_t(1) << level, T{});
        std::copy(buffer_.begin(), buffer_.begin() + size_, slot.begin());
        std::fill(slot.begin() + size_, slot.end(), T{});
        return std::span<T>(slot);
    }
    // Enumeration is live: each step reads the list itself, so items added or removed while it
    // runs are seen (it yields places while they are below Count as read at that step); a list
    // without storage yields nothing.
    class Enumerator {
    public:
        Enumerator(BufferedList* list, int index) : list_(list), index_(index) {}
        T& operator*() const { return list_->buffer_[size_t(index_)]; }
        T* operator->() const { return &list_->buffer_[size_t(index_)]; }
        Enumerator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const {
            return list_->buffer_.empty() || index_ >= list_->size_;
        }

    private:
        BufferedList* list_;
        int index_;
    };
    Enumerator begin() { return Enumerator(this, 0); }
    std::default_sentinel_t end() { return {}; }

protected:
    void Allocate() { buffer_.resize(buffer_.empty() ? size_t(MinimumBufferSize) : std::max(buffer_.size() * 2, size_t(MinimumBufferSize))); }
    // Fits the storage to Count: without items the storage is dropped, else it holds exactly them.
    void Trim() {
        if (size_ <= 0) {
            Release();
            return;
        }
        buffer_.resize(size_t(size_));
        buffer_.shrink_to_fit();
    }
    std::vector<T> buffer_;
    int size_ = 0;
    std::array<std::vector<T>, ApproximateBufferLevels> approximate_;
};

// Lends its storage as exactly min(Count, length) elements, without copying.
template <class T>
class VaryingList : public BufferedList<T> {
public:
    using ArrayAction = std::function<void(std::span<T>)>;
    void AsArrayOfLength(int length, const ArrayAction& action) {
        if (length < 1 || !action || this->buffer_.empty()) return;
        action(std::span<T>(this->buffer_.data(), size_t(std::min(this->size_, length))));
    }
    void TrimBuffer(const ArrayAction& action) { AsArrayOfLength(this->size_, action); }
    // The address of the first stored element; null without storage.
    T* GetBufferPointer() { return this->buffer_.empty() ? nullptr : this->buffer_.data(); }
};

// The element types that are handed on whole.
using VaryingIntList = VaryingList<int32_t>;
using VaryingVector2List = VaryingList<engine::Vector2>;
using VaryingVector3List = VaryingList<engine::Vector3>;
using VaryingVector4List = VaryingList<engine::Vector4>;
using VaryingColor32List = VaryingList<engine::Color32>;
using VaryingColorList = VaryingList<engine::Color>;

}  // namespace Brisolt::DataStructures
