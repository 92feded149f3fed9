#include "features/task/MissionData.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "protocol/proto/combat_records.pb.h"

MissionData& MissionData::Instance() {
    static MissionData data;
    return data;
}

void MissionData::StartGather(int32_t itemId, int32_t sceneMonsterId) {
    // The gather bar belongs to the mission screens, which do not exist yet.
    engine::LogDebug("StartGather item " + std::to_string(itemId) + " at scene monster " + std::to_string(sceneMonsterId));
}

PlayerTaskData* MissionData::GetMisMsgByID(int32_t id, bool isdailytask) {
    auto& list = isdailytask ? dailyTasks : playerTasks;
    auto it = list.find(id);
    return it == list.end() ? nullptr : &it->second;
}

const Com::Message::PlayerAcceptTaskMsg* MissionData::GetAcceptMisByID(int32_t id) const {
    auto it = acceptTasks.find(id);
    return it == acceptTasks.end() ? nullptr : it->second.get();
}

std::optional<std::vector<int32_t>> MissionData::GetTransformationTask() const {
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("Transformation_task");
    if (!row) return std::nullopt;
    std::vector<int32_t> ids;
    for (const std::string& s : ExtensionMethods::StringSplit(row->VALUE, ","))
        if (!s.empty()) ids.push_back(ExtensionMethods::ToInt(s));
    return ids;
}
