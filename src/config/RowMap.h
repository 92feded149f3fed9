#pragma once
// A container's keyed map of rows: iterates in the order each key was first inserted, and a
// later row under a present key keeps the key's place. Values point into the container's rows.
#include <string>

#include "common/OrderedMap.h"

namespace config {

template <class K, class R>
class RowMap : public common::OrderedMap<K, const R*> {
public:
    // The row under key, nullptr when there is none (never inserts).
    const R* Get(const K& key) const {
        const R* const* p = this->Find(key);
        return p ? *p : nullptr;
    }
};

}  // namespace config
