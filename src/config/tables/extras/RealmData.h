#pragma once
// The attribute groups of each realm, by REALM_ID. Filled by the realm table's container as it
// reads its rows.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/extras/ContainerExtras.h"
#include "hotfix/Hook.h"

class RealmData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    // A repeated realm id keeps the groups of its first row.
    void SetData(const T_base_realm& conf) {
        CORV_HOTFIX_HOOK(void, "__RealmData__SetData_T_base_realm_Void__Delegate", this, conf);
        if (_OpenValueDic.ContainsKey(conf.REALM_ID) || conf.PRO.empty()) return;
        _OpenValueDic.Set(conf.REALM_ID, config::ConfigTextForms::NumberForm(conf.PRO));
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__RealmData__SplitDic_Dictionary__Delegate", this);
        return _OpenValueDic;
    }
    // nullptr when the realm has no entry.
    const Groups* GetSplitData(int32_t pos) const {
        CORV_HOTFIX_HOOK(const Groups*, "__RealmData__GetSplitData_Int32_List__Delegate", this, pos);
        return _OpenValueDic.Find(pos);
    }
    // nullptr when the realm has no entry or index is outside its groups.
    const ConfigStringDataBase* GetSplitData(int32_t pos, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__RealmData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, pos, index);
        return config::GroupAt(_OpenValueDic.Find(pos), index);
    }

    common::OrderedMap<int32_t, Groups> _OpenValueDic;
};
