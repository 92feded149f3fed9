/*
 * Forwards a request to open a box to the daily activity service by the fighter's id, touching no
 * level state.
 */
#include "features/instance/LevelData.h"

#include "features/activity/CservicesDailyActivity.h"
#include "hotfix/Hook.h"

void LevelData::SendStartOpenQZBGBox(const std::string& fighterID, int32_t arg1 /*time*/) {
    CORV_HOTFIX_HOOK(void, "__LevelData__SendStartOpenQZBGBox_String_Int32_Void__Delegate", this, fighterID, arg1);
    CservicesDailyActivity::SendStartOpenQzbgBox(fighterID);
}
