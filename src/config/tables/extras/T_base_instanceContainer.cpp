#include "config/tables/T_base_instance.h"
#include "config/tables/extras/BossSpeakData.h"

namespace {
constexpr int32_t kMarryType = 350;
}

std::shared_ptr<BossSpeakData> T_base_instanceContainer::NewBossSpeakData() {
    return std::make_shared<::BossSpeakData>();
}

void T_base_instanceContainer::OnRow(const T_base_instance& row) {
    BossSpeakData->SetData(row);
    CopyDict.GetOrAdd(row.TYPE).push_back(&row);
}

std::vector<const T_base_instance*> T_base_instanceContainer::GetListByType(int32_t type) const {
    std::vector<const T_base_instance*> out;
    for (const T_base_instance& row : list)
        if (row.TYPE == type) out.push_back(&row);
    return out;
}

const T_base_instance* T_base_instanceContainer::GetDataById(int32_t id) const {
    for (const T_base_instance& row : list)
        if (row.INSTANCE_ID == id) return &row;
    return nullptr;
}

const std::vector<const T_base_instance*>& T_base_instanceContainer::GetMarryList(int32_t type) const {
    if (_marryInstances.empty()) _marryInstances = GetListByType(type);
    return _marryInstances;
}

bool T_base_instanceContainer::IsMarryInstatnce(int32_t id) const {
    for (const T_base_instance* row : GetMarryList(kMarryType))
        if (row->INSTANCE_ID == id) return true;
    return false;
}
