#pragma once
// The opening conditions of each panel, parsed from the system-opening table: lower-case panel
// name -> one entry per condition of OPENVALUE. Filled by the table's container as it reads
// its rows (the first row of a panel with conditions wins); panels read it by index.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_systemopen.h"
#include "hotfix/Hook.h"

class SystemOpenData {
public:
    void SetData(const T_base_systemopen& conf) {
        CORV_HOTFIX_HOOK(void, "__SystemOpenData__SetData_T_base_systemopen_Void__Delegate", this, conf);
        std::string pad = config::ToLowerAscii(conf.PANELNAME);
        if (SplitDic.ContainsKey(pad) || conf.OPENVALUE.empty()) return;
        SplitDic.Set(pad, config::ConfigTextForms::NumberForm(conf.OPENVALUE));
    }
    // The index-th condition of a panel, nullptr when it has none there.
    const ConfigStringDataBase* GetSplitData(std::string_view PadName, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__SystemOpenData__GetSplitData_String_Int32_ConfigStringDataBase__Delegate", this, PadName,
                         index);
        const auto* list = SplitDic.Find(config::ToLowerAscii(PadName));
        if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
        return &(*list)[static_cast<size_t>(index)];
    }

    common::OrderedMap<std::string, std::vector<ConfigStringDataBase>> SplitDic;
};
