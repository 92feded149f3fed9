#include "features/instance/LevelData.h"

#include "features/activity/CservicesDailyActivity.h"

void LevelData::SendStartOpenQZBGBox(const std::string& fighterID, int32_t /*time*/) {
    CservicesDailyActivity::SendStartOpenQzbgBox(fighterID);
}
