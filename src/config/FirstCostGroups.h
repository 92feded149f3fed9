#pragma once
// Key -> the number groups of a cost text (one per ";" part), where the first row of a key with
// a non-empty text wins: the shape of the parsed-cost objects that containers fill.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"

namespace config {

class FirstCostGroups {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    void Add(int32_t key, std::string_view text) {
        if (OpenValueDic.ContainsKey(key) || text.empty()) return;
        OpenValueDic.Set(key, ConfigTextForms::NumberForm(text));
    }
    // nullptr when the key has no groups.
    const Groups* GetSplitData(int32_t key) const { return OpenValueDic.Find(key); }

    common::OrderedMap<int32_t, Groups> OpenValueDic;
};

}  // namespace config
