#include "features/task/MissionData.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "common/SingleMsg.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/task.pb.h"

MissionData& MissionData::Instance() {
    static MissionData data;
    return data;
}

void MissionData::StartGather(int32_t itemId, int32_t sceneMonsterId) {
    // The gather bar belongs to the mission screens, which do not exist yet.
    engine::LogDebug("StartGather item " + std::to_string(itemId) + " at scene monster " + std::to_string(sceneMonsterId));
}

PlayerTaskData* MissionData::GetMisMsgByID(int32_t id, bool isdailytask) {
    auto& list = isdailytask ? dailyTasks : playerTasks;
    auto it = list.find(id);
    return it == list.end() ? nullptr : &it->second;
}

const Com::Message::PlayerAcceptTaskMsg* MissionData::GetAcceptMisByID(int32_t id) const {
    auto it = acceptTasks.find(id);
    return it == acceptTasks.end() ? nullptr : it->second.get();
}

std::optional<std::vector<int32_t>> MissionData::GetTransformationTask() const {
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("Transformation_task");
    if (!row) return std::nullopt;
    std::vector<int32_t> ids;
    for (const std::string& s : ExtensionMethods::StringSplit(row->VALUE, ","))
        if (!s.empty()) ids.push_back(ExtensionMethods::ToInt(s));
    return ids;
}

namespace {

// UI messages of the task changes: the NPC dialog, the task track (whole or the lists named
// by the change flags), the task panel and the screen effects.
constexpr uint16_t kShowPadNpc = 39008, kSetTaskData = 39136, kSetTaskDataPartial = 39137, kTaskPanelUpdate = 39268,
                   kShowEffect = 39974;
// Change flags of the track refresh: main 1, branch 2, transfer 4, daily 8, the acceptable
// tasks 16.
constexpr int32_t kChangedAcceptable = 16, kChangedDaily = 8;
// The condition kind of timelines that wait for a hand-in.
constexpr int32_t kTimelineSubmitTask = 1;

int32_t TypeBit(int32_t type) { return type == 1 ? 1 : type == 2 ? 2 : type == 6 ? 4 : 0; }

void SendBool(uint16_t id, bool v) {
    auto* m = MsgOneParam<bool>::Allocate(id, v);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<bool>::Release(m);
}

void SendSingle(uint16_t id) {
    SingleMsg* m = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

}  // namespace

PlayerTaskData MissionData::MakeRecord(const Com::Message::PlayerTaskMsg& msg) {
    PlayerTaskData r;
    r.PlayerTaskID = msg.playertaskid();
    r.TaskID = msg.taskid();
    r.Type = msg.type();
    r.CurrentTrack = msg.currenttrack();
    r.SubmitState = msg.submitstate();
    r.Star = msg.star();
    r.wabaoPosX = msg.wabaoposx();
    r.wabaoPosY = msg.wabaoposy();
    r.AcceptTime = msg.tasktime();
    return r;
}

void MissionData::GetAcceptTask(const Com::Message::S_ACCEPT_TASK& msg) {
    for (const auto& t : msg.playertask()) {
        if (t.type() == 8) {
            tujianTasks[t.taskid()] = MakeRecord(t);
            continue;
        }
        playerTasks[t.taskid()] = MakeRecord(t);
        SendBool(kShowPadNpc, t.type() == 1);
        SendBool(kSetTaskData, false);
        SendSingle(kTaskPanelUpdate);
    }
}

void MissionData::GetSubmitTask(const Com::Message::S_SUBMIT_TASK& msg) {
    const int32_t id = msg.submittaskid();
    if (msg.submittasktype() == 8) {
        // A collection task leaves its own list; the track and auto-play are not touched.
        tujianTasks.erase(id);
        return;
    }
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckSubmitTaskEvent, id);
    GameTaskID = msg.unacceptabletask();
    if (msg.has_reward() && MissionLinks::ApplyReward) MissionLinks::ApplyReward(msg.reward());

    int32_t changed = kChangedAcceptable;
    int32_t followUp = 0, followUpType = 0;
    const bool held = playerTasks.count(id) > 0, heldDaily = dailyTasks.count(id) > 0;
    if (msg.has_playertask()) {
        const auto& next = msg.playertask();
        if (TypeBit(next.type()) != 0) {
            changed |= TypeBit(next.type());
            playerTasks[next.taskid()] = MakeRecord(next);
            followUp = next.taskid();
            followUpType = next.type();
            if (next.type() == 1) {
                if (MissionLinks::MainTaskAccepted) MissionLinks::MainTaskAccepted(next.taskid());
                GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
                GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, next.taskid());
            }
        } else if (next.type() == 3) {
            dailyTasks[next.taskid()] = MakeRecord(next);
            changed |= kChangedDaily;
        }
    }
    // The handed-in task leaves the held and the daily tasks; a follow-up of the same id
    // (kept under that id) stays.
    const int32_t nextId = msg.has_playertask() ? msg.playertask().taskid() : 0;
    const int32_t nextType = msg.has_playertask() ? msg.playertask().type() : 0;
    if (held) {
        if (!(nextId == id && TypeBit(nextType) != 0)) playerTasks.erase(id);
        changed |= TypeBit(msg.submittasktype());
    }
    if (heldDaily) {
        if (!(nextId == id && nextType == 3)) dailyTasks.erase(id);
        changed |= kChangedDaily;
    }

    SendBool(kShowPadNpc, false);
    {
        auto* m = MsgTwoParam<bool, int32_t>::Allocate(kSetTaskDataPartial, false, changed);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgTwoParam<bool, int32_t>::Release(m);
    }
    SendSingle(kTaskPanelUpdate);
    {
        auto* m = MsgThreeParam<std::string, bool, bool>::Allocate(kShowEffect, std::string("任务完成"), true, false);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgThreeParam<std::string, bool, bool>::Release(m);
    }
    if (followUp != 0 && (followUpType == 1 || followUpType == 2) && MissionLinks::RunFollowUp)
        MissionLinks::RunFollowUp(followUp);
    GameEvents::TriggerCheckEvent<int, int, std::string>(eGameEventTypes::CheckTimeLineCondition, kTimelineSubmitTask,
                                                         id, std::string());
}
