// A game task handed in: the reward, the follow-up task in the lists, the track rebuild, the
// completion effect and the follow-up on auto-play; a collection task's short road.
#include <algorithm>
#include <optional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/eCheckTimelineConditionsTyps.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "engine/io/Settings.h"
#include "features/task/MissionData.h"
#include "features/task/MissionPosts.h"
#include "features/task/TaskTutorialCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/task.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipType.h"
#include "ui/tips/UIToolPopTip.h"

namespace posts = missionposts;

namespace {

// The condition kind of timelines that wait for a hand-in.

}  // namespace

std::optional<int32_t> MissionData::CollectionExp(const std::string& rewardInfo) {
    CORV_HOTFIX_HOOK(std::optional<int32_t>, "__MissionData__CollectionExp_String_Int32__Delegate", nullptr,
                     rewardInfo);
    for (const std::string& entry : config::SplitKeep(rewardInfo, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        if (f.size() > 2 && f[0] == "0" && f[1] == "32") return ExtensionMethods::ToInt(f[2]);
    }
    return std::nullopt;
}

void MissionData::GetSubmitTask(const Com::Message::S_SUBMIT_TASK& msg_) {
    CORV_HOTFIX_HOOK(void, "__MissionData__GetSubmitTask_S_SUBMIT_TASK_Void__Delegate", this, &msg_);
    const int32_t id = msg_.submittaskid();
    const int32_t type = msg_.submittasktype();
    SubmitMilestones(type, id);
    if (type == TUJIAN_TASK) {
        if (mTujianTask.Remove(id)) PostUi(posts::CardUpdateTogData);
        const auto* games = LoadConfigManager::GameTaskContainer;
        const T_base_game_task* row = games ? games->dict.Get(id) : nullptr;
        if (!row) return;
        if (const std::optional<int32_t> exp = CollectionExp(row->REWARD_INFO)) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (tips && tips->ToolPopTip) tips->ToolPopTip->ShowMoney("+" + std::to_string(*exp), TipType::TYPE_TUJIAN_EXP, "");
        }
        return;
    }
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckSubmitTaskEvent, id);
    GameTaskID = msg_.unacceptabletask();
    if (msg_.has_reward() && MissionLinks::ApplyReward) MissionLinks::ApplyReward(msg_.reward());

    uint32_t flags = FlagAcceptable;
    // Kept by value: when nothing of the handed-in id was held, the removal below takes the
    // follow-up's own record.
    std::optional<int32_t> followUpId;
    int32_t followUpType = 0;
    if (msg_.has_playertask()) {
        const auto& next = msg_.playertask();
        const int32_t nextType = next.type();
        if (nextType == MAIN_TASK || nextType == EXTENSION_TASK || nextType == TRANSFER_TASK) {
            flags = GetChangeFlag(nextType, flags);
            mPlayerTask.push_back(MakeRecord(next));
            followUpId = mPlayerTask.back().TaskID;
            followUpType = mPlayerTask.back().Type;
            if (nextType == MAIN_TASK) {
                // The pet speaks on the new mission with the menus still as they were; the
                // menus follow.
                if (MissionLinks::SetCurMissionId) MissionLinks::SetCurMissionId(next.taskid());
                GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
                if (MissionLinks::MainTaskAccepted) MissionLinks::MainTaskAccepted(next.taskid());
                GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, next.taskid());
                SaveMainTaskTime(next.taskid());
                tasktutorial::SetChapter(next.taskid());
            }
        } else if (nextType == DAILY_TASK) {
            mDailyTask.push_back(MakeRecord(next));
            flags = FlagAcceptable | FlagDaily;
        }
    }
    // The handed-in task leaves the lists (its first record: a follow-up of the same id was
    // appended behind it).
    const auto first = [id](std::list<PlayerTaskData>& list) {
        return std::find_if(list.begin(), list.end(), [id](const PlayerTaskData& t) { return t.TaskID == id; });
    };
    if (auto it = first(mPlayerTask); it != mPlayerTask.end()) {
        mPlayerTask.erase(it);
        if (type == MAIN_TASK || type == EXTENSION_TASK || type == TRANSFER_TASK) flags = GetChangeFlag(type, flags);
    }
    if (auto it = first(mDailyTask); it != mDailyTask.end()) {
        mDailyTask.erase(it);
        flags |= FlagDaily;
    }

    posts::NpcDialog(false);
    posts::TaskDataPartial(flags);
    PostUi(posts::TaskUpdateData);
    posts::CompleteEffect();
    if (followUpId && (followUpType == MAIN_TASK || followUpType == EXTENSION_TASK) && MissionLinks::RunFollowUp)
        MissionLinks::RunFollowUp(*followUpId);
    GameEvents::TriggerCheckEvent<eCheckTimelineConditionsTyps, int, std::string>(
        eGameEventTypes::CheckTimeLineCondition, eCheckTimelineConditionsTyps::SubmitTask, id, std::string());
}

void MissionData::SaveMainTaskTime(int32_t taskId) {
    CORV_HOTFIX_HOOK(void, "__MissionData__SaveMainTaskTime_Int32_Void__Delegate", nullptr, taskId);
    const auto* table = LoadConfigManager::MainTaskTimeContainer;
    if (!table) return;
    for (const T_base_maintasktime& row : table->list) {
        if (row.TASKID != taskId) continue;
        // The track entry of the timed main task reads the same key.
        engine::Settings::SetInt(MAIN_TASK_TIMENAME, TimerManager::Main().GetServerSeconds());
        return;
    }
}
