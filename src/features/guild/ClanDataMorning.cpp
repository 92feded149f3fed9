// The daily reset of the features that a new game day restarts, run by the server's morning
// event; the guild's own fields stay as they are.
#include "core/data/GameConst.h"
#include "features/activity/BackstageAppManager.h"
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
    // The main screen's activity row asks again for the festival rewards, when a row lives.
    if (BackstageAppManager* row = BackstageAppManager::Instance()) row->Refresh();
    if (auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData")) gifts->InitLoginGiftData();
    if (const GameConst* consts = GameConst::Current(); consts && UIUtility::GetCurCreateDay() >= consts->PlayCrapsOpenDay())
        CServicesHaoli::SendGetPlayCrapsInfo(1, 0, 1);
}
