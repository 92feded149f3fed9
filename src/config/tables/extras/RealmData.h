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
    const common::OrderedMap<int32_t, Groups>& SplitDic() const { return _OpenValueDic; }
    // nullptr when the realm has no entry.
    const Groups* GetSplitData(int32_t pos) const { return _OpenValueDic.Find(pos); }
    // nullptr when the realm has no entry or index is outside its groups.
    const ConfigStringDataBase* GetSplitData(int32_t pos, int32_t index) const {
        return config::GroupAt(_OpenValueDic.Find(pos), index);
    }

    common::OrderedMap<int32_t, Groups> _OpenValueDic;
};
