/*
 * Drives the client through its game steps: the step table turns a wanted step into a transition
 * state, and a state machine with one lasting object per state runs it. Switches can nest, so a
 * depth counter holds back queued actions until the outermost switch is through. The rest is work
 * done around those switches: clearing the old map, the teardown over several frames that leaves
 * the map step, the requests after the first map entry, and the login background's load. The two
 * routines look the manager up through Current instead of keeping a pointer across their waits.
 */
#include "core/game/GameStepManager.h"

#include "resources/caches/ObjectCacheManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <vector>

#include "common/FrameTimerHeap.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "features/prestige/beds/BedManager.h"
#include "core/game/GameManager.h"
#include "core/game/GameMapToMapState.h"
#include "core/game/GameStepBase.h"
#include "core/game/GameStepHelpers.h"
#include "core/game/GameStepStates.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/NpcManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/player/DropItemManager.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/TextureMapManager.h"
#include "world/ai/AImgr.h"
#include "ui/GUIManager.h"
#include "common/UtilityTools.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "hotfix/manager/GeneralComponents.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "resources/DynamicUIManager.h"
#include "resources/bundles/AssetbundlePath.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/entity/EntityManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/camera/CamerasManager.h"
#include "features/task/CServicesTask.h"
#include "world/combat/WorldServices.h"
#include "world/skills/CServicesSkill.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/Pad_GuildFreightData.h"
#include "net/CServicesLogin.h"

namespace {

using S = eGameStepState;

// The sixteen states with an object, in id order.
struct StateEntry {
    eGameStepState id;
    std::shared_ptr<GameStepStateBase> (*make)();
};
// Gives the state classes factories of one signature, so that their addresses fit the make column
// of kStates. No state object exists until IniFSM calls them.
template <class T>
std::shared_ptr<GameStepStateBase> Make() {
    return std::make_shared<T>();
}
constexpr StateEntry kStates[] = {
    {S::Update, &Make<GameUpdateState>},
    {S::UpdateToLogin, &Make<GameUpdateToLoginState>},
    {S::UpdateToCharBuilder, &Make<GameUpdateToCharbuilderState>},
    {S::Login, &Make<GameLoginState>},
    {S::LoginToLogin, &Make<GameLoginToLoginState>},
    {S::LoginToUpdate, &Make<GameLoginToUpdateState>},
    {S::LoginToCharBuilder, &Make<GameLoginToCharBuilderState>},
    {S::Charbuilder, &Make<GameCharbuilderState>},
    {S::CharbuilderToLogin, &Make<GameCharbuilderToLoginState>},
    {S::CharbuilderToMap, &Make<GameCharbuilderToMapState>},
    {S::CharbuilderToUpdate, &Make<GameCharbuilderToUpdateState>},
    {S::Map, &Make<GameMapState>},
    {S::MapToMap, &Make<GameMapToMapState>},
    {S::MapToCharBuilder, &Make<GameMapToCharbuilderState>},
    {S::MapToLogin, &Make<GameMapToLoginState>},
    {S::MapToUpdate, &Make<GameMapToUpdateState>},
};

// Progress points of the step machine for the platform SDK's records.
void RecordGameStep(eGameStepState step, int param1, int param2) {
    // The two parameters have no fixed meaning: ChangeState passes the state being left and the
    // one being entered, IniFSM passes 9990 and -1.
    PlatformSdkManager::RecordGameStep(static_cast<int>(step), param1, param2);
}

void ResetTimerHeaps() {
    Tavik::Util::TimerHeap::Reset();
    Tavik::Util::FrameTimerHeap::Reset();
}

// What the map step puts on the UI root, which here lives for the whole run (the tips layer,
// the bag and the cutscene panel stay on it): the main screen and the map scene's panels, which
// the map scene loaded again brings back fresh.
constexpr std::string_view kMapStepUi[] = {"Pad_MainGUI", "Panel_HeadsDisplay", "Panel_HeadTextDisplay",
                                           "EffectManager", "Pad_QorxJoyStick"};

// Takes down the whole game object, not just the component. Null is accepted, so callers can pass
// an Instance() result unchecked.
void DestroyObjectOf(engine::Component* c) {
    if (c && c->gameObject()) engine::DestroyImmediate(c->gameObject());
}

void DestroyMapStepUi() {
    GUIManager* ui = GUIManager::Instance();
    if (!ui || !ui->gameObject()) return;
    // Matches are collected first and destroyed afterwards. Destroying inside the index loop would
    // shift the remaining children down: with child 2 gone, the old child 3 becomes number 2 and
    // the loop goes on at 3, past it. Only direct children of the UI root are compared.
    std::vector<engine::Ref<engine::GameObject>> doomed;
    const engine::Transform& root = *ui->gameObject()->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Ref<engine::GameObject> child(root.GetChild(i)->gameObject());
        if (std::find(std::begin(kMapStepUi), std::end(kMapStepUi), child->name()) != std::end(kMapStepUi))
            doomed.push_back(child);
    }
    for (auto& go : doomed)
        if (go) engine::DestroyImmediate(go);
}

// This name serves the log message only; the file path is built from the texture name below.
constexpr const char* kLoginBgBundle = "dyloginbgframe.corvpak";
constexpr const char* kLoginBgTexture = "dyloginbgframe";

}  // namespace

GameStepManager::GameStepManager(engine::Behaviour* krell) {
    // Must be set before IniFSM, which reads it to choose the machine's first state.
    CurGameStepState = eGameStepState::Update;
    CurGameStep = eGameStep::UpdateStep;
    IniFSM();
    Krell = engine::Ref<engine::Behaviour>(krell);
}

GameStepManager::~GameStepManager() = default;

GameStepManager* GameStepManager::Current() {
    CORV_HOTFIX_HOOK(GameStepManager*, "__GameStepManager__Current_GameStepManager__Delegate", nullptr);
    // The cast is unchecked, so GameManager::GameStep must hold a GameStepManager or null. Null
    // passes through, which is why callers test the result.
    return static_cast<GameStepManager*>(GameManager::GameStep);
}

void GameStepManager::IniFSM() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__IniFSM_Void__Delegate", this);
    mStateMachine = std::make_unique<StateMachine>(this);
    // The state objects are made once here and used again on later visits, so a value left in a
    // state's field is still there the next time unless the state resets it.
    for (const StateEntry& e : kStates) mStateMachine->AddState(e.id, e.make());
    // The first state is placed directly, not through ChangeState, so neither its CheckTransition
    // nor SetParam is called for it.
    mStateMachine->SetCurrState(mStateMachine->GetState(CurGameStepState));
    mStateMachine->Start();
    RecordGameStep(eGameStepState::Update, 9990, -1);
}

// Looks the target up in the current step's row and passes the result to ChangeState. In the map
// step a request for Map gives MapToMap and runs a change; in the login step the same request
// gives None and is dropped without a message. CurGameStep is not touched here, that is left to
// SetGameStep.
void GameStepManager::ChangeGameStep(eGameStep step, std::shared_ptr<GameStepStateParam> param) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__ChangeGameStep_eGameStep_GameStepStateParam_Void__Delegate", this, step,
                     param);
    GameStepBase* cur = GameStepFactory::GetGameStep(CurGameStep);
    if (!cur) return;
    eGameStepState next = cur->GetGameTransitionState(step);
    if (next == eGameStepState::None) return;
    ChangeState(next, std::move(param));
}

// Runs one switch. The state must exist and agree to the change, or the call returns with
// everything as it was and no sign to the caller. The parameter is stored before the machine
// switches, so that the new state's Enter can already read it.
void GameStepManager::ChangeState(eGameStepState stepstate, std::shared_ptr<GameStepStateParam> param) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__ChangeState_eGameStepState_GameStepStateParam_Void__Delegate", this,
                     stepstate, param);
    if (!mStateMachine) return;
    auto state = std::static_pointer_cast<GameStepStateBase>(mStateMachine->GetState(stepstate));
    if (!state) return;
    if (!CheckCanTransition(*state)) return;
    state->SetParam(std::move(param));
    // Recorded before the assignment below, since the first parameter is the state being left:
    // going from Map to MapToLogin sends the number of Map, then that of MapToLogin.
    RecordGameStep(stepstate, static_cast<int>(CurGameStepState), static_cast<int>(stepstate));
    // Set ahead of the machine's switch, so code in Exit or Enter already reads the new id, and a
    // nested ChangeState records this state as the one it leaves.
    CurGameStepState = stepstate;
    {
        // Kept balanced when a state's Enter or Exit throws.
        struct Depth {
            int& d;
            explicit Depth(int& v) : d(v) { ++d; }
            ~Depth() { --d; }
        } depth(switching_);
        // An Enter or Exit may call ChangeState again from in here. The depth is then 2 during the
        // inner switch and 1 after it, so the inner call leaves the queue alone; the outer one
        // comes back to 0 and runs it.
        mStateMachine->ChangeState(state);
    }
    if (switching_ == 0 && !afterSwitch_.empty()) {
        // The list is swapped out before it runs, in the order queued. An action may itself call
        // ChangeState, whose end looks at afterSwitch_ again: it then finds only newly queued
        // actions, no action runs twice, and the loop's iterators stay valid. When the switch
        // above throws, this part is not reached and the actions wait for the next completed
        // switch.
        std::vector<std::function<void()>> pending;
        pending.swap(afterSwitch_);
        for (auto& fn : pending) fn();
    }
}

// Inside a switch the action waits for the outermost ChangeState to finish; outside one it runs
// before this call returns. A caller has to cope with both timings. An empty function is dropped.
void GameStepManager::RunAfterSwitch(std::function<void()> fn) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__RunAfterSwitch_Action_Void__Delegate", this, fn);
    if (!fn) return;
    if (switching_ > 0) afterSwitch_.push_back(std::move(fn));
    else fn();
}

bool GameStepManager::CheckCanTransition(GameStepStateBase& state) {
    CORV_HOTFIX_HOOK(bool, "__GameStepManager__CheckCanTransition_GameStepStateBase_Boolean__Delegate", this, &state);
    // The target state decides, not the one being left. It is asked before SetParam, so its check
    // cannot rely on the parameter of this change.
    return state.CheckTransition();
}

// Moves the current step into PreGameStep first, so even a call with the same step changes the
// history. After CharBuilder to Map, IsFirstTimeInMap is true; a second call with Map makes both
// fields Map and it turns false.
void GameStepManager::SetGameStep(eGameStep step) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__SetGameStep_Object_Void__Delegate", this, step);
    PreGameStep = CurGameStep;
    CurGameStep = step;
}

bool GameStepManager::IsFirstTimeInMap() const {
    CORV_HOTFIX_HOOK(bool, "__GameStepManager__IsFirstTimeInMap_Boolean__Delegate", this);
    return PreGameStep == eGameStep::CharBuilder && CurGameStep == eGameStep::Map;
}

void GameStepManager::Update() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__Update_Void__Delegate", this);
    if (mStateMachine) mStateMachine->Step();
}

// The behaviour is let go before the machine is cleared, so a state that asks StartRoutine for a
// routine during the clearing gets an error in the log and an empty handle.
void GameStepManager::Clear() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__Clear_Void__Delegate", this);
    Krell.reset();
    if (mStateMachine) mStateMachine->Clear();
}

// The pointer is borrowed from the machine's shared object, so it must not be kept beyond the
// machine's life.
GameStepStateBase* GameStepManager::GetState(eGameStepState id) const {
    CORV_HOTFIX_HOOK(GameStepStateBase*, "__GameStepManager__GetState_Object_GameStepStateBase__Delegate", this, id);
    if (!mStateMachine) return nullptr;
    return static_cast<GameStepStateBase*>(mStateMachine->GetState(id).get());
}

// Callbacks add up instead of replacing each other. A registration serves one map change, because
// the trigger empties the list; code that wants the next change too must register again.
void GameStepManager::SetMapChangeOverCallBack(MapChangeOver callback) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__SetMapChangeOverCallBack_Action_Void__Delegate", this, callback);
    if (callback) MapChangeOverCallBack.push_back(std::move(callback));
}

void GameStepManager::TriggerMapChangeOverCallBack(int mapID) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__TriggerMapChangeOverCallBack_Int32_Void__Delegate", this, mapID);
    // A callback may queue the next one: that belongs to the next change.
    std::vector<MapChangeOver> chain;
    chain.swap(MapChangeOverCallBack);
    for (auto& cb : chain) cb(mapID);
}

// Only the skill, task, guild and freight requests depend on online mode. The steps between them
// run in the other modes as well, with null checks on the managers they go through.
void GameStepManager::InitFirstEnterMapSceneOver(int TargetMapID) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__InitFirstEnterMapSceneOver_Int32_Void__Delegate", this, TargetMapID);
    (void)TargetMapID;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->GameMode == eGameMode::Online) {
        CServicesSkill::SendGetSkillData();
        CServicesSkill::SendGetSkillPosData();
        CServicesTask::SendGetPlayerTaskList();
        CServicesGuild::SendGuildTaskGetList();
    }
    if (auto& initSystemSet = NetSocket::NetworkManager::links().initSystemSet) initSystemSet(true);
    if (SystemManager* sm = SystemManager::instance) sm->InitGameData();
    CServicesLogin::SendLogComeInGame();
    if (auto* chat = PadDataManager::Get<ChatData>("chatData")) chat->InitLocalNotice();
    // The freight entry of the main screen is offered only after the server says tasks are left.
    if (gm && gm->GameMode == eGameMode::Online)
        if (Pad_GuildFreightData* freight = Pad_GuildFreightData::Get()) freight->ShowLeftTask();
}

void GameStepManager::CloseAllUIPanel() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__CloseAllUIPanel_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // No bubble of the old map stays up.
    if (tips && tips->ToolPopTip) tips->ToolPopTip->ClearToolTip();
    PadBase::CloseAllPanel(true);
    if (tips) tips->SetToolTipsHide();
    // The minimap is switched off, not destroyed, so it has to be activated again before it shows
    // in the next map.
    if (MiniMap* mini = MiniMap::instance(); mini && mini->gameObject() && mini->gameObject()->activeSelf())
        mini->gameObject()->SetActive(false);
}

// With MapIDChanged false the terrain effects, dynamic triggers, panels and NPCs stay. Players,
// monsters, drops, partners, summons and scene buffs go in both cases. Managers that do not exist
// are skipped, so this can also run when the map scene is only partly set up.
void GameStepManager::ClearOldMapInfos(bool MapIDChanged) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__ClearOldMapInfos_Boolean_Void__Delegate", this, MapIDChanged);
    if (MapIDChanged) {
        if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) {
            terrain->RemoveTerrainEffect();
            terrain->RemoveDynamicTrigger();
        }
        CloseAllUIPanel();
        // The map's NPCs go; their instance and bandit states stay until the next state message.
        if (NpcManager* npcs = NpcManager::Instance()) npcs->Dispose();
    }
    // The sleepers first, so that they close their beds while their remote players still exist.
    if (BedManager* beds = BedManager::Instance()) beds->Dispose();
    if (Audio::AudioManager* audio = GameManager::audioManager()) audio->DestroyMapMusic();
    // The target ring goes with the old map; pending damage is dropped and pending hit moves
    // happen while their fighters still exist.
    if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
    if (WorldServices::DamageProcess) WorldServices::DamageProcess->ClearAllDelayAction();
    // The old map's world objects go; drops right after the monsters they fell from.
    if (RemotePlayerManager* players = RemotePlayerManager::Instance()) players->Dispose();
    if (MonsterManager* monsters = MonsterManager::Instance()) monsters->Dispose();
    if (DropItemManager* drops = DropItemManager::Instance()) drops->Dispos();
    if (PartnerManager* partners = PartnerManager::Instance()) partners->Dispose();
    if (SummonManager* summons = SummonManager::Instance()) summons->Dispose();
    if (WorldManager* world = WorldManager::Instance(); world && world->BossGraveManager)
        world->BossGraveManager->Dispose();
    if (SceneBuffManager* buffs = SceneBuffManager::Instance()) buffs->Dispose();
    // Last, so that what the managers just gave back to the map-bound caches goes with them.
    if (ObjectCacheManager* caches = ObjectCacheManager::Instance()) caches->ClearMapReliedCaches();
    // The map to exit is taken from MapManager at this moment, and without that manager nothing is
    // exited. BackFromMapStep fits this: it calls here in part 4 and destroys MapManager only in
    // part 6.
    if (TerrainLevelItemManager* items = TerrainLevelItemManager::Instance())
        if (const MapManager* maps = MapManager::Instance()) items->ExitScene(maps->currentId);
}

void GameStepManager::UnLoadSceneRes(std::string_view sceneName) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__UnLoadSceneRes_String_Void__Delegate", this, std::string(sceneName));
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->UnloadScene(std::string(sceneName), false);
}

void GameStepManager::UnLoadCurrentScene(int premapid, int newMapid) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__UnLoadCurrentScene_Int32_Int32_Void__Delegate", this, premapid,
                     newMapid);
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->UnLoadCurrentScene(premapid, newMapid);
}

void GameStepManager::UnloadAllScene() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__UnloadAllScene_Void__Delegate", this);
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->UnLoadAllScene();
}

void GameStepManager::ClearMemory_LowSystemMemorySize() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__ClearMemory_LowSystemMemorySize_Void__Delegate", this);
    // The setting controller may not exist yet; then, as on a device with enough memory, nothing
    // is collected.
    if (!GameManager::settingController || !GameManager::settingController->IsLowMemorySize) return;
    UtilityTools::GarbageCollect(int(GCType::MemGC) | int(GCType::ResGC) | int(GCType::LuaGC));
    engine::LogDebug("ClearMemory_LowSystemMemorySize");
}

// Takes the map step down in eight parts with waits between them, and calls clearDoneAct last. The
// order carries the work: connection and timers stop first, then the world's objects are given
// back while their managers still exist, and only then are the managers' own objects destroyed.
// Other code runs during the waits, so managers are looked up again instead of being held in a
// local across one.
engine::Routine GameStepManager::BackFromMapStep(std::function<void()> clearDoneAct) {
    // 1
    if (SystemManager* sm = SystemManager::instance) sm->SetDefault();
    if (PlayController* player = PlayController::Instance())
        if (AImgr* ai = player->aiMgr()) ai->stop();
    if (auto* nm = NetSocket::NetworkManager::Instance()) {
        // Disconnects before emptying the queues. In the other order a message arriving in between
        // could stay queued for a world that is being taken down.
        nm->Disconnect();
        nm->ClearQueue();
        nm->ClearSendMsgQueue();
    }
    ResetTimerHeaps();
    // Progress goes 1, 2, 3 of 5 over the parts, so two of the five are still open when this
    // routine ends.
    gamestep::LoadingStep(1, 5);
    co_await engine::NextFrame{};
    // 2
    co_await engine::WaitForSeconds{1.0f};
    // 3
    if (SystemManager* sm = SystemManager::instance) sm->UpdateCharInfo();
    co_await engine::NextFrame{};
    // 4
    if (GameStepManager* self = Current()) self->ClearOldMapInfos(true);
    if (PlayController* player = PlayController::Instance()) player->OnLeave();
    if (GameStepManager* self = Current()) self->UnloadAllScene();
    // Reset a second time, because the second of waiting and the clearing above may have set new
    // timers since part 1.
    ResetTimerHeaps();
    // The camera manager is only emptied here; its object lives on until part 6 destroys it.
    if (CamerasManager* cameras = CamerasManager::Instance()) cameras->Dispose();
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->Dispose();
    if (GameManager::Entity) GameManager::Entity->DestroyAllStateParticle();
    if (Audio::AudioManager* audio = GameManager::audioManager()) audio->ClearAllAudio();
    // ClearOldMapInfos dropped just the map-bound caches; on the way out of the map step the
    // others go too.
    if (ObjectCacheManager* caches = ObjectCacheManager::Instance()) caches->ClearAllCaches();
    // No pool here is shared between types: each type keeps its own few recycled objects, which
    // a low-memory device has no cause to drop on the way back to login.
    co_await engine::NextFrame{};
    // 5
    GameDataManager::Dispos();
    PadDataManager::Dispos();
    // The panels were closed in part 4. Entries still listed are dropped now, before part 6
    // destroys UI objects they could refer to.
    PadBase::activePadBaseList.clear();
    if (GameStepManager* self = Current()) self->OnSystemDispos();
    co_await engine::NextFrame{};
    // 6: the map scene loaded again by the next step brings fresh ones.
    gamestep::LoadingStep(2, 5);
    if (WorldManager* world = WorldManager::Instance()) engine::DestroyImmediate(world->gameObject());
    // The map scene's other managers are roots of their own here, not under the world manager's
    // object: they go too, so that the next entry starts from no map as the first one does, and
    // the reload leaves no second camera rig, camera or drop manager behind.
    MapManager::DestroyInstance();
    DestroyObjectOf(FreeLookCam::Instance());
    DestroyObjectOf(CamerasManager::Instance());
    DestroyObjectOf(DropItemManager::Instance());
    DestroyObjectOf(TextureMapManager::Instance());
    // The NPC states and bandit counts are the role's: the next role starts without them.
    DestroyObjectOf(NpcManager::Instance());
    DestroyMapStepUi();
    UtilityTools::ClearOriginPositionDic();
    co_await engine::NextFrame{};
    // 7
    gamestep::RenewRoleRecords();
    // Comes after the disposals and destructions above, so timers they set on the main timer
    // manager are dropped as well.
    TimerManager::Main().ClearAll();
    if (GameManager* gm = GameManager::Instance()) gm->ReleaseMapCacheMemory();
    gamestep::LoadingStep(3, 5);
    co_await engine::NextFrame{};
    // 8
    if (clearDoneAct) clearDoneAct();
}

// The body is only the hotfix hook, so without a hotfix the call in part 5 of BackFromMapStep does
// nothing.
void GameStepManager::OnSystemDispos() { CORV_HOTFIX_HOOK(void, "__GameStepManager__OnSystemDispos_Void__Delegate", this); }

// The way back depends on the current step: the character builder handles it like its own back
// click, while the map step goes through the step table to MapToLogin. In the update and login
// steps the call has no effect.
void GameStepManager::ChangeGameLoginStep() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__ChangeGameLoginStep_Void__Delegate", this);
    if (CurGameStep == eGameStep::CharBuilder) {
        if (auto* cb = CharacterBuilder::instance()) cb->OnClickBack();
    } else if (CurGameStep == eGameStep::Map) {
        gamestep::LoadingStep(1, 5);
        ChangeGameStep(eGameStep::LoginStep, EmptyGameStepStatParams::Allocate());
        // Runs once ChangeGameStep has returned, whether or not the state accepted the change.
        if (NetSocket::NetworkManager::links().releaseBlockConfigID) NetSocket::NetworkManager::links().releaseBlockConfigID();
    }
}

void GameStepManager::CheckDownloadLoginBgSprites(std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__CheckDownloadLoginBgSprites_Action_Void__Delegate", this, doneAct);
    // A finished load, even a failed one, is not repeated until UnloadLoginBgSprites lowers this
    // flag.
    if (DyLoginBgLoadOver) return;
    // On the shared runner, not on the game manager's behaviour: the load ends even should that go.
    dyLoginRoutine_ = engine::SharedRoutineRunner().StartCoroutine(DownLoadDyLoginSprites(std::move(doneAct)));
}

// Despite the name nothing is fetched over the network here: the routine opens a bundle file in
// the device's texture folder and keeps one texture from it in DyLoginFirstFram. A missing bundle
// also counts as a finished load, with the flag set and doneAct called, so that login can go on
// without the picture.
engine::Routine GameStepManager::DownLoadDyLoginSprites(std::function<void()> doneAct) {
    namespace fs = std::filesystem;
    // The texture folder of this device (the low-texture one where low textures are used).
    std::string folder = AssetBundles::AssetbundleConst::DirTexture();
    // Removes one trailing slash from the folder, so "a/b/" is passed on as "a/b"; an empty string
    // is left alone, as back() needs at least one character.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    const fs::path file = DynamicUIManager::BundleFile(folder, kLoginBgTexture);
    std::error_code ec;
    std::shared_ptr<engine::AssetBundleCreateRequest> req;
    // With the error code passed in, a file system error gives false instead of an exception, and
    // the file is treated as missing.
    if (fs::exists(file, ec)) {
        req = engine::AssetBundle::LoadFromFileAsync(file);
        co_await req;
    }
    std::shared_ptr<engine::AssetBundle> bundle = req ? req->assetBundle() : nullptr;
    GameStepManager* self = Current();
    if (!bundle) {
        engine::LogErrorF("{} asset is not exist", kLoginBgBundle);
        if (self) self->DyLoginBgLoadOver = true;
        if (doneAct) doneAct();
        co_return;
    }
    auto texReq = bundle->LoadAssetAsync(kLoginBgTexture);
    co_await texReq;
    if (!texReq->asset()) engine::LogError(texReq->error());
    // Looked up again, because the manager may have gone or been replaced while the texture was
    // loading.
    self = Current();
    // A failed load or an asset of another type gives a null pointer here, so the field stays
    // empty while the load still ends normally.
    if (self) self->DyLoginFirstFram = std::dynamic_pointer_cast<engine::Texture2D>(texReq->asset());
    // Passing false frees the bundle but keeps what was loaded from it; true would also destroy
    // the texture just stored.
    bundle->Unload(false);
    // Raised before doneAct runs, so code called from there already sees the load as over.
    if (self) self->DyLoginBgLoadOver = true;
    if (LoginPanel* panel = LoginPanel::Instance()) {
        if (panel->BgVidoPlayer) panel->BgVidoPlayer->Play();
    }
    if (doneAct) doneAct();
}

void GameStepManager::UnloadLoginBgSprites() {
    CORV_HOTFIX_HOOK(void, "__GameStepManager__UnloadLoginBgSprites_Void__Delegate", this);
    // A load still under way is stopped first; left running, it could store its texture and raise
    // the flag after both were reset below. The doneAct of a stopped load is not called.
    if (dyLoginRoutine_) engine::SharedRoutineRunner().StopCoroutine(dyLoginRoutine_);
    dyLoginRoutine_ = {};
    DyLoginFirstFram.reset();
    DyLoginBgLoadOver = false;
}

// Runs the routine on the behaviour given to the constructor. After Clear, or when that behaviour
// is gone, the routine is discarded without being started and the returned handle is empty.
engine::RoutineHandle GameStepManager::StartRoutine(engine::Routine r) {
    CORV_HOTFIX_HOOK(engine::RoutineHandle, "__GameStepManager__StartRoutine_IEnumerator_Object__Delegate", this, r);
    if (!Krell) {
        engine::LogError("GameStepManager: no behaviour to run the routine on");
        return {};
    }
    return Krell->StartCoroutine(std::move(r));
}
