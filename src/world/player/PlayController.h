#pragma once
// The main player's controller: the one world object the local user steers. Its life cycle on
// the map step (spawn, model, removal), its ordered per-frame update, the local battle state,
// the position reports (C_SYN_POS), death offers and revival, the server's pulls, and the
// game events through which the joystick, the skill buttons and the HUD reach the player.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"

class RoleInfo;
class PlayController;
struct T_base_petspeak;
namespace engine {
class Animator;
}
class SkillBtnContainer;
class Locomotor;
class AImgr;
namespace Com::Message {
class S_PLAYER_REVIVAL;
}

enum class eGameAIMode : int32_t { Hand = 0, Auto = 1 };
enum class eAffectSpeedType : int32_t { DartcarStart = 0, DartcarEnd = 1, RemoveTask = 2 };
// What the skill manager answers a skill use (the skill manager's header has the values).
enum class ePlayerUseSkillResult : int32_t;

// What the controller needs of the subsystems above it (combat, head words, chat, tails); their
// homes set them, unset each gives the neutral answer.
struct PlayerHooks {
    // How many monsters the monster manager knows; -1 without a monster manager.
    static inline std::function<int()> MonsterCount;
    // The skill manager's answer to a single skill or a combo use.
    static inline std::function<ePlayerUseSkillResult(PlayController&, int skillId, bool isAI,
                                                      const std::string& combo, engine::Vector2 target)>
        UseSkill;
    // The yaw (degrees) of the camera rig's camera; 0 without a rig.
    static inline std::function<float()> CameraYaw;
    // The death offers (count-downs and the death tip) of the main screen; unset: revival
    // type 1 is offered by the log only.
    static inline std::function<void(const std::string& atkerName)> ShowDeathTip;
    // The id of the player's skill buff of a buff type (0 when it has none).
    static inline std::function<int(PlayController&, int buffType)> SkillBuffId;
    // The head display's words over the player for a combo result: the yap on a match, the
    // finished set's words on its finish, the failure mark on a failed combo.
    static inline std::function<void(PlayController&, ePlayerUseSkillResult)> ComboHeadWords;
    // The combo system takes in every combo set of the career for the player's object.
    static inline std::function<void(int career, uint32_t guid)> AddAllComboSet;
    // The model of the tail's current upgrade level (the tail data's row), 0 without one.
    static inline std::function<int()> TailUplvlModel;
    // A local system line in the chat (the chat data's own line, nothing sent).
    static inline std::function<void(const std::string& text)> SystemChatLine;
    // A death in a 3v3 transformation fight notes the worn transformation with the PvP data.
    static inline std::function<void()> NoteTransformDeath;
    // The loading screen is loading (no position reports meanwhile); unset, it is not.
    static inline std::function<bool()> LoadingScreenBusy;
};

// What the carried states and pet speech need of the terrain, pet, head display, glove and buff
// homes above the controller; unset, each does nothing (or answers none).
enum class eTerrainTaskOp : int32_t { InitItem = 0, CheckSceneTrigger = 1, SetShowItem = 2, SetAllShow = 3,
                                      RemoveSceneTrigger = 4 };
struct PlotHooks {
    // The terrain world's task items and scene triggers (name only for SetShowItem).
    static inline std::function<void(eTerrainTaskOp op, int taskID, const std::string& name)> TerrainTask;
    // The player's default pet (the pet manager), none without one.
    static inline std::function<BaseController*(PlayController&)> DefaultPet;
    // The head display: a general speech bubble over the pet's name anchor showing text for
    // the given seconds; gives the bubble's index, below 0 when there is no head display.
    static inline std::function<int(BaseController& pet, const std::string& text, int seconds)> PetHeadSpeak;
    // The glove data hides the player's own glove effect.
    static inline std::function<bool()> GloveHidesSelfEffect;
    // The buff part takes off every make-up (transformation) buff.
    static inline std::function<void(PlayController&)> RemoveAllMakeUpBuff;
};

class PlayController : public MovCharacterController {
public:
    PlayController();
    ~PlayController() override;

    // The main player's controller, none before it is created.
    static PlayController* Instance() {
        CORV_HOTFIX_HOOK(PlayController*, "__PlayController__get_Instance_PlayController__Delegate", nullptr);
        return s_instance;
    }
    static void SetInstance(PlayController* controller) {
        CORV_HOTFIX_HOOK(void, "__PlayController__SetInstance_Object_Void__Delegate", nullptr, controller);
        s_instance = controller;
    }

    static constexpr double kSynPosInterval = 0.01;  // real seconds between reports
    static constexpr double kMoveTick = 0.1;         // real seconds between movement checks
    static constexpr float kBattleStateSeconds = 6;

    // --- engine behaviour
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // --- queries
    RoleInfo* info() const;
    RoleInfo* role() const;
    bool IsAutoGame() const {
        CORV_HOTFIX_HOOK(bool, "__PlayController__get_IsAutoGame_Boolean__Delegate", this);
        return GameAiMode == eGameAIMode::Auto;
    }
    bool IsInBattleState() const override {
        CORV_HOTFIX_HOOK(bool, "__PlayController__IsInBattleState_Boolean__Delegate", this);
        return isInBattleState;
    }
    void SetIsInBattleState(bool value);
    // The combat flag: set by skill use and damage taken, it lapses at OutFightTime (game time).
    bool IsCombatStats() const {
        CORV_HOTFIX_HOOK(bool, "__PlayController__get_IsCombatStats_Boolean__Delegate", this);
        return _isCombatStats;
    }
    void SetIsCombatStats(bool value) {
        CORV_HOTFIX_HOOK(void, "__PlayController__SetIsCombatStats_Boolean_Void__Delegate", this, value);
        _isCombatStats = value;
    }
    float OutFightTime() const {
        CORV_HOTFIX_HOOK(float, "__PlayController__get_OutFightTime_Single__Delegate", this);
        return _outFightTime;
    }
    void SetOutFightTime(float value) {
        CORV_HOTFIX_HOOK(void, "__PlayController__SetOutFightTime_Single_Void__Delegate", this, value);
        _outFightTime = value;
    }
    // Marks the player in combat for the given game seconds from now.
    void MarkInCombat(float seconds);
    // Clears the combat flag once its lapse time lies before the game time.
    void CheckCombatStatsLapse();
    bool HaveMount() const;
    bool IsPlayer(const std::string& fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__PlayController__IsPlayer_String_Boolean__Delegate", this, fighterId);
        return fighterId == FighterID;
    }
    bool IsPlayerPartner(const std::string& fighterId) const;
    // A summon or scene-buff object under that id whose master is the main player.
    static bool IsPlayerSummon(const std::string& summonId);
    static bool IsPlayerSceneBuff(const std::string& sceneBuffId);
    bool IsInRange(engine::Vector3 targetPos, int range);
    engine::Vector3 GetNearPos(const std::vector<std::string>& pos_);
    Locomotor* locomotor() const;
    AImgr* aiMgr() const;

    // --- life cycle
    void InitBcInfo(RoleInfo* info);
    void Spawn(RoleInfo* info);
    void OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go,
                            const std::string& bindpoint);
    void WhenSpawned();
    // The skill preview's speed listener (once per controller).
    void AddSkillSpeedEvent();
    // The auto-play step of the frame.
    void UpdateAIMgr();
    void OnLeave();
    void CreatCacheCameraTager();

    // --- position and map
    // Reports the position unless throttled (force skips only the throttle), during a map
    // change, or unchanged since the last report. True when a message went out.
    bool SendSynPos(bool force, int movetype);
    void CheckNowPostion(engine::Vector3 nowPos, bool isTally);
    void UpdateIsInRange(bool isStart, engine::Vector3 targetPos, int range);
    void ResetCheckMonster();
    void StartChangeMap(bool isStart);
    // A server-driven placement (map units): on the current map the player is put there; for
    // another map the change to it starts. Refused during a map change unless isServerDrag.
    void DragPos(int32_t mapid, int32_t posx, int32_t posy, bool isServerDrag);
    void ForceChangePosition(engine::Vector3 dir, float speed);

    // --- battle, death, revival
    void EnterBattleState();
    void LeaveBattleState();
    void CheckExitBattleState();
    void SendChangeBattleState(bool isBattle);
    void MajorDead(int type, float delayTime, int deadEffectID, const std::string& atkerName_,
                   const std::string& attackFigherID);
    // The revival offer after a death: a count-down in the cross-server and sealed-land copies,
    // else the death tip outside the PvP fights.
    void OfferRevival(const std::string& atkerName_);
    void SetAutoGameOnDead(bool flag) {
        CORV_HOTFIX_HOOK(void, "__PlayController__SetAutoGameOnDead_Boolean_Void__Delegate", this, flag);
        autoGameOnDead = flag;
    }
    void Relive(int32_t posX, int32_t posY);

    // --- joystick, targets, skills
    void On_JoystickTouchStart() {
        CORV_HOTFIX_HOOK(void, "__PlayController__On_JoystickTouchStart_Void__Delegate", this);
    }
    // No behaviour of its own and no caller in the client: a downloaded fix may give it one.
    void AIAutoPlayCommnSkill(bool isauto) {
        CORV_HOTFIX_HOOK(void, "__PlayController__AIAutoPlayCommnSkill_Boolean_Void__Delegate", this, isauto);
    }
    void On_JoystickMoveStart();
    void On_JoystickMove(engine::Vector2 vec_move);
    void On_JoystickMoveEnd();
    void On_JoystickTouchUp() {
        CORV_HOTFIX_HOOK(void, "__PlayController__On_JoystickTouchUp_Void__Delegate", this);
        _joyStickDir = {};
    }
    bool CanJoystickMove() const;
    bool CanJoystickRotate() const;
    void ChangePlayerSpeend(eAffectSpeedType affectSpeedType);
    float GetFinalMoveSpeed() const override {
        CORV_HOTFIX_HOOK(float, "__PlayController__GetFinalMoveSpeed_Single__Delegate", this);
        return MovCharacterController::GetFinalMoveSpeed() * speendRatio;
    }
    void LookAtWhenAttacking();
    void ClickEnemy(BaseController* bc);
    void SwitchEnemy(eObjectType targetType, bool immediatelyAttack);
    void UseSkill(int skillid_, bool isAI_, const std::string& skillcmd, engine::Vector2 targetPoses);
    void UseMakeUpSkill(int skillID);
    void CheakMultistageSkill(int skillid);
    // The skill buttons auto-fight picks from (the pad switches between its lists); the pad
    // owns the buttons and hands in its empty list before they go.
    void SetAutoFightList(std::vector<SkillBtnContainer*>* list);
    bool CheckXpValueEnough() const;
    void UpdateXpValue(int value);
    void UpdateAngerValue(int value);
    void ChangeGameAiMode(bool isAuto) {
        CORV_HOTFIX_HOOK(void, "__PlayController__ChangeGameAiMode_Boolean_Void__Delegate", this, isAuto);
        GameAiMode = isAuto ? eGameAIMode::Auto : eGameAIMode::Hand;
    }
    bool FollowerState() const;
    bool GetIdleType(int idleType) const;
    // Crawling and playing dead end with the first skill use (and, playing dead, the first
    // joystick move): the buff is asked off the server.
    void AddCheckCurBuffStateWhenUseSkill();
    void RemoveCheckCurBuffStateWhenUseSkill();
    void AddCheckCurBuffStateWhenJoystickMove();
    void RemoveCheckCurBuffStateWhenJoystickMove();
    // The listeners of a skill use and a joystick move while crawling or playing dead.
    void CheckCurBuffStateWhenUseSkill(int skillId, bool isSpecial, const std::string& targetId, engine::Vector2 pos);
    void CheckCurBuffStateWhenJoystick(engine::Vector2 dir);
    void CheckCurBuffState();
    // Asks the server to take the crawl or play-dead buff off.
    void ManualRemoveBuff(const std::string& fighterid, int32_t buffID);
    // The server changed the PK mode: the player and its partner's follower AI drop their targets.
    void OnMainPlayerPkStateChanged();

    // --- carried states, plot buffs, pet speech
    struct TaskBuff {
        TaskBuff(int buffID, int paramType) : BuffID(buffID), ParamType(paramType) {}
        int BuffID;
        int ParamType;  // idle type to apply when shown again; -1 none
    };
    void CheckFollowNpcSpawn(int taskID);
    void ChecCarryWeightAdd(int taskID);
    void ChecEmbraceAdd(int taskID);
    void CheckCaiJiTask(int taskID);
    void CheckFollowNpcRemove(int taskID);
    void CheckCarryWeightRemove(int taskID);
    void CheckEmbraceRemove(int taskID);
    void CheckVehicle(int taskID);
    void AddSavePlotBuff(int buffID, int paramType);
    void RemoveSavePlotBuff(int buffID);
    void RemoveAllSavePlotBuff(bool isClean);
    void ShowPlotBuff(bool ishow);
    void RemovePlotBuff();
    void InitHandAnimator(engine::Ref<engine::GameObject> obj);
    void PlayHandSpeend(float speend);
    void PlayCaiji();
    void SetShieldTimeLineMove(bool flag) {
        CORV_HOTFIX_HOOK(void, "__PlayController__SetShieldTimeLineMove_Boolean_Void__Delegate", this, flag);
        ShieldTimeLineMove = flag;
    }
    void ResetParent();
    void SetIsInFishArea(bool value);
    void FishWhole();
    void StartDartcar(int mapid, engine::Vector3 endPos);
    void EndDartcar();
    void ShowGlove() override;
    void StartSwimming() override;
    void PlayBianSheng();
    void PlayChuansong();
    void CheckPetSpeak();
    const T_base_petspeak* CalcutePetSpeakData();
    bool CheckSpeakData() const;
    void FindAllPetSpeakData(bool isCurrrMap);
    void CalcuteCurrMapPetSpeakData();
    std::map<int, TaskBuff> plotBuffList;
    engine::Ref<engine::Animator> handAnimator;
    bool IsAutoDatcar = false;
    // The skill-preview speed listener is in (added by the first model load, once).
    bool skillPreviewSpeedListening = false;
    std::map<int, int> allPetSpeakRecord;
    int recoreMapID = 0;
    const T_base_petspeak* recoreData = nullptr;
    std::vector<const T_base_petspeak*> allCurredMapData;
    // The fishing scene's timers (cancelled when the controller goes).
    std::vector<common::Action> fishTimers;

    // --- other event handlers
    void MainPlayerLeveUpDo(uint32_t level);
    void OnChangeMainPlayerMountState();
    void OnChangeMainPlayerChairState(bool show);
    void OnChangeMainPlayerSleepState(bool show);
    void ChangePlayerSkillSpeed(float speed);

    // --- fields
    engine::Vector2 _joyStickDir;
    double _reachPos = 0;
    eGameAIMode GameAiMode = eGameAIMode::Hand;
    bool isInFishiArea = false;
    bool isInBattleState = false;
    float preBattleStateTime = 0;
    bool ServerBattle = false;
    // Whether the position may go to the server: true when the controller is made, cleared when
    // C_QUIT_MAP goes out, set again when S_QUIT_MAP arrives.
    bool CanSendSynPos = true;
    std::vector<SkillBtnContainer*> AutoFightList;
    engine::Ref<engine::Transform> CacheCameraTager;
    engine::Vector3 CacheCameraPos;
    float lastCheckMonsterTime = 0;
    bool _isStart = false;
    engine::Vector3 _targetPos;
    int _range = 0;
    bool _isCombatStats = false;
    float _outFightTime = 0;
    bool IsFollower = false;
    double followerTipTime = 0;
    float speendRatio = 1;
    bool ContainsCaiJi = false;
    bool ShieldTimeLineMove = false;
    bool autoGameOnDead = false;
    int32_t Angle = 0;
    int32_t prePosX = 0;
    int32_t prePosY = 0;
    int32_t preAngle = 0;
    double sendPositionTime = 0;
    double LastPetSpeakTime = 0;
    float lastChangeMapTime = -1;
    float endChangeMapTime = 0;
    // The model did not load (the map change stops waiting for it).
    bool modelLoadFailed = false;
    // How many C_SYN_POS went out (the world dump shows it).
    int synPosCount = 0;

    // The player stands in a fishing zone (the map manager's zone check sets it).
    bool IsInFishArea = false;

private:
    void InitMainPlayerGameEvent();
    void ClearMainPlayerGameEvent();
    void ComboReset();
    void ShowFollowerTip();

    inline static PlayController* s_instance = nullptr;
    bool eventsOn_ = false;
    bool useSkillCheckOn_ = false;
    bool joystickCheckOn_ = false;
};
