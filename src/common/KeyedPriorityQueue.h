#pragma once
// A binary-heap priority queue of (key, value, priority) with removal by key and a
// notification when the head changes. The smallest priority is the head; ties favour the
// newer entry on the way up and the right child on the way down, as the timer heaps expect.
// Not locked: callers that share a queue lock around every call.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace MS {

template <class V>
struct KeyedPriorityQueueHeadChangedEventArgs {
    V oldFirstElement;
    V newFirstElement;
    const V& OldFirstElement() const { return oldFirstElement; }
    const V& NewFirstElement() const { return newFirstElement; }
};

template <class K, class V, class P, class Compare = std::less<P>>
class KeyedPriorityQueue {
public:
    using Handler = std::function<void(const KeyedPriorityQueue&, const KeyedPriorityQueueHeadChangedEventArgs<V>&)>;

    // Index 0 holds a placeholder so that the children of i are 2i and 2i + 1.
    KeyedPriorityQueue() { Clear(); }
    virtual ~KeyedPriorityQueue() = default;

    int Count() const { return size_; }

    void Enqueue(K key, V value, P priority) {
        const bool notify = hasHandlers_.load(std::memory_order_relaxed);
        V oldHead = (notify && size_ >= 1) ? slots_[1].Value : V{};
        ++size_;
        if (size_t(size_) == slots_.size()) {
            slots_.emplace_back();
            prio_.emplace_back();
        }
        int i = size_;
        while (i > 1 && IsHigher(priority, prio_[size_t(i / 2)])) {
            Move(i, i / 2);
            i /= 2;
        }
        slots_[size_t(i)] = Slot{std::move(key), std::move(value)};
        prio_[size_t(i)] = std::move(priority);
        if (notify && !(slots_[1].Value == oldHead)) RaiseHeadChangedEvent(oldHead, slots_[1].Value);
    }

    V Dequeue() {
        V result = size_ >= 1 ? DequeueImpl() : V{};
        if (hasHandlers_.load(std::memory_order_relaxed)) RaiseHeadChangedEvent(V{}, size_ >= 1 ? slots_[1].Value : V{});
        return result;
    }

    V Peek() const { return size_ >= 1 ? slots_[1].Value : V{}; }
    const V* PeekPtr() const { return size_ >= 1 ? &slots_[1].Value : nullptr; }
    P PeekPriority() const { return size_ >= 1 ? prio_[1] : P{}; }

    // Removes the first entry in array order with the key.
    V Remove(const K& key) {
        if (size_ <= 0) return V{};
        V oldHead = slots_[1].Value;
        for (int i = 1; i <= size_; ++i) {
            if (!(slots_[size_t(i)].Key == key)) continue;
            V result = slots_[size_t(i)].Value;
            Swap(i, size_);
            slots_[size_t(size_)] = Slot{};
            prio_[size_t(size_)] = P{};
            --size_;
            if (i <= size_) {
                Heapify(i);
                SiftUp(i);
            }
            V newHead = size_ >= 1 ? slots_[1].Value : V{};
            if (!(oldHead == newHead)) RaiseHeadChangedEvent(oldHead, newHead);
            return result;
        }
        return V{};
    }

    template <class Pred>
    V FindByPriority(const P& priority, Pred match) const {
        return size_ < 1 ? V{} : Search(priority, 1, match);
    }

    void Clear() {
        slots_.assign(1, Slot{});
        prio_.assign(1, P{});
        size_ = 0;
    }

    // Snapshots in array order (not priority order).
    std::vector<K> Keys() const {
        std::vector<K> out;
        for (int i = 1; i <= size_; ++i) out.push_back(slots_[size_t(i)].Key);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        for (int i = 1; i <= size_; ++i) out.push_back(slots_[size_t(i)].Value);
        return out;
    }

    // Subscriptions are safe from any thread; returns an id for RemoveFirstElementChanged.
    int AddFirstElementChanged(Handler h) {
        std::lock_guard lk(handlersLock_);
        handlers_.emplace_back(++nextHandlerId_, std::move(h));
        hasHandlers_.store(true);
        return nextHandlerId_;
    }
    void RemoveFirstElementChanged(int id) {
        std::lock_guard lk(handlersLock_);
        std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
        hasHandlers_.store(!handlers_.empty());
    }

protected:
    // p1 is at least as high as p2: p1 <= p2.
    virtual bool IsHigher(const P& p1, const P& p2) const { return !cmp_(p2, p1); }

private:
    struct Slot {
        K Key{};
        V Value{};
    };

    void Move(int to, int from) {
        slots_[size_t(to)] = std::move(slots_[size_t(from)]);
        prio_[size_t(to)] = std::move(prio_[size_t(from)]);
    }
    void Swap(int i, int j) {
        std::swap(slots_[size_t(i)], slots_[size_t(j)]);
        std::swap(prio_[size_t(i)], prio_[size_t(j)]);
    }
    void SiftUp(int i) {
        Slot s = std::move(slots_[size_t(i)]);
        P p = std::move(prio_[size_t(i)]);
        while (i > 1 && IsHigher(p, prio_[size_t(i / 2)])) {
            Move(i, i / 2);
            i /= 2;
        }
        slots_[size_t(i)] = std::move(s);
        prio_[size_t(i)] = std::move(p);
    }
    // Sift down by moving a hole: the same placement as swapping level by level.
    void Heapify(int i) {
        Slot s = std::move(slots_[size_t(i)]);
        P p = std::move(prio_[size_t(i)]);
        for (;;) {
            int l = 2 * i, best = i;
            const P* bestP = &p;
            if (l <= size_ && IsHigher(prio_[size_t(l)], *bestP)) {
                best = l;
                bestP = &prio_[size_t(l)];
            }
            if (l + 1 <= size_ && IsHigher(prio_[size_t(l + 1)], *bestP)) best = l + 1;
            if (best == i) break;
            Move(i, best);
            i = best;
        }
        slots_[size_t(i)] = std::move(s);
        prio_[size_t(i)] = std::move(p);
    }
    V DequeueImpl() {
        V result = std::move(slots_[1].Value);
        Move(1, size_);
        slots_[size_t(size_)] = Slot{};
        prio_[size_t(size_)] = P{};
        --size_;
        if (size_ >= 1) Heapify(1);
        return result;
    }
    template <class Pred>
    V Search(const P& priority, int i, Pred& match) const {
        if (!IsHigher(prio_[size_t(i)], priority)) return V{};
        const V& v = slots_[size_t(i)].Value;
        if (match(v) && !(v == V{})) return v;
        if (2 * i <= size_) {
            V r = Search(priority, 2 * i, match);
            if (!(r == V{})) return r;
        }
        if (2 * i + 1 <= size_) return Search(priority, 2 * i + 1, match);
        return V{};
    }
    void RaiseHeadChangedEvent(const V& oldHead, const V& newHead) {
        if (oldHead == newHead) return;
        std::vector<std::pair<int, Handler>> hs;
        {
            std::lock_guard lk(handlersLock_);
            if (handlers_.empty()) return;
            hs = handlers_;
        }
        KeyedPriorityQueueHeadChangedEventArgs<V> args{oldHead, newHead};
        for (auto& h : hs) h.second(*this, args);
    }

    std::vector<Slot> slots_;
    std::vector<P> prio_;
    int size_ = 0;
    Compare cmp_;
    std::mutex handlersLock_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextHandlerId_ = 0;
    std::atomic<bool> hasHandlers_{false};
};

}  // namespace MS
