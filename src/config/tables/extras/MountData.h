#pragma once
// The mount costs by mount id. Filled by the table's container as it reads its rows.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/extras/ContainerExtras.h"
#include "hotfix/Hook.h"

class MountData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    // The first row of a mount id with a cost wins.
    void SetData(const T_base_mount& conf) {
        CORV_HOTFIX_HOOK(void, "__MountData__SetData_T_base_mount_Void__Delegate", this, conf);
        if (OpenValueDic.ContainsKey(conf.MOUNT_ID) || conf.COST_ITEM.empty()) return;
        OpenValueDic.Set(conf.MOUNT_ID, config::ConfigTextForms::NumberForm(conf.COST_ITEM));
    }
    using SplitMap = common::OrderedMap<int32_t, Groups>;
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        CORV_HOTFIX_HOOK(const SplitMap&, "__MountData__get_SplitDic_Dictionary__Delegate", this);
        return OpenValueDic;
    }
    // nullptr when the id has no entry.
    const Groups* GetSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__MountData__GetSplitData_Int32_List__Delegate", this, id);
        return OpenValueDic.Find(id);
    }
    // nullptr when the id has no entry or index is outside its groups.
    const ConfigStringDataBase* GetSplitData(int32_t id, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__MountData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, id, index);
        return config::GroupAt(OpenValueDic.Find(id), index);
    }

    common::OrderedMap<int32_t, Groups> OpenValueDic;
};
