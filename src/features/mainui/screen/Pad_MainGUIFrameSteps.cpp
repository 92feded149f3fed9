// Small per-frame steps of the main screen: the bag-slot tick, the transformation time bar,
// the pet-feed reminder, the welfare dot, the match watcher and the free gather.
#include <cstdlib>
#include <string>

#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Routine.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/bag/BagPacks.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UISprite.h"
#include "world/combat/BuffBase.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"

namespace {
// The first value is the gap between two pet checks, the second how long a reminder stays before a
// check may take it away.
constexpr float kFeedCheckSeconds = 5, kFeedTipSeconds = 10;
constexpr int32_t kPetFoodSubType = 5005, kFeedlessGrade = 4;

// Stops at the first bag item whose config has the pet-food sub-type; items without a config are
// passed over, and an empty bag gives false.
bool HasPetFood() {
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs)
        if (item->ItemConfig && item->ItemConfig->SUB_TYPE == kPetFoodSubType) return true;
    return false;
}
}  // namespace

// One bag slot opens per whole second of game time while a count-down runs.
void Pad_MainGUI::UpdateBagSlotTime(float dt) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBagSlotTime_Single_Void__Delegate", this, dt);
    BagPacks& bags = BagPacks::Instance();
    // The sum is tested before dt is added, so a second comes off the count on the frame after
    // backpackopentime has reached 1.
    if (bags.BackPackOpenTime > 0 && backpackopentime >= 1) {
        backpackopentime = 0;
        bags.BackPackOpenTime -= 1;
    }
    backpackopentime += dt;
}

// The transformation's remaining time on the anger bar while a make-up buff of the server holds.
void Pad_MainGUI::UpdateMakeUpTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateMakeUpTime_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player || player->BodyShape != eBodyShape::MakeUp || !player->components || !AngerSlider) return;
    BuffMgr* mgr = player->components->buffmgr.get();
    BuffBase* buff = mgr ? mgr->GetMakeUpBuff() : nullptr;
    // Duration is the divisor below, so a buff with 0 must not get past this test.
    if (!buff || mgr->HasClientMakeUp() || buff->Duration == 0) return;
    // The integer division leaves whole seconds, so the bar moves in steps: 12500 ms to go with a
    // Duration of 20 gives 12 / 20 = 0.6.
    const int64_t left = (buff->EndTime - TimerManager::Main().GetServerMilliseconds()) / 1000;
    AngerSlider->SetFillAmount(float(left) / buff->Duration);
}

void Pad_MainGUI::HidePetFeedTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HidePetFeedTip_Void__Delegate", this);
    if (PetFeed) UtilityTools::MoveOutOrBack(PetFeed, false);
    // Cleared even when there is no PetFeed object, so that CheckPetFeed can start a new reminder
    // later.
    _showFeedTip = false;
}

// Frame time is summed and the rest runs only once more than five seconds have gathered.
// _currentTime holds the moment of the last showing and serves two limits: with an interval of
// 300, a reminder shown at 100 goes at the first check past 110 and may return at the first check
// past 400.
void Pad_MainGUI::CheckPetFeed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckPetFeed_Void__Delegate", this);
    CheckPetFeedTime += engine::Time().deltaTime();
    if (CheckPetFeedTime <= kFeedCheckSeconds) return;
    CheckPetFeedTime = 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t petId = role ? role->PetUseId : 0;
    if (petId <= 0) {
        HidePetFeedTip();
        return;
    }
    const PetData* data = PetData::Get();
    // Only a pet that is found and has grade 4 or more ends the reminder here; without a pet
    // record the check goes on.
    if (const PlayerPetPtr pet = data ? data->GetPetInfoById(petId) : nullptr; pet && pet->Grade >= kFeedlessGrade) {
        HidePetFeedTip();
        return;
    }
    const float now = engine::Time().time();
    if (!_showFeedTip) {
        const T_base_general* row = LoadConfigManager::GetGeneralConfig("pettipstime");
        // A missing row or a text without a leading number counts as an interval of 0.
        const int interval = row ? std::atoi(row->VALUE.c_str()) : 0;
        if (now > _currentTime + float(interval) && HasPetFood()) {
            _currentTime = now;
            _showFeedTip = true;
            if (PetFeed) UtilityTools::MoveOutOrBack(PetFeed, true);
        }
        if (!_showFeedTip) return;
    }
    // A reminder started in this same pass has _currentTime equal to now, so it stays at least
    // until a later check.
    if (now > _currentTime + kFeedTipSeconds) HidePetFeedTip();
}

// Brings the welfare dot on screen when a daily ticket waits; this step never hides it.
void Pad_MainGUI::UpdateWelfareRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateWelfareRed_Void__Delegate", this);
    if (!WelfareRed || !UtilityTools::isMoveOutOrInActive(WelfareRed)) return;
    const AwardData* award = GameDataManager::awardData.get();
    if (!award || !award->CheckDailyTicket()) return;
    WelfareRed->SetActive(true);
    UtilityTools::MoveOutOrBack(WelfareRed, true);
}

// Fills the sprite frame by frame from 0 towards 1 and calls FinishFreeCollect once freeTime
// seconds have passed. With a freeTime of 0 or less the loop is skipped, so the division is not
// reached and the gather finishes at once.
engine::Routine Pad_MainGUI::FreeCollect() {
    const float start = engine::Time().time();
    while (engine::Time().time() - start < freeTime) {
        if (freeCollectUISprite) freeCollectUISprite->SetFillAmount((engine::Time().time() - start) / freeTime);
        co_await engine::NextFrame{};
    }
    FinishFreeCollect();
}

// A match queue waits while its arena's activity is open; once it closes the queue is left.
void Pad_MainGUI::UpdatePvpStart() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdatePvpStart_Void__Delegate", this);
    if (!_pvpStartWait) return;
    struct Watch {
        int32_t startType, activity;
        void (*leave)();
    };
    // Each row ties a start type to the activity that must stay open and the call that leaves its
    // queue: type 2 watches activity 26 and leaves through SendHzjjClearMate.
    static constexpr Watch kWatches[] = {{1, 25, &CservicesDailyActivity::SendHunDunClearMate},
                                         {2, 26, &CservicesDailyActivity::SendHzjjClearMate},
                                         {3, 27, &CservicesDailyActivity::SendRyjjClearMate}};
    const int32_t type = PvpData::Instance().StartType();
    for (const Watch& w : kWatches) {
        if (w.startType != type) continue;
        const Pad_ActiveData* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
        // Missing activity data counts as closed, so the queue is left in that case too.
        if (active && active->ActiveIsOpen(w.activity)) return;
        // The flag goes down before the call, which keeps later frames from sending the leave
        // again.
        _pvpStartWait = false;
        w.leave();
        return;
    }
    // A start type without a row has no queue to watch: the waiting ends and nothing is sent.
    _pvpStartWait = false;
}
