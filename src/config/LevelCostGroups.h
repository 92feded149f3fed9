#pragma once
// Base id -> level -> the number groups of a text (one per ";" part): the shape of the parsed
// texts that the pet tables keep per pet and level.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

namespace config {

class LevelCostGroups {
public:
    using Groups = std::vector<ConfigStringDataBase>;
    using Levels = common::OrderedMap<int32_t, Groups>;

    bool HasBase(int32_t base) const {
        CORV_HOTFIX_HOOK(bool, "__LevelCostGroups__HasBase_Int32_Boolean__Delegate", this, base);
        return dic.ContainsKey(base);
    }
    // The first row of a base id opens it with an empty list under its level.
    void Open(int32_t base, int32_t level) {
        CORV_HOTFIX_HOOK(void, "__LevelCostGroups__Open_Int32_Int32_Void__Delegate", this, base, level);
        dic.GetOrAdd(base).Set(level, Groups());
    }
    // The number form of a non-empty text, replacing what the level held.
    void SetText(int32_t base, int32_t level, std::string_view text) {
        CORV_HOTFIX_HOOK(void, "__LevelCostGroups__SetText_Int32_Int32_String_Void__Delegate", this, base, level, text);
        if (!text.empty()) dic.GetOrAdd(base).Set(level, ConfigTextForms::NumberForm(text));
    }
    // nullptr when the base id or the level has no entry.
    const Groups* Get(int32_t base, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__LevelCostGroups__Get_Int32_Int32_List__Delegate", this, base, level);
        const Levels* levels = dic.Find(base);
        return levels ? levels->Find(level) : nullptr;
    }

    common::OrderedMap<int32_t, Levels> dic;
};

}  // namespace config
