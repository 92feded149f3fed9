#pragma once
// Every config record type with its field list and, where it has a container, the builder
// that reads a whole table file into one (type-erased so that this header stays light).
#include <memory>
#include <span>
#include <string_view>

#include "config/ByteArray.h"
#include "config/RecordDesc.h"

namespace config {

struct TableInfo {
    const RecordDesc* desc;
    // nullptr for a record type without a container.
    std::shared_ptr<void> (*build)(ByteArray&);
};

// Sorted by record name, case-insensitively.
std::span<const TableInfo> AllTables();
// By record name (T_base_item), container name or table file name (t_base_item.res, any case).
const TableInfo* FindTable(std::string_view name);

}  // namespace config
