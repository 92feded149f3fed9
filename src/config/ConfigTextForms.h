#pragma once
// The parsed forms of entry-list texts ("1001,5;1002,10": entries at ";", values at ","):
// empty pieces are kept, so "" is one empty entry and "1,2;;3" has an empty middle entry.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigStringDataBase.h"

namespace config {

class ConfigTextForms {
public:
    using Pair = std::pair<int32_t, int32_t>;

    // One element per entry: index = the entry's position, data = its values as numbers (text
    // that is not a number gives 0).
    static std::vector<ConfigStringDataBase> NumberForm(std::string_view text, char entrySep = ';',
                                                        char valueSep = ',');
    // One element per entry: index = the number of values, dataStr = the values as text.
    static std::vector<ConfigStringDataBase> TextForm(std::string_view text, char entrySep = ';',
                                                      char valueSep = ',');
    // One pair per entry from its first two values; an entry with fewer than two stays (0, 0).
    static std::vector<Pair> PairArray(std::string_view text, char entrySep = ';', char valueSep = ',');
    // A plain list text converted value by value (not-a-number gives 0).
    static std::vector<int32_t> IntList(std::string_view text, char sep = ',');
    // The same list, but an empty text is an empty list (the server's "none").
    static std::vector<int32_t> IntListOrNone(std::string_view text, char sep = ',');
    // One pair per entry that has exactly two values; other entries are skipped (server lists
    // of key/value pieces).
    // The list's numbers keyed firstKey, firstKey + 1, ... by position (empty text: none).
    static std::map<int32_t, int32_t> Positional(std::string_view text, int32_t firstKey = 1);
    static std::vector<Pair> ExactPairs(std::string_view text, char entrySep = ';', char valueSep = ',');
};

}  // namespace config
