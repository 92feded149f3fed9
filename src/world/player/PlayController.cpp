/*
 * Drives the main player's character: builds it from the role data, steps it each frame, turns
 * joystick, skill and task events into moves and casts, and reports position and battle state to
 * the server. Work enters by two routes, the per-frame Update and the game events subscribed in
 * Awake. Spawn starts the model load, and Update stays idle until the load's callback sets
 * IsInitial. The two routes meet in shared fields: the object state, the deadlines compared with
 * the clocks, and the role record that holds HP, XP and anger. Coordinates for the server are
 * world units times Astar::Scale.
 */
#include "world/player/PlayController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "resources/caches/ObjectCacheManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillBtnContainer.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/WorldServices.h"
#include "world/skills/CServicesSkill.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/marry/ChairManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "ui/PadDataManager.h"
#include "ui/tips/ToolCountDown.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/AutoGameManager.h"
#include "world/player/Locomotor.h"
#include "world/player/WorldManager.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "features/team/Pad_TeamData.h"

// The plot buffs shown again or taken off: nothing in the client calls it, the scripts may (they
// name the player's object).
CORV_TYPE(PlayController, MovCharacterController,
          engine::StaticMethod("ShowPlotBuff", &ILH::OnObject<PlayController, &PlayController::ShowPlotBuff, bool>));

namespace {

constexpr double kFollowerTipSeconds = 3;
constexpr int kAngerFull = 4500;

// Two clocks are in use and their values must not be mixed. Game time serves the battle, combat
// and map-change deadlines; real time since start-up serves the position reports, the run tick,
// the pet speech and the follower tip. A deadline has to be compared with the clock that set it.
float GameNow() { return engine::Time().time(); }
double RealNow() { return engine::Time().realtimeSinceStartup(); }

// The callers name the states by their numeric values, so renumbering ObjectState would silently
// change which states block the joystick.
bool StateIn(ObjectState s, std::initializer_list<int> values) {
    for (int v : values)
        if (int(s) == v) return true;
    return false;
}

}  // namespace

PlayController::PlayController() {
    // Set before Awake: the partial tests and the map rules reach the instance at once.
    ObType = eObjectType::MajorCharacter;
}

// Covers an object that goes without OnDestroy. After OnDestroy it has nothing left to do: the
// event flag is already down and the two pointers no longer name this object.
PlayController::~PlayController() {
    ClearMainPlayerGameEvent();
    if (s_instance == this) s_instance = nullptr;
    if (MainCharacter == this) MainCharacter = nullptr;
}

void PlayController::Awake() {
    CORV_HOTFIX_HOOK(void, "__PlayController__Awake_Void__Delegate", this);
    // The map scene is loaded before the login and outlives the scene loads of the role steps.
    if (gameObject() && !gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    ObType = eObjectType::MajorCharacter;
    InitMainPlayerGameEvent();
    s_instance = this;
    MainCharacter = this;
}

void PlayController::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnEnable_Void__Delegate", this);
    CreatCacheCameraTager();
}

void PlayController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnDestroy_Void__Delegate", this);
    ClearMainPlayerGameEvent();
    // The timers are held by the TimerManager, so they have to be cancelled there by handle;
    // emptying the list alone would leave them running.
    for (const auto& h : fishTimers) TimerManager::Main().clearTimer(h);
    fishTimers.clear();
    AutoFightList.clear();
    // These two listeners come and go with their own flags and are not part of
    // ClearMainPlayerGameEvent, so they need their own removal here. Each call does nothing if its
    // listener is not on.
    RemoveCheckCurBuffStateWhenUseSkill();
    RemoveCheckCurBuffStateWhenJoystickMove();
    // The model's entities, effects and pooled bone lists go back before the builder goes.
    if (characterGene) {
        characterGene->Clear();
        characterGene.reset();
    }
    // The pointers are cleared only when they still name this object, so a newer player that has
    // already registered itself in Awake stays reachable.
    if (s_instance == this) s_instance = nullptr;
    if (MainCharacter == this) MainCharacter = nullptr;
}

// ---------------------------------------------------------------- queries

RoleInfo* PlayController::info() const {
    // Asking before the spawn is treated as an error and logged. Code that may run that early uses
    // role(), which returns the same record or null without a log line.
    CORV_HOTFIX_HOOK(RoleInfo*, "__PlayController__get_info_RoleInfo__Delegate", this);
    if (!components || !components->attr) {
        engine::LogError("Player Has Not Spawn");
        return nullptr;
    }
    return components->attr->characterInfo;
}

bool PlayController::HaveMount() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__HaveMount_Boolean__Delegate", this);
    // Reads the shared role record rather than this object's components, so it answers before the
    // spawn too. It tells that a mount is set for use, not that the player is riding; MountState
    // holds that.
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->UseMountId > 0;
}

bool PlayController::IsPlayerPartner(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__IsPlayerPartner_String_Boolean__Delegate", this, fighterId);
    return components && components->partner && components->partner->FighterID == fighterId;
}

namespace {

// The fighter registry holds every object manager's objects, summons and scene buffs too.
bool MainPlayersOwn(const std::string& id, eObjectType kind) {
    PlayerManager* pm = PlayerManager::Instance();
    const BaseController* bc = pm ? pm->GetRecipient(id) : nullptr;
    // The kind is checked before the master is read, so an id that belongs to another sort of
    // object gives false even if the main player is its master. An unknown id or an object without
    // components ends as a null master and also gives false.
    const BaseController* master = bc && bc->ObType == kind && bc->components ? bc->components->master.get() : nullptr;
    return master && master->ObType == eObjectType::MajorCharacter;
}

}  // namespace

bool PlayController::IsPlayerSummon(const std::string& summonId) {
    CORV_HOTFIX_HOOK(bool, "__PlayController__IsPlayerSummon_String_Boolean__Delegate", nullptr, summonId);
    return MainPlayersOwn(summonId, eObjectType::Summon);
}

bool PlayController::IsPlayerSceneBuff(const std::string& sceneBuffId) {
    CORV_HOTFIX_HOOK(bool, "__PlayController__IsPlayerSceneBuff_String_Boolean__Delegate", nullptr, sceneBuffId);
    return MainPlayersOwn(sceneBuffId, eObjectType::SceneBuff);
}

// The target comes in server units and is scaled down, while the range is in world units. The
// height is ignored and the border does not count: with range 5 and offsets of 3 and 4, 9 + 16 =
// 25 is not below 25, so the answer is false. A rider is measured from the vehicle.
bool PlayController::IsInRange(engine::Vector3 targetPos, int range) {
    CORV_HOTFIX_HOOK(bool, "__PlayController__IsInRange_Vector3_Int32_Boolean__Delegate", this, targetPos, range);
    BaseController* v = GetVehicle();
    const engine::Vector3 p = (v ? v : this)->Position();
    const float dx = p.x - targetPos.x / Astar::Scale, dz = p.z - targetPos.z / Astar::Scale;
    return dx * dx + dz * dz < float(range * range);
}

// Takes a flat list of x, y texts in server units and returns the nearest point, still in server
// units and with y moved into z. Distances are compared squared in world units. For {"100", "200",
// "300"} one pair is read and the odd last text is ignored. On a tie the earlier point stays, and
// a list without a pair returns the default vector.
engine::Vector3 PlayController::GetNearPos(const std::vector<std::string>& pos_) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__PlayController__GetNearPos_String_arr__Vector3__Delegate", this, pos_);
    const engine::Vector3 me = Position();
    engine::Vector3 best;
    float bestD = 0;
    bool found = false;
    for (size_t i = 0; i + 1 < pos_.size(); i += 2) {
        char* end = nullptr;
        // Text that is not a number reads as 0 and still takes part as a coordinate; the end
        // pointer is not looked at.
        const float x = std::strtof(pos_[i].c_str(), &end);
        const float y = std::strtof(pos_[i + 1].c_str(), &end);
        const float dx = x / Astar::Scale - me.x, dz = y / Astar::Scale - me.z;
        const float d = dx * dx + dz * dz;
        if (!found || d < bestD) {
            found = true;
            bestD = d;
            best = {x, 0, y};
        }
    }
    return best;
}

Locomotor* PlayController::locomotor() const {
    CORV_HOTFIX_HOOK(Locomotor*, "__PlayController__locomotor_Locomotor__Delegate", this);
    // Null both before the components exist and when the part in that slot is of another type, so
    // callers test the result each time.
    return components ? dynamic_cast<Locomotor*>(components->locomotor.get()) : nullptr;
}

AImgr* PlayController::aiMgr() const {
    CORV_HOTFIX_HOOK(AImgr*, "__PlayController__aiMgr_AImgr__Delegate", this);
    return components ? dynamic_cast<AImgr*>(components->aiMgr.get()) : nullptr;
}

// ---------------------------------------------------------------- life cycle

void PlayController::CreatCacheCameraTager() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CreatCacheCameraTager_Void__Delegate", this);
    // OnEnable can run again each time the object is switched on; the stored transform keeps a
    // second camera anchor from being created.
    if (CacheCameraTager || !gameObject()) return;
    auto go = engine::GameObject::Create("CacheCamera");
    // The anchor is a child of the player, so CacheCameraPos is an offset that moves and turns
    // with it.
    go->transform()->SetParent(gameObject()->transform(), false);
    go->transform()->SetLocalPosition(CacheCameraPos);
    go->SetTag("CacheCameraTager");
    CacheCameraTager = go->transform();
}

void PlayController::InitBcInfo(RoleInfo* role) {
    CORV_HOTFIX_HOOK(void, "__PlayController__InitBcInfo_Object_Void__Delegate", this, role);
    if (!role) return;
    // The id has to be set before the registration at the end, which files the player under it;
    // OnLeave takes the entry out by the same id.
    FighterID = role->fighterId;
    if (gameObject()) {
        MainObject = gameObject();
        CacheTrans = gameObject()->transform();
        gameObject()->SetTag("Player");
    }
    SetAllianceType(::AllianceType::MajorCharacter);
    // The role's position is used as it is, without the division by Astar::Scale that DragPos and
    // Relive apply to server coordinates.
    SetPosOnGround(engine::Vector3(role->pos.x, 0, role->pos.z));
    if (CacheTrans) {
        const MapManager* maps = MapManager::Instance();
        CacheTrans->SetLocalEulerAngles({0, maps ? maps->GetMapRoleAngle() : 0.0f, 0});
    }
    if (PlayerManager* pm = PlayerManager::Instance()) pm->AddRecipients(FighterID, this);
}

// Gives the object its identity and parts at once and leaves the model to a load that reports to
// OnLoadAssetSuccess. Until that succeeds IsInitial is not set and Update does nothing. Each way
// out without a model raises modelLoadFailed, so whoever waits for the player can tell a failure
// from a load still under way.
void PlayController::Spawn(RoleInfo* role) {
    CORV_HOTFIX_HOOK(void, "__PlayController__Spawn_RoleInfo_Void__Delegate", this, role);
    if (!role) {
        modelLoadFailed = true;
        engine::LogError("PlayController.Spawn: no role data");
        return;
    }
    InitBcInfo(role);
    // The parts must exist before the next two lines, which use components and its attribute part
    // without a test.
    InitComponents();
    components->aiMgr = std::make_unique<AImgr>(this);
    components->attr->SetPlayerAttribValue(role);
    // Without a model row or an entity manager no load is made, and none reports back.
    const int modelId = CharacterGene::GetModelByJobAndSex(role->CAREER, int(role->sex));
    const auto* shows = LoadConfigManager::ModelShowContainer;
    if (!characterGene || !EntityManager::Current() || !shows || !shows->dic.Get(modelId)) {
        modelLoadFailed = true;
        engine::LogError("PlayController: no model for career " + std::to_string(role->CAREER) + " sex " +
                         std::to_string(role->sex));
        return;
    }
    if (characterGene) {
        characterGene->CreatePlayerByJobAndSex(
            role->CAREER, int(role->sex), false, CacheTrans,
            [this](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bind) {
                OnLoadAssetSuccess(ok, guid, go, bind);
            });
    }
}

// The second half of the spawn. The order matters: the model is stored and initialised first, then
// come the equipment, the head display and the state graph, which build on it, and WhenSpawned
// follows once the player stands in its idle state.
void PlayController::OnLoadAssetSuccess(bool loadsuccess, int arg1 /*assetGuid*/, engine::Ref<engine::GameObject> go,
                                        const std::string& arg3 /*bindpoint*/) {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnLoadAssetSuccess_Boolean_Int32_Object_String_Void__Delegate", this,
                     loadsuccess, arg1, go, arg3);
    if (!loadsuccess) {
        modelLoadFailed = true;
        engine::LogError("PlayController: the main player's model did not load");
        return;
    }
    CoreModel = go;
    // This opens Update and the placing part of Relive. A failed load returns above, so it leaves
    // both shut.
    IsInitial = true;
    if (MainObject) SetLayer(MainObject);
    ModelReadyInit();
    // The worn equipment, fashions, wing, mount and pets go on the model that has just come.
    if (components && components->equipModelMgr) components->equipModelMgr->Init();
    // A model without an animator still runs the state graph (its states then play nothing).
    if (!AnimState) AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    // The player's own head display carries its HP bar and the words of its hits and heals.
    if (HealthDisplays* heads = Health::Displays; heads && heads->HasHeadTexts()) heads->AddHeadHudText(*this);
    // Drawn after the head display has been added just above, so the new bar starts with the
    // current HP instead of waiting for the next change.
    if (components && components->health) components->health->UpdateUI(0);
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    SetCanShowName(true);
    // Entered only after AnimState has been filled in, so the first state already finds an
    // animation helper, even for a model without an animator.
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    WhenSpawned();
    // The career's combos compare against this object's skill keys from now on.
    if (PlayerHooks::AddAllComboSet && PlayerManager::characterInfo)
        PlayerHooks::AddAllComboSet(int(PlayerManager::characterInfo->CAREER), GUID);
    // The tail of the current upgrade level goes on as a model part.
    if (characterGene && PlayerHooks::TailUplvlModel)
        if (const int tail = PlayerHooks::TailUplvlModel(); tail != 0)
            characterGene->ChangeModelPart(tail, false, nullptr, false);
    InitSwim();
    ShowGlove();
    AddSkillSpeedEvent();
}

void PlayController::AddSkillSpeedEvent() {
    CORV_HOTFIX_HOOK(void, "__PlayController__AddSkillSpeedEvent_Void__Delegate", this);
    // The skill preview's speed reaches the player's animation. Added once: a second model
    // load would otherwise leave a listener the destruction does not take away.
    if (skillPreviewSpeedListening) return;
    GameEvents::AddGameEvent(eGameEventTypes::SimulateUpdateSkillPreviewTimeScale,
                             GameCallBack<float>::Bind<&PlayController::ChangePlayerSkillSpeed>(this));
    skillPreviewSpeedListening = true;
}

void PlayController::WhenSpawned() {
    CORV_HOTFIX_HOOK(void, "__PlayController__WhenSpawned_Void__Delegate", this);
    ShowHideCoreModel(true);
    if (components && components->buffmgr) components->buffmgr->EnterAlBuff();
    SetPosOnGround();
    // Once the map change is over: the career's skills are cached, the main screen's head
    // model refreshes and the minimap shows the player.
    if (GameSteps* steps = GameSteps::Current()) {
        const int career = PlayerManager::characterInfo ? int(PlayerManager::characterInfo->CAREER) : 0;
        // The callback may run after this player is gone, so it holds a Ref and tests it before
        // the minimap call. The career is copied now, 0 when there is no role data, and the other
        // two steps do not need the player at all.
        steps->SetMapChangeOverCallBack([self = engine::Ref<PlayController>(this), career](int) {
            PreCacheManager::CacheMajorSkills(career);
            GameEvents::TriggerCheckEvent(eGameEventTypes::UpdateMainUIHeadModelShow);
            if (PlayController* pc = self.get(); pc && FighterRegistryHooks::MiniMapUpdatePos)
                FighterRegistryHooks::MiniMapUpdatePos(*pc);
        });
    }
}

void PlayController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnLeave_Void__Delegate", this);
    RemoveFromScene();
    // Undoes the registration made by InitBcInfo; a lookup of this fighter id would otherwise
    // still find a player that has left the scene.
    if (PlayerManager* pm = PlayerManager::Instance()) pm->RemoveRecipients(FighterID);
}

// ---------------------------------------------------------------- per-frame update

class PlayerTaskData;
// The icon message carries these types only as pointers, so declarations are enough here.
struct T_base_game_task;
struct T_base_daily_task;

namespace {
constexpr auto kSetMissionTransferIconState = MainGuiEvents::SetMissionTransferIconState;
}  // namespace

void PlayController::UpdateAIMgr() {
    CORV_HOTFIX_HOOK(void, "__PlayController__UpdateAIMgr_Void__Delegate", this);
    if (AImgr* ai = aiMgr()) ai->Update(int(GameAiMode));
}

// The order of one frame. Movement comes first, so the later steps see this frame's position and
// state. The running part does its ground placement and position event every frame, but its area
// checks and reports only once per kMoveTick.
void PlayController::Update() {
    CORV_HOTFIX_HOOK(void, "__PlayController__Update_Void__Delegate", this);
    if (!IsInitial) return;
    // The combat flag lapses before this frame's reports read it.
    CheckCombatStatsLapse();
    // 1 state graph, movement and pets
    UpdateController();
    const float now = GameNow();
    // 2 the around-data re-request
    if (lastCheckMonsterTime > 0 && now >= lastCheckMonsterTime) {
        CServicesMap::SendAroundData();
        lastCheckMonsterTime = -1;
    }
    // 3 the blocked-cell checks after a map change
    if (lastChangeMapTime != -1 && lastChangeMapTime < now && now < endChangeMapTime) {
        // The deadline is moved on before the check because the check may set it to -1 to end the
        // series; adding 1 afterwards would turn that into 0 and keep it going. For a change that
        // ended at 10 the window runs from 11 to 13: one check follows 11, the next follows 12,
        // and none comes after 13.
        lastChangeMapTime += 1;
        CheckNowPostion(Position(), true);
    }
    // 4 auto-play
    UpdateAIMgr();
    // 5
    CheckExitBattleState();
    // 6 buffs that run out
    if (components && components->buffmgr) components->buffmgr->Update();
    // 7 while running, attacking or crawling
    if ((ObState == ObjectState::Run || ObState == ObjectState::Attack || ObState == ObjectState::Paxing) &&
        !ShieldTimeLineMove) {
        // Running and attacking move the player across the map plane, so the height is taken from
        // the ground again each frame. A timeline that has taken over the movement is left alone.
        SetPosOnGround();
        const engine::Vector3 p = Position();
        GameEvents::TriggerCheckEvent<engine::Vector2>(eGameEventTypes::MainPlayerPositionChange,
                                                       engine::Vector2(p.x * Astar::Scale, p.z * Astar::Scale));
        const double real = RealNow();
        // The area checks are costly next to a frame's step, so they wait for the real-time tick.
        // The joystick variant also picks up near drops, which the automatic walk does not.
        if (real > _reachPos) {
            if (Locomotor* loco = locomotor()) {
                if (QorxJoystickInput::IsJoyStickMoving)
                    loco->CheckAroundWhenJoyStickMove();
                else
                    loco->CheckAroundWhenAiMove();
            }
            _reachPos = real + kMoveTick;
            // The move message goes out here only while the combat flag set by MarkInCombat lasts.
            // The position report is tried at every tick and applies its own interval and its own
            // test for change.
            if (_isCombatStats) SendMoveMsg(Position(), true, false, false, 0);
            SendSynPos(false, 0);
            if (_isStart && IsInRange(_targetPos, _range)) {
                // The watch is cleared before the screen is told, so reaching the place is
                // reported once; UpdateIsInRange has to start a new one.
                _isStart = false;
                _targetPos = {};
                _range = 0;
                // The main screen's mission-transfer icon goes once the watched place is reached.
                using Msg = MsgFourParam<bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*>;
                PostUi<Msg>(kSetMissionTransferIconState, false, nullptr, nullptr, nullptr);
            }
        }
    }
    // 8 pet speech
    if (LastPetSpeakTime != 0 && LastPetSpeakTime < RealNow()) GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
}

// ---------------------------------------------------------------- position and map

bool PlayController::SendSynPos(bool force, int movetype) {
    CORV_HOTFIX_HOOK(bool, "__PlayController__SendSynPos_Boolean_Int32_Boolean__Delegate", this, force, movetype);
    const double real = RealNow();
    // Forcing skips the interval only. The map-change test and the unchanged-position test below
    // still apply to a forced report.
    if (!force && real < sendPositionTime) return false;
    const bool loading = PlayerHooks::LoadingScreenBusy && PlayerHooks::LoadingScreenBusy();
    // Returning before the deadline is renewed means that the next call tries again at once, so
    // the first report after the loading is not delayed by a full interval.
    if (LoginSession::IsChangingMap || loading) {
        engine::LogDebug(std::string("1__changemap ==") + (LoginSession::IsChangingMap ? "True" : "False") +
                         "    loding ==" + (loading ? "True" : "False"));
        return false;
    }
    sendPositionTime = real + kSynPosInterval;
    const engine::Vector3 p = Position();
    // The fraction is cut off, so moves smaller than one server unit do not count: going from
    // 1234.1 to 1234.9 gives 1234 both times, and with the same angle nothing is sent.
    const int32_t posX = int32_t(p.x * Astar::Scale);
    const int32_t posY = int32_t(p.z * Astar::Scale);
    Angle = CacheTrans ? int32_t(CacheTrans->localEulerAngles().y) : 0;
    // All three values must match. A turn on the spot is therefore reported as soon as the
    // whole-degree angle changes.
    if (posX == prePosX && posY == prePosY && Angle == preAngle) return false;
    // Remembered even while reports are held back, so a held-back position is not sent later.
    prePosX = posX;
    prePosY = posY;
    preAngle = Angle;
    if (!CanSendSynPos) {
        engine::LogDebug("0__CanSendSynPos ==False");
        return false;
    }
    CServicesMap::SendSynPos(Angle, posX, posY, movetype);
    ++synPosCount;
    return true;
}

void PlayController::CheckNowPostion(engine::Vector3 nowPos, bool isTally) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckNowPostion_Object_Boolean_Void__Delegate", this, nowPos, isTally);
    // A grid cell is 25 server units wide: a scaled x of 1260 gives 50.4 and so column 50.
    const int32_t cx = int32_t(nowPos.x * Astar::Scale / 25), cy = int32_t(nowPos.z * Astar::Scale / 25);
    if (!Astar::IsBlock(cx, cy, 1) || !PlayerManager::characterInfo) return;
    CServicesMap::SendCheckPos();
    // Update's series of checks ends once the server has been asked. With isTally false the series
    // is left as it is.
    if (isTally) lastChangeMapTime = -1;
}

// Starts or ends the watch on a place; Update does the testing while the player moves. A new call
// replaces the place watched before, as only one is kept. The target is in server units, as
// IsInRange expects.
void PlayController::UpdateIsInRange(bool isStart, engine::Vector3 targetPos, int range) {
    CORV_HOTFIX_HOOK(void, "__PlayController__UpdateIsInRange_Boolean_Object_Int32_Void__Delegate", this, isStart,
                     targetPos, range);
    _isStart = isStart;
    _targetPos = targetPos;
    _range = range;
}

void PlayController::ResetCheckMonster() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ResetCheckMonster_Void__Delegate", this);
    // Without the counting hook the number is -1, which is not 0, so the re-request is called off
    // rather than sent on a guess.
    const int monsters = PlayerHooks::MonsterCount ? PlayerHooks::MonsterCount() : -1;
    if (monsters != 0) {
        lastCheckMonsterTime = -1;
    } else if (lastCheckMonsterTime == -1) {
        // Armed only when it is not already running, so repeated calls do not push the deadline
        // away: with no monsters at 50 and again at 52, Update sends the request at 53.
        lastCheckMonsterTime = GameNow() + 3;
    }
}

// Called with true when a map change begins, which stops a series still running from the last one,
// and with false when it is over, which opens a window from 1 to 3 seconds later.
void PlayController::StartChangeMap(bool isStart) {
    CORV_HOTFIX_HOOK(void, "__PlayController__StartChangeMap_Boolean_Void__Delegate", this, isStart);
    if (isStart) {
        lastChangeMapTime = -1;
        return;
    }
    lastChangeMapTime = GameNow() + 1;
    endChangeMapTime = GameNow() + 3;
}

// Puts the player at a position given in server units, on this map or another. On the current map
// it is simply moved. For another map the auto-play is stopped and a map change is started, and
// the position is not used here. While a change is under way a server drag can still move the
// player within the current map, but cannot start a second change.
void PlayController::DragPos(int32_t mapid, int32_t posx, int32_t posy, bool isServerDrag) {
    CORV_HOTFIX_HOOK(void, "__PlayController__DragPos_Int32_Int32_Int32_Boolean_Void__Delegate", this, mapid, posx,
                     posy, isServerDrag);
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    if (LoginSession::IsChangingMap && !isServerDrag) return;
    HideMount(false);
    if (mapid == maps->currentId) {
        SetPosition(engine::Vector3(float(posx) / Astar::Scale, 0, float(posy) / Astar::Scale));
        SetPosOnGround();
        if (MapManager::MiniMapChangeMap) MapManager::MiniMapChangeMap(mapid);
        return;
    }
    if (LoginSession::IsChangingMap) {
        engine::LogError("processMapChange CurGameStepState is MapToMap, return");
        return;
    }
    if (AImgr* ai = aiMgr()) ai->stop();
    // The role's map data takes the new id before the change starts, so whatever the change reads
    // from it already names the target map.
    maps->PlayerMapInfo().UpdateMapID(mapid);
    maps->processMapChange(mapid);
    // A question asked on the old map has no meaning on the new one.
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolDialogTip)
        tips->ToolDialogTip->Show(false);
    if (MapManager::MiniMapChangeMap) MapManager::MiniMapChangeMap(mapid);
}

void PlayController::ForceChangePosition(engine::Vector3 dir, float speed) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ForceChangePosition_Vector3_Single_Void__Delegate", this, dir, speed);
    if (Locomotor* loco = locomotor()) loco->ForceMoveTo(dir, speed);
    // Both reports carry the same move type 6, so the forced step can be told from a normal walk.
    // The second is not forced and may be held back by its interval.
    SendMoveMsg(Position(), false, false, false, 6);
    SendSynPos(false, 6);
}

// ---------------------------------------------------------------- battle, death, revival

void PlayController::SetIsInBattleState(bool value) {
    CORV_HOTFIX_HOOK(void, "__PlayController__SetIsInBattleState_Boolean_Void__Delegate", this, value);
    // Compares with both the local flag and the server's last known state, so a disagreement leads
    // to another report even when the local flag does not change. With both already equal to value
    // nothing is sent.
    if (value != isInBattleState || value != ServerBattle) SendChangeBattleState(value);
    isInBattleState = value;
}

void PlayController::EnterBattleState() {
    CORV_HOTFIX_HOOK(void, "__PlayController__EnterBattleState_Void__Delegate", this);
    // Renewed on every entry, also when the player is already in battle, so CheckExitBattleState
    // counts from the latest one.
    preBattleStateTime = GameNow();
    SetIsInBattleState(true);
}

void PlayController::LeaveBattleState() {
    CORV_HOTFIX_HOOK(void, "__PlayController__LeaveBattleState_Void__Delegate", this);
    SetIsInBattleState(false);
}

// This flag is separate from the battle state: it is not sent to the server, and decides whether
// Update sends move messages while running. Each call replaces the end time, so a shorter one can
// bring it forward: 10 seconds marked at 100 end at 110, but 3 more marked at 101 end at 104.
void PlayController::MarkInCombat(float seconds) {
    CORV_HOTFIX_HOOK(void, "__PlayController__MarkInCombat_Single_Void__Delegate", this, seconds);
    _isCombatStats = true;
    _outFightTime = GameNow() + seconds;
}

void PlayController::CheckCombatStatsLapse() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckCombatStatsLapse_Void__Delegate", this);
    if (_isCombatStats && _outFightTime < GameNow()) _isCombatStats = false;
}

void PlayController::CheckExitBattleState() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckExitBattleState_Void__Delegate", this);
    if (isInBattleState && GameNow() > preBattleStateTime + kBattleStateSeconds) LeaveBattleState();
}

void PlayController::SendChangeBattleState(bool isBattle) {
    CORV_HOTFIX_HOOK(void, "__PlayController__SendChangeBattleState_Boolean_Void__Delegate", this, isBattle);
    CServicesBattle::SendBattleState(isBattle ? 1 : 0);
}

// Handles the main player's death in two parts. The first clears what must not go on, such as the
// locked target, the skill buffs, auto-fight and queued damage, and runs on every map. The second
// announces the death and offers a revival, and is left out where the map or instance returns
// early.
void PlayController::MajorDead(int type, float delayTime, int deadEffectID, const std::string& atkerName_,
                               const std::string& attackFigherID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__MajorDead_Int32_Single_Int32_String_String_Void__Delegate", this, type,
                     delayTime, deadEffectID, atkerName_, attackFigherID);
    OnDeath(type, deadEffectID, attackFigherID);
    if (AImgr* ai = aiMgr()) ai->StopLockEnemyAI();
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
        gui->BuffSkillList().clear();
        gui->UpdateBuffCount();
        // Auto-fight stops with the death and comes back with the revival.
        if (gui->isAutoFight()) {
            // Remembered only when auto-fight was really on, so a player who fought by hand does
            // not find it running after the revival.
            gui->StopAutoGame();
            autoGameOnDead = true;
        }
    }
    // Damage still waiting for its delay would otherwise land on the dead or just revived player.
    if (WorldServices::DamageProcess) WorldServices::DamageProcess->ClearAllDelayAction();
    if (ChairManager* chairs = ChairManager::Instance()) chairs->RemoveSelfChair();
    LeaveBattleState();
    const MapManager* maps = MapManager::Instance();
    // All the clean-up above is done by now; this map merely skips the chat line and the revival
    // offer.
    if (maps && maps->IsInJJSL()) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int battle = role ? role->PlayerBattleType : 0;
    if (battle == 23 && PlayerHooks::NoteTransformDeath) PlayerHooks::NoteTransformDeath();
    // The instance table is keyed by the id as text. An id without a row, or a row of another
    // type, goes on to the chat line and the offer.
    if (const CopyMapData* copy = PadDataManager::Get<CopyMapData>("_copymapData");
        copy && LoadConfigManager::InstanceContainer)
        if (const T_base_instance* row =
                LoadConfigManager::InstanceContainer->dict.Get(std::to_string(copy->CurrentInstanceID));
            row && (row->TYPE == 17 || row->TYPE == 18))
            return;
    if (PlayerHooks::SystemChatLine)
        PlayerHooks::SystemChatLine(
            common::StringFormat::Format(common::GameTexts::Language("chatmsgsystem", "die"), atkerName_));
    OfferRevival(atkerName_);
}

// Picks one form of revival offer. The special copies are tried in table order, and the first
// whose flag is set on the role shows its count-down and ends the search, so its seconds and text
// apply even if another flag is set. Battle types 21 to 23 get no offer from here, and everything
// else gets the death tip.
void PlayController::OfferRevival(const std::string& atkerName_) {
    CORV_HOTFIX_HOOK(void, "__PlayController__OfferRevival_String_Void__Delegate", this, atkerName_);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The count-downs end in revival at the birth point (type 2); one action serves them all.
    static const std::function<void()> reviveAtBirthPoint = [] { CServicesBattle::SendPlayerRevival(2, 0); };
    struct CountDown {
        bool RoleInfo::*copy;
        int seconds;
        const char* group;
    };
    static constexpr CountDown kCountDowns[] = {{&RoleInfo::IsInCrossBossCopy, 8, "crossserver"},
                                                {&RoleInfo::IsInCrossSingleCopy, 5, "crosssingle"},
                                                {&RoleInfo::IsInFuyinJindiCopy, 5, "fuyinjindi"}};
    for (const CountDown& c : kCountDowns) {
        if (!role || !(role->*c.copy)) continue;
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (tips && tips->ToolCountDown)
            tips->ToolCountDown->Show(c.seconds, common::GameTexts::Language(c.group, "revivetip"), reviveAtBirthPoint);
        else
            engine::LogError("death: no count-down tip for the revival offer");
        // Left even when no count-down could be shown; such a copy does not fall back to the
        // ordinary death tip.
        return;
    }
    const int battle = role ? role->PlayerBattleType : 0;
    if (battle == 21 || battle == 22 || battle == 23) return;
    engine::LogDebug("ShowDeathTip++++++++++++++++++++==");
    if (PlayerHooks::ShowDeathTip) PlayerHooks::ShowDeathTip(atkerName_);
}

// Brings the player back at a position in server units. The states and buffs are reset first, then
// full HP is written to the role record and the health part, and only after that are the screens
// told. Placing the player and giving back the joystick need the model, so they wait for
// IsInitial.
void PlayController::Relive(int32_t posX, int32_t posY) {
    CORV_HOTFIX_HOOK(void, "__PlayController__Relive_Int32_Int32_Void__Delegate", this, posX, posY);
    BaseRelive();
    if (components && components->buffmgr && components->makeupmgr && BodyShape == eBodyShape::MakeUp &&
        PlotHooks::RemoveAllMakeUpBuff)
        PlotHooks::RemoveAllMakeUpBuff(*this);
    GotoReadyState();
    if (RoleInfo* role = PlayerManager::characterInfo) {
        role->HP = role->Max_HP;
        // The health part keeps its own copy of the HP, so both have to be set before the bar is
        // redrawn below.
        if (components && components->health) components->health->currenthp = role->HP;
    }
    PostUi(MainGuiEvents::UpdateRoleValue);
    if (components && components->health) components->health->UpdateUI(0);
    if (IsInitial) {
        SetPosOnGround(engine::Vector3(float(posX) / Astar::Scale, 0, float(posY) / Astar::Scale));
        WorldManager::ShowJoyStick(true);
        RefreshShiedShow();
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::MainTask);
    }
    // Auto-fight stopped by the death comes back, on the big map only where the map allows it.
    if (autoGameOnDead) {
        // Cleared before the map rule is tested, so a map that refuses auto-fight uses the note up
        // and it does not come back at some later revival.
        autoGameOnDead = false;
        const RoleInfo* role = PlayerManager::characterInfo;
        const MapManager* maps = MapManager::Instance();
        if (role && (role->PlayerBattleType != 1 || (maps && maps->RecoverAi())))
            if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->AutoGame();
    }
}

// ---------------------------------------------------------------- joystick

void PlayController::On_JoystickMoveStart() {
    CORV_HOTFIX_HOOK(void, "__PlayController__On_JoystickMoveStart_Void__Delegate", this);
    // Only in hand mode does touching the stick stop a running AI; in the other modes it goes on.
    if (GameAiMode == eGameAIMode::Hand)
        if (AImgr* ai = aiMgr(); ai && ai->running()) ai->stop();
    // Steering by hand ends the automatic use of treasure maps, in either mode.
    if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
}

void PlayController::ShowFollowerTip() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ShowFollowerTip_Void__Delegate", this);
    // The stick calls this on every move event, so the tip is limited to one in 3 seconds of real
    // time.
    if (RealNow() <= followerTipTime) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("followertip", "tipcontene"),
                                UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    followerTipTime = RealNow() + kFollowerTipSeconds;
}

// One step of steering. The stick vector is turned by the camera's yaw so that up on the stick
// means away from the camera, then turning and walking are allowed separately: a state may permit
// one without the other.
void PlayController::On_JoystickMove(engine::Vector2 vec_move) {
    CORV_HOTFIX_HOOK(void, "__PlayController__On_JoystickMove_Object_Void__Delegate", this, vec_move);
    if (ShieldTimeLineMove) return;
    if (IsFollower) {
        ShowFollowerTip();
        // The first push of the stick while following is spent on ending the follow mode and
        // telling the team; the walking starts with the next event.
        IsFollower = false;
        CServicesTeam::SendFollowSelf(0);
        return;
    }
    if (vec_move.x == 0 && vec_move.y == 0) return;
    const bool canMove = CanJoystickMove(), canRotate = CanJoystickRotate();
    if (!canMove && !canRotate) return;
    // Degrees to radians. With a yaw of 90 and the stick at (0, 1) the result is x = 1 and y = 0,
    // so pushing up walks along the world's x axis. Without the camera hook the yaw is 0 and the
    // stick is taken as it is.
    const float a = (PlayerHooks::CameraYaw ? PlayerHooks::CameraYaw() : 0.0f) * 0.017453292f;
    _joyStickDir = engine::Vector2(vec_move.x * std::cos(a) + vec_move.y * std::sin(a),
                                   -vec_move.x * std::sin(a) + vec_move.y * std::cos(a));
    Locomotor* loco = locomotor();
    if (canRotate && loco) loco->SmoothRotateToDirection(_joyStickDir);
    if (canMove) {
        if (ObState != ObjectState::Run && sg) sg->GoToState("run", EmptyCommonStateParams::Allocate());
        BaseController* v = GetVehicle();
        // The step goes along the way the body faces, not along the stick. As the turn above is a
        // smooth one, a sharp change of direction becomes a short curve. A rider moves the
        // vehicle's way.
        if (loco) loco->ForceMoveTo((v ? v : this)->Forward(), GetFinalMoveSpeed());
        // Steering by hand ends the slowdown set by DartcarStart: the ratio goes from 0.2 back to
        // 1.
        ChangePlayerSpeend(eAffectSpeedType::DartcarEnd);
        SendMoveMsg((v ? v : this)->Position(), true, false, false, 0);
    }
}

void PlayController::On_JoystickMoveEnd() {
    CORV_HOTFIX_HOOK(void, "__PlayController__On_JoystickMoveEnd_Void__Delegate", this);
    // Cleared before the test below, so a blocked player does not keep an old direction that
    // LookAtWhenAttacking would still turn to.
    _joyStickDir = {};
    if (!CanJoystickMove()) return;
    BaseController* v = GetVehicle();
    // The second flag is true here and false in the messages sent while moving, which marks the
    // end of the move.
    SendMoveMsg((v ? v : this)->Position(), true, true, false, 0);
    if (ObState == ObjectState::Run) {
        if (Locomotor* loco = locomotor()) loco->CheckAroundWhenJoyStickMove();
        if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    }
}

bool PlayController::CanJoystickMove() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__CanJoystickMove_Boolean__Delegate", this);
    if (!IsValid()) return false;
    // States 13 and 14 appear here but not in CanJoystickRotate, so in those two the player may
    // still turn on the spot. Keep the lists apart when a state is added.
    if (StateIn(ObState, {7, 8, 9, 10, 11, 13, 14})) return false;
    // An attack holds the player in place unless the current state carries the tag for moving;
    // turning has its own tag, so a skill can allow either alone.
    if (IsInAttackState() && !(sg && sg->ContainsTag("canattackmove"))) return false;
    if (AnimState && AnimState->IsInUnderAttack()) return false;
    if (ContainsForbidMoveBuff() || ContainsFuTouBuff()) return false;
    return !ContainsCaiJi && !ShieldTimeLineMove;
}

bool PlayController::CanJoystickRotate() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__CanJoystickRotate_Boolean__Delegate", this);
    if (!IsValid()) return false;
    if (StateIn(ObState, {7, 8, 9, 10, 11})) return false;
    if (IsInAttackState() && !(sg && sg->ContainsTag("canAttackRotate"))) return false;
    if (AnimState && AnimState->IsInUnderAttack()) return false;
    if (ContainForbidRotate() || ContainsFuTouBuff()) return false;
    return !ContainsCaiJi && !ShieldTimeLineMove;
}

void PlayController::ChangePlayerSpeend(eAffectSpeedType t) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ChangePlayerSpeend_eAffectSpeedType_Void__Delegate", this, t);
    switch (t) {
        case eAffectSpeedType::DartcarStart: speendRatio = 0.2f; break;
        case eAffectSpeedType::DartcarEnd:
        case eAffectSpeedType::RemoveTask: speendRatio = 1; break;
    }
}

// Turns an attacking player toward the held stick by aiming at a point one stick vector away, at
// the same height. With the stick released the direction is zero and the facing stays as the
// attack set it.
void PlayController::LookAtWhenAttacking() {
    CORV_HOTFIX_HOOK(void, "__PlayController__LookAtWhenAttacking_Void__Delegate", this);
    if (_joyStickDir.x == 0 && _joyStickDir.y == 0) return;
    BaseController* v = GetVehicle();
    const engine::Vector3 p = (v ? v : this)->Position();
    LookAtTargePos(engine::Vector3(p.x + _joyStickDir.x, p.y, p.z + _joyStickDir.y));
}

// Neutral objects and objects no longer valid do not react to a click. Another player becomes the
// locked enemy; everything else goes through the monster click.
void PlayController::ClickEnemy(BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ClickEnemy_BaseController_Void__Delegate", this, bc);
    if (!IsValid() || !bc || !bc->IsValid() || bc->AllianceType() == ::AllianceType::Neutrality) return;
    AImgr* ai = aiMgr();
    if (!ai) return;
    if (bc->ObType == eObjectType::RemoteCharacter)
        ai->StartLockEnemyAI(bc, false);
    else
        ai->ClickMonster(bc);
}

void PlayController::SwitchEnemy(eObjectType targetType, bool immediatelyAttack) {
    CORV_HOTFIX_HOOK(void, "__PlayController__SwitchEnemy_Object_Boolean_Void__Delegate", this, targetType,
                     immediatelyAttack);
    if (!IsValid()) return;
    if (AImgr* ai = aiMgr()) ai->SwitchEnemy(targetType, immediatelyAttack);
}

// ---------------------------------------------------------------- skills

bool PlayController::FollowerState() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__FollowerState_Boolean__Delegate", this);
    // A follower who has fallen out of the distance set by the team data counts as free to cast,
    // although IsFollower is still set.
    return IsFollower && Pad_TeamData::Instance().IsFollowerDistance();
}

// The entry for casts from buttons and from auto-play. The rules are tested here, the cast itself
// is done by the hook, and its result decides whether the running combo goes on. Unlike the
// joystick, a refused cast leaves the follow mode on.
void PlayController::UseSkill(int skillid_, bool isAI_, const std::string& skillcmd, engine::Vector2 targetPoses) {
    CORV_HOTFIX_HOOK(void, "__PlayController__UseSkill_Int32_Boolean_String_Vector2_Void__Delegate", this, skillid_,
                     isAI_, skillcmd, targetPoses);
    if (FollowerState()) {
        ShowFollowerTip();
        return;
    }
    if (!IsValid()) return;
    // Auto-play may transform by itself before its skill goes out; the transformation may
    // leave the player unable to cast, which the next test sees.
    if (isAI_)
        if (Pad_TransformData* transforms = Pad_TransformData::Get()) transforms->CheckTransform();
    if (!IsValid() || !CanCastSkill() || !PlayerHooks::UseSkill) return;
    const ePlayerUseSkillResult r = PlayerHooks::UseSkill(*this, skillid_, isAI_, skillcmd, targetPoses);
    // Collects the results that concern combos. The middle test relies on the enum order: every
    // value from ComboXpNotEnough to ComboNoMatch counts, so a new value placed between them would
    // be taken as a combo result.
    const bool combo = r == ePlayerUseSkillResult::ComboMatch || r == ePlayerUseSkillResult::ComboFinishMatch ||
                       (r >= ePlayerUseSkillResult::ComboXpNotEnough && r <= ePlayerUseSkillResult::ComboNoMatch) ||
                       r == ePlayerUseSkillResult::ComboUnknown;
    // Shown before the switch below, which may reset the combo that the words refer to.
    if (combo && PlayerHooks::ComboHeadWords) PlayerHooks::ComboHeadWords(*this, r);
    switch (r) {
        // The sequence is still right and waits for its next command, so this one combo result
        // keeps the progress.
        case ePlayerUseSkillResult::ComboMatch: break;
        case ePlayerUseSkillResult::ComboFinishMatch:
        case ePlayerUseSkillResult::ComboXpNotEnough:
        case ePlayerUseSkillResult::InComboCD:
        case ePlayerUseSkillResult::ComboTimeOut:
        case ePlayerUseSkillResult::ComboNoMatch:
        case ePlayerUseSkillResult::ComboUnknown: ComboReset(); break;
        default: break;
    }
}

// The player's own skill part, like the battle sender and the damage queue, is called directly.
void PlayController::UseMakeUpSkill(int skillID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__UseMakeUpSkill_Int32_Void__Delegate", this, skillID);
    if (SkillMgr* skills = SkillMgr::Of(this)) skills->UseTransformSkill(skillID);
}

void PlayController::CheakMultistageSkill(int skillid) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheakMultistageSkill_Int32_Void__Delegate", this, skillid);
    if (SkillMgr* skills = SkillMgr::Of(this)) skills->SkillCdBack(skillid);
}

// Copies the list, so the sender may change or drop its own afterwards; the buttons themselves are
// only pointed to. Null empties it.
void PlayController::SetAutoFightList(std::vector<SkillBtnContainer*>* list) {
    CORV_HOTFIX_HOOK(void, "__PlayController__SetAutoFightList_List_Void__Delegate", this, list);
    if (list)
        AutoFightList = *list;
    else
        AutoFightList.clear();
}

// A finished or failed combo starts the next one from its first command (the counter above the
// head is reset by the head words' own skill-use link).
void PlayController::ComboReset() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ComboReset_Void__Delegate", this);
    // The comparer is addressed by this object's GUID, the key under which OnLoadAssetSuccess
    // registered the combos.
    if (WorldServices::ComboSystem) WorldServices::ComboSystem->ResetComparer(GUID);
    if (SkillMgr* skills = SkillMgr::Of(this)) skills->ClearComboInfo();
    // The combo may have used up the XP, so this is where the button is shielded; UpdateXpValue
    // handles only the way back up.
    if (!CheckXpValueEnough()) GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShieldComboSkillButton, true);
}

namespace {
// Read at each use: a table update later in the run changes the cost at once.
int ComboConsumeXpValue() { return GameServices::GameConst ? GameServices::GameConst->ComboConsumeXpValue() : 0; }
}  // namespace

// The XP and anger values live on the role record, where the login data, the property sync and
// the auto-transformation read them too; quiet when the player has not spawned yet.
RoleInfo* PlayController::role() const {
    CORV_HOTFIX_HOOK(RoleInfo*, "__PlayController__role_Object__Delegate", this);
    return components && components->attr ? components->attr->characterInfo : nullptr;
}

bool PlayController::CheckXpValueEnough() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__CheckXpValueEnough_Boolean__Delegate", this);
    const RoleInfo* r = role();
    // Without a role the value counts as 0, so the answer is false unless the cost itself is 0.
    return (r ? r->XpValue : 0) >= ComboConsumeXpValue();
}

// Raises the event only when the value climbs past the combo cost. At a cost of 100, going from 80
// to 120 unshields the button, while 120 to 150 raises nothing. A fall from 120 to 50 raises
// nothing here either; ComboReset looks at that.
void PlayController::UpdateXpValue(int value) {
    CORV_HOTFIX_HOOK(void, "__PlayController__UpdateXpValue_Int32_Void__Delegate", this, value);
    RoleInfo* r = role();
    if (!r) return;
    const int old = r->XpValue;
    r->XpValue = value;
    if (old < ComboConsumeXpValue() && value >= ComboConsumeXpValue())
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShieldComboSkillButton, false);
}

// At 4500 or more the button is switched on at every update, not just at the crossing; it is
// switched off once, on the update that leaves the full range. So 4400 to 4500 sends true, 4600 to
// 100 sends false, and 100 to 200 sends nothing.
void PlayController::UpdateAngerValue(int value) {
    CORV_HOTFIX_HOOK(void, "__PlayController__UpdateAngerValue_Int32_Void__Delegate", this, value);
    RoleInfo* r = role();
    if (!r) return;
    const int old = r->Anger;
    r->Anger = value;
    if (value >= kAngerFull)
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ChangeShapeShiftBtnState, true);
    else if (old >= kAngerFull)
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ChangeShapeShiftBtnState, false);
}

bool PlayController::GetIdleType(int idleType) const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__GetIdleType_Int32_Boolean__Delegate", this, idleType);
    return AnimState && int(AnimState->GetIdleType()) == idleType;
}

void PlayController::AddCheckCurBuffStateWhenUseSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayController__AddCheckCurBuffStateWhenUseSkill_Void__Delegate", this);
    if (useSkillCheckOn_) return;
    useSkillCheckOn_ = true;
    // A lambda cannot be compared, so the callback is identified by this object and the address of
    // its flag. The removal builds a callback from the same pair and needs no function. This
    // listener is separate from the UseSkill one on the same event.
    GameEvents::AddGameEvent(
        eGameEventTypes::MainPlayerUseSkill,
        GameCallBack<int, bool, std::string, engine::Vector2>(this, &useSkillCheckOn_,
                                                              [this](int skillId, bool isSpecial,
                                                                     std::string targetId, engine::Vector2 pos) {
                                                                  CheckCurBuffStateWhenUseSkill(skillId, isSpecial,
                                                                                                targetId, pos);
                                                              }));
}

void PlayController::RemoveCheckCurBuffStateWhenUseSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayController__RemoveCheckCurBuffStateWhenUseSkill_Void__Delegate", this);
    if (!useSkillCheckOn_) return;
    useSkillCheckOn_ = false;
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerUseSkill,
                                GameCallBack<int, bool, std::string, engine::Vector2>(this, &useSkillCheckOn_, nullptr));
}

void PlayController::AddCheckCurBuffStateWhenJoystickMove() {
    CORV_HOTFIX_HOOK(void, "__PlayController__AddCheckCurBuffStateWhenJoystickMove_Void__Delegate", this);
    if (joystickCheckOn_) return;
    // Works like the skill listener, but with the address of its own flag, so taking one off
    // leaves the other in place.
    joystickCheckOn_ = true;
    GameEvents::AddGameEvent(eGameEventTypes::JoyStickMove,
                             GameCallBack<engine::Vector2>(this, &joystickCheckOn_,
                                                           [this](engine::Vector2 dir) {
                                                               CheckCurBuffStateWhenJoystick(dir);
                                                           }));
}

void PlayController::RemoveCheckCurBuffStateWhenJoystickMove() {
    CORV_HOTFIX_HOOK(void, "__PlayController__RemoveCheckCurBuffStateWhenJoystickMove_Void__Delegate", this);
    if (!joystickCheckOn_) return;
    joystickCheckOn_ = false;
    GameEvents::RemoveGameEvent(eGameEventTypes::JoyStickMove,
                                GameCallBack<engine::Vector2>(this, &joystickCheckOn_, nullptr));
}

void PlayController::CheckCurBuffStateWhenUseSkill(int skillId, bool isSpecial, const std::string& targetId,
                                                   engine::Vector2 pos) {
    CORV_HOTFIX_HOOK(void,
                     "__PlayController__CheckCurBuffStateWhenUseSkill_Int32_Boolean_String_Vector2_Void__Delegate",
                     this, skillId, isSpecial, targetId, pos);
    CheckCurBuffState();
}

void PlayController::CheckCurBuffStateWhenJoystick(engine::Vector2 dir) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckCurBuffStateWhenJoystick_Vector2_Void__Delegate", this, dir);
    CheckCurBuffState();
}

// The first cast or stick move asks for the crawling or playing-dead buff to be removed, then both
// listeners go, whichever of them fired. They work once and have to be added again for the next
// such buff. In any other state they are just taken off.
void PlayController::CheckCurBuffState() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckCurBuffState_Void__Delegate", this);
    if (ObState == ObjectState::Paxing || ObState == ObjectState::Zhuangsi) {
        const int type = ObState == ObjectState::Paxing ? 49 : 50;
        // The buff type follows the state, 49 for Paxing and 50 for the other. An id of 0 means
        // that there is nothing to remove, so no request is sent.
        const int id = PlayerHooks::SkillBuffId ? PlayerHooks::SkillBuffId(*this, type) : 0;
        if (id != 0) ManualRemoveBuff(FighterID, id);
    }
    RemoveCheckCurBuffStateWhenUseSkill();
    RemoveCheckCurBuffStateWhenJoystickMove();
}

void PlayController::ManualRemoveBuff(const std::string& fighterid, int32_t buffID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ManualRemoveBuff_String_Int32_Void__Delegate", this, fighterid, buffID);
    // Only asks the server; nothing is taken off the player here.
    CServicesBattle::SendRemoveBuff(fighterid, buffID);
}

void PlayController::OnMainPlayerPkStateChanged() {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnMainPlayerPkStateChanged_Void__Delegate", this);
    // The target chosen under the old mode may no longer be a lawful one, so it is dropped instead
    // of being attacked further.
    if (SkillMgr* skills = SkillMgr::Of(this)) skills->set_skillmgrtarget(nullptr);
    // The partner's follower AI picks its next target afresh under the new mode.
    BaseController* partner = components ? components->partner : nullptr;
    if (partner && partner->components)
        if (auto* ai = dynamic_cast<FollowerAIBase*>(partner->components->followAI.get())) ai->ClearTaregt();
}

// ---------------------------------------------------------------- other handlers

void PlayController::MainPlayerLeveUpDo(uint32_t level) {
    CORV_HOTFIX_HOOK(void, "__PlayController__MainPlayerLeveUpDo_UInt32_Void__Delegate", this, level);
    // The levels that teach skills by themselves: the skill bar is asked for again.
    if (const GameConst* gc = GameServices::GameConst) {
        const auto& levels = gc->AutoLearnSkillLevel();
        // The table holds plain ints, hence the cast. At other levels the server is not asked.
        if (std::find(levels.begin(), levels.end(), int(level)) != levels.end()) {
            CServicesSkill::SendGetSkillData();
            CServicesSkill::SendGetSkillPosData();
        }
    }
    GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
}

void PlayController::OnChangeMainPlayerMountState() {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnChangeMainPlayerMountState_Void__Delegate", this);
    // A toggle: a hidden mount is shown and a shown one is hidden. Without a mount the player gets
    // a message and the state stays.
    switch (MountState) {
        case eMountState::HideMount: ShowMount(true); break;
        case eMountState::Mount: HideMount(true); break;
        case eMountState::NoMount:
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text3"),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
            break;
    }
}

void PlayController::OnChangeMainPlayerChairState(bool show) {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnChangeMainPlayerChairState_Boolean_Void__Delegate", this, show);
    // The flag is turned round: sitting down sends false to the touch controls and getting up
    // sends true.
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowTouchControlAlpha, !show);
}

void PlayController::OnChangeMainPlayerSleepState(bool show) {
    CORV_HOTFIX_HOOK(void, "__PlayController__OnChangeMainPlayerSleepState_Boolean_Void__Delegate", this, show);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the bed id is 0. The local change comes first and the server is told after
    // it.
    SwitchSleep_ShengDian(show, role ? role->UseBedId : 0);
    CServicesMap::SendSleepMsg(show);
}

void PlayController::ChangePlayerSkillSpeed(float speed) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ChangePlayerSkillSpeed_Single_Void__Delegate", this, speed);
    // The animation and the effects of the player's skills must run at the same rate, or the
    // effects would drift away from the movements they belong to.
    SetAnimatorSpeed(speed);
    if (EntityManager* em = EntityManager::Current()) em->ChangePlayerSkillEffectPlaySpeed(GUID, speed);
}

// ---------------------------------------------------------------- game events

namespace {
template <class... A>
using CB = GameCallBack<A...>;
}

// Subscribes every standing handler once; the flag makes a second call harmless, where double
// subscriptions would run each handler twice. An entry added here needs its twin in
// ClearMainPlayerGameEvent, or the event would still call this object after its end.
void PlayController::InitMainPlayerGameEvent() {
    CORV_HOTFIX_HOOK(void, "__PlayController__InitMainPlayerGameEvent_Void__Delegate", this);
    if (eventsOn_) return;
    eventsOn_ = true;
    using E = eGameEventTypes;
    GameEvents::AddGameEvent(E::MainPlayerUpdateIsInRange,
                             CB<bool, engine::Vector3, int>::Bind<&PlayController::UpdateIsInRange>(this));
    GameEvents::AddGameEvent(E::JoyStickTouchStart, CB<>::Bind<&PlayController::On_JoystickTouchStart>(this));
    GameEvents::AddGameEvent(E::JoyStickMoveStart, CB<>::Bind<&PlayController::On_JoystickMoveStart>(this));
    GameEvents::AddGameEvent(E::JoyStickMove, CB<engine::Vector2>::Bind<&PlayController::On_JoystickMove>(this));
    GameEvents::AddGameEvent(E::JoyStickTouchEnd, CB<>::Bind<&PlayController::On_JoystickTouchUp>(this));
    GameEvents::AddGameEvent(E::JoyStickMoveEnd, CB<>::Bind<&PlayController::On_JoystickMoveEnd>(this));
    GameEvents::AddGameEvent(E::MainPlayerChangeMountState, CB<>::Bind<&PlayController::OnChangeMainPlayerMountState>(this));
    GameEvents::AddGameEvent(E::MainPlayerChangeChariState, CB<bool>::Bind<&PlayController::OnChangeMainPlayerChairState>(this));
    GameEvents::AddGameEvent(E::CheckPetSpeak, CB<>::Bind<&PlayController::CheckPetSpeak>(this));
    GameEvents::AddGameEvent(E::MainplayerChangetoSleep, CB<bool>::Bind<&PlayController::OnChangeMainPlayerSleepState>(this));
    GameEvents::AddGameEvent(E::MainPlayerUseSkill,
                             CB<int, bool, std::string, engine::Vector2>::Bind<&PlayController::UseSkill>(this));
    GameEvents::AddGameEvent(E::MainPlayerSwitchEnemy, CB<eObjectType, bool>::Bind<&PlayController::SwitchEnemy>(this));
    GameEvents::AddGameEvent(E::MainPlayerUseMakeupSkill, CB<int>::Bind<&PlayController::UseMakeUpSkill>(this));
    GameEvents::AddGameEvent(E::MainPlayerUpdateXpValue, CB<int>::Bind<&PlayController::UpdateXpValue>(this));
    GameEvents::AddGameEvent(E::MainPlayerUpdateAngerValue, CB<int>::Bind<&PlayController::UpdateAngerValue>(this));
    GameEvents::AddGameEvent(E::MainPlayerLevelUp, CB<uint32_t>::Bind<&PlayController::MainPlayerLeveUpDo>(this));
    GameEvents::AddGameEvent(E::MainPlayerEnterBattleState, CB<>::Bind<&PlayController::EnterBattleState>(this));
    GameEvents::AddGameEvent(E::MainPlayerLeaveBattleState, CB<>::Bind<&PlayController::LeaveBattleState>(this));
    // Several handlers share the accept event and the submit event below. Each receives the same
    // int and decides for itself whether the task concerns it.
    GameEvents::AddGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::CheckFollowNpcSpawn>(this));
    GameEvents::AddGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::ChecCarryWeightAdd>(this));
    GameEvents::AddGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::ChecEmbraceAdd>(this));
    GameEvents::AddGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckCaiJiTask>(this));
    GameEvents::AddGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckFollowNpcRemove>(this));
    GameEvents::AddGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckCarryWeightRemove>(this));
    GameEvents::AddGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckEmbraceRemove>(this));
    GameEvents::AddGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckVehicle>(this));
    // The same handler is bound to the preview's event too, but that is done by AddSkillSpeedEvent
    // after the model load and has its own flag.
    GameEvents::AddGameEvent(E::SimulateUpdateSkillTimeScale, CB<float>::Bind<&PlayController::ChangePlayerSkillSpeed>(this));
    GameEvents::AddGameEvent(E::MainPlayerUpdateAutoFightSkillList,
                             CB<SkillBtnList*>::Bind<&PlayController::SetAutoFightList>(this));
    GameEvents::AddGameEvent(E::CheckMultistageSkill, CB<int>::Bind<&PlayController::CheakMultistageSkill>(this));
    GameEvents::AddGameEvent(E::MainPlayerClickAutoGame, CB<bool>::Bind<&PlayController::ChangeGameAiMode>(this));
}

// Takes off exactly what was put on, by the same event, method and object. It is called from
// OnDestroy and again from the destructor, and the flag turns the second call into nothing.
void PlayController::ClearMainPlayerGameEvent() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ClearMainPlayerGameEvent_Void__Delegate", this);
    if (!eventsOn_) return;
    eventsOn_ = false;
    using E = eGameEventTypes;
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateIsInRange,
                                CB<bool, engine::Vector3, int>::Bind<&PlayController::UpdateIsInRange>(this));
    GameEvents::RemoveGameEvent(E::JoyStickTouchStart, CB<>::Bind<&PlayController::On_JoystickTouchStart>(this));
    GameEvents::RemoveGameEvent(E::JoyStickMoveStart, CB<>::Bind<&PlayController::On_JoystickMoveStart>(this));
    GameEvents::RemoveGameEvent(E::JoyStickMove, CB<engine::Vector2>::Bind<&PlayController::On_JoystickMove>(this));
    GameEvents::RemoveGameEvent(E::JoyStickTouchEnd, CB<>::Bind<&PlayController::On_JoystickTouchUp>(this));
    GameEvents::RemoveGameEvent(E::JoyStickMoveEnd, CB<>::Bind<&PlayController::On_JoystickMoveEnd>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerChangeMountState, CB<>::Bind<&PlayController::OnChangeMainPlayerMountState>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerChangeChariState, CB<bool>::Bind<&PlayController::OnChangeMainPlayerChairState>(this));
    GameEvents::RemoveGameEvent(E::CheckPetSpeak, CB<>::Bind<&PlayController::CheckPetSpeak>(this));
    GameEvents::RemoveGameEvent(E::MainplayerChangetoSleep, CB<bool>::Bind<&PlayController::OnChangeMainPlayerSleepState>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerUseSkill,
                                CB<int, bool, std::string, engine::Vector2>::Bind<&PlayController::UseSkill>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerSwitchEnemy, CB<eObjectType, bool>::Bind<&PlayController::SwitchEnemy>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerUseMakeupSkill, CB<int>::Bind<&PlayController::UseMakeUpSkill>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateXpValue, CB<int>::Bind<&PlayController::UpdateXpValue>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateAngerValue, CB<int>::Bind<&PlayController::UpdateAngerValue>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerLevelUp, CB<uint32_t>::Bind<&PlayController::MainPlayerLeveUpDo>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerEnterBattleState, CB<>::Bind<&PlayController::EnterBattleState>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerLeaveBattleState, CB<>::Bind<&PlayController::LeaveBattleState>(this));
    GameEvents::RemoveGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::CheckFollowNpcSpawn>(this));
    GameEvents::RemoveGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::ChecCarryWeightAdd>(this));
    GameEvents::RemoveGameEvent(E::CheckAcceptTaskEvent, CB<int>::Bind<&PlayController::ChecEmbraceAdd>(this));
    GameEvents::RemoveGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckCaiJiTask>(this));
    GameEvents::RemoveGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckFollowNpcRemove>(this));
    GameEvents::RemoveGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckCarryWeightRemove>(this));
    GameEvents::RemoveGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckEmbraceRemove>(this));
    GameEvents::RemoveGameEvent(E::CheckSubmitTaskEvent, CB<int>::Bind<&PlayController::CheckVehicle>(this));
    GameEvents::RemoveGameEvent(E::SimulateUpdateSkillTimeScale, CB<float>::Bind<&PlayController::ChangePlayerSkillSpeed>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerUpdateAutoFightSkillList,
                                CB<SkillBtnList*>::Bind<&PlayController::SetAutoFightList>(this));
    GameEvents::RemoveGameEvent(E::CheckMultistageSkill, CB<int>::Bind<&PlayController::CheakMultistageSkill>(this));
    GameEvents::RemoveGameEvent(E::MainPlayerClickAutoGame, CB<bool>::Bind<&PlayController::ChangeGameAiMode>(this));
    // This listener exists only if a model has loaded, so its own flag is asked. Lowering it lets
    // a later load subscribe again.
    if (skillPreviewSpeedListening) {
        GameEvents::RemoveGameEvent(E::SimulateUpdateSkillPreviewTimeScale,
                                    CB<float>::Bind<&PlayController::ChangePlayerSkillSpeed>(this));
        skillPreviewSpeedListening = false;
    }
}
