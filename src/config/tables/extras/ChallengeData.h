#pragma once
// The parsed texts of the challenge letters by challenge id: rewards as texts, the conditions
// to challenge and to enter as numbers; the first row of an id wins. Filled by the challenge
// table's container.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_challenge.h"
#include "config/tables/extras/ContainerExtras.h"
#include "hotfix/Hook.h"

class ChallengeData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    void SetData(const T_base_challenge& conf) {
        CORV_HOTFIX_HOOK(void, "__ChallengeData__SetData_T_base_challenge_Void__Delegate", this, conf);
        if (!conf.REWARD_INFO.empty() && !_OpenValueDic.ContainsKey(conf.ID)) {
            Groups groups = config::ConfigTextForms::TextForm(conf.REWARD_INFO);
            // Reward groups are indexed by position, not by their number of values.
            for (size_t i = 0; i < groups.size(); ++i) groups[i].index = static_cast<int32_t>(i);
            _OpenValueDic.Set(conf.ID, std::move(groups));
        }
        if (!conf.NEED_PRO.empty() && !_OpenProValueDic.ContainsKey(conf.ID))
            _OpenProValueDic.Set(conf.ID, config::ConfigTextForms::NumberForm(conf.NEED_PRO));
        if (!conf.NEED_PRO_ENTER.empty() && !_OpenEnterProValueDic.ContainsKey(conf.ID))
            _OpenEnterProValueDic.Set(conf.ID, config::ConfigTextForms::NumberForm(conf.NEED_PRO_ENTER));
    }
    // nullptr when the id has no such text.
    const Groups* GetSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__ChallengeData__GetSplitData_Int32_List__Delegate", this, id);
        return _OpenValueDic.Find(id);
    }
    const Groups* GetProSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__ChallengeData__GetProSplitData_Int32_List__Delegate", this, id);
        return _OpenProValueDic.Find(id);
    }
    const Groups* GetEnterProSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__ChallengeData__GetEnterProSplitData_Int32_List__Delegate", this, id);
        return _OpenEnterProValueDic.Find(id);
    }
    // The reward groups of every id.
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__ChallengeData__SplitDic_Dictionary__Delegate", this);
        return _OpenValueDic;
    }
    // nullptr when the id has no rewards or index is outside its reward groups.
    const ConfigStringDataBase* GetSplitData(int32_t id, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__ChallengeData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, id, index);
        return config::GroupAt(_OpenValueDic.Find(id), index);
    }

private:
    common::OrderedMap<int32_t, Groups> _OpenValueDic;
    common::OrderedMap<int32_t, Groups> _OpenProValueDic;
    common::OrderedMap<int32_t, Groups> _OpenEnterProValueDic;
};
