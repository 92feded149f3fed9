/*
 * Keeps a vector behind one reader-writer lock. Public methods take the guard, and the searches
 * then hand over to private helpers ending in Locked, which expect it to be held already;
 * overloads that only forward to another public method take no guard themselves. Positions are
 * checked before the vector is touched, and a bad one throws std::out_of_range. Reads give out
 * copies, which stay valid once the guard is gone, except for the read-only view, which points at
 * the live vector. The enumerator is a template of its own that needs only ToArray() from its
 * source, so the queue uses it too.
 */
#pragma once
// A list that several threads may use at once: readers share the lock, writers hold it
// alone, and enumeration works on a copy taken at its first step. The lock is not
// re-entrant: predicates and actions must not call back into the same list.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/RwLock.h"

namespace common {

// Enumerator over a copy of a collection's content, taken at its first MoveNext (so items added
// between asking for it and its first step are included, later changes are not seen).
template <class Source, class T>
class CopyingEnumerator {
public:
    // Only the pointer is kept here, so the source must live until the first MoveNext. After that
    // the enumerator works from its own copy.
    explicit CopyingEnumerator(const Source* s) : source_(s) {}
    bool MoveNext() {
        if (disposed_) return false;
        // The first call takes the copy and stands on item 0; later calls step on. The source's
        // lock is held only inside ToArray(), so the loop body may change the source.
        if (!copied_) {
            copy_ = source_->ToArray();
            copied_ = true;
            pos_ = 0;
        } else {
            ++pos_;
        }
        if (pos_ >= copy_.size()) {
            // Running off the end disposes the enumerator, which frees the items and makes every
            // later MoveNext return false.
            Dispose();
            return false;
        }
        return true;
    }
    // Valid only after a MoveNext that returned true. Before the first step and after the end the
    // copy is empty, so at() throws std::out_of_range.
    const T& Current() const { return copy_.at(pos_); }
    void Dispose() {
        disposed_ = true;
        copy_.clear();
    }
    [[noreturn]] void Reset() { throw std::logic_error("Reset is not supported"); }

private:
    const Source* source_;
    std::vector<T> copy_;
    size_t pos_ = 0;
    bool copied_ = false, disposed_ = false;
};

template <class T>
class TList {
public:
    using Predicate = std::function<bool(const T&)>;
    using Enumerator = CopyingEnumerator<TList, T>;

    // A read-only view of the list's content. It reads without the lock, so it is for a list
    // no other thread changes meanwhile.
    class ReadOnlyView {
    public:
        explicit ReadOnlyView(const std::vector<T>* items) : items_(items) {}
        int Count() const { return int(items_->size()); }
        // A negative index becomes a huge size_t, so at() throws for it as it does for one past
        // the end.
        const T& operator[](int index) const { return items_->at(size_t(index)); }
        bool Contains(const T& v) const { return std::find(items_->begin(), items_->end(), v) != items_->end(); }
        auto begin() const { return items_->begin(); }
        auto end() const { return items_->end(); }

    private:
        const std::vector<T>* items_;
    };

    TList() = default;
    explicit TList(size_t capacity) { items_.reserve(capacity); }
    TList(std::initializer_list<T> items) : items_(items) {}
    template <class Seq>
    explicit TList(const Seq& seq) : items_(std::begin(seq), std::end(seq)) {}
    // ToArray() reads the other list under its own lock. The disposed flag is not copied: the new
    // list starts with it unset.
    TList(const TList& o) : items_(o.ToArray()) {}
    // Only the source needs locking, since no other thread can know the list being built.
    TList(TList&& o) {
        W g(o.lock_);
        items_ = std::move(o.items_);
    }
    TList& operator=(const TList& o) {
        if (this != &o) {
            // The copy is finished and the other list's lock released before this one is taken.
            // The two locks are never held together, so a = b and b = a on two threads cannot
            // deadlock.
            std::vector<T> copy = o.ToArray();
            W g(lock_);
            items_ = std::move(copy);
        }
        return *this;
    }

    // Reads.
    int Count() const { R g(lock_); return int(items_.size()); }
    int Capacity() const { R g(lock_); return int(items_.capacity()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& v) const { R g(lock_); return std::find(items_.begin(), items_.end(), v) != items_.end(); }
    // A start equal to the size searches nothing and returns -1. A larger one makes the count
    // negative, which the range check rejects.
    int IndexOf(const T& v, int start = 0) const {
        R g(lock_);
        return IndexOfLocked(v, start, int(items_.size()) - start);
    }
    int IndexOf(const T& v, int start, int count) const { R g(lock_); return IndexOfLocked(v, start, count); }
    // On an empty list this passes start -1 and count 0, which LastIndexLocked accepts and answers
    // with -1.
    int LastIndexOf(const T& v) const {
        R g(lock_);
        return LastIndexLocked([&](const T& x) { return x == v; }, int(items_.size()) - 1, int(items_.size()));
    }
    // Backwards from start to the front.
    int LastIndexOf(const T& v, int start) const {
        R g(lock_);
        return LastIndexLocked([&](const T& x) { return x == v; }, start, start + 1);
    }
    // Backwards from start over count items.
    int LastIndexOf(const T& v, int start, int count) const {
        R g(lock_);
        return LastIndexLocked([&](const T& x) { return x == v; }, start, count);
    }
    // Takes no guard here, because FindIndex takes it and the lock cannot be taken twice.
    bool Exists(const Predicate& p) const { return FindIndex(p) >= 0; }
    // Returns a copy of the first match, or a default-made T when there is none. Where a default
    // value can also be an item, use FindIndex to tell the two apart.
    T Find(const Predicate& p) const {
        R g(lock_);
        for (const T& v : items_)
            if (p(v)) return v;
        return T();
    }
    T FindLast(const Predicate& p) const {
        R g(lock_);
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (p(*it)) return *it;
        return T();
    }
    int FindIndex(const Predicate& p) const { return FindIndex(0, p); }
    int FindIndex(int start, const Predicate& p) const {
        R g(lock_);
        return FindIndexLocked(start, int(items_.size()) - start, p);
    }
    int FindIndex(int start, int count, const Predicate& p) const {
        R g(lock_);
        return FindIndexLocked(start, count, p);
    }
    int FindLastIndex(const Predicate& p) const {
        R g(lock_);
        return LastIndexLocked(p, int(items_.size()) - 1, int(items_.size()));
    }
    int FindLastIndex(int start, const Predicate& p) const {
        R g(lock_);
        return LastIndexLocked(p, start, start + 1);
    }
    int FindLastIndex(int start, int count, const Predicate& p) const {
        R g(lock_);
        return LastIndexLocked(p, start, count);
    }
    std::vector<T> FindAll(const Predicate& p) const {
        R g(lock_);
        std::vector<T> out;
        for (const T& v : items_)
            if (p(v)) out.push_back(v);
        return out;
    }
    // Index of the item, or the complement of the index of the next larger item.
    template <class Less = std::less<T>>
    int BinarySearch(const T& v, Less less = Less()) const {
        R g(lock_);
        return BinarySearchLocked(0, int(items_.size()), v, less);
    }
    // Within [start, start + count); the index is one of the whole list.
    template <class Less>
    int BinarySearch(int start, int count, const T& v, Less less) const {
        R g(lock_);
        CheckRange(start, count, items_.size());
        return BinarySearchLocked(start, count, v, less);
    }
    std::vector<T> GetRange(int start, int count) const {
        R g(lock_);
        CheckRange(start, count, items_.size());
        return std::vector<T>(items_.begin() + start, items_.begin() + start + count);
    }
    template <class F>
    auto ConvertAll(F convert) const {
        R g(lock_);
        // The call inside decltype is never run, so front() does no harm on an empty list; it only
        // names the result type.
        std::vector<decltype(convert(items_.front()))> out;
        out.reserve(items_.size());
        for (const T& v : items_) out.push_back(convert(v));
        return out;
    }
    // The copy is complete before the guard is released. Copying, assignment, enumeration and
    // Snapshot all rest on this.
    std::vector<T> ToArray() const { R g(lock_); return items_; }
    // The target is not grown: it must already hold at + Count() items. The check comes before any
    // write, so a throw leaves the target untouched.
    void CopyTo(std::vector<T>& target, int at) const {
        R g(lock_);
        if (at < 0 || size_t(at) + items_.size() > target.size()) throw std::out_of_range("target array too small");
        std::copy(items_.begin(), items_.end(), target.begin() + at);
    }

    // Writes.
    void Add(T v) { W g(lock_); items_.push_back(std::move(v)); }
    // The sequence must not be a read-only view of this same list, because vector::insert does not
    // allow iterators into the vector it changes. The same holds for InsertRange.
    template <class Seq>
    void AddRange(const Seq& seq) {
        W g(lock_);
        items_.insert(items_.end(), std::begin(seq), std::end(seq));
    }
    // Search and insertion share one write lock. With Contains followed by Add, two threads could
    // both find the item missing and both add it.
    bool AddIfNotExist(T v) {
        W g(lock_);
        if (std::find(items_.begin(), items_.end(), v) != items_.end()) return false;
        items_.push_back(std::move(v));
        return true;
    }
    void Insert(int index, T v) {
        W g(lock_);
        // A count of 0 lets index equal the size, so Insert(3, v) on three items appends.
        CheckRange(index, 0, items_.size());
        items_.insert(items_.begin() + index, std::move(v));
    }
    template <class Seq>
    void InsertRange(int index, const Seq& seq) {
        W g(lock_);
        CheckRange(index, 0, items_.size());
        items_.insert(items_.begin() + index, std::begin(seq), std::end(seq));
    }
    // Removes the first equal item only; later duplicates stay.
    bool Remove(const T& v) {
        W g(lock_);
        auto it = std::find(items_.begin(), items_.end(), v);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    // Items that stay keep their order. Returns how many were removed.
    int RemoveAll(const Predicate& p) {
        W g(lock_);
        auto it = std::remove_if(items_.begin(), items_.end(), p);
        int n = int(items_.end() - it);
        items_.erase(it, items_.end());
        return n;
    }
    void RemoveAt(int index) {
        W g(lock_);
        if (index < 0 || size_t(index) >= items_.size()) throw std::out_of_range("index out of range");
        items_.erase(items_.begin() + index);
    }
    void RemoveRange(int start, int count) {
        W g(lock_);
        CheckRange(start, count, items_.size());
        items_.erase(items_.begin() + start, items_.begin() + start + count);
    }
    void Clear() { W g(lock_); items_.clear(); }
    void SetCapacity(int capacity) {
        W g(lock_);
        // This also turns away negative capacities, so the casts to size_t below see none.
        if (capacity < int(items_.size())) throw std::out_of_range("capacity below count");
        if (size_t(capacity) < items_.capacity()) {
            // reserve() never shrinks a vector, so a smaller buffer is filled and swapped in. If
            // copying throws, the list is still as it was.
            std::vector<T> v;
            v.reserve(size_t(capacity));
            v.assign(items_.begin(), items_.end());
            items_.swap(v);
        } else {
            items_.reserve(size_t(capacity));
        }
    }
    void TrimExcess() { W g(lock_); items_.shrink_to_fit(); }
    void Reverse() { W g(lock_); std::reverse(items_.begin(), items_.end()); }
    void Reverse(int start, int count) {
        W g(lock_);
        CheckRange(start, count, items_.size());
        std::reverse(items_.begin() + start, items_.begin() + start + count);
    }
    template <class Less = std::less<T>>
    void Sort(Less less = Less()) {
        // std::sort is not stable: items that compare equal may change places.
        W g(lock_);
        std::sort(items_.begin(), items_.end(), less);
    }
    template <class Less>
    void Sort(int start, int count, Less less) {
        W g(lock_);
        CheckRange(start, count, items_.size());
        std::sort(items_.begin() + start, items_.begin() + start + count, less);
    }
    // Comparison returning <0, 0, >0.
    void SortBy(const std::function<int(const T&, const T&)>& cmp) {
        W g(lock_);
        // cmp must give a consistent order, with 0 for equal items, because std::sort relies on a
        // strict ordering.
        std::sort(items_.begin(), items_.end(), [&](const T& a, const T& b) { return cmp(a, b) < 0; });
    }
    // The action may change items in place, hence the write lock. Other threads wait until the
    // last item is done.
    void ForEach(const std::function<void(T&)>& action) {
        W g(lock_);
        for (T& v : items_) action(v);
    }
    bool TrueForAll(const Predicate& p) {
        W g(lock_);
        return std::all_of(items_.begin(), items_.end(), p);
    }
    // Returns a copy, since a reference could be invalidated by another thread once the guard is
    // released.
    T At(int index) const {
        R g(lock_);
        if (index < 0 || size_t(index) >= items_.size()) throw std::out_of_range("index out of range");
        return items_[size_t(index)];
    }
    void SetAt(int index, T v) {
        W g(lock_);
        if (index < 0 || size_t(index) >= items_.size()) throw std::out_of_range("index out of range");
        items_[size_t(index)] = std::move(v);
    }

    // The flag is atomic and is read and set without the lock. No method of the list checks it.
    bool Disposed() const { return disposed_.load(); }
    void SetDisposed(bool v) { disposed_.store(v); }
    // Disposal only sets the flag; the list stays usable.
    void Dispose() { disposed_.store(true); }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    // The view follows later changes, as it points at the vector member and not at its buffer, but
    // it must not outlive the list.
    ReadOnlyView AsReadOnly() const { return ReadOnlyView(&items_); }
    // Range-for over a copy taken now.
    std::vector<T> Snapshot() const { return ToArray(); }

private:
    using R = RwLock::ReadGuard;
    using W = RwLock::WriteGuard;
    // Both numbers are known to be non-negative before the casts, and their sum is taken as
    // size_t, so it cannot overflow an int. With size 3, (3, 0) passes and (2, 2) throws.
    static void CheckRange(int start, int count, size_t size) {
        if (start < 0 || count < 0 || size_t(start) + size_t(count) > size) throw std::out_of_range("index out of range");
    }
    // Backwards from start over count items: [start - count + 1, start].
    template <class P>
    int LastIndexLocked(const P& p, int start, int count) const {
        // An empty list has no valid start, yet searching it is no error: -1 with count 0 comes
        // from the full search, 0 with count 1 from LastIndexOf(v, 0).
        if (items_.empty()) {
            if (start != -1 && start != 0) throw std::out_of_range("index out of range");
            if (count < 0 || count > 1) throw std::out_of_range("count out of range");
            return -1;
        }
        if (start < 0 || size_t(start) >= items_.size()) throw std::out_of_range("index out of range");
        if (count < 0 || start - count + 1 < 0) throw std::out_of_range("count out of range");
        // Start 4 and count 3 visit 4, 3 and 2. With start 4 the largest count is 5, which ends at
        // index 0.
        for (int i = start; i > start - count; --i)
            if (p(items_[size_t(i)])) return i;
        return -1;
    }
    int FindIndexLocked(int start, int count, const Predicate& p) const {
        CheckRange(start, count, items_.size());
        for (int i = start; i < start + count; ++i)
            if (p(items_[size_t(i)])) return i;
        return -1;
    }
    template <class Less>
    int BinarySearchLocked(int start, int count, const T& v, Less& less) const {
        auto first = items_.begin() + start, last = first + count;
        auto it = std::lower_bound(first, last, v, less);
        // Counted from the front of the whole list, even for a partial search. In {10, 20, 30},
        // looking for 25 stops at index 2 and returns ~2 = -3; applying ~ again gives 2, the place
        // to insert it. The complement is negative even for index 0, so a miss never looks like a
        // hit.
        int idx = int(it - items_.begin());
        if (it != last && !less(v, *it)) return idx;
        return ~idx;
    }
    int IndexOfLocked(const T& v, int start, int count) const {
        CheckRange(start, count, items_.size());
        for (int i = start; i < start + count; ++i)
            if (items_[size_t(i)] == v) return i;
        return -1;
    }

    // Guards items_ alone. Helpers that touch items_ without a guard may be called only while one
    // is held.
    RwLock lock_;
    std::vector<T> items_;
    std::atomic<bool> disposed_{false};
};

}  // namespace common
