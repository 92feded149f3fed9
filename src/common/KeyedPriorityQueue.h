#pragma once
// A binary-heap priority queue of (key, value, priority) with removal by key and a
// notification when the head changes. The smallest priority is the head; ties favour the
// newer entry on the way up and the right child on the way down, as the timer heaps expect.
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
    struct HeapNode {
        K Key{};
        V Value{};
        P Priority{};
    };
    using Handler = std::function<void(const KeyedPriorityQueue&, const KeyedPriorityQueueHeadChangedEventArgs<V>&)>;

    KeyedPriorityQueue() { heap_.push_back(HeapNode{}); }
    virtual ~KeyedPriorityQueue() = default;

    int Count() const { return size_; }

    void Enqueue(K key, V value, P priority) {
        V oldHead = size_ >= 1 ? heap_[1].Value : V{};
        ++size_;
        if (size_t(size_) == heap_.size()) heap_.push_back(HeapNode{});
        int i = size_;
        while (i > 1 && IsHigher(priority, heap_[size_t(i / 2)].Priority)) {
            heap_[size_t(i)] = heap_[size_t(i / 2)];
            i /= 2;
        }
        heap_[size_t(i)] = HeapNode{std::move(key), std::move(value), std::move(priority)};
        V newHead = heap_[1].Value;
        if (!(newHead == oldHead)) RaiseHeadChangedEvent(oldHead, newHead);
    }

    V Dequeue() {
        V result = size_ >= 1 ? DequeueImpl() : V{};
        V newHead = size_ >= 1 ? heap_[1].Value : V{};
        RaiseHeadChangedEvent(V{}, newHead);
        return result;
    }

    V Peek() const { return size_ >= 1 ? heap_[1].Value : V{}; }
    // Priority of the head (default when empty).
    P PeekPriority() const { return size_ >= 1 ? heap_[1].Priority : P{}; }

    V Remove(const K& key) {
        if (size_ <= 0) return V{};
        V oldHead = heap_[1].Value;
        for (int i = 1; i <= size_; ++i) {
            if (!(heap_[size_t(i)].Key == key)) continue;
            V result = heap_[size_t(i)].Value;
            Swap(i, size_);
            heap_[size_t(size_)] = HeapNode{};
            --size_;
            if (i <= size_) {
                Heapify(i);
                SiftUp(i);
            }
            V newHead = heap_[1].Value;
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
        heap_.clear();
        heap_.push_back(HeapNode{});
        size_ = 0;
    }

    std::vector<K> Keys() const {
        std::vector<K> out;
        for (int i = 1; i <= size_; ++i) out.push_back(heap_[size_t(i)].Key);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        for (int i = 1; i <= size_; ++i) out.push_back(heap_[size_t(i)].Value);
        return out;
    }

    // Subscriptions are safe from any thread; returns an id for RemoveFirstElementChanged.
    int AddFirstElementChanged(Handler h) {
        std::lock_guard lk(handlersLock_);
        handlers_.emplace_back(++nextHandlerId_, std::move(h));
        return nextHandlerId_;
    }
    void RemoveFirstElementChanged(int id) {
        std::lock_guard lk(handlersLock_);
        std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
    }

protected:
    virtual bool IsHigher(const P& p1, const P& p2) const { return !cmp_(p2, p1); }  // p1 <= p2

private:
    void SiftUp(int i) {
        HeapNode node = heap_[size_t(i)];
        while (i > 1 && IsHigher(node.Priority, heap_[size_t(i / 2)].Priority)) {
            heap_[size_t(i)] = heap_[size_t(i / 2)];
            i /= 2;
        }
        heap_[size_t(i)] = std::move(node);
    }
    void Heapify(int i) {
        for (;;) {
            int best = i;
            if (2 * i <= size_ && IsHigher(heap_[size_t(2 * i)].Priority, heap_[size_t(i)].Priority)) best = 2 * i;
            if (2 * i + 1 <= size_ && IsHigher(heap_[size_t(2 * i + 1)].Priority, heap_[size_t(best)].Priority))
                best = 2 * i + 1;
            if (best == i) return;
            Swap(i, best);
            i = best;
        }
    }
    void Swap(int i, int j) { std::swap(heap_[size_t(i)], heap_[size_t(j)]); }
    V DequeueImpl() {
        V result = heap_[1].Value;
        heap_[1] = heap_[size_t(size_)];
        heap_[size_t(size_)] = HeapNode{};
        --size_;
        Heapify(1);
        return result;
    }
    template <class Pred>
    V Search(const P& priority, int i, Pred& match) const {
        const HeapNode& n = heap_[size_t(i)];
        if (!IsHigher(n.Priority, priority)) return V{};
        if (match(n.Value) && !(n.Value == V{})) return n.Value;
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

    std::vector<HeapNode> heap_;
    int size_ = 0;
    Compare cmp_;
    std::mutex handlersLock_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextHandlerId_ = 0;
};

}  // namespace MS
