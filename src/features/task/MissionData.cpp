#include "features/task/MissionData.h"

#include <string>

#include "engine/Log.h"

MissionData& MissionData::Instance() {
    static MissionData data;
    return data;
}

void MissionData::StartGather(int32_t itemId, int32_t sceneMonsterId) {
    // The gather bar belongs to the mission screens, which do not exist yet.
    engine::LogDebug("StartGather item " + std::to_string(itemId) + " at scene monster " + std::to_string(sceneMonsterId));
}
