#pragma once
// Key -> the number groups of a cost text (one per ";" part), where the first row of a key with
// a non-empty text wins: the shape of the parsed-cost objects that containers fill.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

namespace config {

// The (item id, count) pairs of cost groups; a group with fewer than two numbers names no
// material and is skipped (logged), so no reader takes a count that is not there.
std::vector<std::pair<int32_t, int32_t>> CostPairs(const std::vector<ConfigStringDataBase>* groups);

class FirstCostGroups {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    void Add(int32_t key, std::string_view text) {
        CORV_HOTFIX_HOOK(void, "__FirstCostGroups__Add_Int32_String_Void__Delegate", this, key, text);
        if (OpenValueDic.ContainsKey(key) || text.empty()) return;
        OpenValueDic.Set(key, ConfigTextForms::NumberForm(text));
    }
    // nullptr when the key has no groups.
    const Groups* GetSplitData(int32_t key) const {
        CORV_HOTFIX_HOOK(const Groups*, "__FirstCostGroups__GetSplitData_Int32_List__Delegate", this, key);
        return OpenValueDic.Find(key);
    }
    // The group at index of the key; nullptr when the key has none or index is out of range.
    const ConfigStringDataBase* GetSplitData(int32_t key, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__FirstCostGroups__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, key,
                         index);
        const Groups* groups = GetSplitData(key);
        if (!groups || index < 0 || size_t(index) >= groups->size()) return nullptr;
        return &(*groups)[size_t(index)];
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__FirstCostGroups__SplitDic_Dictionary__Delegate", this);
        return OpenValueDic;
    }

    common::OrderedMap<int32_t, Groups> OpenValueDic;
};

}  // namespace config
