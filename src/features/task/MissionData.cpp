#include "features/task/MissionData.h"

MissionData& MissionData::Instance() {
    static MissionData data;
    return data;
}
