#pragma once
// The mount costs by mount id. Filled by the table's container as it reads its rows.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/extras/ContainerExtras.h"
#include "config/tables/T_base_mount.h"

class MountData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    // The first row of a mount id with a cost wins.
    void SetData(const T_base_mount& conf) {
        if (OpenValueDic.ContainsKey(conf.MOUNT_ID) || conf.COST_ITEM.empty()) return;
        OpenValueDic.Set(conf.MOUNT_ID, config::ConfigTextForms::NumberForm(conf.COST_ITEM));
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const { return OpenValueDic; }
    // nullptr when the id has no entry.
    const Groups* GetSplitData(int32_t id) const { return OpenValueDic.Find(id); }
    // nullptr when the id has no entry or index is outside its groups.
    const ConfigStringDataBase* GetSplitData(int32_t id, int32_t index) const {
        return config::GroupAt(OpenValueDic.Find(id), index);
    }

    common::OrderedMap<int32_t, Groups> OpenValueDic;
};
