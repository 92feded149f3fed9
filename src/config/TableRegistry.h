#pragma once
// Every config record type with its field list and, where it has a container, the builder
// that reads a whole table file into one (type-erased so that this header stays light).
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "config/ByteArray.h"
#include "config/RecordDesc.h"

namespace config {

struct TableInfo {
    const RecordDesc* desc;
    // nullptr for a record type without a container.
    std::shared_ptr<void> (*build)(ByteArray&);
    // The rows of a container build made, for readers that know the record only by its field
    // list (the script layer): its list in file order, or for a container that keeps none the
    // rows of its primary map in key order (of its storage in file order when it has no map).
    // nullptr without a container.
    void (*rows)(const void* container, std::vector<const void*>& out) = nullptr;
};

// Sorted by record name, case-insensitively.
std::span<const TableInfo> AllTables();
// By record name (T_base_item), container name or table file name (t_base_item.res, any case).
const TableInfo* FindTable(std::string_view name);

}  // namespace config
