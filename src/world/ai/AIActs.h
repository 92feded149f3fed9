#pragma once
// The ground acts of the auto-play: walking, fighting one target, the kill loop, auto-fight
// over the monster points, picking up, gathering and waiting for a level.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Util.h"
#include "engine/math/Vector2.h"
#include "engine/object/Watch.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "world/ai/BaseAI.h"

class BaseController;
struct AutoSkillInfo;
struct T_base_scene_monster;
enum class SelectTargetType : int32_t;
namespace Com::Message {
class S_SYN_INS_MONS_SEQ;
class S_SYN_INS_MONS_KILL_NUM;
}  // namespace Com::Message

// Walks the main player to a world point (x, z).
class AIActMoveTo : public BaseAI {
public:
    AIActMoveTo(float x, float y, int32_t killMonsterID = 0);
    void active() override;
    bool process() override;
    void onReachPos() override;
    engine::Vector2 Target() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__AIActMoveTo__Target_Object__Delegate", this);
        return {_posX, _posY};
    }

    float _posX = 0, _posY = 0;
    int32_t killMonsterID = 0;
    bool ReachPos = false;
};

// Fights one target until it is dead, gone or no longer hostile.
class AIActKillTarget : public BaseMultiActAI {
public:
    AIActKillTarget(std::string fighterID_, bool needCheckDropItem, bool checkvaild, bool lockMon);
    void ChangeTarget(const std::string& fighterID_) override;
    void _onSubActFinish(BaseAI* lastAI) override;
    bool _onProcess() override;
    void UseSkill(BaseController* target, const AutoSkillInfo& skinfo);
    void moveToPos(engine::Vector3 startPos, engine::Vector3 endPos, float moveOffset);
    const std::string& fighterID() const {
        CORV_HOTFIX_HOOK(const std::string&, "__AIActKillTarget__fighterID_String__Delegate", this);
        return _fighterID;
    }

    bool _changed = false;
    std::string _fighterID;
    bool needCheckItem = true;
    bool _checkvaild = false;
    bool lockMon = true;
    bool isMoved = false;
    float _autofightTime = 0;
    float _autofightGap = 0.1f;
    // Engine time since when no skill has been offered (negative: one was offered last). A
    // fighter with nothing to cast gives up after kNoSkillWait instead of standing for ever.
    float _noSkillSince = -1;
    static constexpr float kNoSkillWait = 10.0f;
};

// The kill loop: picks the next monster around a point, picks up drops, gathers.
class AIActKillMon : public BaseMultiActAI {
public:
    AIActKillMon(int32_t scenemodleId_, int32_t num_, int32_t collectID_, int32_t collectCnt_, bool iscol,
                 bool iswobaomon, bool keep, int32_t smonid, SelectTargetType selectTargetType, float keepTime,
                 std::function<void()> _onActEnd, bool autoCollect);
    void SetFindRange(PointZ pos, uint32_t range, bool refreshPosOnFinish);
    void active() override;
    void onKillMon(int32_t monCnt_) override;
    void OnKillCollect(int32_t cltID_, int32_t curCltCnt_) override;
    void ChangeTarget(const std::string& fighterID_) override;
    void _onSubActFinish(BaseAI* lastAI) override;
    bool _onProcess() override;
    bool moveToFixedPos();
    void updateSubAct();

    bool _keepAct = false;
    int32_t _killCnt = 0;
    int32_t sceneMonID = 0;
    uint32_t _iid = 0;
    std::optional<PointZ> _fixedGPos;
    uint32_t _maxRange = 0;
    int32_t _curCnt = 0;
    SelectTargetType currentSelectType{};
    int32_t _cltID = 0, _cltCnt = 0, _curCltCnt = 0;
    bool _isclloect = false;
    bool _iswabaomon = false;
    bool _isCollectOver = false;
    bool refreshPosOnFinish = false;
    const T_base_scene_monster* _mon = nullptr;
    float keepTime = 0;  // ms
    std::function<void()> _onActEnd;
    bool autoCollect = false;
    std::string lastAutoCollectFightID;
    int32_t _updateSubActTm = 0;
    // The wait for a monster to come into view has been logged (once per wait).
    bool _waitLogged = false;
};

// Auto-fight: visits the monster points of the map or instance and clears each.
class AIActAutoGame : public BaseMultiActAI {
public:
    AIActAutoGame(int32_t posX_, int32_t posY_, std::vector<engine::Vector2> pos, int32_t range, bool needSearchNearby);
    void active() override;
    void ChangeTarget(const std::string& fighterID_) override;
    void _onSubActFinish(BaseAI* lastAI) override;
    bool _onProcess() override;
    void UpdateSubAct();
    void AddSubAct(std::unique_ptr<BaseAI> bai_) {
        CORV_HOTFIX_HOOK(void, "__AIActAutoGame__AddSubAct_BaseAI_Void__Delegate", this, bai_);
        pushSubAct(std::move(bai_));
    }
    static engine::Vector2 GetRightOffsetPos(engine::Vector2 pos);
    static engine::Vector2 GetNewOffsetPos(engine::Vector2 pos, float range);
    static engine::Vector2 GetInstanceMonsterPos(const Com::Message::S_SYN_INS_MONS_SEQ* monsSeq,
                                                 const Com::Message::S_SYN_INS_MONS_KILL_NUM* monsNum);
    static engine::Vector2 GetMonsterPos(const std::string& sceneMonsterID);

    std::vector<engine::Vector2> _v2Pos;
    int32_t _curPosIdx = 0;
    int32_t _range = 0;
    bool needSearchNearby = false;
    static inline std::string preSceneMonsterID;
    static inline engine::Vector2 prePos;
};

class AIActDoPickItem : public BaseMultiActAI {
public:
    AIActDoPickItem(std::string dropID_, float x_, float y_) : _x(x_), _y(y_), _dpid(std::move(dropID_)) {}
    void active() override { CORV_HOTFIX_HOOK(void, "__AIActDoPickItem__active_Void__Delegate", this); }
    bool _onProcess() override;

    bool _hasPickItem = false;
    float _x = 0, _y = 0;
    std::string _dpid;
};

class AIActGatherMoveTo : public BaseAI {
public:
    AIActGatherMoveTo(std::string fightid, float x_, float y_, int32_t itemid, int32_t monid)
        : _posX(x_), _posY(y_), _fightid(std::move(fightid)), _monid(monid), _itemid(itemid) {}
    void active() override;
    bool process() override;
    void onReachPos() override;

    float _posX = 0, _posY = 0;
    std::string _fightid;
    int32_t _monid = 0;
    int32_t _itemid = 0;
    bool ReachPos = false;
};

class AIActCollectPickItem : public BaseMultiActAI {
public:
    explicit AIActCollectPickItem(int32_t id) : _itmid(id) {}
    void active() override;
    bool _onProcess() override;
    void _tempAction();
    static void CheckNotMoved(engine::Vector2 start);

    float time = 0;
    int32_t _itmid = 0;
    engine::Vector2 tarpos;
};

class AIActEnterLevel : public BaseMultiActAI {
public:
    void onLvlErr(int32_t arg0) override {
        CORV_HOTFIX_HOOK(void, "__AIActEnterLevel__onLvlErr_Int32_Void__Delegate", this, arg0);
        _enterLevelFailed = true;
    }
    bool _onProcess() override;
    void _checkEnviroment() override {
        CORV_HOTFIX_HOOK(void, "__AIActEnterLevel___checkEnviroment_Void__Delegate", this);
    }

    int32_t _npcentry = -1;
    bool _reqEnterLevel = false;
    bool _enterLevelFailed = false;
};

// A line of missions run one after another. Its own step comes from the script layer; the
// client keeps the timing: when the line was refreshed and when the next mission may start.
class AIActDoMisLine : public BaseMultiActAI {
public:
    void active() override;
    void _onSubActFinish(BaseAI* lastAI) override;
    bool _onProcess() override;

    float _delay = 1000;  // ms between two missions
    int32_t _updateLineTm = 0;
    int32_t _nextMisTm = 0;
    uint32_t _nextMisId = 0;
};

// Takes the main player to a point, an NPC or a monster spot on any map: through the map
// entries of the route, then to the target, and does the arrival action there.
class AIActCrossMapMove : public BaseMultiActAI {
public:
    AIActCrossMapMove(int32_t npcid, int32_t mapid, int32_t x, int32_t y, int32_t playerpackId, int32_t instanceID,
                      const std::string& killMonsterID, std::function<void()> onreach);
    void onReachPos() override;
    bool _onProcess() override;
    void _checkEnviroment() override;

    int32_t _npcID = 0;
    int32_t _mapID = 0;
    engine::Vector2 v2;
    int32_t _finalMapId = 0;
    std::vector<int32_t> _listME;
    bool _reachLastMap = false;
    int32_t killMonsterID = 0;
    int32_t playerpackId = 0;
    int32_t _instanceID = 0;
    std::function<void()> _onReach;

private:
    void PushMove(float x, float y, int32_t killId);
    bool OpenNpcFunction(bool arrivalOrder);
};

// Keeps the main player beside its escort cart and travels with it to the escort's end.
class AIActFollow : public BaseMultiActAI {
public:
    AIActFollow(BaseController* _MajorCharacter, int32_t _mapid, engine::Vector3 _endPos, float _checkGap,
                float _followSqrRange);
    bool _onProcess() override;
    void Dispose();

    engine::Watch<BaseController> DartCar;
    BaseController* MajorCharacter = nullptr;
    float checkGap = 0.1f;
    float checkTimer = 0;
    float followSqrDistance = 1;
    bool canFollow = false;
    engine::Vector3 endPos;
    int32_t mapid = 0;
    // The cross-map move pushed beside the cart that still waits on the manager's stack.
    const BaseAI* pendingCross = nullptr;
};

// Shared helpers of the acts.
namespace ai_detail {
// Ground position (x, z) of the object's vehicle (the mount while riding).
engine::Vector2 VehicleGround(BaseController* bc);
float GroundSqr(engine::Vector2 a, engine::Vector2 b);
// The object's own ground position (x, z).
engine::Vector2 Ground(const BaseController* bc);
// Sends a UI message with one value (a main-screen event is posted through its declaration
// instead, PostUi(kActiveAutoGameState, true), which checks the value).
void SendUiBool(uint16_t id, bool value);
void SendUiString(uint16_t id, const std::string& value);
constexpr auto kActiveAutoGameState = MainGuiEvents::ActiveAutoGameState;
constexpr auto kSetMissionTransferIconState = MainGuiEvents::SetMissionTransferIconState;
constexpr auto kSetCurSelFightID = MainGuiEvents::SetCurSelFightID;
constexpr auto kSetCollectBar = MainGuiEvents::SetCollectBar;
// The reward item of a scene-monster row's BASE_REWARD_INFO (second of at least three fields).
int32_t RewardItemId(const std::string& baseRewardInfo);
}  // namespace ai_detail
