// The task lists: the full list, the track synchronisation, accepted, given-up and deleted
// tasks, the teasers of tasks not yet open and the queries that panels and acts ask.
#include "features/task/MissionData.h"

#include <algorithm>
#include "features/task/PanelTaskDes.h"
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_game_task.h"
#include "engine/Log.h"
#include "features/task/CServicesTask.h"
#include "features/task/DailyTaskDes.h"
#include "features/task/MissionPosts.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/TujianTaskDes.h"
#include "features/task/TaskTutorialCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "protocol/proto/task.pb.h"
#include "ui/PadDataManager.h"

namespace posts = missionposts;

namespace {

// The name must match the one Instance() looks up. With a different one, callers would end up on
// the object that Instance() keeps for itself.
const PadDataManager::Registration<MissionData> kRegistration("_missionData");

// The delay of the quit-map request after a finished instance goal.
constexpr int kLeaveDelayMs = 2000;

// Level 0 stands for a link that is not set yet. Every teaser row whose SHOW is above 0 then
// counts as closed.
int32_t RoleLevel() { return MissionLinks::RoleLevelAndLoginDays ? MissionLinks::RoleLevelAndLoginDays().first : 0; }

// The first record of a list with a task id; end when none.
std::list<PlayerTaskData>::iterator FirstOf(std::list<PlayerTaskData>& list, int32_t taskId) {
    // The match is on TaskID, the config id. The track synchronisation matches PlayerTaskID
    // instead, so the two ids must not be swapped.
    return std::find_if(list.begin(), list.end(), [taskId](const PlayerTaskData& t) { return t.TaskID == taskId; });
}

// Whether a daily row belongs to an NPC: its finish NPC list, or its target NPC when the list
// holds "0".
bool DailyAtNpc(const T_base_daily_task& row, int32_t npcid) {
    const std::vector<std::string> npcs = config::SplitKeep(row.FINISH_NPC_ID, ',');
    // A "0" anywhere in the list hands the decision to TARGET_NPC_ID alone. With the list "0,1201"
    // and target 1300, NPC 1300 matches and NPC 1201 does not.
    if (std::find(npcs.begin(), npcs.end(), "0") != npcs.end()) return row.TARGET_NPC_ID == npcid;
    const std::string id = std::to_string(npcid);
    return std::find(npcs.begin(), npcs.end(), id) != npcs.end();
}

}  // namespace

MissionData& MissionData::Instance() {
    CORV_HOTFIX_HOOK(MissionData&, "__MissionData__get_Instance_MissionData__Delegate", nullptr);
    if (auto* data = PadDataManager::Get<MissionData>("_missionData")) return *data;
    // Only when the registry lost its field; a logged stand-in keeps callers working.
    engine::LogError("MissionData: the registry holds no _missionData object");
    // A function static lives until the program ends, so tasks stored in it are not renewed
    // together with the registry's objects.
    static MissionData standIn;
    return standIn;
}

MissionData::MissionData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {
    // Room for 1000 entries up front, so that filling the map up to that size causes no rehash.
    DailyTaskReward.reserve(1000);
    MissionTaskDes::InitGameTaskFun();
    TujianTaskDes::InitGameTaskFun();
    DailyTaskDes::InitGameTaskFun();
    PanelTaskDes::InitGameTaskFun();
}

const T_base_game_task* MissionData::GameTaskRow(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_game_task*, "__MissionData__GameTaskRow_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::GameTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}

const T_base_daily_task* MissionData::DailyTaskRow(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_daily_task*, "__MissionData__DailyTaskRow_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::DailyTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}

PlayerTaskData MissionData::MakeRecord(const Com::Message::PlayerTaskMsg& msg) {
    CORV_HOTFIX_HOOK(PlayerTaskData, "__MissionData__MakeRecord_Object_Object__Delegate", nullptr, &msg);
    return PlayerTaskData(msg, false);
}

// Adds the flag of one task type to those already collected and leaves the other bits alone. Flags
// 1 with TRANSFER_TASK give 1 | 4 = 5, while a type without a case, such as GUILD_TASK, returns
// the flags unchanged.
uint32_t MissionData::GetChangeFlag(int32_t missionType, uint32_t currentFlag) {
    CORV_HOTFIX_HOOK(uint32_t, "__MissionData__GetChangeFlag_Int32_UInt32_UInt32__Delegate", nullptr, missionType,
                     currentFlag);
    switch (missionType) {
        case TRANSFER_TASK: return currentFlag | FlagTransfer;
        case MAIN_TASK: return currentFlag | FlagMain;
        case EXTENSION_TASK: return currentFlag | FlagBranch;
        default: return currentFlag;
    }
}

// Rebuilds the lists from the server's full answer. Clearing them destroys the old records, so a
// record pointer taken from these lists before this call must not be used after it.
void MissionData::GetPlayerTaskResult(const Com::Message::S_GET_PLAYER_TASK_LIST& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetPlayerTaskResult_S_GET_PLAYER_TASK_LIST_Void__Delegate", this, &msg_);
    mPlayerTask.clear();
    mDailyTask.clear();
    mAcceptTask.clear();
    mTujianTask.Clear();
    GameTaskID = msg_.gametaskid();
    // Set before the loop on purpose: a main task found in the list sets the mission id again, so
    // a running main task wins over one that cannot be accepted yet.
    if (MissionLinks::SetCurMissionId) MissionLinks::SetCurMissionId(GameTaskID);
    GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
    for (const auto& t : msg_.playertasklist()) {
        // Collection tasks are keyed by task id in their own map and never enter mPlayerTask, so
        // the walks over that list do not meet them.
        if (t.type() == TUJIAN_TASK) {
            mTujianTask.Set(t.taskid(), MakeRecord(t));
            continue;
        }
        mPlayerTask.push_back(MakeRecord(t));
        if (t.type() == MAIN_TASK) {
            if (MissionLinks::SetCurMissionId) MissionLinks::SetCurMissionId(t.taskid());
            PostUi(posts::CheckLevelOrMission);
            tasktutorial::CheckTutorial(false);
            GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
        }
    }
    for (const auto& t : msg_.dailytasklist()) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(t.taskid());
        // The row's TYPE decides where the record goes, so a task without a row cannot be placed
        // and is dropped.
        if (!row) continue;
        // This type has a single slot outside mDailyTask, and a later record replaces an earlier
        // one. Lookups that should find it have to check the slot as well, as GetMisMsgByID and
        // first_mis_npc do.
        if (row->TYPE == TanBaoTask) {
            mTanBaoTask = MakeRecord(t);
            PostUi(posts::UpdateTanBaoTip);
        } else {
            mDailyTask.push_back(MakeRecord(t));
        }
        if (row->TYPE == Predict) {
            // The record is already in mDailyTask at this point. The hand-in below only sends a
            // request and leaves the list as it is.
            tasktutorial::SetCurDoTask(t.taskid());
            // A predict mini-game left open is handed in as failed.
            if (row->FUN_TYPE == FUN_TYPE_72 || row->FUN_TYPE == FUN_TYPE_73 || row->FUN_TYPE == FUN_TYPE_74)
                CServicesTask::SendSubmitDailyTask(t.taskid(), 0);
        }
    }
    for (const auto& a : msg_.taskmsg()) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(a.taskid());
        // Offers of the single-slot type are left out. An offer without a config row is kept,
        // unlike a running daily task without one.
        if (row && row->TYPE == TanBaoTask) continue;
        mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(a));
    }
    // Passing false avoids a partial rebuild just before the full one that follows.
    GetUnopenedTask(RoleLevel(), false);
    posts::TaskData();
    PostUi(posts::TaskUpdateData);
    if (GameTaskID > 0) PostUi(posts::CheckLevelOrMission);
    tasktutorial::UpdateElfState();
}

// Works in two passes: teasers whose level window has closed are erased, then rows whose window is
// open and that are not listed yet are appended. Teasers that stay keep their record and its
// address.
void MissionData::GetUnopenedTask(int32_t level, bool sendmsg) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetUnopenedTask_Int32_Boolean_Void__Delegate", this, level, sendmsg);
    // The window reads the role's level; the argument is the same level.
    const int32_t L = RoleLevel();
    const auto* table = LoadConfigManager::FalseTaskContainer;
    // Both ends count. With SHOW 30 and DISAPPEAR 35 the teaser is listed from level 30 through
    // level 35 and goes at 36.
    const auto inWindow = [L](const T_base_false_task& row) { return L >= row.SHOW && L <= row.DISAPPEAR; };
    bool changed = false;
    for (auto it = mUnopenedTask.begin(); it != mUnopenedTask.end();) {
        // A missing table or row yields null, which counts as a closed window, so without the
        // table all teasers are removed.
        const T_base_false_task* row = table ? table->dic.Get(it->TaskID) : nullptr;
        if (row && inWindow(*row)) {
            ++it;
            continue;
        }
        // erase returns the following element, so the iterator must not be advanced again here.
        it = mUnopenedTask.erase(it);
        changed = true;
    }
    if (table) {
        for (const T_base_false_task& row : table->list) {
            if (!inWindow(row)) continue;
            const bool listed = std::any_of(mUnopenedTask.begin(), mUnopenedTask.end(),
                                            [&row](const PlayerTaskData& t) { return t.TaskID == row.ID; });
            if (listed) continue;
            // Only the id and the type come from the row. The other values are fixed fillers,
            // since no server task stands behind a teaser.
            mUnopenedTask.emplace_back("", 0, 0, 0, row.ID, row.TYPE, 0, 0, true, 0);
            changed = true;
        }
    }
    if (changed && sendmsg) {
        posts::TaskDataPartial(FlagUnopened);
        PostUi(posts::TaskUpdateData);
    }
}

void MissionData::StartLeaveTimer(int32_t submitState) {
    CORV_HOTFIX_HOOK(void, "__MissionData__StartLeaveTimer_Int32_Void__Delegate", this, submitState);
    // State 1 marks a finished goal; other states leave the player where they are.
    if (submitState != 1) return;
    // An unset link counts as not being on the big map, so the timer is started.
    if (MissionLinks::OnBigMap && MissionLinks::OnBigMap()) return;
    // Kept as the game has it: the timer is never cancelled, also when the player leaves first.
    Tavik::Util::FrameTimerHeap::AddTimer(kLeaveDelayMs, 0, [] {
        if (MissionLinks::QuitMap) MissionLinks::QuitMap();
    });
}

// The number of fields tells where the count stands: "a,b,7" reports 7 kills from its third field,
// and a six-field segment reports the item in the third field with the count in the sixth. Only
// the four-field form can start the leave timer, and other lengths are ignored.
void MissionData::FeedTrackSegment(const std::vector<std::string>& f, bool leaveTimer, int32_t submitState) {
    CORV_HOTFIX_HOOK(void, "__MissionData__FeedTrackSegment_List_Boolean_Int32_Void__Delegate", this, f, leaveTimer,
                     submitState);
    const auto kill = [](const std::string& field) {
        if (MissionLinks::OnKillMon) MissionLinks::OnKillMon(ExtensionMethods::ToInt(field));
    };
    switch (f.size()) {
        case 3: kill(f[2]); break;
        case 4:
            kill(f[3]);
            if (leaveTimer) StartLeaveTimer(submitState);
            break;
        case 5: kill(f[4]); break;
        case 6:
            if (MissionLinks::OnKillCollect)
                MissionLinks::OnKillCollect(ExtensionMethods::ToInt(f[2]), ExtensionMethods::ToInt(f[5]));
            break;
        default: break;
    }
}

// Finds the record by PlayerTaskID, stores the new state and track text in place, so that held
// pointers stay valid, and passes the counts on to the auto-play. The flags gathered on the way
// tell the task track which sections to rebuild.
void MissionData::GetSynPlayerTaskTrack(const Com::Message::S_SYN_PLAYER_TASK_TRACK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetSynPlayerTaskTrack_S_SYN_PLAYER_TASK_TRACK_Void__Delegate", this, &msg_);
    const int32_t id = msg_.playertaskid(), state = msg_.submitstate();
    const auto update = [&msg_](PlayerTaskData& t) {
        t.SubmitState = msg_.submitstate();
        t.CurrentTrack = msg_.currenttrack();
    };
    uint32_t flags = 0;
    if (msg_.type() == DAILY_TASK) {
        if (mTanBaoTask && mTanBaoTask->PlayerTaskID == id) {
            update(*mTanBaoTask);
            // Read here and not through FeedTrackSegment, so this task never starts the leave
            // timer. Both "a,b,5" and "a,b,2,5" report 5.
            const std::vector<std::string> f = config::SplitKeep(msg_.currenttrack(), ',');
            if (MissionLinks::OnKillMon && f.size() > 3) MissionLinks::OnKillMon(ExtensionMethods::ToInt(f[3]));
            else if (MissionLinks::OnKillMon && f.size() == 3) MissionLinks::OnKillMon(ExtensionMethods::ToInt(f[2]));
            PostUi(posts::UpdateTanBaoTip);
        } else {
            for (PlayerTaskData& t : mDailyTask) {
                if (t.PlayerTaskID != id) continue;
                update(t);
                // A daily track is one segment.
                FeedTrackSegment(config::SplitKeep(msg_.currenttrack(), ','), true, state);
            }
        }
        // Set even when no record matched, so the daily section is rebuilt in either case.
        flags = FlagDaily;
    } else if (msg_.type() == TUJIAN_TASK) {
        for (auto& [taskId, t] : mTujianTask) {
            if (t.PlayerTaskID != id) continue;
            update(t);
            if (state == 1) PostUi(posts::SendCheckRedMsg);
            break;
        }
        // Leaves before the posts below: a collection task has no section flag, and its progress
        // causes no track or panel refresh here.
        return;
    } else {
        for (PlayerTaskData& t : mPlayerTask) {
            if (t.PlayerTaskID != id) continue;
            // The section comes from the stored record's type, not from the message. When no
            // record matches, the flags stay 0.
            flags = GetChangeFlag(t.Type, flags);
            update(t);
            // Such a task may have several goals, parted by ';'. "1,2,7;1,2,3,4" reports 7 and
            // then 4, and its second segment also starts the leave timer when the state is 1.
            for (const std::string& segment : config::SplitKeep(msg_.currenttrack(), ';'))
                FeedTrackSegment(config::SplitKeep(segment, ','), true, state);
        }
    }
    posts::TaskDataPartial(flags);
    PostUi(posts::TaskUpdateData);
    // Must come after the update above, so that the hand-in finds the record with its finished
    // state.
    if (msg_.type() == DAILY_TASK && state == 1) AutoSubmitDailyTask();
}

// Appends newly accepted tasks without touching the existing records. The dialog and refresh posts
// go out once per listed task, so an empty message or one with collection tasks alone posts
// nothing.
void MissionData::GetAcceptTask(const Com::Message::S_ACCEPT_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetAcceptTask_S_ACCEPT_TASK_Void__Delegate", this, &msg_);
    for (const auto& t : msg_.playertask()) {
        if (t.type() == TUJIAN_TASK) {
            mTujianTask.Set(t.taskid(), MakeRecord(t));
            continue;
        }
        mPlayerTask.push_back(MakeRecord(t));
        posts::NpcDialog(t.type() == MAIN_TASK);
        posts::TaskData();
        PostUi(posts::TaskUpdateData);
    }
}

// Only the two entrust kinds lose a record here. For other tasks, or an id without a daily row,
// the lists stay as they are and just the refresh posts go out.
void MissionData::RemoveTask(const Com::Message::S_REMOVE_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__RemoveTask_S_REMOVE_TASK_Void__Delegate", this, &msg_);
    const int32_t id = msg_.taskid();
    const T_base_daily_task* row = MissionData::DailyTaskRow(id);
    if (row && (row->TYPE == DailyEntrustTask || row->TYPE == DailyRepeatEntrustTask)) {
        // The last record of the task: a repeatable entrust task may be listed more than once.
        for (auto it = mDailyTask.end(); it != mDailyTask.begin();) {
            --it;
            if (it->TaskID != id) continue;
            mDailyTask.erase(it);
            break;
        }
        auto& offers = row->TYPE == DailyEntrustTask ? mDayWeiTuoTask : mRepeatWeiTuoTask;
        // The offer stays in its list and only its state returns to 0. Each offer with this task
        // id is reset, though at most one record was erased.
        for (const auto& o : offers)
            if (o && o->taskid() == id) o->set_taskstate(0);
    }
    posts::TaskData();
    PostUi(posts::TaskRefreshEntrustData);
    PostUi(posts::TaskUpdateData);
}

// Takes at most one record, the first, out of each of the three lists searched, because the id
// alone does not say which one holds the task. Pointers to the erased records end here.
void MissionData::OnDeleteMis(const Com::Message::S_DELETE_TASK& msg) {
    CORV_HOTFIX_HOOK(void, "__MissionData__OnDeleteMis_S_DELETE_TASK_Void__Delegate", this, &msg);
    const int32_t id = msg.taskid();
    if (auto it = FirstOf(mPlayerTask, id); it != mPlayerTask.end()) mPlayerTask.erase(it);
    if (auto it = FirstOf(mDailyTask, id); it != mDailyTask.end()) mDailyTask.erase(it);
    const auto a = std::find_if(mAcceptTask.begin(), mAcceptTask.end(),
                                [id](const auto& e) { return e && e->taskid() == id; });
    if (a != mAcceptTask.end()) mAcceptTask.erase(a);
    posts::NpcDialog(false);
}

// Returns a pointer into the list, valid until that record is erased or the full list is rebuilt.
// Only the exact type counts, so a MAIN_TASK_EXT record is not found.
PlayerTaskData* MissionData::GetMainTask() {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetMainTask_PlayerTaskData__Delegate", this);
    for (PlayerTaskData& t : mPlayerTask)
        if (t.Type == MAIN_TASK) return &t;
    return nullptr;
}

PlayerTaskData* MissionData::GetTransferTask() {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetTransferTask_PlayerTaskData__Delegate", this);
    for (PlayerTaskData& t : mPlayerTask)
        if (t.Type == TRANSFER_TASK) return &t;
    return nullptr;
}

PlayerTaskData* MissionData::GetMisMsgByID(int32_t id_, bool isdailytask) {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetMisMsgByID_Int32_Boolean_PlayerTaskData__Delegate", this, id_,
                     isdailytask);
    if (isdailytask) {
        if (auto it = FirstOf(mDailyTask, id_); it != mDailyTask.end()) return &*it;
    } else {
        // The player's list comes before the collection map, so it wins if both hold the id.
        if (auto it = FirstOf(mPlayerTask, id_); it != mPlayerTask.end()) return &*it;
        if (PlayerTaskData* t = mTujianTask.Find(id_)) return t;
    }
    // Checked for either value of isdailytask, since this record lies in none of the containers
    // above.
    if (mTanBaoTask && mTanBaoTask->TaskID == id_) return &*mTanBaoTask;
    return nullptr;
}

// The pointer is borrowed from the shared entry in mAcceptTask. A caller must not delete it or
// keep it past the entry's removal.
const Com::Message::PlayerAcceptTaskMsg* MissionData::GetAcceptMisByID(int32_t id_) const {
    CORV_HOTFIX_HOOK(const Com::Message::PlayerAcceptTaskMsg*,
                     "__MissionData__GetAcceptMisByID_Int32_PlayerAcceptTaskMsg__Delegate", this, id_);
    for (const auto& a : mAcceptTask)
        if (a && a->taskid() == id_) return a.get();
    return nullptr;
}

void MissionData::first_mis_npc(int32_t npcid, const T_base_game_task*& npcTaskConfig,
                                 const T_base_daily_task*& dnpcTaskConfig, int32_t& subState, int32_t& dsubState) {
    CORV_HOTFIX_HOOK(void,
                     "__MissionData__first_mis_npc_Int32_T_base_game_task_T_base_daily_task_Int32_Int32_Void__Delegate",
                     this, npcid, &npcTaskConfig, &dnpcTaskConfig, subState, dsubState);
    // No patch slot: a replacement could not write the four results.
    npcTaskConfig = nullptr;
    dnpcTaskConfig = nullptr;
    subState = 0;
    dsubState = 0;
    // A finished task handed in at this NPC ends the search at once, leaving the daily results
    // empty. A match by target NPC does not, so a main and a daily result can both be set.
    for (const PlayerTaskData& t : mPlayerTask) {
        const T_base_game_task* row = MissionData::GameTaskRow(t.TaskID);
        if (!row) continue;
        // With a finish NPC set, the target NPC is not consulted, even while the goal is still
        // open. An unfinished task of this sort gives no result here.
        if (row->FINISH_NPC_ID != 0) {
            if (row->FINISH_NPC_ID == npcid && t.SubmitState == 1) {
                npcTaskConfig = row;
                subState = 1;
                return;
            }
        } else if (row->TARGET_NPC_ID == npcid) {
            // The walk goes on: the last such record wins.
            npcTaskConfig = row;
            subState = t.SubmitState;
        }
    }
    // Here the first match wins, whatever its state, in contrast to the target match above.
    for (const PlayerTaskData& t : mDailyTask) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID);
        if (!row || !DailyAtNpc(*row, npcid)) continue;
        dnpcTaskConfig = row;
        dsubState = t.SubmitState;
        return;
    }
    // Reached only when no listed daily task belongs to the NPC, so those take precedence over the
    // single-slot task.
    if (mTanBaoTask) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(mTanBaoTask->TaskID);
        if (row && DailyAtNpc(*row, npcid)) {
            dnpcTaskConfig = row;
            dsubState = mTanBaoTask->SubmitState;
        }
    }
}
