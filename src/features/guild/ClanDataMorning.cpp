// The daily reset of the features that a new game day restarts, run by the server's morning
// event; the guild's own fields stay as they are.
#include "core/data/GameConst.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/guild/ClanData.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/instance/CopyMapData.h"
#include "features/pvp/CServicesPvp.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"

void ClanData::RefreshInMorning() {
    CORV_HOTFIX_HOOK(void, "__ClanData__RefreshInMorning_Void__Delegate", this);
    CServicesWelfareHall::SendGetLoginRewardInfo();
    if (CopyMapData* copies = CopyMapData::Get()) copies->ClearInsTimes();
    if (MarryMorningReset) MarryMorningReset();
    CServicesPvp::SendGetArenaAndPvpShopInfo();
    CServicesWelfareHall::SendWelfareHallResourceInfo();
    CservicesDailyActivity::SendReqRyjjBuff();
    CServicesPvp::SendPlayerPvpInfoMsg(1, 0);
    // The operator activities have no manager in this client: nothing of theirs to refresh.
    if (auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData")) gifts->InitLoginGiftData();
    if (const GameConst* consts = GameConst::Current(); consts && UIUtility::GetCurCreateDay() >= consts->PlayCrapsOpenDay())
        CServicesHaoli::SendGetPlayCrapsInfo(1, 0, 1);
}
