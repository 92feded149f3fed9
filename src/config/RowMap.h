#pragma once
// A container's keyed map of rows. Iterates in the order each key was first inserted, and a
// later row under a present key keeps the key's place, like the game's dictionaries. Config
// maps are built once and never shrink, so this index is tuned for that: reserved up front
// from the row count, one hash probe per insert, keys stored once.
#include <cstdint>
#include <string>
#include <string_view>
#include <algorithm>
#include <utility>
#include <vector>

namespace config {

template <class K, class R>
class RowMap {
public:
    struct Entry {
        K key;
        const R* row;
    };
    class const_iterator {
    public:
        explicit const_iterator(const Entry* e) : e_(e) {}
        std::pair<const K&, const R*> operator*() const { return {e_->key, e_->row}; }
        const_iterator& operator++() {
            ++e_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return e_ == o.e_; }
        bool operator!=(const const_iterator& o) const { return e_ != o.e_; }

    private:
        const Entry* e_;
    };

    void Reserve(size_t n) {
        order_.reserve(n);
        if (n * 2 > slots_.size()) Rehash(n * 2);
    }
    size_t size() const { return order_.size(); }
    size_t Count() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

    // The row under key, nullptr when there is none (never inserts).
    template <class Q>
    const R* Get(const Q& key) const {
        int64_t i = Find(key, Hash(key));
        return i < 0 ? nullptr : order_[static_cast<size_t>(i)].row;
    }
    template <class Q>
    bool ContainsKey(const Q& key) const {
        return Find(key, Hash(key)) >= 0;
    }
    // Add: false (and no change) when the key is present.
    bool TryAdd(K key, const R* row) { return Insert(std::move(key), row, false); }
    // Indexer set: replaces in place or adds at the end.
    void Set(K key, const R* row) { Insert(std::move(key), row, true); }

    const_iterator begin() const { return const_iterator(order_.data()); }
    const_iterator end() const { return const_iterator(order_.data() + order_.size()); }

private:
    // Open addressing with linear probing; a slot holds entry index + 1 (0 = free) and the
    // hash's low bits so that most probes never touch the key.
    struct Slot {
        uint32_t entry = 0;
        uint32_t hash = 0;
    };
    static uint32_t Hash(std::string_view s) { return static_cast<uint32_t>(std::hash<std::string_view>{}(s)); }
    static uint32_t Hash(int32_t v) {
        uint32_t x = static_cast<uint32_t>(v) * 0x9E3779B1u;
        return x ^ (x >> 15);
    }
    template <class Q>
    int64_t Find(const Q& key, uint32_t h) const {
        if (slots_.empty()) return -1;
        size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.entry == 0) return -1;
            if (s.hash == h && order_[s.entry - 1].key == key) return s.entry - 1;
        }
    }
    bool Insert(K key, const R* row, bool replace) {
        if ((order_.size() + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(16, slots_.size() * 2));
        uint32_t h = Hash(key);
        size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.entry == 0) {
                order_.push_back({std::move(key), row});
                s.entry = static_cast<uint32_t>(order_.size());
                s.hash = h;
                return true;
            }
            if (s.hash == h && order_[s.entry - 1].key == key) {
                if (replace) order_[s.entry - 1].row = row;
                return false;
            }
        }
    }
    void Rehash(size_t want) {
        size_t n = 16;
        while (n < want) n <<= 1;
        std::vector<Slot> fresh(n);
        for (const Slot& s : slots_) {
            if (s.entry == 0) continue;
            for (size_t i = s.hash & (n - 1);; i = (i + 1) & (n - 1)) {
                if (fresh[i].entry == 0) {
                    fresh[i] = s;
                    break;
                }
            }
        }
        slots_.swap(fresh);
    }

    std::vector<Slot> slots_;
    std::vector<Entry> order_;
};

}  // namespace config
