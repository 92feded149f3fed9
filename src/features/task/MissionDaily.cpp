// Daily, star and entrust tasks: accepting and handing in, the automatic hand-in and the next
// offer, the daily limits, the star refresh, the daily reset, the entrust offers and the daily
// reward texts.
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "engine/Log.h"
#include "features/task/CServicesTask.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/MissionPosts.h"
#include "features/task/TaskTutorialCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"

namespace posts = missionposts;

namespace {

const T_base_daily_task* DailyRow(int32_t id) { return MissionData::DailyTaskRow(id); }

// Without the progress link the count reads as 0, so any limit above zero looks unreached.
int32_t Count(int32_t kind) { return MissionLinks::DailyProgress ? MissionLinks::DailyProgress(kind) : 0; }

// The text is dropped when no tip manager exists; callers carry on either way.
void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void RunLink(const std::string& link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// The delayed steps of the elf prediction, each one timer (a new start replaces the pending one).
void ClosePredictPanel() { posts::ElfPredictPanel(false); }
// The panel opening is passed to ShowEffect3 as a callback, so the effect decides when it runs.
void ShowPredictNext() {
    tasktutorial::ShowEffect3([] { posts::ElfPredictPanel(true); });
}

// The daily limit constants by kind.
constexpr std::pair<int32_t, int32_t> kLimitKeys[] = {{1, 1482}, {2, 1483}, {5, 1487}, {8, 1484}, {11, 1486}, {111, 1485}};

bool IsPredictGame(int32_t funType) {
    return funType == MissionData::FUN_TYPE_72 || funType == MissionData::FUN_TYPE_73 ||
           funType == MissionData::FUN_TYPE_74;
}

// Searches from the back and removes one copy, so with duplicates the newest goes and the older
// ones stay. The iterator steps back before it is read because end() refers to no element; an
// empty list skips the loop.
void RemoveLast(std::list<PlayerTaskData>& list, int32_t taskId, int32_t* submitState = nullptr) {
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (it->TaskID != taskId) continue;
        if (submitState) it->SubmitState = *submitState;
        list.erase(it);
        return;
    }
}

// The counterpart from the front: with duplicates the oldest copy goes. An id that is not listed
// changes nothing.
void RemoveFirst(std::list<PlayerTaskData>& list, int32_t taskId) {
    const auto it = std::find_if(list.begin(), list.end(), [taskId](const PlayerTaskData& t) { return t.TaskID == taskId; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Looks the kind up in kLimitKeys and reads its limit from the common constants; kind 5, for
// example, reads constant 1487. A kind outside the table gives 0, which the "count below limit"
// tests treat as already full.
int32_t MissionData::GetDailyTaskCount(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__MissionData__GetDailyTaskCount_Int32_Int32__Delegate", this, type);
    for (const auto& [kind, key] : kLimitKeys)
        if (kind == type) return LoadConfigManager::GetCommonConstant(key);
    return 0;
}

// Applies the server's confirmation of an accepted task: the offer leaves mAcceptTask, the record
// joins mDailyTask, then type-specific steps and automatic play follow. An id without a table row
// changes nothing, because the later decisions read the row.
void MissionData::GetAcceptDailyTask(const Com::Message::S_ACCEPT_DAILY_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetAcceptDailyTask_S_ACCEPT_DAILY_TASK_Void__Delegate", this, &msg_);
    PlayerTaskData record = MakeRecord(msg_.playertask());
    const T_base_daily_task* row = DailyRow(record.TaskID);
    if (!row) return;
    if (row->TYPE == TanBaoTask) {
        // This type has a single slot of its own and never enters mDailyTask. A new record
        // overwrites the old one, and the early return skips the general refresh below.
        mTanBaoTask = std::move(record);
        PostUi(posts::UpdateTanBaoTip);
        return;
    }
    const int32_t id = record.TaskID;
    // Searches from the back, so the newest offer with this id is the one used up.
    const auto offered = std::find_if(mAcceptTask.rbegin(), mAcceptTask.rend(),
                                      [id](const auto& a) { return a && a->taskid() == id; });
    bool listed = false;
    if (offered != mAcceptTask.rend()) {
        mDailyTask.push_back(record);
        // erase needs a forward iterator, and a reverse iterator's base() lies one element further
        // on. With offers A, B, C and a match on B, offered.base() is C while
        // std::next(offered).base() is B.
        mAcceptTask.erase(std::next(offered).base());
        listed = true;
    } else if (row->FUN_TYPE == FUN_TYPE_61 || row->TYPE == DailyEntrustTask || row->TYPE == DailyRepeatEntrustTask) {
        // These types are listed even when no offer was held. Other types, apart from Predict
        // below, need the stored offer to get into mDailyTask, so code that accepts for the player
        // must store the offer first.
        mDailyTask.push_back(record);
        listed = true;
    }
    // The offer stays in its entrust list and is marked with state 1 in place, so other holders of
    // the same shared object see the change too.
    if (row->TYPE == DailyEntrustTask || row->TYPE == DailyRepeatEntrustTask) {
        for (const auto& o : row->TYPE == DailyEntrustTask ? mDayWeiTuoTask : mRepeatWeiTuoTask)
            if (o && o->taskid() == id) o->set_taskstate(1);
    } else if (row->TYPE == Predict) {
        // Listed once: a second copy of an offered predict task would show twice and outlive its
        // hand-in, which takes one copy away.
        if (!listed) mDailyTask.push_back(record);
        // GetSubmitDailyTask and the daily reset set this back to 0.
        tasktutorial::SetCurDoTask(row->DAILY_TASK_ID);
        if (IsPredictGame(row->FUN_TYPE))
            posts::ElfPredictPanel(true);
        else
            TimerManager::Main().doOnce(1800, common::Action::Static<&ClosePredictPanel>());
    }
    // DailyWabaoTask starts by itself regardless of its flag. WeekRunTask ignores AUTO_FLAG and
    // goes by VIP level: at level 4 it waits even with the flag set, at level 5 it starts. If the
    // level link is unset, it does not start. Other types start when AUTO_FLAG is 1.
    const bool autoPlay = row->TYPE == DailyWabaoTask || (row->TYPE != WeekRunTask && row->AUTO_FLAG == 1) ||
                          (row->TYPE == WeekRunTask && MissionLinks::RoleVipLevel && MissionLinks::RoleVipLevel() >= 5);
    // The second argument tells whether the task last handed in with a follow-up had FUN_TYPE_75.
    // daily_TaskSubmit is null until such a hand-in, hence the test.
    if (autoPlay && MissionLinks::DoDailyMission)
        MissionLinks::DoDailyMission(*row, daily_TaskSubmit && daily_TaskSubmit->FUN_TYPE == FUN_TYPE_75);
    posts::NpcDialog(false);
    posts::TaskData();
    PostUi(posts::TaskRefreshEntrustData);
    PostUi(posts::TaskUpdateData);
}

// Applies a confirmed hand-in. Predict tasks first update their trust state and then go on to the
// common removal, while TanBaoTask is finished in its own branch. For the rest, the presence of
// taskmsg decides whether the chain continues with a next task.
void MissionData::GetSubmitDailyTask(const Com::Message::S_SUBMIT_DAILY_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetSubmitDailyTask_S_SUBMIT_DAILY_TASK_Void__Delegate", this, &msg_);
    const int32_t id = msg_.taskid();
    const T_base_daily_task* row = DailyRow(id);
    if (!row) return;
    if (row->TYPE == Predict) {
        tasktutorial::SetLastSubmitTask(row->DAILY_TASK_ID);
        // The gain must be taken before SetTrustValue overwrites the old figure. With 12 stored
        // and 15 in the message the tip shows 3; an equal or lower value gives no tip but is still
        // stored.
        const int32_t gain = msg_.trustvalue() - tasktutorial::TrustValue();
        if (gain > 0)
            MidTip(common::StringFormat::Format(goaltrack::T("elf", "gettrust"), {gain}));
        tasktutorial::SetTrustValue(msg_.trustvalue());
        tasktutorial::SetCurDoTask(0);
        tasktutorial::CheckSucc(20, -999);
        // The follow-up needs a trust value of at least 20 and a next task; NEXT_TASK_ID is text,
        // and both an empty string and "0" mean there is none.
        if (msg_.trustvalue() > 19 && !row->NEXT_TASK_ID.empty() && row->NEXT_TASK_ID != "0") {
            // Without the delay constant the follow-up plays at once.
            TimerManager::Main().doOnce(LoadConfigManager::GetCommonConstant(1719),
                                        common::Action::Static<&ShowPredictNext>());
        }
    }
    if (row->TYPE == TanBaoTask) {
        if (msg_.has_taskmsg()) {
            daily_TaskSubmit = row;
            // The next task is requested without storing an offer, because GetAcceptDailyTask puts
            // this type straight into its slot. Until that answer comes, mTanBaoTask still holds
            // the finished task.
            CServicesTask::SendAcceptDailyTask(msg_.taskmsg().taskid(), 0);
        } else {
            mTanBaoTask.reset();
            PostUi(posts::UpdateTanBaoTip);
            RunLink("openui_tanbao");
        }
        MidTip(goaltrack::T("tanbao", "missionsuccess"));
        return;
    }
    if (msg_.has_taskmsg()) {
        RemoveFirst(mDailyTask, id);
        if (row->TYPE == DailyEntrustTask || row->TYPE == DailyRepeatEntrustTask) {
            // A reference, so the replacement below changes the member list and not a copy.
            auto& offers = row->TYPE == DailyEntrustTask ? mDayWeiTuoTask : mRepeatWeiTuoTask;
            const auto it = std::find_if(offers.begin(), offers.end(), [id](const auto& o) { return o && o->taskid() == id; });
            if (it != offers.end()) {
                // The follow-up takes the finished offer's position with state 0. Since a new
                // object is put in, anyone still holding the old pointer keeps the old id and
                // state.
                auto next = std::make_shared<Com::Message::weiTuoTaskMessage>();
                next->set_taskid(msg_.taskmsg().taskid());
                next->set_taskstate(0);
                *it = std::move(next);
            }
        }
        // Set before the next task is requested, because GetAcceptDailyTask reads it when the
        // acceptance arrives.
        daily_TaskSubmit = row;
        CheckCanAcceptDailyTask(row->TYPE, msg_.taskmsg());
    } else if (row->FUN_TYPE == FUN_TYPE_62) {
        int32_t state = msg_.submitstate();
        // Reached only when no next task came with the answer; a FUN_TYPE_62 task with a follow-up
        // takes the branch above and does not call the reward link.
        RemoveLast(mDailyTask, id, &state);
        if (MissionLinks::ReceiveCampWarReward) MissionLinks::ReceiveCampWarReward();
    } else {
        RemoveLast(mDailyTask, id);
    }
    posts::NpcDialog(false);
    posts::TaskData();
    PostUi(posts::TaskRefreshEntrustData);
    PostUi(posts::TaskUpdateData);
    if (row->TYPE == Predict)
        tasktutorial::ShowEffect1();
    else
        posts::CompleteEffect();
}

// Decides by type whether the next task of a chain is kept as an offer and whether it is also
// accepted at once. A type without a case here leaves it unused. Where both happen, store comes
// before accept, since GetAcceptDailyTask looks for the held offer when it lists the record.
void MissionData::CheckCanAcceptDailyTask(int32_t dailyTaskType, const Com::Message::PlayerAcceptTaskMsg& next) {
    CORV_HOTFIX_HOOK(void, "__MissionData__CheckCanAcceptDailyTask_Int32_PlayerAcceptTaskMsg_Void__Delegate", this,
                     dailyTaskType, &next);
    // Copies the message, so the offer does not depend on the lifetime of the server message it
    // came in.
    const auto store = [this, &next] { mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(next)); };
    const auto accept = [&next] { CServicesTask::SendAcceptDailyTask(next.taskid(), 0); };
    // Strictly below: with a limit of 10, a count of 9 passes and 10 does not.
    const auto below = [this](int32_t kind) { return Count(kind) < GetDailyTaskCount(kind); };
    switch (dailyTaskType) {
        case DailyExperienceTask:
        case DailyToughTask:
            // Kept as an offer only; no acceptance is sent for these two types.
            if (below(dailyTaskType)) store();
            break;
        case DailyCampWarTask:
            // Ten a day, a fixed number.
            if (Count(DailyCampWarTask) <= 9) {
                store();
                accept();
            }
            break;
        case DailyWabaoTask:
        case DailyRunTask:
            if (below(dailyTaskType)) {
                store();
                accept();
            }
            break;
        case DailyEntrustTask:
        case DailyRepeatEntrustTask:
            // Entrust chains go on without a limit test.
            store();
            accept();
            break;
        case WeekRunTask:
            // Two limits apply: the WeekRunTask limit decides whether the task is offered, the
            // WeekRunDayTask limit whether it is accepted now. With the first open and the second
            // reached, it stays in mAcceptTask as an offer.
            if (below(WeekRunTask)) {
                store();
                if (below(WeekRunDayTask)) accept();
            }
            break;
        default: break;
    }
}

// Sends a hand-in for each listed FUN_TYPE_61 task whose SubmitState is 1. The list is only read
// here; a record leaves it when the server's answer reaches GetSubmitDailyTask.
void MissionData::AutoSubmitDailyTask() {
    CORV_HOTFIX_HOOK(void, "__MissionData__AutoSubmitDailyTask_Void__Delegate", this);
    for (const PlayerTaskData& t : mDailyTask) {
        const T_base_daily_task* row = DailyRow(t.TaskID);
        if (row && row->FUN_TYPE == FUN_TYPE_61 && t.SubmitState == 1) CServicesTask::SendSubmitDailyTask(t.TaskID, 1);
    }
}

void MissionData::GetDailyTaskReward(const Com::Message::S_GET_DAILYTASK_REWARD& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetDailyTaskReward_S_GET_DAILYTASK_REWARD_Void__Delegate", this, &msg_);
    RemoveFirst(mDailyTask, msg_.taskid());
    // The claimed task leaves the tracker whether or not its chain goes on.
    if (!msg_.has_taskmsg()) {
    } else if (const T_base_daily_task* row = DailyRow(msg_.taskmsg().taskid())) {
        // Same order as in GetSubmitDailyTask: remember the row, then let the next task's own type
        // decide about the offer.
        daily_TaskSubmit = row;
        CheckCanAcceptDailyTask(row->TYPE, msg_.taskmsg());
    } else {
        engine::LogError("完成日常任务后获取新的任务T_base_daily_task失败");
    }
    posts::TaskDataPartial(FlagAcceptable | FlagDaily);
    PostUi(posts::TaskUpdateData);
}

// Appends the received offers to those already held. An offer without a table row is kept but
// logged; camp war offers are also accepted while the count is at most 9, after being stored so
// that the answer finds them.
void MissionData::JoinDailyTask(const Com::Message::S_GET_ACCEPTABLE_TASK_LIST& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__JoinDailyTask_S_GET_ACCEPTABLE_TASK_LIST_Void__Delegate", this, &msg_);
    for (const auto& a : msg_.taskmsg()) {
        mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(a));
        const T_base_daily_task* row = DailyRow(a.taskid());
        if (!row)
            engine::LogError(common::StringFormat::Format("接收阵营战任务失败{0}", {a.taskid()}));
        else if (row->TYPE == DailyCampWarTask && Count(DailyCampWarTask) <= 9)
            CServicesTask::SendAcceptDailyTask(a.taskid(), 0);
    }
    posts::NpcDialog(false);
    posts::TaskData();
}

// Puts the refreshed offer at the position of the first one with the same id. If none is held,
// nothing is added, but the screen event is still sent.
void MissionData::GetRefreshTaskStar(const Com::Message::S_REFRESH_TASK_STAR& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetRefreshTaskStar_S_REFRESH_TASK_STAR_Void__Delegate", this, &msg_);
    const int32_t id = msg_.taskmsg().taskid();
    const auto it = std::find_if(mAcceptTask.begin(), mAcceptTask.end(), [id](const auto& a) { return a && a->taskid() == id; });
    if (it != mAcceptTask.end()) *it = std::make_shared<Com::Message::PlayerAcceptTaskMsg>(msg_.taskmsg());
    PostUi(posts::TaskUpdateDailyData);
}

// Replaces the running daily tasks with the server's list and drops the daily offers, which belong
// to the old set. Offers of other types, the mTanBaoTask slot and the entrust lists stay as they
// are.
void MissionData::GetNewDailyTaskInfo(const Com::Message::S_GET_NEW_DAILYTASK_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetNewDailyTaskInfo_S_GET_NEW_DAILYTASK_INFO_Void__Delegate", this, &msg);
    mDailyTask.clear();
    tasktutorial::SetCurDoTask(0);
    for (const auto& t : msg.dailytasklist()) mDailyTask.push_back(MakeRecord(t));
    // The null test comes first so that type() is never called on an empty pointer; empty entries
    // are removed along the way.
    std::erase_if(mAcceptTask, [](const auto& a) { return !a || a->type() == DAILY_TASK; });
    if (MissionLinks::ResetDailyCounters) MissionLinks::ResetDailyCounters();
    posts::TaskDataPartial(FlagAcceptable | FlagDaily);
    PostUi(posts::TaskUpdateData);
}

// Replaces only the list named by the message type; the other one keeps its content. The refresh
// time, refresh count and difficulty are single fields shared by both lists, so the latest message
// sets them.
void MissionData::GetWeituoTask(const Com::Message::S_GET_WEITUO_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetWeituoTask_S_GET_WEITUO_TASK_Void__Delegate", this, &msg_);
    if (msg_.type() == DailyEntrustTask) {
        mDayWeiTuoTask.clear();
        for (const auto& o : msg_.weituotaskinfo()) mDayWeiTuoTask.push_back(std::make_shared<Com::Message::weiTuoTaskMessage>(o));
    } else if (msg_.type() == DailyRepeatEntrustTask) {
        mRepeatWeiTuoTask.clear();
        // Repeatable offers in state 2 are left out, whereas the day list above takes its offers
        // in any state.
        for (const auto& o : msg_.weituotaskinfo())
            if (o.taskstate() != 2) mRepeatWeiTuoTask.push_back(std::make_shared<Com::Message::weiTuoTaskMessage>(o));
    }
    RefreshTaskTime = msg_.refreshtime();
    RefreshNum = msg_.refreshnum();
    NpcDiffType = msg_.diff();
    // The last digit follows the type: "openui_task_1_1" for DailyRepeatEntrustTask,
    // "openui_task_1_0" otherwise.
    RunLink("openui_task_1_" + std::to_string(msg_.type() == DailyRepeatEntrustTask ? 1 : 0));
}

// The two lists react differently: a day offer stays and takes the new state, while a repeatable
// one is removed whatever the state is.
void MissionData::ChangeWeiTuoTaskState(const Com::Message::S_CHANGE_TASK_STATE& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__ChangeWeiTuoTaskState_S_CHANGE_TASK_STATE_Void__Delegate", this, &msg_);
    const int32_t id = msg_.taskid();
    for (const auto& o : mDayWeiTuoTask)
        if (o && o->taskid() == id) o->set_taskstate(msg_.state());
    // A repeatable offer whose state changed leaves the list.
    std::erase_if(mRepeatWeiTuoTask, [id](const auto& o) { return !o || o->taskid() == id; });
    PostUi(posts::TaskRefreshEntrustData);
    PostUi(posts::TaskUpdateData);
}

// Gives the id of the first held daily offer whose row has this type, or 0 when there is none.
// Offers without a table row are passed over.
int32_t MissionData::GetCanAcceptDailyTask(int32_t misType) const {
    CORV_HOTFIX_HOOK(int32_t, "__MissionData__GetCanAcceptDailyTask_Int32_Int32__Delegate", this, misType);
    for (const auto& a : mAcceptTask) {
        if (!a || a->type() != DAILY_TASK) continue;
        const T_base_daily_task* row = DailyRow(a->taskid());
        if (row && row->TYPE == misType) return a->taskid();
    }
    return 0;
}

void MissionData::InitDailyTaskReward() {
    CORV_HOTFIX_HOOK(void, "__MissionData__InitDailyTaskReward_Void__Delegate", this);
    // Cleared before the table test, so a missing table leaves the map empty instead of keeping
    // old texts.
    DailyTaskReward.clear();
    const auto* table = LoadConfigManager::DailyTaskRewardContainer;
    if (!table) return;
    // Task 3001 at star 4 gets the key "3001_4". The underscore keeps pairs apart: without it,
    // task 12 with star 3 and task 1 with star 23 would both give "123". If a pair appears twice,
    // the later row wins.
    for (const T_base_daily_task_reward& row : table->list)
        DailyTaskReward[std::to_string(row.DAILY_TASK_ID) + "_" + std::to_string(row.STAR)] = row.REWARD_INFO;
}
