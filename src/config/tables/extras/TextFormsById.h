#pragma once
// The lazily built "id -> text form of one column" maps of several containers. A repeated id
// is logged and its first row kept, so that a bad row never makes a lookup throw.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigTextForms.h"
#include "engine/Log.h"

namespace config {

using TextFormMap = common::OrderedMap<int32_t, std::vector<ConfigStringDataBase>>;

// Fills map from rows when it is empty (an empty table leaves it empty, so every call
// rebuilds nothing), and returns it. A repeated id is logged and its first row kept rather than
// raised: the map is built on first use, inside whatever panel asks, and one broken row must
// not stop that panel or the client.
template <class Row>
const TextFormMap& TextFormsById(TextFormMap& map, const std::vector<Row>& rows, int32_t Row::*id,
                                 std::string Row::*text, const char* table, const char* column) {
    if (!map.empty()) return map;
    for (const Row& row : rows)
        if (!map.TryAdd(row.*id, ConfigTextForms::TextForm(row.*text)))
            engine::LogErrorF("{}: id {} repeated; the first row's {} kept", table, row.*id, column);
    return map;
}

}  // namespace config
