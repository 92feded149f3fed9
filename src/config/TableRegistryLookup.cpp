/*
 * Finds a table's entry by a linear search in two passes: the exact record or container name
 * first, then the record name in any case.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "config/TableRegistry.h"

namespace config {

namespace {
bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const TableInfo* FindTable(std::string_view name) {
    std::string_view stem = name;
    // "T_BASE_ITEM.RES" becomes "T_BASE_ITEM", which the second pass matches to T_base_item;
    // container names match only in their exact case.
    if (stem.size() > 4 && SameNoCase(stem.substr(stem.size() - 4), ".res")) stem.remove_suffix(4);
    for (const TableInfo& t : AllTables()) {
        if (name == t.desc->name || name == t.desc->container) return &t;
    }
    for (const TableInfo& t : AllTables()) {
        if (SameNoCase(stem, t.desc->name)) return &t;
    }
    return nullptr;
}

}  // namespace config
