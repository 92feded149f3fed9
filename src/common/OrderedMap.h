#pragma once
// A hash map that iterates like the game's dictionaries: in insertion order, where a removal
// frees its slot and the next insertion takes the most recently freed slot. Lookups never
// insert: Find gives nullptr for a missing key, At() throws std::out_of_range.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace common {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;

    template <bool Const>
    class Iter {
    public:
        using Owner = std::conditional_t<Const, const OrderedMap, OrderedMap>;
        using Ref = std::conditional_t<Const, const value_type&, value_type&>;
        using Ptr = std::conditional_t<Const, const value_type*, value_type*>;
        Iter(Owner* m, size_t i) : m_(m), i_(i) { Skip(); }
        Ref operator*() const { return *m_->slots_[i_]; }
        Ptr operator->() const { return &*m_->slots_[i_]; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

    private:
        void Skip() {
            while (i_ < m_->slots_.size() && !m_->slots_[i_]) ++i_;
        }
        Owner* m_;
        size_t i_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    size_t size() const { return index_.size(); }
    size_t Count() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    bool ContainsKey(const K& k) const { return index_.find(k) != index_.end(); }
    V* Find(const K& k) {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* Find(const K& k) const {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    V& At(const K& k) {
        if (V* v = Find(k)) return *v;
        throw std::out_of_range("key not present in dictionary");
    }
    const V& At(const K& k) const {
        if (const V* v = Find(k)) return *v;
        throw std::out_of_range("key not present in dictionary");
    }
    // Value or a default copy, never inserting.
    V GetOr(const K& k, V fallback = V()) const {
        const V* v = Find(k);
        return v ? *v : std::move(fallback);
    }

    // Add: false (and no change) when the key is present.
    bool TryAdd(const K& k, V v) {
        if (ContainsKey(k)) return false;
        Place(k, std::move(v));
        return true;
    }
    // Indexer set: replaces in place or adds.
    V& Set(const K& k, V v) {
        if (V* cur = Find(k)) {
            *cur = std::move(v);
            return *cur;
        }
        return Place(k, std::move(v));
    }
    // Indexer get-or-add for building maps (the game's code never reads through it).
    V& GetOrAdd(const K& k) {
        if (V* cur = Find(k)) return *cur;
        return Place(k, V());
    }
    bool Remove(const K& k) {
        auto it = index_.find(k);
        if (it == index_.end()) return false;
        size_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }
    void Clear() {
        index_.clear();
        slots_.clear();
        free_.clear();
    }
    // Room for n entries, so a map known to grow that far never rehashes on the way.
    void Reserve(size_t n) {
        slots_.reserve(n);
        index_.reserve(n);
    }

    // The standard containers' spellings, for code written against an ordered std::map: the
    // same operations, iterating in this map's order.
    size_t count(const K& k) const { return ContainsKey(k) ? 1 : 0; }
    iterator find(const K& k) {
        auto it = index_.find(k);
        return it == index_.end() ? end() : iterator(this, it->second);
    }
    const_iterator find(const K& k) const {
        auto it = index_.find(k);
        return it == index_.end() ? end() : const_iterator(this, it->second);
    }
    V& operator[](const K& k) { return GetOrAdd(k); }
    // Adds when the key is absent; the entry of the key and whether it was added.
    std::pair<iterator, bool> emplace(const K& k, V v) {
        if (auto it = index_.find(k); it != index_.end()) return {iterator(this, it->second), false};
        Place(k, std::move(v));
        return {iterator(this, index_.at(k)), true};
    }
    size_t erase(const K& k) { return Remove(k) ? 1 : 0; }
    void erase(iterator it) {
        const K key = it->first;  // the slot goes with the entry
        Remove(key);
    }
    void clear() { Clear(); }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, slots_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots_.size()); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.second);
        return out;
    }

private:
    V& Place(const K& k, V v) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(k, std::move(v));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, k, std::move(v));
        }
        index_.emplace(k, slot);
        return slots_[slot]->second;
    }

    std::vector<std::optional<value_type>> slots_;
    std::vector<size_t> free_;
    std::unordered_map<K, size_t, Hash, Eq> index_;
};

}  // namespace common
