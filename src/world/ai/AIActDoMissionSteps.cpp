// The mission act's doing step: the task's function type and target turned into moves,
// kills, instance entries, NPC dialogs, panel links and task requests.
#include <memory>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/team/CServicesTeam.h"
#include "protocol/proto/combat_records.pb.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AIActs.h"
#include "world/ai/AIMissionDetail.h"
#include "world/ai/AImgr.h"
#include "features/task/CServicesTask.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

using namespace ai_mission;

namespace {

// Gives null both for an empty id and while the instance table is not loaded, so callers have one
// null test for a missing row.
const T_base_instance* Instance(const std::string& id) {
    const auto* t = LoadConfigManager::InstanceContainer;
    return t && !id.empty() ? t->dict.Get(id) : nullptr;
}

const T_base_instance* InstanceById(int32_t id) { return Instance(std::to_string(id)); }

const T_base_zldt* Palace(const std::string& id) {
    const auto* t = LoadConfigManager::ZldtContainer;
    return t && !id.empty() ? t->dict.Get(id) : nullptr;
}

// Falls back to 0 without character info, which the type 90 step treats like a character at level
// 0.
int32_t ZzLevel() { return PlayerManager::characterInfo ? PlayerManager::characterInfo->ZzLevel : 0; }

// The level is part of the link name: ZzLevel 2 gives openui_transfer_2.
std::string TransferLink() {
    return "openui_transfer_" + std::to_string(ZzLevel());
}

// NPC rows hold grid units while the world works in scene units, hence the division by
// Astar::Scale. The cast to float comes first so that the fraction survives.
void TurnTo(const T_base_npc& npc) {
    if (AImgr::World) AImgr::World->TurnToward({float(npc.POS_X) / Astar::Scale, 0, float(npc.POS_Y) / Astar::Scale});
}

constexpr bool OneOf(int f, std::initializer_list<int> list) {
    for (int v : list)
        if (v == f) return true;
    return false;
}

// The kill act a pair starts with, with the usual options.
std::unique_ptr<AIActKillMon> KillAct(const T_base_scene_monster& mon, int32_t count, bool iscol, int32_t smonid,
                                      bool wabao, int32_t collectId = 0, int32_t collectCnt = 0) {
    // The constructor takes the collect pair before iscol and wabao, while this helper has it last
    // so that it can default to 0. Keep the two orders apart when adding an option.
    return std::make_unique<AIActKillMon>(mon.SCENE_MONSTER_ID, count, collectId, collectCnt, iscol, wabao, false,
                                          smonid, SelectTargetType::HP_Distance, 0.f, nullptr, false);
}

// Only x and z of the point count, and both are cut to whole grid units; y is dropped.
std::unique_ptr<AIActCrossMapMove> MoveAct(int32_t mapId, engine::Vector3 gridPos, const std::string& monsterText) {
    return std::make_unique<AIActCrossMapMove>(0, mapId, int32_t(gridPos.x), int32_t(gridPos.z), 0, 0, monsterText,
                                               nullptr);
}

}  // namespace

void AIActDoMission::PushKillPair(const T_base_scene_monster& mon, int32_t count, int32_t mapId,
                                  engine::Vector3 gridPos, const std::string& monsterText, bool iscol, int32_t smonid,
                                  bool wabao) {
    CORV_HOTFIX_HOOK(
        void, "__AIActDoMission__PushKillPair_Object_Int32_Int32_Object_String_Boolean_Int32_Boolean_Void__Delegate",
        this, &mon, count, mapId, gridPos, monsterText, iscol, smonid, wabao);
    // The kill has to be pushed before the move. Swapped, the act would start killing before the
    // player has reached the map and point.
    pushSubAct(KillAct(mon, count, iscol, smonid, wabao));
    pushSubAct(MoveAct(mapId, gridPos, monsterText));
}

// Picks the work by the row the act was made with: game task first, then daily task. A false
// result leaves the act running, either on the sub-acts just pushed or in the state just set.
bool AIActDoMission::_doMission() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission___doMission_Boolean__Delegate", this);
    // This goes out before the script layer is asked, so following the leader is given up even
    // when the script then takes over the step.
    if (AImgr::World && AImgr::World->MainPlayer() && AImgr::World->FollowingLeader()) CServicesTeam::SendFollowSelf(0);
    MissionAIReturn& r = PreOnDoMission();
    if (r.intReturn != 0) return r.boolReturn;
    if (_gtConf) return DoGameTask();
    if (_dtConf) return DoDailyTask();
    // With neither row there is no work to choose, so the act just waits for the finish.
    _state = DOMISSION_STATE_WAITFIN;
    return false;
}

// ---------------------------------------------------------------- game tasks

bool AIActDoMission::GameFinishNpcFirst(bool& handled) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameFinishNpcFirst_Boolean_Boolean__Delegate", this, handled);
    // The result counts only when handled is set. An unknown NPC, an unknown map or a map type
    // other than 1 to 3 leaves it false, and DoGameTask then goes on with the common tail.
    handled = false;
    const T_base_npc* npc = Npc(_gtConf->FINISH_NPC_ID);
    if (!npc) return false;
    // The map is tested along with the distance because the same coordinates exist on every map.
    if (OnMap(npc->MAP_ID) && InRange({float(npc->POS_X), 0, float(npc->POS_Y)}, OPEN_NPC_DISTANCE)) {
        TurnTo(*npc);
        OpenNpcDialog(npc->NPC_ID);
        _state = DOMISSION_STATE_WAITFIN;
        handled = true;
        return false;
    }
    const T_base_map* map = Map(npc->MAP_ID);
    if (!map) return false;
    // Type 1 maps are reached by walking. On type 2 the player walks only when already on the map
    // and is otherwise transferred, which ends the act. On type 3 the act ends in both cases, with
    // a transfer only from outside.
    switch (map->TYPE) {
        case 1:
            _pushSubActMoveToNPC(npc);
            handled = true;
            return false;
        case 2:
            handled = true;
            if (OnMap(npc->MAP_ID)) {
                _pushSubActMoveToNPC(npc);
                return false;
            }
            // Here the whole TARGET_INFO is read as one instance id, not as the comma list the
            // step tables split.
            CServicesInstance::InstanceTransfer(ToInt(_gtConf->TARGET_INFO), 0, nullptr, false);
            return true;
        case 3:
            handled = true;
            if (!OnMap(npc->MAP_ID)) CServicesInstance::InstanceTransfer(ToInt(_gtConf->TARGET_INFO), 0, nullptr, false);
            return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the step tables

namespace {

// A kill goal of TARGET_INFO: "monster,count", or "npc,monster,count,npc" for a goal that is
// handed in at an NPC.
struct KillGoal {
    std::string monId;
    int32_t count = 0;
    bool atNpc = false;
};

// The caller must have checked for 2 or 4 parts, as the indexes are not tested here. "5001,10"
// gives monster 5001, count 10, atNpc false; "20,5001,10,33" gives the same monster and count with
// atNpc true, the last part being left to the caller.
KillGoal ReadKillGoal(const std::vector<std::string>& t) {
    if (t.size() == 4) return {t[1], ToInt(t[2]), true};
    return {t[0], ToInt(t[1]), false};
}

constexpr const char* kBadKillCount = "Shit! 读取的任务要求杀怪FUN_TYPE_11, 17, 110的配置数量不对";
constexpr const char* kBadGuideInstance = "Shit! 读取的任务--单人引导副本要求杀怪的配置不对";

using Row = AIActDoMission::StepRow;
using M = AIActDoMission;

// One row per function type: the part counts its TARGET_INFO must have (none: not read), the
// error logged when it has others, and the act.
constexpr Row kGameSteps[] = {
    {11, {2, 4}, kBadKillCount, false, &M::GameKill},
    {17, {2, 4}, kBadKillCount, true, &M::GameKill},
    {110, {2, 4}, kBadKillCount, false, &M::GameKill},
    {12, {3, 3}, "Shit! 读取的任务要求杀怪FUN_TYPE_12的配置数量不对", false, &M::GameKillSceneMonster},
    {30, {0, 0}, nullptr, false, &M::StepNothing},
    {18, {3, 3}, "Shit! 读取的任务--地宫杀怪的配置不对", false, &M::GamePalaceKill},
    {20, {3, 3}, kBadGuideInstance, false, &M::GameGuideInstance},
    {40, {3, 3}, "Shit! 读取的任务--阵营战副本要求杀怪的配置不对", false, &M::GameCampInstance},
};

// Kept apart from the game table because the numbers overlap: type 20 runs GameGuideInstance for a
// game task but DailyGuideKill for a daily one. Type 70 needs no row, since DoDailyTask sends it
// to the finish NPC before looking here.
constexpr Row kDailySteps[] = {
    {80, {0, 0}, nullptr, false, &M::DailyShop},
    {75, {3, 3}, kBadGuideInstance, false, &M::DailyGuideInstance},
    {60, {2, 4}, kBadKillCount, false, &M::DailyKill},
    {65, {2, 4}, kBadKillCount, false, &M::DailyKill},
    {61, {2, 2}, "一条龙配置错误", false, &M::DailyInstanceRun},
    {62, {0, 0}, nullptr, false, &M::DailyScore},
    {71, {2, 3}, "Shit! 读取的任务要求杀怪FUN_TYPE_71的配置数量不对", false, &M::DailyCollectKill},
    {20, {3, 3}, kBadGuideInstance, false, &M::DailyGuideKill},
};

// Null means the type has no row; game tasks then take the common tail and daily tasks wait for
// the finish.
template <size_t N>
const Row* FindStep(const Row (&rows)[N], int funType) {
    for (const Row& row : rows)
        if (row.funType == funType) return &row;
    return nullptr;
}

}  // namespace

// The result points into _stepParts, which the next call overwrites, so a step must not keep it.
// On null the step has to return end as it stands.
const std::vector<std::string>* AIActDoMission::StepTarget(const StepRow& row, bool& end) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>*, "__AIActDoMission__StepTarget_Object_Boolean_List__Delegate",
                     this, &row, end);
    end = false;
    _stepParts = Split(_gtConf ? _gtConf->TARGET_INFO : _dtConf->TARGET_INFO, ',');
    const size_t n = _stepParts.size();
    // Either count will do. For type 12, with {3, 3}, a target of "5001,10" splits into 2 parts,
    // so the error is logged and the act ends.
    if (n == row.parts[0] || n == row.parts[1]) return &_stepParts;
    end = true;
    // Of the game and daily rows only type 17 sets this flag. Once its task is submitted a misfit
    // target no longer matters, and the result of OpenNpc replaces the default of ending the act.
    if (row.openNpcWhenSubmitted && _ptd && _ptd->SubmitState == 1) {
        end = OpenNpc();
        return nullptr;
    }
    engine::LogError(row.badConfig);
    return nullptr;
}

// Leaves the state and the sub-acts as they are, so for type 30 the act simply goes on.
bool AIActDoMission::StepNothing(const StepRow& arg0) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__StepNothing_Object_Boolean__Delegate", this, &arg0);
    return false;
}

// ---------------------------------------------------------------- game tasks

bool AIActDoMission::DoGameTask() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DoGameTask_Boolean__Delegate", this);
    // A missing entry counts as not submitted.
    const int submit = _ptd ? _ptd->SubmitState : 0;
    // The first flag sends the type to its finish NPC whatever the submit state, the second only
    // once the task is submitted. Both come before the table, so such a type does not reach its
    // own row.
    if (_domissionStateCheck1 || (submit == 1 && _domissionStateCheck2)) {
        bool handled = false;
        const bool end = GameFinishNpcFirst(handled);
        if (handled) return end;
        return GameCommonTail();
    }
    const StepRow* row = FindStep(kGameSteps, _gtConf->FUN_TYPE);
    // Types without a row, such as 83, 90, 120, 121, 130, 140 and 170, are told apart in the
    // common tail.
    return row ? (this->*row->act)(*row) : GameCommonTail();
}

// Serves types 11, 17 and 110, which differ only in where the player is sent and in how a misfit
// target is treated.
bool AIActDoMission::GameKill(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameKill_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    const KillGoal goal = ReadKillGoal(*t);
    // Only the four-part form goes to the NPC here. A submitted two-part goal still gets its kill
    // pair.
    if (goal.atNpc && _ptd && _ptd->SubmitState == 1) return OpenNpc();
    const T_base_scene_monster* mon = SceneMonster(goal.monId);
    if (!mon) return false;
    engine::Vector3 point = GetNearPos(mon);
    // Type 17 fights at the position of the NPC named in the fourth part, but still on the
    // monster's own map. With "20,5001,10,33" and NPC 33 at (120, 80) the move goes to {120, 0,
    // 80} on the map given by SCENE_ID of monster 5001.
    if (row.funType == 17) {
        // A two-part target names no NPC: the fixed point stands in.
        const std::optional<int32_t> npcId = t->size() >= 4 ? Parse((*t)[3]) : std::nullopt;
        const T_base_npc* npc = npcId ? Npc(*npcId) : nullptr;
        // The fixed point also serves when the fourth part is no number or names an unknown NPC.
        point = npc ? engine::Vector3{float(npc->POS_X), 0, float(npc->POS_Y)} : engine::Vector3{1, 0, 1};
    }
    PushKillPair(*mon, goal.count, mon->SCENE_ID, point, goal.monId);
    return false;
}

// Reads the monster from the first part and the count from the third; the middle part is not used.
bool AIActDoMission::GameKillSceneMonster(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameKillSceneMonster_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    const T_base_scene_monster* mon = SceneMonster((*t)[0]);
    if (!mon) return false;
    const int32_t count = ToInt((*t)[2]);
    // SCENE_TYPE decides what SCENE_ID means: for 1 it is the map itself, otherwise an instance id
    // whose row gives the map. Using it directly as a map in the second case would send the move
    // to the wrong place.
    if (mon->SCENE_TYPE == 1) {
        PushKillPair(*mon, count, mon->SCENE_ID, GetNearPos(mon), std::string(), true, mon->SCENE_MONSTER_ID);
        return false;
    }
    const T_base_instance* ins = InstanceById(mon->SCENE_ID);
    if (!ins) return false;
    if (!OnMap(ins->MAP_ID)) {
        // Only the transfer is asked for; no kill is queued and the state stays as it was.
        CServicesInstance::InstanceTransfer(mon->SCENE_ID, 0, nullptr, false);
        return false;
    }
    PushKillPair(*mon, count, ins->MAP_ID, GetNearPos(mon), std::string(), true, mon->SCENE_MONSTER_ID);
    return false;
}

bool AIActDoMission::GamePalaceKill(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GamePalaceKill_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    // An unknown palace or monster is no error here: the step falls through to the common tail
    // without a kill pair.
    if (const T_base_zldt* palace = Palace((*t)[0])) {
        if (!OnMap(palace->MAP_ID)) {
            // The act ends with the request, so no kill pair is queued from outside the palace.
            CServicesInstance::SendEnterZLDT(palace->ZLDT_ID);
            return true;
        }
        if (const T_base_scene_monster* mon = SceneMonster((*t)[1]))
            PushKillPair(*mon, ToInt((*t)[2]), palace->MAP_ID, GetNearPos(mon), (*t)[1]);
    }
    // For type 18 none of the tail's cases match, so it calls the script's override point and sets
    // WAITFIN while the kill pair is queued.
    return GameCommonTail();
}

bool AIActDoMission::GameGuideInstance(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameGuideInstance_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    if (const T_base_instance* ins = Instance((*t)[0])) {
        // The false keeps InstanceEntry from installing the handlers that restart auto-play after
        // leaving; only daily tasks get those.
        InstanceEntry(*ins, (*t)[1], ToInt((*t)[2]), false);
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    return GameCommonTail();
}

bool AIActDoMission::GameCampInstance(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameCampInstance_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    if (const T_base_instance* ins = Instance((*t)[0])) {
        // From outside, the step opens the activity panel and ends the act instead of transferring
        // the player itself.
        if (!OnMap(ins->MAP_ID)) {
            OpenLink("openui_activity_1");
            return true;
        }
        if (const T_base_scene_monster* mon = SceneMonster((*t)[1]))
            PushKillPair(*mon, ToInt((*t)[2]), ins->MAP_ID, GetNearPos(mon), (*t)[1]);
    }
    return GameCommonTail();
}

// Handles the types that have no table row and closes several steps that do. The cases are tested
// in order, and what matches none of them, or falls out of 120, 121 or 140, ends in WAITFIN.
bool AIActDoMission::GameCommonTail() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__GameCommonTail_Boolean__Delegate", this);
    const int f = _gtConf->FUN_TYPE;
    const int submit = _ptd ? _ptd->SubmitState : 0;
    const std::string track = _ptd ? _ptd->CurrentTrack : std::string();
    if (f == 120) {
        for (const std::string& seg : Split(track, ';')) {
            // A segment "1,5001,301,5,20,2" makes a kill act for monster 5001 with collect id 301
            // and collect count 5, then reports 301 and 2 through OnKillCollect. NPC 20 only has
            // to exist; the first part is not read.
            const std::vector<std::string> p = Split(seg, ',');
            if (p.size() != 6) {
                engine::LogError("Shit! 读取的转职任务要求杀怪收集道具的服务器数据不对");
                return true;
            }
            // Tested after the part count, so a malformed first segment ends the act even when the
            // task is already submitted.
            if (submit == 1) return OpenNpc();
            const T_base_scene_monster* mon = SceneMonster(p[1]);
            const std::optional<int32_t> npcId = Parse(p[4]);
            // A segment with an unknown monster or NPC is skipped, and the others still get their
            // pairs.
            if (!mon || !npcId || !Npc(*npcId)) continue;
            // The kill count is 0 because this goal is given by the collect id and count.
            auto kill = KillAct(*mon, 0, false, 0, false, ToInt(p[2]), ToInt(p[3]));
            kill->OnKillCollect(ToInt(p[2]), ToInt(p[5]));
            pushSubAct(std::move(kill));
            pushSubAct(MoveAct(mon->SCENE_ID, GetNearPos(mon), p[1]));
        }
    }
    if (f == 121) {
        // Nothing is queued for type 121: the segments are checked and a submitted task goes to
        // the NPC. Otherwise control runs on to the end of the tail.
        for (const std::string& seg : Split(track, ';')) {
            if (Split(seg, ',').size() != 4) {
                engine::LogError("Shit! 读取的转职任务要求普通收集道具的服务器数据不对");
                return true;
            }
            if (submit == 1) return OpenNpc();
        }
    }
    if (f == 130) {
        const RoleInfo* role = PlayerManager::characterInfo;
        for (const std::string& seg : Split(_gtConf->TARGET_INFO, ';')) {
            const std::vector<std::string> p = Split(seg, ',');
            if (p.size() != 2) {
                engine::LogError("Shit! 读取的转职任务要求杀怪收集道具的配置不对");
                return true;
            }
            const std::optional<int32_t> threshold = Parse(p[1]);
            // One segment is enough, and the comparison is strict: for a threshold of 500, skexp
            // 500 does not commit and 501 does. Without role info or a readable threshold the
            // segment does not count.
            if (role && threshold && role->skexp > *threshold) {
                _state = DOMISSION_STATE_COMMITING;
                return false;
            }
        }
        // No threshold was passed, so the act ends here instead of waiting.
        return true;
    }
    if (f == 90) {
        // Level 0 has a link of its own; higher levels get the one built from the level.
        OpenLink(ZzLevel() != 0 ? TransferLink() : "openui_changejob_2");
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    // Differs from the end of the tail only in that the script's override point is not called.
    if (f == 83) {
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    if (f == 140 && submit == 1) return OpenNpc();
    if (f == 170) return HandleFuntype170();
    // Called before the state is set, so a state the script sets here is overwritten by WAITFIN.
    DoNewGtConfFunType();
    _state = DOMISSION_STATE_WAITFIN;
    return false;
}

bool AIActDoMission::HandleFuntype170() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__HandleFuntype170_Boolean__Delegate", this);
    // The submitted case comes before the target is read, so completing does not depend on a
    // well-formed TARGET_INFO.
    if (_ptd && _ptd->SubmitState == 1) {
        _state = DOMISSION_STATE_COMPLETE;
        return false;
    }
    const std::vector<std::string> t = Split(_gtConf->TARGET_INFO, ',');
    // Three parts are required although only the first, the destination map, is used.
    if (t.size() != 3) {
        engine::LogError("Shit! 读取的梦境任务要求杀怪的配置不对");
        return true;
    }
    // Auto-play is stopped before the transfer is requested. Without a major AI the transfer is
    // still sent.
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // The transfer's callback is filled only by the script layer.
    CServicesMap::SendMapTransfer(ToInt(t[0]), 1, [] {
        CORV_HOTFIX_HOOK(void, "__AIActDoMission__HandleFuntype170_Callback_Void__Delegate", nullptr);
    });
    _state = DOMISSION_STATE_COMPLETE;
    return true;
}

// Takes one of three ways: an experience instance opens a panel, an instance the player is already
// in gets its kill pair at once, and any other is entered by transfer with the kill put off until
// the map has changed. The caller sets the state.
void AIActDoMission::InstanceEntry(const T_base_instance& ins, const std::string& monID, int32_t numMon, bool daily) {
    CORV_HOTFIX_HOOK(void, "__AIActDoMission__InstanceEntry_Object_String_Int32_Boolean_Void__Delegate", this, &ins,
                     monID, numMon, daily);
    if (ins.TYPE == CopyMapConst::ExperienceCopyMapType) {
        OpenLink(ins.INSTANCE_ID == CopyMapConst::TransferInstanceID() ? "openui_changejob_1" : TransferLink());
        // Returning here also skips the daily handlers below, since no transfer was started that
        // they could follow.
        return;
    }
    const int32_t insMap = ins.MAP_ID;
    if (OnMap(insMap)) {
        if (const T_base_scene_monster* mon = SceneMonster(monID)) PushKillPair(*mon, numMon, insMap, GetNearPos(mon), monID);
    } else {
        // The flag is the negated answer of LoadDiffLandResouce for the target and current maps,
        // so it has to be worked out before the transfer is requested.
        const bool forceClose = !MapManager::LoadDiffLandResouce(insMap, CurrentMap(), nullptr, nullptr);
        CServicesInstance::InstanceTransfer(ins.INSTANCE_ID, 0, nullptr, forceClose);
        // After the map change, on the instance's map the kill starts on whatever mission act
        // is current then.
        MapManager::AddTaskCache([insMap, monID, numMon] {
            // The callback holds copies and no pointer to this act, which may be gone by the time
            // it runs. If the player landed on another map, or the current act is no mission act,
            // nothing is queued.
            if (!OnMap(insMap)) return;
            const T_base_scene_monster* mon = SceneMonster(monID);
            AImgr* ai = AImgr::MajorAI();
            auto* act = ai ? dynamic_cast<AIActDoMission*>(ai->curAct()) : nullptr;
            if (!mon || !act) return;
            act->PushKillPair(*mon, numMon, insMap, act->GetNearPos(mon), monID);
        });
    }
    if (!daily) return;
    // Back out of the instance, auto-play picks the task up afresh.
    auto previous = std::move(NetSocket::Handler::SMapTransferHandler::actionBack);
    // The callback that was installed before is carried along and run first, so it is not lost.
    // The quit handler is set only when this one runs, not already on requesting the entry.
    NetSocket::Handler::SMapTransferHandler::actionBack = [previous] {
        if (previous) previous();
        NetSocket::Handler::SQuitMapHandler::QuitMapAc = [] {
            // The AI and its act are looked up at the time of leaving, as another act may be
            // current by then. Dropping its sub-acts makes it choose its work anew.
            AImgr* ai = AImgr::MajorAI();
            if (!ai) return;
            ai->SetAIRun(true);
            if (auto* act = dynamic_cast<AIActDoMission*>(ai->curAct())) act->ClearSubActs();
        };
    };
}

// ---------------------------------------------------------------- daily tasks

bool AIActDoMission::DailyFinishNpc() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyFinishNpc_Boolean__Delegate", this);
    // Needs an entry: _ptd is used without a test, which DoDailyTask has made before calling.
    const int submit = _ptd->SubmitState;
    // State 2 means only the reward is left to claim, so no NPC is visited.
    if (submit == 2) {
        CServicesTask::SendGetDailyTaskReward(_ptd->TaskID);
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    if (_dtConf->TYPE == 1 || _dtConf->TYPE == 2) {
        OpenLink("openui_task_3");
        return true;
    }
    // Only the first id of the finish list is used: "101,102" leads to NPC 101.
    const T_base_npc* npc = Npc(ToInt(Split(_finishList, ',').front()));
    if (!npc) {
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    // NPCs of these two task types answer with a task list requested from the server instead of a
    // dialog.
    const bool entrust = npc->TASK_TYPE == 9 || npc->TASK_TYPE == 10;
    const bool near = InRange({float(npc->POS_X), 0, float(npc->POS_Y)}, OPEN_NPC_DISTANCE);
    auto entrustList = [&] {
        CServicesTask::SendGetWeiTuoTaskList(npc->DIFF_TYPE, 0);
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    };
    // START_NPC_ID serves as a mode here, not as an id. Mode 1 acts from where the player stands,
    // mode 2 walks up first whatever the map type, and any other value chooses the way by the map
    // type.
    switch (_dtConf->START_NPC_ID) {
        case 1:
            if (entrust) return entrustList();
            break;
        case 2:
            if (!near) {
                _pushSubActMoveToNPC(npc);
                return false;
            }
            TurnTo(*npc);
            if (entrust) return entrustList();
            break;
        default:
            if (!near) {
                const T_base_map* map = Map(npc->MAP_ID);
                if (map && map->TYPE == 1) {
                    _pushSubActMoveToNPC(npc);
                    return false;
                }
                if (map && map->TYPE == 2) {
                    if (OnMap(npc->MAP_ID)) {
                        _pushSubActMoveToNPC(npc);
                        return false;
                    }
                    // The NPC stands inside an instance the player is not in, so it is entered and
                    // the act ends. Here too the whole TARGET_INFO is the instance id.
                    CServicesInstance::SendEnterInstance(ToInt(_dtConf->TARGET_INFO), 0);
                    return true;
                }
                // An NPC out of reach on another map type, or on an unknown map, gets neither walk
                // nor dialog; the act only waits.
                _state = DOMISSION_STATE_WAITFIN;
                return false;
            }
            TurnTo(*npc);
            break;
    }
    const MissionData& md = MissionData::Instance();
    // The special daily task has its own dialog, which also takes the task id.
    if (_ptd->TaskID != md.SpecialDailyTaskID)
        OpenNpcDialog(npc->NPC_ID);
    else
        OpenNpcDailyDialog(npc->NPC_ID, md.SpecialDailyTaskID);
    _state = DOMISSION_STATE_WAITFIN;
    return false;
}

bool AIActDoMission::DoDailyTask() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DoDailyTask_Boolean__Delegate", this);
    // Without an entry the task is not accepted yet. The request goes out only if an accept
    // message is at hand, but the act waits in both cases.
    if (!_ptd) {
        if (_patm) CServicesTask::SendAcceptDailyTask(_patm->taskid(), 0);
        _state = DOMISSION_STATE_WAITFIN;
        return false;
    }
    const int f = _dtConf->FUN_TYPE;
    const int submit = _ptd->SubmitState;
    // Must come before the table, since 60, 65, 71 and 80 have rows that would start the work
    // again. A submitted type 60 task with finish list "101" goes to NPC 101; with an empty list
    // it runs DailyKill, where a four-part goal still opens the NPC.
    if (f == 70 || (submit == 1 && !_finishList.empty() && OneOf(f, {60, 65, 71, 80}))) return DailyFinishNpc();
    const StepRow* row = FindStep(kDailySteps, f);
    return row ? (this->*row->act)(*row) : DailyWaitFinish();
}

// Common ending of the daily steps; sub-acts already pushed are not touched.
bool AIActDoMission::DailyWaitFinish() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyWaitFinish_Boolean__Delegate", this);
    _state = DOMISSION_STATE_WAITFIN;
    return false;
}

bool AIActDoMission::DailyShop(const StepRow& arg0) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyShop_Object_Boolean__Delegate", this, &arg0);
    OpenLink("openui_shop");
    return true;
}

bool AIActDoMission::DailyGuideInstance(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyGuideInstance_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    // An unknown instance is passed over without a log, and the step waits just as it does after
    // an entry.
    if (const T_base_instance* ins = Instance((*t)[0])) InstanceEntry(*ins, (*t)[1], ToInt((*t)[2]), true);
    return DailyWaitFinish();
}

bool AIActDoMission::DailyKill(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyKill_Object_Boolean__Delegate", this, &row);
    // The reward is claimed before the map and the target are looked at, so neither can hold it
    // up.
    if (_ptd->SubmitState == 2) {
        CServicesTask::SendGetDailyTaskReward(_ptd->TaskID);
        return DailyWaitFinish();
    }
    // Tasks of TYPE 16 are worked only on this one map. From anywhere else the link is opened and
    // the act ends.
    if (_dtConf->TYPE == 16 && CurrentMap() != 51000) {
        OpenLink("EnterMiJing");
        return true;
    }
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    const KillGoal goal = ReadKillGoal(*t);
    if (goal.atNpc && _ptd->SubmitState == 1) return OpenNpc();
    const T_base_scene_monster* mon = SceneMonster(goal.monId);
    if (!mon) return false;
    // Type 60 goes to a point near the monster on its own map. Type 65 goes to the position stored
    // in the task entry, on the map of the daily row, and marks the kill act with wabao.
    if (row.funType == 60) {
        PushKillPair(*mon, goal.count, mon->SCENE_ID, GetNearPos(mon), goal.monId);
    } else {
        PushKillPair(*mon, goal.count, _dtConf->MAP_ID, {float(_ptd->wabaoPosX), 0, float(_ptd->wabaoPosY)},
                     goal.monId, false, 0, true);
    }
    return false;
}

bool AIActDoMission::DailyInstanceRun(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyInstanceRun_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    // Being inside an instance decides between running it and entering it. Any current instance
    // counts; it is not compared with the type asked for in the target.
    const int32_t current = AImgr::World ? AImgr::World->CurrentInstanceID() : 0;
    if (const T_base_instance* ins = current != 0 ? InstanceById(current) : nullptr) {
        std::vector<engine::Vector2> points;
        for (const std::string& pair : Split(ins->MONS_POS, ';')) {
            const std::vector<std::string> xy = Split(pair, ',');
            // Incomplete pairs are left out: "120,80;95" yields one point, from 120 and 80.
            if (xy.size() < 2) continue;
            points.push_back({float(ToInt(xy[0])) / Astar::Scale, float(ToInt(xy[1])) / Astar::Scale});
        }
        if (!points.empty()) {
            // The start is the first point cut to whole units, while the route itself keeps the
            // fractions. front() relies on the test for an empty list above.
            pushSubAct(std::make_unique<AIActAutoGame>(int32_t(points.front().x), int32_t(points.front().y), points,
                                                       15, false));
            return false;
        }
    }
    // Reached from outside an instance, but also from inside one without usable points. The first
    // target part is an instance type, and the row found for it must also be in the instance table
    // before entry is requested.
    if (const T_base_instance* pick = CopyMapData::Instance().getInstanceByType(ToInt((*t)[0])))
        if (InstanceById(pick->INSTANCE_ID)) CServicesInstance::SendEnterInstance(pick->INSTANCE_ID, 0);
    return DailyWaitFinish();
}

bool AIActDoMission::DailyScore(const StepRow& arg0) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyScore_Object_Boolean__Delegate", this, &arg0);
    // Walks through the end of the task: 2 claims the reward, 1 submits, and anything else still
    // has to be played, so moves are queued.
    if (_ptd->SubmitState == 2) {
        CServicesTask::SendGetDailyTaskReward(_ptd->TaskID);
    } else if (_ptd->SubmitState == 1) {
        CServicesTask::SendSubmitDailyTask(_ptd->TaskID, 1);
    } else {
        const auto* table = LoadConfigManager::DailyTaskContainer;
        const T_base_daily_task* row = table ? table->dict.Get(_ptd->TaskID) : nullptr;
        // The track's segments are only counted, not read: "1,5;2,3" queues two moves, both to the
        // TARGET_POS of the same daily row.
        for (const std::string& seg : Split(_ptd->CurrentTrack, ';')) {
            if (seg.empty()) {
                engine::LogError("Shit! 读取的任务要求积分FUN_TYPE_62的配置数量不对");
                return true;
            }
            // Without a row no move is possible, but the loop goes on so that an empty segment is
            // still reported.
            if (!row) continue;
            const std::vector<std::string> xy = Split(row->TARGET_POS, ',');
            // TARGET_POS is in grid units, and a missing second number becomes 0: "30,45" gives
            // {30, 0, 45}, "30" gives {30, 0, 0}.
            pushSubAct(MoveAct(row->MAP_ID, {float(ToInt(xy[0])), 0, float(xy.size() > 1 ? ToInt(xy[1]) : 0)},
                               std::string()));
        }
    }
    return DailyWaitFinish();
}

bool AIActDoMission::DailyCollectKill(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyCollectKill_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    const T_base_scene_monster* mon = SceneMonster((*t)[0]);
    if (!mon) return false;
    // Taking the last part as the count covers both permitted forms: "5001,3" and "5001,7,3" each
    // ask for 3. The middle part is not read.
    PushKillPair(*mon, ToInt(t->back()), mon->SCENE_ID, GetNearPos(mon), std::to_string(mon->SCENE_MONSTER_ID), true,
                 mon->SCENE_MONSTER_ID);
    return false;
}

bool AIActDoMission::DailyGuideKill(const StepRow& row) {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMission__DailyGuideKill_Object_Boolean__Delegate", this, &row);
    bool end = false;
    const std::vector<std::string>* t = StepTarget(row, end);
    if (!t) return end;
    if (const T_base_instance* ins = Instance((*t)[0])) {
        if (!OnMap(ins->MAP_ID)) {
            // Without a target NPC the instance is entered directly and the act ends. With one,
            // the player is only moved to that NPC and the act goes on.
            if (_dtConf->TARGET_NPC_ID <= 0) {
                CServicesInstance::SendEnterInstance(ins->INSTANCE_ID, 0);
                return true;
            }
            const T_base_npc* npc = Npc(_dtConf->TARGET_NPC_ID);
            if (!npc) return false;
            pushSubAct(MoveAct(npc->MAP_ID, {float(npc->POS_X), 0, float(npc->POS_Y)}, std::string()));
            return false;
        }
        // Queued only when the player is already on the instance's map; the act then waits for the
        // finish with the pair pending.
        if (const T_base_scene_monster* mon = SceneMonster((*t)[1]))
            PushKillPair(*mon, ToInt((*t)[2]), ins->MAP_ID, GetNearPos(mon), (*t)[1]);
    }
    return DailyWaitFinish();
}
