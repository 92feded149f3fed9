#pragma once
// The outfit and skill previews and the attribute bonus of each transfer row, by TRANSFER_ID.
// Filled by the table's container as it reads its rows.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/extras/ContainerExtras.h"
#include "hotfix/Hook.h"

class TransferData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    // The first row of an id wins in every map; a later row with that id adds nothing.
    void SetData(const T_base_transfer_pro& conf) {
        CORV_HOTFIX_HOOK(void, "__TransferData__SetData_T_base_transfer_pro_Void__Delegate", this, conf);
        // PREVIEW_ICON: the outfit groups ("|" between groups, one per sex), ";", the skill
        // preview; later sections are dropped.
        if (!conf.PREVIEW_ICON.empty() && !_ShowTransferSuitReward.ContainsKey(conf.TRANSFER_ID)) {
            auto sections = config::SplitKeep(conf.PREVIEW_ICON, ';');
            Groups suits;
            for (const std::string& group : config::SplitKeep(sections[0], '|'))
                AddData(ConfigStringDataBase(0), group, suits);
            _ShowTransferSuitReward.Set(conf.TRANSFER_ID, std::move(suits));
            if (sections.size() > 1) {
                Groups skill;
                AddData(ConfigStringDataBase(1), sections[1], skill);
                _ShowTransferSkillReward.TryAdd(conf.TRANSFER_ID, std::move(skill.front()));
            }
        }
        if (!conf.PRO.empty() && !_OpenProValueDic.ContainsKey(conf.TRANSFER_ID))
            _OpenProValueDic.Set(conf.TRANSFER_ID, config::ConfigTextForms::NumberForm(conf.PRO));
    }
    // Appends the numbers of the ","-list to baseData and baseData to tempList.
    static void AddData(ConfigStringDataBase baseData, std::string_view dotData, Groups& tempList) {
        CORV_HOTFIX_HOOK(void, "__TransferData__AddData_ConfigStringDataBase_String_List_Void__Delegate", nullptr,
                         baseData, dotData, tempList);
        for (const std::string& v : config::SplitKeep(dotData, ','))
            baseData.data.push_back(ExtensionMethods::ToInt(v));
        tempList.push_back(std::move(baseData));
    }

    const common::OrderedMap<int32_t, Groups>& SplitSuitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__TransferData__SplitSuitDic_Dictionary__Delegate", this);
        return _ShowTransferSuitReward;
    }
    // nullptr when the id has no entry.
    const Groups* GetSplitSuitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__TransferData__GetSplitSuitData_Int32_List__Delegate", this, id);
        return _ShowTransferSuitReward.Find(id);
    }
    // The outfit group of one sex; nullptr when the id has no entry or index is outside.
    const ConfigStringDataBase* GetSplitSuitData(int32_t id, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__TransferData__GetSplitSuitData_Int32_Int32_ConfigStringDataBase__Delegate", this, id,
                         index);
        return config::GroupAt(_ShowTransferSuitReward.Find(id), index);
    }
    const Groups* GetProSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__TransferData__GetProSplitData_Int32_List__Delegate", this, id);
        return _OpenProValueDic.Find(id);
    }
    const ConfigStringDataBase* GetSplitSkillData(int32_t id) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__TransferData__GetSplitSkillData_Int32_ConfigStringDataBase__Delegate", this, id);
        return _ShowTransferSkillReward.Find(id);
    }

    common::OrderedMap<int32_t, Groups> _ShowTransferSuitReward;
    common::OrderedMap<int32_t, ConfigStringDataBase> _ShowTransferSkillReward;
    common::OrderedMap<int32_t, Groups> _OpenProValueDic;
};
