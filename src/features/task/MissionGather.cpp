// Gathering: the client's gather bar and its reward request, the server-started gather, the
// scene monsters the collect tasks need and the active collection task of an entry.
#include <string>

#include "common/ExtensionMethods.h"
#include "common/FrameTimerHeap.h"
#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_tujian_show.h"
#include "features/task/CServicesTask.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/MissionPosts.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_drop.pb.h"

namespace {

// The transformation of the make-up shape before the special item's reward.
constexpr int kMakeUpDelayMs = 3300;

// Builds the key from the item id, so item 1001 reads "caiji_1001" of the "uitips" texts. The
// client's and the server's gather bar both take their caption here.
std::string GatherText(int32_t itemId) { return goaltrack::T("uitips", "caiji_" + std::to_string(itemId)); }

// Only the first comma field counts: "305,2,1" gives 305. An empty split is replaced by an empty
// string, because f[0] on an empty vector is undefined.
int32_t FirstTarget(const std::string& targetInfo) {
    const std::vector<std::string> f = config::SplitKeep(targetInfo, ',');
    return ExtensionMethods::ToInt(f.empty() ? std::string() : f[0]);
}

}  // namespace

void MissionData::StartGather(int32_t ItemID, int32_t MonID) {
    CORV_HOTFIX_HOOK(void, "__MissionData__StartGather_Int32_Int32_Void__Delegate", this, ItemID, MonID);
    // The ids go into members because the bar's completion captures nothing and reads them back
    // through Instance().
    itemID = ItemID;
    monID = MonID;
    const std::optional<engine::Vector3> target =
        MissionLinks::GatherTargetPos ? MissionLinks::GatherTargetPos(MonID) : std::nullopt;
    // An unset position link and a monster without a position both arrive as an empty optional,
    // and the gather ends without a bar.
    if (!target) return;
    const std::optional<engine::Vector3> self = MissionLinks::MainVehiclePos ? MissionLinks::MainVehiclePos() : std::nullopt;
    // Both sides of the comparison are squared, which spares a square root. A distance exactly at
    // the limit still passes.
    if (!self || Util::Get2DSqrDistance(*self, *target) > OPEN_NPC_SQRDISTANCE) return;
    if (MissionLinks::FaceMainPlayerTo) MissionLinks::FaceMainPlayerTo(*target);
    // The completion reads the last started gather's ids when it runs (`_tempAction`).
    missionposts::CollectBar(GatherText(ItemID), [] { Instance()._tempAction(); }, ItemID);
}

void MissionData::_tempAction() {
    CORV_HOTFIX_HOOK(void, "__MissionData___tempAction_Void__Delegate", this);
    FinishClientGather(itemID, monID);
}

// Sends the reward request at once, or after the make-up delay when the special item is gathered
// in the make-up shape.
void MissionData::FinishClientGather(int32_t itemId, int32_t sceneMonsterId) {
    CORV_HOTFIX_HOOK(void, "__MissionData__FinishClientGather_Int32_Int32_Void__Delegate", this, itemId,
                     sceneMonsterId);
    if (itemId == SpecialGatherItem && MissionLinks::MainPlayerInMakeUp && MissionLinks::MainPlayerInMakeUp()) {
        // Touch stays blocked until the timer below restores it, so an added exit between the two
        // must switch it back on.
        if (MissionLinks::SetWorldTouch) MissionLinks::SetWorldTouch(false);
        if (MissionLinks::PlayBianSheng) MissionLinks::PlayBianSheng();
        // After the transformation the request names the gather started last by then.
        Tavik::Util::FrameTimerHeap::AddTimer(kMakeUpDelayMs, 0, [] {
            if (MissionLinks::SetWorldTouch) MissionLinks::SetWorldTouch(true);
            CServicesTask::SendGetGatherReward(Instance().monID, 1, "");
        });
        // Without this return the request would go out twice, now and again after 3300 ms.
        return;
    }
    CServicesTask::SendGetGatherReward(sceneMonsterId, 1, "");
}

void MissionData::StartGather(const Com::Message::S_START_GATHER& msg) {
    CORV_HOTFIX_HOOK(void, "__MissionData__StartGather_S_START_GATHER_Void__Delegate", this, &msg);
    if (msg.result() != 1) return;
    // The fighter id is copied into the closure, since msg is only a reference and may be gone
    // when the bar completes.
    missionposts::CollectBar(GatherText(msg.itemid()), [fighter = msg.fighterid()] { CServicesTask::SendFinishGather(fighter); },
                             msg.itemid());
}

// Lists the first target of each matching game task, then of each matching daily task. Duplicates
// stay in the list.
std::vector<int32_t> MissionData::GetHaveCollectTask() const {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__MissionData__GetHaveCollectTask_List_Int32__Delegate", this);
    std::vector<int32_t> out;
    const auto* games = LoadConfigManager::GameTaskContainer;
    const auto* dailies = LoadConfigManager::DailyTaskContainer;
    for (const PlayerTaskData& t : mPlayerTask) {
        // A missing table gives a null row just like an unknown task id, so both are simply
        // skipped.
        const T_base_game_task* row = games ? games->dict.Get(t.TaskID) : nullptr;
        if (row && row->FUN_TYPE == FUN_TYPE_12) out.push_back(FirstTarget(row->TARGET_INFO));
    }
    for (const PlayerTaskData& t : mDailyTask) {
        const T_base_daily_task* row = dailies ? dailies->dict.Get(t.TaskID) : nullptr;
        if (row && row->FUN_TYPE == FUN_TYPE_71) out.push_back(FirstTarget(row->TARGET_INFO));
    }
    return out;
}

PlayerTaskData* MissionData::GetTujianTask(int32_t id) {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetTujianTask_Int32_PlayerTaskData__Delegate", this, id);
    int32_t unused = 0;
    return GetTujianTask(id, unused);
}

// Returns the first task in table order that the player holds. With tasks 11, 12 and 13 listed and
// 12 and 13 held, the result is the record of 12 and curtaskid is 12.
PlayerTaskData* MissionData::GetTujianTask(int32_t id, int32_t& curtaskid) {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetTujianTask_Int32_Int32_Object__Delegate", this, id, curtaskid);
    // Cleared before the first exit, so a null result comes with 0.
    curtaskid = 0;
    const auto* table = LoadConfigManager::TujianShowContainer;
    const std::vector<int32_t>* tasks = table ? table->GetTasks(id) : nullptr;
    // A non-null task list implies a non-null table, which is why table can be dereferenced in the
    // second test.
    if (!tasks || !table->dict.Get(id)) return nullptr;
    for (int32_t taskId : *tasks) {
        if (PlayerTaskData* t = mTujianTask.Find(taskId)) {
            curtaskid = taskId;
            return t;
        }
    }
    return nullptr;
}

// Finished means that no listed task of the entry is held in mTujianTask. An id without a table
// row therefore gives true as well.
bool MissionData::IsFinishTujianTask(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__MissionData__IsFinishTujianTask_Int32_Boolean__Delegate", this, id);
    return GetTujianTask(id) == nullptr;
}
