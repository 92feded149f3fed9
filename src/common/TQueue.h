#pragma once
// A first-in-first-out queue that several threads may use at once, under a reader-writer
// lock of its own (not re-entrant). Carries the network handlers from the receive thread to
// the main thread.
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/RwLock.h"
#include "common/TList.h"

namespace common {

template <class T>
class TQueue {
public:
    TQueue() = default;
    explicit TQueue(size_t /*capacity*/) {}
    template <class Seq>
    explicit TQueue(const Seq& seq) : q_(std::begin(seq), std::end(seq)) {}

    using Enumerator = CopyingEnumerator<TQueue, T>;

    int Count() const { R g(lock_); return int(q_.size()); }
    bool Contains(const T& v) const {
        R g(lock_);
        for (const T& x : q_)
            if (x == v) return true;
        return false;
    }
    // The oldest item; std::out_of_range when empty.
    T Peek() const {
        R g(lock_);
        if (q_.empty()) throw std::out_of_range("Queue empty.");
        return q_.front();
    }
    std::vector<T> ToArray() const { R g(lock_); return std::vector<T>(q_.begin(), q_.end()); }
    void CopyTo(std::vector<T>& target, int at) const {
        R g(lock_);
        if (at < 0 || size_t(at) + q_.size() > target.size()) throw std::out_of_range("target array too small");
        std::copy(q_.begin(), q_.end(), target.begin() + at);
    }

    void Enqueue(T v) { W g(lock_); q_.push_back(std::move(v)); }
    // The oldest item, removed; std::out_of_range when empty.
    T Dequeue() {
        W g(lock_);
        if (q_.empty()) throw std::out_of_range("Queue empty.");
        T v = std::move(q_.front());
        q_.pop_front();
        return v;
    }
    // Dequeue without the exception, for consumers that drain.
    std::optional<T> TryDequeue() {
        W g(lock_);
        if (q_.empty()) return std::nullopt;
        std::optional<T> v(std::move(q_.front()));
        q_.pop_front();
        return v;
    }
    template <class Seq>
    void EnqueueAll(const Seq& seq) {
        W g(lock_);
        for (const auto& v : seq) q_.push_back(v);
    }
    void EnqueueAll(const TList<T>& list) {
        W g(lock_);
        auto e = list.GetEnumerator();
        while (e.MoveNext()) q_.push_back(e.Current());
    }
    TList<T> DequeueAll() {
        W g(lock_);
        TList<T> out;
        while (!q_.empty()) {
            out.Add(std::move(q_.front()));
            q_.pop_front();
        }
        return out;
    }
    void Clear() { W g(lock_); q_.clear(); }
    void TrimExcess() { W g(lock_); q_.shrink_to_fit(); }
    bool IsSynchronized() const { return true; }
    const void* SyncRoot() const { return &syncRoot_; }

    // Enumeration over a copy taken at the enumerator's first step.
    Enumerator GetEnumerator() const { return Enumerator(this); }
    // Enumeration over a copy taken now.
    std::vector<T> Snapshot() const { return ToArray(); }

private:
    using R = RwLock::ReadGuard;
    using W = RwLock::WriteGuard;
    RwLock lock_;
    std::deque<T> q_;
    char syncRoot_ = 0;
};

}  // namespace common
