#pragma once
// The auto-play act that runs one task of the player to its end: where the task stands at
// activation, the goal's work through sub-acts, the wait for the server's report, and the
// hand-in (by request or at the finish NPC); it keeps the mission-transfer icon current.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "world/ai/BaseAI.h"

struct T_base_game_task;
struct T_base_daily_task;
struct T_base_npc;
struct T_base_scene_monster;
namespace Com::Message {
class PlayerAcceptTaskMsg;
}  // namespace Com::Message

class AIActDoMission : public BaseMultiActAI {
public:
    // What the script layer's override points answer: a non-zero intReturn makes the step
    // that asked return boolReturn at once.
    class MissionAIReturn {
    public:
        bool boolReturn = false;
        int32_t intReturn = 0;
    };

    static constexpr int32_t DOMISSION_STATE_NONE = 0, DOMISSION_STATE_DOACCEPT = 1, DOMISSION_STATE_ACCEPTING = 2,
                             DOMISSION_STATE_ACCEPTED = 3, DOMISSION_STATE_DOING = 4, DOMISSION_STATE_WAITFIN = 5,
                             DOMISSION_STATE_COMMITING = 6, DOMISSION_STATE_COMMITED = 7,
                             DOMISSION_STATE_COMPLETE = 8, DOMISSION_STATE_DO_OTHER = 9;
    static constexpr int OPEN_NPC_DISTANCE = 3, START_TRANSFER_DISTANCE = 90, END_TRANSFER_DISTANCE = 10;

    explicit AIActDoMission(const T_base_game_task* gtConf);
    explicit AIActDoMission(const T_base_daily_task* dtConf);

    const T_base_game_task* gtConf() const {
        CORV_HOTFIX_HOOK(const T_base_game_task*, "__AIActDoMission__gtConf_Object__Delegate", this);
        return _gtConf;
    }
    const T_base_daily_task* dtConf() const {
        CORV_HOTFIX_HOOK(const T_base_daily_task*, "__AIActDoMission__dtConf_Object__Delegate", this);
        return _dtConf;
    }
    int32_t state() const {
        CORV_HOTFIX_HOOK(int32_t, "__AIActDoMission__state_Int32__Delegate", this);
        return _state;
    }
    PlayerTaskData* ptd() const {
        CORV_HOTFIX_HOOK(PlayerTaskData*, "__AIActDoMission__ptd_Object__Delegate", this);
        return _ptd;
    }

    void active() override;
    bool _onProcess() override;
    // Answers to task requests are not passed on to the sub-act in hand.
    void onAcceptMis(uint32_t arg0, bool arg1) override {
        CORV_HOTFIX_HOOK(void, "__AIActDoMission__onAcceptMis_UInt32_Boolean_Void__Delegate", this, arg0, arg1);
    }
    void onCommitMis(uint32_t arg0, bool arg1) override {
        CORV_HOTFIX_HOOK(void, "__AIActDoMission__onCommitMis_UInt32_Boolean_Void__Delegate", this, arg0, arg1);
    }

    // Override points of the script layer; without it they do nothing.
    void PreActive();
    MissionAIReturn& PreOnProcess();
    MissionAIReturn& PreOnDoMission();
    void DoNewGtConfFunType();

    void SendMapVipTransfer(PlayerTaskData* ptd, const T_base_game_task* gameTask, const T_base_daily_task* dailyTask);
    void TravelToPos(engine::Vector3 target, const T_base_game_task* gameTask, const T_base_daily_task* dailyTask);
    engine::Vector3 GetNearPos(const T_base_scene_monster* sceneMonster) const;
    bool OpenNpc();
    bool _pushSubActMoveToNPC(const T_base_npc* npc);
    static std::vector<std::string> GetMapandPos(const std::string& des);
    static int32_t GetMapType(int32_t mapId);

    // The doing step by function type; true ends the act at once.
    bool _doMission();
    // Drops the waiting sub-acts and the one in hand, so that the work starts afresh.
    void ClearSubActs();

    // The flags of the game task's function type, computed once at creation.
    bool _activeCompeleteStateCheck = false, _activeCommitStateCheck = false, _processCommitStateCheck1 = false,
         _processCommitStateCheck2 = false, _domissionStateCheck1 = false, _domissionStateCheck2 = false;
    MissionAIReturn CacheReturnValue;

    // A row of the doing step's tables, one per function type: the part counts its TARGET_INFO
    // must have (0, 0: the act does not read it), the error logged when it has others (or, when
    // openNpcWhenSubmitted, the finish NPC opened once the task is submitted), and the act.
    struct StepRow {
        int funType;
        size_t parts[2];
        const char* badConfig;
        bool openNpcWhenSubmitted;
        bool (AIActDoMission::*act)(const StepRow&);
    };
    bool StepNothing(const StepRow&);
    bool GameKill(const StepRow& row);
    bool GameKillSceneMonster(const StepRow& row);
    bool GamePalaceKill(const StepRow& row);
    bool GameGuideInstance(const StepRow& row);
    bool GameCampInstance(const StepRow& row);
    bool DailyShop(const StepRow&);
    bool DailyGuideInstance(const StepRow& row);
    bool DailyKill(const StepRow& row);
    bool DailyInstanceRun(const StepRow& row);
    bool DailyScore(const StepRow&);
    bool DailyCollectKill(const StepRow& row);
    bool DailyGuideKill(const StepRow& row);

private:
    // The target of the task's row split at commas when its count fits the row; otherwise
    // nothing, with end telling what the step returns.
    const std::vector<std::string>* StepTarget(const StepRow& row, bool& end);
    bool DailyWaitFinish();
    bool DoGameTask();
    bool GameFinishNpcFirst(bool& handled);
    bool GameCommonTail();
    bool HandleFuntype170();
    bool DoDailyTask();
    bool DailyFinishNpc();
    void InstanceEntry(const struct T_base_instance& ins, const std::string& monID, int32_t numMon, bool daily);
    // The kill pair: a kill act for the scene monster's kind, then a move to the given point
    // (grid units) on the map; the move runs first.
    void PushKillPair(const T_base_scene_monster& mon, int32_t count, int32_t mapId, engine::Vector3 gridPos,
                      const std::string& monsterText, bool iscol = false, int32_t smonid = 0, bool wabao = false);
    void ComputeFlags();

    const T_base_game_task* _gtConf = nullptr;
    const T_base_daily_task* _dtConf = nullptr;
    PlayerTaskData* _ptd = nullptr;
    // The entry lives in the task lists, which let it go on a hand-in, a deletion or a refresh;
    // the act finds it again by id before each use and, once it is gone, goes on with the state
    // it last saw (what a kept reference to the entry would read).
    int32_t _ptdId = 0;
    bool _ptdDaily = false;
    bool _ptdTracked = false;
    PlayerTaskData _ptdLast;
    const Com::Message::PlayerAcceptTaskMsg* _patm = nullptr;
    int32_t _state = DOMISSION_STATE_NONE;
    // The entry made for a replaced daily task, and the finish list of the task the act runs.
    std::unique_ptr<PlayerTaskData> _ownPtd;
    std::string _finishList;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::string> _stepParts;
};
