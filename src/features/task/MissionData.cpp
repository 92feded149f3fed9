#include "features/task/MissionData.h"

#include "features/task/DailyTaskDes.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/PanelTaskDes.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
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

MissionData::MissionData() {
    MissionTaskDes::InitGameTaskFun();
    DailyTaskDes::InitGameTaskFun();
    PanelTaskDes::InitGameTaskFun();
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
constexpr uint16_t kShowPadNpc = 39008, kCheckLevelOrMission = 39134, kUpdateTanBaoTip = 39196,
                   kSendCheckRedMsg = 39206, kSetTaskData = 39136, kSetTaskDataPartial = 39137, kTaskPanelUpdate = 39268,
                   kShowEffect = 39974;
// Change flags of the track refresh: main 1, branch 2, transfer 4, daily 8, the acceptable
// tasks 16.
constexpr int32_t kChangedAcceptable = 16, kChangedDaily = 8;
// Daily kinds the full list keeps apart: the treasure hunt and the elf's predictions.
constexpr int32_t kTreasureHuntDaily = 15, kElfPredictDaily = 17;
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
    SubmitMilestones(msg.submittasktype(), id);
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
        auto* m = MsgTwoParam<bool, uint32_t>::Allocate(kSetTaskDataPartial, false, uint32_t(changed));
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgTwoParam<bool, uint32_t>::Release(m);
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

void MissionData::GetPlayerTaskResult(const Com::Message::S_GET_PLAYER_TASK_LIST& msg) {
    playerTasks.clear();
    dailyTasks.clear();
    acceptTasks.clear();
    tujianTasks.clear();
    GameTaskID = msg.gametaskid();
    if (MissionLinks::MainTaskAccepted) MissionLinks::MainTaskAccepted(GameTaskID);
    GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
    for (const auto& t : msg.playertasklist()) {
        if (t.type() == 8) {
            tujianTasks[t.taskid()] = MakeRecord(t);
            continue;
        }
        playerTasks[t.taskid()] = MakeRecord(t);
        if (t.type() == 1) {
            if (MissionLinks::MainTaskAccepted) MissionLinks::MainTaskAccepted(t.taskid());
            SendSingle(kCheckLevelOrMission);
            GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
        }
    }
    const auto* daily = LoadConfigManager::DailyTaskContainer;
    const auto dailyRow = [daily](int32_t id) { return daily ? daily->dict.Get(id) : nullptr; };
    for (const auto& t : msg.dailytasklist()) {
        const T_base_daily_task* row = dailyRow(t.taskid());
        if (!row) continue;
        if (row->TYPE == kTreasureHuntDaily) {
            mTanBaoTask = MakeRecord(t);
            SendSingle(kUpdateTanBaoTip);
            continue;
        }
        dailyTasks[t.taskid()] = MakeRecord(t);
        // A predict mini-game left open is handed in as failed.
        if (row->TYPE == kElfPredictDaily && (row->FUN_TYPE == 72 || row->FUN_TYPE == 73 || row->FUN_TYPE == 74) &&
            MissionLinks::SubmitDailyTask)
            MissionLinks::SubmitDailyTask(t.taskid(), 0);
    }
    for (const auto& a : msg.taskmsg()) {
        const T_base_daily_task* row = dailyRow(a.taskid());
        if (row && row->TYPE == kTreasureHuntDaily) continue;
        acceptTasks[a.taskid()] = std::make_shared<Com::Message::PlayerAcceptTaskMsg>(a);
    }
    SendBool(kSetTaskData, false);
    SendSingle(kTaskPanelUpdate);
    if (GameTaskID > 0) SendSingle(kCheckLevelOrMission);
}

void MissionData::GetSynPlayerTaskTrack(const Com::Message::S_SYN_PLAYER_TASK_TRACK& msg) {
    const auto update = [&msg](PlayerTaskData& t) {
        t.SubmitState = msg.submitstate();
        t.CurrentTrack = msg.currenttrack();
    };
    int32_t flags = 0;
    if (msg.type() == 3) {
        if (mTanBaoTask && mTanBaoTask->PlayerTaskID == msg.playertaskid()) {
            update(*mTanBaoTask);
            SendSingle(kUpdateTanBaoTip);
        } else {
            for (auto& [id, t] : dailyTasks)
                if (t.PlayerTaskID == msg.playertaskid()) update(t);
        }
        flags = kChangedDaily;
    } else if (msg.type() == 8) {
        for (auto& [id, t] : tujianTasks) {
            if (t.PlayerTaskID != msg.playertaskid()) continue;
            update(t);
            if (msg.submitstate() == 1) SendSingle(kSendCheckRedMsg);
            break;
        }
        return;
    } else {
        for (auto& [id, t] : playerTasks) {
            if (t.PlayerTaskID != msg.playertaskid()) continue;
            flags |= TypeBit(t.Type);
            update(t);
        }
    }
    auto* m = MsgTwoParam<bool, uint32_t>::Allocate(kSetTaskDataPartial, false, uint32_t(flags));
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgTwoParam<bool, uint32_t>::Release(m);
    SendSingle(kTaskPanelUpdate);
}

void MissionData::OnDeleteMis(const Com::Message::S_DELETE_TASK& msg) {
    playerTasks.erase(msg.taskid());
    dailyTasks.erase(msg.taskid());
    acceptTasks.erase(msg.taskid());
    SendBool(kShowPadNpc, false);
}

// ---------------------------------------------------------------- what the task track reads


namespace {
std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The kind key of a daily task's type in the "dailymission" texts.
const char* DailyKindKey(int type) {
    switch (type) {
        case 1: return "dailyExp";
        case 2: return "dailyLiLian";
        case 5: return "dailywabao";
        case 8: return "dailypaohuan";
        case 9: return "dailyentrusttask";
        case 10: return "dailyrepeatentrusttask";
        case 11: return "dailyzhoupaohuan";
        case 17: return "predict";
        default: return "dailydaily";
    }
}

std::string Replace0(std::string text, const std::string& v) {
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, v);
    return text;
}
}  // namespace

std::string MissionData::GetBaseGameTaskTitle(int type, const T_base_game_task* config, bool isTaskPanel) {
    if (!config) return {};
    const std::string name = T("MissionName", config->NAME);
    if (isTaskPanel && (type == 1 || type == 2 || type == 6 || type == 7 || type == 111))
        return "[FFFFFF]" + name + "[-]";
    switch (type) {
        case 1:
        case 111: return "[FFCC26]" + T("tasktitle", "maintask") + "[-][FFFFFF]" + name + "[-]\n";
        case 6: return "[FFCC26]" + T("tasktitle", "transfertask") + "[-][FFFFFF]" + name + "[-]\n";
        case 7: return "[FFFFFF]" + name + "[-]\n";
        case 2: {
            std::string tag = T("tasktitle", "extensiontask");
            const std::string own = "gametaskid_" + std::to_string(config->GAME_TASK_ID);
            if (!tag.empty() && LoadConfigManager::languageDatabase && LoadConfigManager::languageDatabase->ContainsKey("tasktitle", own)) tag = T("tasktitle", own);
            return tag + "[FFFFFF]" + name + "[-]\n";
        }
        default:
            engine::LogInfo("未知任务类型--" + std::to_string(type));
            return {};
    }
}

int32_t MissionData::GetDailyTaskProgress(int type) {
    const auto count = [](int kind) { return MissionLinks::DailyProgress ? MissionLinks::DailyProgress(kind) : 0; };
    switch (type) {
        case 2:
        case 11:
        case 17: return count(type) + 1;
        case 1:
        case 5:
        case 8:
        case 9:
        case 10: return count(type);
        default: return count(1);
    }
}

std::string MissionData::GetDailyTaskTitle(const T_base_daily_task* config, bool isTaskPanel) {
    if (!config) return {};
    const std::string id = std::to_string(config->DAILY_TASK_ID);
    if (config->FUN_TYPE == 62) {
        const int camp = MissionLinks::DailyProgress ? MissionLinks::DailyProgress(62) : 0;
        return "[68FF54]" + Replace0(T("DailyMissionDesc", id), std::to_string(camp)) + "[-]\n";
    }
    if (config->FUN_TYPE == 61) return "[68FF54]" + T("DailyMissionDesc", id) + "[-]\n";
    const std::string kind = T("dailymission", DailyKindKey(config->TYPE));
    if (isTaskPanel) return "[FFFFFF]" + kind + "[-]";
    const std::string name = T("MissionName", config->NAME);
    switch (config->TYPE) {
        case 9:
        case 10: return "[68FF54]" + T("tasktitle", "weituo") + "[-][FFFFFF]" + name + "\n";
        case 16: return "[ffcc26]" + T("tasktitle", "mijing") + "[-][FFFFFF]" + name + "[-]\n";
        case 17:
            return "[68FF54]" + T("tasktitle", "yuyan") + "[-][FFFFFF]" + kind + "[-]" +
                   std::to_string(GetDailyTaskProgress(17)) + "/10[-]\n";
        default: {
            const int most = config->TYPE == 8 ? 20 : config->TYPE == 11 ? 200 : 10;
            return "[68FF54]" + T("tasktitle", "dailytask") + "[-][FFFFFF]" + kind + "[-]" +
                   std::to_string(GetDailyTaskProgress(config->TYPE)) + "/" + std::to_string(most) + "[-]\n";
        }
    }
}

std::string MissionData::GetBaseTaskFunDesc(const T_base_game_task* config, const PlayerTaskData* task) {
    if (!config) return {};
    return MissionTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

std::string MissionData::GetDailyTaskFunDesc(const T_base_daily_task* config, const PlayerTaskData* task) {
    if (!config) return {};
    return DailyTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

int32_t MissionData::GetDailyTaskCount(int32_t kind) const {
    const auto it = dailyTaskCounts.find(kind);
    return it == dailyTaskCounts.end() ? 0 : it->second;
}

// ---------------------------------------------------------------- the record's gates

const T_base_game_task* PlayerTaskData::GameRow() const {
    if (TaskData) return TaskData;
    const auto* table = LoadConfigManager::GameTaskContainer;
    return table ? table->dict.Get(TaskID) : nullptr;
}

int PlayerTaskData::IsLimit() const {
    const auto gate = [](int32_t funType, const std::string& target) {
        if (funType != 84 && funType != 158) return 1;
        const auto [level, days] =
            MissionLinks::RoleLevelAndLoginDays ? MissionLinks::RoleLevelAndLoginDays() : std::pair<int32_t, int32_t>{0, 0};
        const int32_t need = ExtensionMethods::ToInt(target);
        return (funType == 84 ? level : days) < need ? 0 : 1;
    };
    if (const T_base_game_task* row = GameRow()) return gate(row->FUN_TYPE, row->TARGET_INFO);
    const auto* daily = LoadConfigManager::DailyTaskContainer;
    if (const T_base_daily_task* row = daily ? daily->dict.Get(TaskID) : nullptr) return gate(row->FUN_TYPE, row->TARGET_INFO);
    return 1;
}

bool PlayerTaskData::NeedSortToTop() const {
    const T_base_game_task* row = GameRow();
    if (!row || row->TYPE != 2 || row->TASK_SORT == 0) return false;
    if (row->BEFORE_TASK_ID.empty() || row->BEFORE_TASK_ID == "0") return false;
    return IsLimit() != 0;
}

int32_t PlayerTaskData::OwnerKey(const void* record) {
    // Folded address: the same object gives the same key for its whole life.
    const auto v = reinterpret_cast<uintptr_t>(record);
    const auto k = int32_t(uint32_t(v ^ (v >> 32)));
    return record && k == 0 ? 1 : k;
}
