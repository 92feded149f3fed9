/*
 * Declares the component that owns the auto-play's acts and keeps its run state. Acts arrive as
 * unique_ptr and are held on the waiting stack, in the current slot or in the cache slot. One
 * field tells stopped, running and paused apart, while a map change and a manual pause each have a
 * flag of their own. Composite acts call back through MajorAI to learn of a map change before they
 * start another sub-act, and AIStateDefault finds the player through World.
 */
#pragma once
// The main player's auto-play: a stack of acts stepped one at a time, the shared services of
// the acts (auto-play moves with jump crossing, the start of auto-fight, drop queries, the
// joystick pause) and the choice of whom to fight (target choice, taps, the switch button).
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Watch.h"
#include "hotfix/Hook.h"
#include "world/ai/AIActs.h"
#include "world/ai/AIWorld.h"
#include "world/ai/BaseAI.h"
#include "world/entity/controller/Components.h"

class PointZ;
struct T_base_jump_point;
// The fixed underlying type makes the enum complete here, so lastSwitchType can be a value member
// without the enumerators being known. It has to match the type in the full definition.
enum class eObjectType : int32_t;

enum class SelectTargetType : int32_t { HP_Distance = 0, Distance = 1 };

// The unique_ptr members rule out copying. The raw pointers from curAct, CurrentAct and CachedAct
// do not own the act: they are null when the slot is empty and dangle once the act is destroyed.
class AImgr : public ComponentBase {
public:
    // A single field holds one of these values, so at most one of running, IsStop and IsPausing is
    // true. A fourth value would make all three false.
    static constexpr uint32_t AIS_STOP = 0, AIS_RUN = 1, AIS_PAUSE = 2;
    static constexpr int nearDistance = 150;
    static constexpr int kTransferContinuationDelayMs = 1000;

    // The world above the auto-play, set at start-up.
    static inline IAIWorld* World = nullptr;
    // The main player's manager, none without a main player.
    static AImgr* MajorAI();
    // A map change has finished: the main player's manager, or without one the map's own
    // after-change work.
    static void NotifyMapChangeFin();

    explicit AImgr(BaseController* owner = nullptr);
    ~AImgr() override;
    void Clear() override;

    // Act stack.
    void doAct(std::unique_ptr<BaseAI> act);
    BaseAI* curAct() const {
        CORV_HOTFIX_HOOK(BaseAI*, "__AImgr__get_curAct_BaseAI__Delegate", this);
        return _curAct.get();
    }
    // The assignment destroys the act held before at once, so this must not be called from inside
    // one of that act's methods. A null argument just empties the slot.
    void set_curAct(std::unique_ptr<BaseAI> act) {
        CORV_HOTFIX_HOOK(void, "__AImgr__set_curAct_BaseAI_Void__Delegate", this, act);
        _curAct = std::move(act);
    }
    std::unique_ptr<BaseAI> _pickNextAct();
    bool running() const {
        CORV_HOTFIX_HOOK(bool, "__AImgr__get_running_Boolean__Delegate", this);
        return _state == AIS_RUN;
    }
    bool IsStop() const {
        CORV_HOTFIX_HOOK(bool, "__AImgr__get_IsStop_Boolean__Delegate", this);
        return _state == AIS_STOP;
    }
    bool IsPausing() const {
        CORV_HOTFIX_HOOK(bool, "__AImgr__IsPausing_Boolean__Delegate", this);
        return _state == AIS_PAUSE;
    }
    uint32_t state() const {
        CORV_HOTFIX_HOOK(uint32_t, "__AImgr__state_UInt32__Delegate", this);
        return _state;
    }
    void Run();
    void Pause();
    void stop();
    void SetAIRun(bool isUseAI);
    bool process();
    using ComponentBase::Update;
    // An overload declared here hides every base-class Update, which is why the using-declaration
    // above is needed to keep those callable on an AImgr.
    void Update(int currentMode);
    bool IsManualPause() const {
        CORV_HOTFIX_HOOK(bool, "__AImgr__IsManualPause_Boolean__Delegate", this);
        return _isManualPause;
    }
    void SetIsManualPause(bool value);
    bool CheckManualPause(int currentMode);
    void DeleteAIKILLAct();
    void DeleteAIMove();
    void ChangeTarget(const std::string& fighterID);
    // Counts waiting acts only. With one act in hand, one cached and two waiting the result is 2,
    // so zero does not mean that there is nothing to do.
    size_t StackSize() const {
        CORV_HOTFIX_HOOK(size_t, "__AImgr__StackSize_Int32__Delegate", this);
        return _actStack.size();
    }
    // Whether the act still waits on the stack.
    bool HasStacked(const BaseAI* act) const;
    const BaseAI* CurrentAct() const {
        CORV_HOTFIX_HOOK(const BaseAI*, "__AImgr__CurrentAct_BaseAI__Delegate", this);
        return _curAct.get();
    }
    const BaseAI* CachedAct() const {
        CORV_HOTFIX_HOOK(const BaseAI*, "__AImgr__CachedAct_BaseAI__Delegate", this);
        return _CacheCurAct.get();
    }

    // Events.
    void onReachPos();
    void OnKillMon(int32_t count);
    void OnKillCollect(int32_t cltID, int32_t cltCnt);
    // Only raises the flag. While the main player's manager has it set,
    // BaseMultiActAI::_processSubAct starts no new sub-act, but one already in hand is still
    // stepped.
    void reqChangeMap() {
        CORV_HOTFIX_HOOK(void, "__AImgr__reqChangeMap_Void__Delegate", this);
        _onMapChanging = true;
    }
    bool onMapChanging() const {
        CORV_HOTFIX_HOOK(bool, "__AImgr__get_onMapChanging_Boolean__Delegate", this);
        return _onMapChanging;
    }
    void onMapChangeFin();
    void AddChangeAct(int32_t id, std::function<void()> act);
    void SetJumpData(const T_base_jump_point& data);
    void CrossCollisionError();

    // Movement and auto-fight.
    bool MoveToPt(float tx, float ty);
    engine::Vector2 GetWalkableEnd(engine::Vector2 start, engine::Vector2 end) const;
    engine::Vector2 GetJumpPoint(float sx, float sy, float tx, float ty) const;
    void AutoGame();

    // Drops.
    std::optional<AIDropView> GetNearItemDropInPickRange();
    std::optional<AIDropView> GetNearestItemDrop(int distance);
    void PickDropItm(const std::string& dpid);

    // Targets.
    BaseController* getTargetMonster(int32_t smonid, const PointZ* pos, uint32_t rang, bool _isclloect,
                                     SelectTargetType selectTargetType, bool iswabaomon, bool autoCollect,
                                     const std::string& lastAutoCollectFightID);
    BaseController* GetPvpRemoterFightId(BaseController* nearHpLeasMon, BaseController* targetMon,
                                         SelectTargetType selectTargetType, bool iswabaomon);
    void ClickMonster(BaseController* bc);
    void MoveToGather(BaseController* bc, engine::Vector3 gridPos, int32_t ItemID, int32_t monid);
    void StartLockEnemyAI(BaseController* enemy, bool immediatelyAttack);
    void StopLockEnemyAI();
    void ClearTargetDieAction();
    void SwitchEnemy(eObjectType enemyType, bool immediatelyAttack);
    BaseController* SwitchPlayer();
    BaseController* SwitchMonster();
    BaseController* SwitchSummon();
    BaseController* SwitchPartner();

    // Declared mode flags (nothing reads them).
    bool isAutoFight = false, isTargeKill = false, isAutoMission = false;
    // Owned by the manager. AIStateDefault does its own timing and returns early until 100 ms have
    // passed, so it can be stepped on every frame.
    std::vector<std::unique_ptr<AIStateBase>> _defaulStateVec;
    AIType lastAiType = AIType::Other;
    bool isUseAI = true;
    // One value shared by all managers, not one per player. It starts empty, so test it before
    // reading the six points.
    static inline std::optional<std::array<engine::Vector2, 6>> _PVP3Pos;
    std::vector<int32_t> _skipMonArr, _findMonArr;
    OnPickupFilter _pickFilterFun;
    int32_t c_pickDistance = 5;
    int32_t _crossErrorTm = 0;
    int32_t _crossEndTm = 0;
    bool needUnActiveUIWhenStop = false;
    // An id holds one callback at most, and walking the map goes by ascending id, not by the order
    // of adding.
    std::map<int32_t, std::function<void()>> ChangeAct;
    float holdTime = -10;
    std::vector<int32_t> NoNeedTaskCollect{26015};
    engine::Watch<BaseController> _switchTarget;
    eObjectType lastSwitchType{};
    float MaxSqrDistance = 500;
    std::map<std::string, bool> SwichRecord;

private:
    bool OwnerIsMajor() const;
    BaseController* SwitchIn(const std::vector<BaseController*>& table, eObjectType kind, bool wrap,
                             const std::function<bool(BaseController*)>& filter);

    uint32_t _state = AIS_STOP;
    std::unique_ptr<BaseAI> _curAct;
    std::unique_ptr<BaseAI> _CacheCurAct;
    std::vector<std::unique_ptr<BaseAI>> _actStack;  // the last is the top
    bool _onMapChanging = false;
    bool _isManualPause = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
