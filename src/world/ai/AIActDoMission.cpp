#include "world/ai/AIActDoMission.h"

#include <algorithm>
#include <cstdlib>

#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/Delegate.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/NpcTalkType.h"
#include "ui/PadBase.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "world/ai/AIActs.h"
#include "world/ai/AIMissionDetail.h"
#include "world/ai/AImgr.h"
#include "features/task/CServicesTask.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapManager.h"
#include "features/tutorial/Pad_Tutorial.h"

using namespace ai_mission;

namespace ai_mission {

std::vector<std::string> Split(const std::string& s, char sep) { return config::SplitKeep(s, sep); }

// Strict: the number must reach the end of the string, so "12a" and "" give nullopt. ToInt is the
// lenient one and gives 12 and 0 for them.
std::optional<int32_t> Parse(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (!end || *end != '\0') return std::nullopt;
    return int32_t(v);
}

int32_t ToInt(const std::string& s) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() ? 0 : int32_t(v);
}

// Returns null for a missing table, an empty id or an unknown id alike, so callers need a single
// check.
const T_base_scene_monster* SceneMonster(const std::string& id) {
    const auto* t = LoadConfigManager::SceneMonsterContainer;
    return t && !id.empty() ? t->dict.Get(id) : nullptr;
}

const T_base_npc* Npc(int32_t id) {
    const auto* t = LoadConfigManager::NpcContainer;
    return t ? t->dict.Get(id) : nullptr;
}

const T_base_map* Map(int32_t id) {
    const auto* t = LoadConfigManager::MapContainer;
    return t ? t->dict.Get(id) : nullptr;
}

bool HasMapManager() { return MapManager::Instance() != nullptr; }

int32_t CurrentMap() {
    const MapManager* m = MapManager::Instance();
    return m ? m->currentId : 0;
}

// Without a map manager any map counts as the current one.
bool OnMap(int32_t mapId) { return !HasMapManager() || CurrentMap() == mapId; }

void OpenLink(const std::string& link) {
    if (PadHost::Linkfun)
        PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        engine::LogError("auto-play: no text-link dispatcher for " + link);
}

void SendTransferIcon(bool show, const PlayerTaskData* ptd, const T_base_game_task* g, const T_base_daily_task* d) {
    PostUi(ai_detail::kSetMissionTransferIconState, show, ptd, g, d);
}

void UpdateIsInRange(bool on, engine::Vector3 target, int range) {
    GameEvents::TriggerCheckEvent<bool, engine::Vector3, int>(eGameEventTypes::MainPlayerUpdateIsInRange, on, target,
                                                              range);
}

// False without a world, so callers then treat the target as far away.
bool InRange(engine::Vector3 gridPos, int range) { return AImgr::World && AImgr::World->IsInRange(gridPos, range); }

void OpenNpcDialog(int32_t npcId) {
    constexpr uint16_t kShowPadNpc = 39008, kOpenNPCFunOne = 39286;
    // The flag goes up before either event is sent, so handlers already see it set.
    CorvEventFrame::UIManager::instance().isUI = true;
    ai_detail::SendUiBool(kShowPadNpc, true);
    PostUi(kOpenNPCFunOne, npcId);
}

void OpenNpcDailyDialog(int32_t npcId, int32_t taskId) {
    constexpr uint16_t kShowPadNpc = 39008, kOpenNPCFunFour = 39288;
    constexpr int kNpcDailyMission = 2;  // NpcFunType.NPC_DAILYMISSION
    CorvEventFrame::UIManager::instance().isUI = true;
    ai_detail::SendUiBool(kShowPadNpc, true);
    PostUi(kOpenNPCFunFour, npcId, NpcTalkType::TALK_TYPE_DOWN, taskId, kNpcDailyMission);
}

// Compares text, not numbers: "00" doesn't match "0".
bool ListHas(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace ai_mission

namespace {

// The entry an act looked up, found again in the task lists; once they have let it go, the copy
// of its last state. An act without a looked-up entry (none, or its own stand-in) keeps what it has.
PlayerTaskData* FindEntryAgain(PlayerTaskData* cur, int32_t id, bool daily, bool tracked, PlayerTaskData& last) {
    if (!tracked) return cur;
    if (PlayerTaskData* live = MissionData::Instance().GetMisMsgByID(id, daily)) {
        // After an entry was lost, cur can point to the saved copy itself; the check avoids
        // copying an object onto itself.
        if (live != &last) last = *live;
        return live;
    }
    // The caller goes on with the last SubmitState seen instead of a dangling pointer. The next
    // call searches the lists again, so an entry that returns is picked up.
    return &last;
}

// Task types that are not completed or committed on SubmitState 1 alone. ComputeFlags negates the
// result, so a new type that isn't added here gets the automatic handling.
constexpr bool InListA(int f) {
    constexpr int kSingles[] = {10, 11, 12, 34, 61, 62, 100, 110, 120, 121, 130, 140, 143, 144};
    for (int s : kSingles)
        if (s == f) return true;
    // Both ends are included: 32 and 36 match, while 33 and 35 fall in the gaps.
    constexpr int kRanges[][2] = {{14, 32}, {36, 42}, {80, 84}, {90, 95}, {147, 151}, {153, 160}, {169, 172}};
    for (const auto& r : kRanges)
        if (f >= r[0] && f <= r[1]) return true;
    return false;
}

constexpr bool OneOf(int f, std::initializer_list<int> list) {
    for (int v : list)
        if (v == f) return true;
    return false;
}

constexpr bool InRanges(int f, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& r : ranges)
        if (f >= r.first && f <= r.second) return true;
    return false;
}

}  // namespace

AIActDoMission::AIActDoMission(const T_base_game_task* gtConf) : _gtConf(gtConf) {
    aitype = AIType::AIActDoMission;
    if (_gtConf) ComputeFlags();
}

AIActDoMission::AIActDoMission(const T_base_daily_task* dtConf) : _dtConf(dtConf) { aitype = AIType::AIActDoMission; }

// Turns the task's type, AUTO_FLAG and finish NPC into the flags that the state choices read. For
// type 11 with AUTO_FLAG 1 and no finish NPC, only _activeCommitStateCheck ends up true: active()
// starts in COMMITING on SubmitState 1, while a task that reaches 1 during DOING still goes to
// _doMission.
void AIActDoMission::ComputeFlags() {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__ComputeFlags_Void__Delegate", this);
    const int f = _gtConf->FUN_TYPE;
    const int autoFlag = _gtConf->AUTO_FLAG;
    const bool noFinishNpc = _gtConf->FINISH_NPC_ID == 0;
    _activeCompeleteStateCheck = !InListA(f);
    // Each type named here is in InListA as well, so this flag and _activeCompeleteStateCheck are
    // never both true. Keep that when adding a type, or active() will prefer completion.
    _activeCommitStateCheck = OneOf(f, {11, 12, 20, 30, 40, 61, 81, 83, 90}) && autoFlag == 1 && noFinishNpc;
    // Types 20, 81 and 90 are in InListA but commit from DOING all the same.
    _processCommitStateCheck1 = !InListA(f) || OneOf(f, {20, 81, 90});
    // Covers tasks without a finish NPC. Type 10 fails the first check, as it is in InListA, but
    // passes here when FINISH_NPC_ID is 0; with a finish NPC it fails both and stays with
    // _doMission.
    _processCommitStateCheck2 = !(OneOf(f, {11, 12, 14, 16, 20, 30, 82, 83, 84, 120, 143, 144}) ||
                                  InRanges(f, {{90, 95}, {147, 151}, {153, 160}})) &&
                                noFinishNpc;
    _domissionStateCheck1 = OneOf(f, {10, 14, 15, 16, 19, 31, 32, 34, 41, 42, 81, 82, 84, 100, 143, 144, 169, 171, 172}) ||
                            InRanges(f, {{21, 29}, {36, 39}, {90, 95}, {147, 151}, {153, 160}});
    _domissionStateCheck2 = (OneOf(f, {11, 18, 40}) && autoFlag == 0) || (OneOf(f, {12, 30}) && !noFinishNpc) ||
                            (f == 170 && autoFlag == 0);
}

// ---------------------------------------------------------------- override points

void AIActDoMission::PreActive() { CORV_HOTFIX_HOOK(void, "__AIActDoMission__PreActive_Void__Delegate", this); }

AIActDoMission::MissionAIReturn& AIActDoMission::PreOnProcess() {
    CORV_HOTFIX_HOOK(MissionAIReturn&, "__AIActDoMission__PreOnProcess_MissionAIReturn__Delegate", this);
    return CacheReturnValue;
}

// Hands out the same CacheReturnValue object as PreOnProcess, so a value written for one is
// visible through the other.
AIActDoMission::MissionAIReturn& AIActDoMission::PreOnDoMission() {
    CORV_HOTFIX_HOOK(MissionAIReturn&, "__AIActDoMission__PreOnDoMission_MissionAIReturn__Delegate", this);
    return CacheReturnValue;
}

void AIActDoMission::DoNewGtConfFunType() {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__DoNewGtConfFunType_Void__Delegate", this);
}

// ---------------------------------------------------------------- activation

void AIActDoMission::active() {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__active_Void__Delegate", this);
    if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
    if (!_gtConf && !_dtConf) {
        _state = DOMISSION_STATE_COMPLETE;
        return;
    }
    // Runs before the lookup below, so an override still sees the _ptd of the previous activation.
    PreActive();
    MissionData& md = MissionData::Instance();
    if (_gtConf) {
        _ptd = md.GetMisMsgByID(_gtConf->GAME_TASK_ID, false);
        _ptdId = _gtConf->GAME_TASK_ID;
        _ptdDaily = false;
        // The id, the daily flag and the copy are what FindEntryAgain needs later. With no entry
        // found, tracking stays off and _ptd stays as set here.
        _ptdTracked = _ptd != nullptr;
        if (_ptd) _ptdLast = *_ptd;
        if (!_ptd) {
            _state = DOMISSION_STATE_COMPLETE;
        } else if (_ptd->SubmitState == 1 && _activeCompeleteStateCheck) {
            _state = DOMISSION_STATE_COMPLETE;
        } else if (_ptd->SubmitState == 1 && _activeCommitStateCheck) {
            _state = DOMISSION_STATE_COMMITING;
        } else {
            _state = DOMISSION_STATE_DOING;
        }
        return;
    }
    // Computed at each activation from the task the act runs now (a stand-in after a
    // replacement): its finish list and the player's own entry for it.
    _finishList = _dtConf->FINISH_NPC_ID;
    // Split once for the choices below; a "0" in the list marks a daily task that can be submitted
    // without visiting an NPC.
    const std::vector<std::string> finish = Split(_finishList, ',');
    const int f = _dtConf->FUN_TYPE;
    _ptd = md.GetMisMsgByID(_dtConf->DAILY_TASK_ID, true);
    _ptdId = _dtConf->DAILY_TASK_ID;
    _ptdDaily = true;
    _ptdTracked = _ptd != nullptr;
    if (_ptd) _ptdLast = *_ptd;
    if (_ptd) {
        const int s = _ptd->SubmitState;
        // Type 70 always keeps working. Types 60, 71 and 80 do so even at SubmitState 1 when the
        // list has no "0": type 80 with "12" goes to DOING, but with "0" it reaches COMMITING
        // below.
        if (f == 70 || (s == 1 && OneOf(f, {60, 71, 80}) && !ListHas(finish, "0"))) {
            _state = DOMISSION_STATE_DOING;
        } else if (s != 1 || !OneOf(f, {20, 61, 62, 65, 80})) {
            _state = DOMISSION_STATE_DOING;
            // Reached at SubmitState 1 by types outside the list above, such as type 60 with "0"
            // in its finish list. They are submitted right here, so the act completes without a
            // commit step.
            if (s == 1) {
                CServicesTask::SendSubmitDailyTask(_ptd->TaskID, 1);
                _state = DOMISSION_STATE_COMPLETE;
            }
        } else {
            _state = DOMISSION_STATE_COMMITING;
        }
        return;
    }
    // No entry means the task isn't accepted yet, so the acceptable tasks are searched instead.
    _patm = md.GetAcceptMisByID(_dtConf->DAILY_TASK_ID);
    if (!_patm) {
        _state = DOMISSION_STATE_DOACCEPT;
        return;
    }
    if (_patm->type() != 3) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int type = _dtConf->TYPE;
    if (type == 9 || type == 10 || (type == 8 && !(role && role->dailyRunTask != 0))) {
        const int32_t key = type == 8 ? md.SpecialDailyTaskID : 0;
        // Saved before _dtConf is swapped, because the original id can't be reached through the
        // act afterwards.
        md.CacheDailyTask = _dtConf->DAILY_TASK_ID;
        const auto* table = LoadConfigManager::DailyTaskContainer;
        const T_base_daily_task* row = table ? table->dict.Get(key) : nullptr;
        if (!row) {
            // Nothing to stand in with: the act ends rather than run without a record.
            engine::LogError("auto-play: daily task " + std::to_string(_dtConf->DAILY_TASK_ID) +
                             " has no stand-in task row " + std::to_string(key));
            _state = DOMISSION_STATE_COMPLETE;
            return;
        }
        _dtConf = row;
        // The first id of the original finish list goes into the new entry: "1203,0" gives 1203
        // and an empty list gives 0.
        _ownPtd = std::make_unique<PlayerTaskData>(3, finish.empty() ? 0 : ToInt(finish.front()), row->FUN_TYPE,
                                                   row->DAILY_TASK_ID, 0);
        _ptd = _ownPtd.get();
        // This entry is in no task list; with tracking on, FindEntryAgain would search for it and
        // replace it with the saved copy.
        _ptdTracked = false;
        _state = DOMISSION_STATE_DOING;
        return;
    }
    OpenLink("openui_task_3");
    _state = DOMISSION_STATE_DOACCEPT;
}

// ---------------------------------------------------------------- one step

bool AIActDoMission::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission___onProcess_Boolean__Delegate", this);
    // Must come first: the task lists may have dropped or replaced the entry since the last step,
    // and everything below reads _ptd.
    _ptd = FindEntryAgain(_ptd, _ptdId, _ptdDaily, _ptdTracked, _ptdLast);
    PadBase* tutorial = GUIManager::Instance() ? GUIManager::Instance()->_pad_Tutorial.get() : nullptr;
    // Stops the auto-play while a tutorial other than the mission tip is shown. The rest of this
    // step still runs.
    if (tutorial && tutorial->IsShow() && Pad_Tutorial::isMissionTip != 1)
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();

    if (_gtConf && _gtConf->FLYING_SHOES == 1)
        SendMapVipTransfer(_ptd, _gtConf, nullptr);
    else if (_dtConf && _dtConf->FLYING_SHOES == 1)
        SendMapVipTransfer(_ptd, nullptr, _dtConf);
    else
        SendTransferIcon(false, nullptr, nullptr, nullptr);

    MissionAIReturn& r = PreOnProcess();
    // A nonzero intReturn ends the step with boolReturn and skips the state machine. The icon has
    // been updated by then, so overrides don't need to do it.
    if (r.intReturn != 0) return r.boolReturn;

    // A missing entry counts as SubmitState 0, which matches none of the commit conditions below.
    const int submit = _ptd ? _ptd->SubmitState : 0;
    const std::vector<std::string> finish = _dtConf ? Split(_finishList, ',') : std::vector<std::string>{};
    switch (_state) {
        case DOMISSION_STATE_DOING:
            if (_gtConf) {
                // SubmitState 7 commits whatever the flags say. Only the state changes here; the
                // submission itself happens in the next step.
                if ((submit == 1 && (_processCommitStateCheck1 || _processCommitStateCheck2)) || submit == 7) {
                    _state = DOMISSION_STATE_COMMITING;
                    return false;
                }
            } else if (_dtConf && submit == 1 && OneOf(_dtConf->FUN_TYPE, {60, 65, 71, 62, 80}) && ListHas(finish, "0")) {
                _state = DOMISSION_STATE_COMMITING;
                return false;
            }
            return _doMission();
        case DOMISSION_STATE_WAITFIN: {
            // OpenNpc enters this state after opening the dialog, and the act idles here until the
            // entry reaches SubmitState 1.
            if (submit != 1) return false;
            const int autoFlag = _gtConf ? _gtConf->AUTO_FLAG : (_dtConf ? _dtConf->AUTO_FLAG : 0);
            if (autoFlag == 1) {
                _state = DOMISSION_STATE_COMMITING;
                return false;
            }
            // Without AUTO_FLAG 1 the step reports true and nothing is submitted from here.
            return true;
        }
        case DOMISSION_STATE_COMMITING:
            // Type 10 and tasks with a finish NPC are not submitted here; for them the step
            // returns true with _state unchanged.
            if (_gtConf && _gtConf->FUN_TYPE != 10 && _gtConf->FINISH_NPC_ID == 0 && _ptd) {
                const auto transform = MissionData::Instance().GetTransformationTask();
                const bool listed = transform && std::find(transform->begin(), transform->end(),
                                                           std::to_string(_gtConf->GAME_TASK_ID)) != transform->end();
                // A task in the transformation list opens its link instead of being submitted, but
                // only at SubmitState 1; at 7 it takes the submit path. An entry of Type 8 sends
                // nothing, yet the act still completes.
                if (listed && submit == 1)
                    OpenLink("openui_task_4");
                else if (_ptd->Type != 8)
                    CServicesTask::SendSubmitTask(_ptd->TaskID);
                _state = DOMISSION_STATE_COMPLETE;
            } else if (_dtConf && _ptd && ListHas(finish, "0")) {
                CServicesTask::SendSubmitDailyTask(_ptd->TaskID, 1);
                _state = DOMISSION_STATE_COMPLETE;
            }
            return true;
        case DOMISSION_STATE_COMMITED: return false;
        default: return true;
    }
}

// ---------------------------------------------------------------- transfer icon

engine::Vector3 AIActDoMission::GetNearPos(const T_base_scene_monster* sceneMonster) const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__AIActDoMission__GetNearPos_Object_Object__Delegate", this, sceneMonster);
    if (!sceneMonster) return {};
    // Flattens the positions into one list: "12,30;14,32" becomes 12, 30, 14, 32. Empty pieces, as
    // a trailing separator may leave, are dropped so they can't shift the pairs.
    std::vector<std::string> pos;
    for (const std::string& pair : Split(sceneMonster->POS, ';'))
        for (const std::string& v : Split(pair, ','))
            if (!v.empty()) pos.push_back(v);
    // A single coordinate is no position, so the result is the zero vector, as it is without a
    // world.
    if (pos.size() < 2 || !AImgr::World) return {};
    return AImgr::World->GetNearPos(pos);
}

void AIActDoMission::SendMapVipTransfer(PlayerTaskData* ptd, const T_base_game_task* gameTask,
                                        const T_base_daily_task* dailyTask) {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__SendMapVipTransfer_Object_Object_Object_Void__Delegate", this, ptd,
                     gameTask, dailyTask);
    if (!ptd) return;
    // Clears the previous range watch before any early return below; TravelToPos sets a new one if
    // the target is still far.
    UpdateIsInRange(false, engine::Vector3{}, 0);
    if (ptd->SubmitState == 2) return;
    // At SubmitState 1 the target is the finish NPC, for a daily task the first one in its list.
    // With no such NPC no travel is offered.
    if (ptd->SubmitState == 1) {
        if (gameTask) {
            if (const T_base_npc* npc = Npc(gameTask->FINISH_NPC_ID))
                TravelToPos({float(npc->POS_X), 0, float(npc->POS_Y)}, gameTask, nullptr);
        } else if (dailyTask && !dailyTask->FINISH_NPC_ID.empty()) {
            if (const T_base_npc* npc = Npc(ToInt(Split(dailyTask->FINISH_NPC_ID, ',').front())))
                TravelToPos({float(npc->POS_X), 0, float(npc->POS_Y)}, nullptr, dailyTask);
        }
        return;
    }
    // An index of size_t(-1) marks a wrong number of parts in TARGET_INFO. It is logged and
    // becomes id "0", so the lookup goes on without reading past the list.
    auto monsterOf = [](const std::vector<std::string>& t, size_t index, const char* err) -> std::string {
        if (index == size_t(-1)) {
            engine::LogError(err);
            return "0";
        }
        return t[index];
    };
    if (gameTask) {
        const int f = gameTask->FUN_TYPE;
        const std::vector<std::string> t = Split(gameTask->TARGET_INFO, ',');
        if (f == 11 || f == 110 || f == 120) {
            // The monster id is second in the long form and first in the short one. For type 11,
            // two parts give index 0, four give 1 and three are an error; type 120 takes index 1
            // from two parts up.
            const size_t idx = (f == 120 || t.size() == 4) ? (t.size() >= 2 ? 1 : size_t(-1))
                                                           : (t.size() == 2 ? 0 : size_t(-1));
            const std::string id =
                monsterOf(t, idx, "Shit! 读取的任务要求杀怪FUN_TYPE_11,110的配置数量不对");
            if (const T_base_scene_monster* mon = SceneMonster(id)) TravelToPos(GetNearPos(mon), gameTask, nullptr);
        } else if (f == 12) {
            const std::string id =
                monsterOf(t, t.size() == 3 ? 0 : size_t(-1), "Shit! 读取的任务要求杀怪FUN_TYPE_12的配置数量不对");
            const T_base_scene_monster* mon = SceneMonster(id);
            // Type 12 offers travel only for monsters whose SCENE_TYPE is 1.
            if (mon && mon->SCENE_TYPE == 1) TravelToPos(GetNearPos(mon), gameTask, nullptr);
        }
        return;
    }
    if (!dailyTask) return;
    const int f = dailyTask->FUN_TYPE;
    const std::vector<std::string> t = Split(dailyTask->TARGET_INFO, ',');
    std::string id;
    if (f == 60 || f == 65) {
        // The same two layouts as for game tasks: the id is first of two parts or second of four.
        id = monsterOf(t, t.size() == 2 ? 0 : (t.size() == 4 ? 1 : size_t(-1)),
                       "Shit! 读取的任务要求杀怪FUN_TYPE_60, 65的配置数量不对");
    } else if (f == 71) {
        id = monsterOf(t, (t.size() == 2 || t.size() == 3) ? 0 : size_t(-1),
                       "Shit! 读取的任务要求杀怪FUN_TYPE_71的配置数量不对");
    } else {
        return;
    }
    const T_base_scene_monster* mon = SceneMonster(id);
    TravelToPos(mon ? GetNearPos(mon) : engine::Vector3{1, 0, 1}, nullptr, dailyTask);
}

void AIActDoMission::TravelToPos(engine::Vector3 target, const T_base_game_task* gameTask,
                                 const T_base_daily_task* dailyTask) {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__TravelToPos_Object_Object_Object_Void__Delegate", this, target, gameTask,
                     dailyTask);
    if (!_ptd) return;
    // Stays true without a map manager, which leaves the decision to the distance alone.
    bool sameMap = true;
    if (HasMapManager()) {
        if (gameTask && CurrentMap() != gameTask->MAP_ID) sameMap = false;
        if (dailyTask && CurrentMap() != dailyTask->MAP_ID) sameMap = false;
    }
    // Coordinates only compare within one map, so being near counts only when the maps match. Then
    // the icon is hidden and no range watch is set.
    if (sameMap && InRange(target, START_TRANSFER_DISTANCE)) {
        SendTransferIcon(false, _ptd, gameTask, dailyTask);
        return;
    }
    UpdateIsInRange(true, target, END_TRANSFER_DISTANCE);
    // The icon goes up a second later while auto-play runs; the act may be gone by then.
    std::weak_ptr<bool> alive = alive_;
    TimerManager::Main().doOnce(1000, common::Action([this, alive, gameTask, dailyTask] {
        if (alive.expired()) return;
        // The entry can vanish during the delay as well, so the pointer from before the timer must
        // not be used.
        _ptd = FindEntryAgain(_ptd, _ptdId, _ptdDaily, _ptdTracked, _ptdLast);
        AImgr* ai = AImgr::MajorAI();
        SendTransferIcon(ai && !ai->IsStop(), _ptd, gameTask, dailyTask);
    }));
}

// ---------------------------------------------------------------- finish NPC

bool AIActDoMission::OpenNpc() {
    // Returns false on each path; the outcome shows in _state or in a pushed sub-act. Near the NPC
    // it opens the dialog and waits in WAITFIN. Farther away it pushes a move and leaves _state
    // alone.
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__OpenNpc_Boolean__Delegate", this);
    if (!_gtConf) {
        // A daily task's act holds no game task whose finish NPC it could open.
        engine::LogError("auto-play: daily task " + std::to_string(_dtConf ? _dtConf->DAILY_TASK_ID : 0) +
                         " asks for a finish NPC of a game task");
        return false;
    }
    const T_base_npc* npc = Npc(_gtConf->FINISH_NPC_ID);
    if (!npc) return false;
    if (InRange({float(npc->POS_X), 0, float(npc->POS_Y)}, OPEN_NPC_DISTANCE)) {
        OpenNpcDialog(npc->NPC_ID);
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    // The move is pushed only when the NPC's map has a row in the map table.
    if (Map(npc->MAP_ID)) _pushSubActMoveToNPC(npc);
    return false;
}

bool AIActDoMission::_pushSubActMoveToNPC(const T_base_npc* npc) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission___pushSubActMoveToNPC_Object_Boolean__Delegate", this, npc);
    if (!npc) return false;
    pushSubAct(std::make_unique<AIActCrossMapMove>(npc->NPC_ID, npc->MAP_ID, 0, 0, 0, 0, std::string(), nullptr));
    return true;
}

void AIActDoMission::ClearSubActs() {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__ClearSubActs_Void__Delegate", this);
    // The waiting acts go first, so none of them is left to follow the current one once it is
    // stopped.
    if (_subActStack) _subActStack->clear();
    if (_curSubAct) _stopCurAct();
}

std::vector<std::string> AIActDoMission::GetMapandPos(const std::string& des) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__AIActDoMission__GetMapandPos_String_List__Delegate", nullptr, des);
    // Takes the text between the first '(' and the first ')': "go(101,20,35)" gives "101", "20",
    // "35". A missing bracket or a ')' before the '(' gives an empty list.
    const size_t open = des.find('('), close = des.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return Split(des.substr(open + 1, close - open - 1), ',');
}

int32_t AIActDoMission::GetMapType(int32_t mapId) {
    CORV_HOTFIX_HOOK(int32_t, "__AIActDoMission__GetMapType_Int32_Int32__Delegate", nullptr, mapId);
    const T_base_map* m = Map(mapId);
    // A map without a row counts as type 1.
    return m ? m->TYPE : 1;
}
