// The hooks the game manager provides: the loading screen and its dialogs, the preload
// watchdog, the step changes and scene loads asked for by the asset layer, the application's
// quit and pause, the user-request watch, the settings controller's targets in the client, and
// the loading tips.
#include "core/game/GameLinks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_loading_tips.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameMapToMapState.h"
#include "core/game/GameStepManager.h"
#include "world/scene/MapHandlers.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "features/login/SUserRequestDataNew.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/DMissionData.h"
#include "hotfix/HFManager.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetInstances.h"
#include "resources/update/UpdateManager.h"
#include "session/GameStepInfo.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/CheckRedManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/NpcManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

using Ctl = SystemSettingController;

constexpr const char* kPreloadTitle = "PreloadTitle";
constexpr const char* kPreloadDesc = "PreloadDesc";

// Starts the preload wait anew. Any earlier Preload entry is removed first, so the registration
// made here carries the given seconds and not those of a previous wait. The last argument is
// false, so the player is not offered to wait on. Without a game manager there is nothing to hold
// the watchdog; that is logged and the preload goes on unwatched.
void ArmPreload(float seconds) {
    GameErrorCheck* check = GameErrorCheck::Instance();
    if (!check) {
        engine::LogError("preload watchdog: no game manager to report on");
        return;
    }
    check->UnregisterGameErrorEvent(GameEoorrEnum::Preload);
    check->RegisterGameErrorEvent(GameEoorrEnum::Preload, kPreloadTitle, kPreloadDesc, seconds, false);
}
// Carries the settings controller's wishes out on the game's managers. It holds no state: each
// call looks its manager up afresh, because managers such as the player manager exist only in some
// scenes. A missing manager makes a setter do nothing and a query answer false, so callers need no
// checks of their own.
class ClientSettingTargets : public Ctl::Targets {
public:
    void HideNpc(bool hide) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__HideNpc_Boolean_Void__Delegate", this, hide);
        if (NpcManager* npcs = NpcManager::Instance()) npcs->ShieldAll(hide);
    }
    const DataBase* Database() override {
        CORV_HOTFIX_HOOK(const DataBase*, "__ClientSettingTargets__Database_DataBase__Delegate", this);
        return SystemManager::database();
    }
    void SetCachePanelCount(int n) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetCachePanelCount_Int32_Void__Delegate", this, n);
        if (GUIManager* ui = GUIManager::Instance()) ui->SetCachePanelCount(n);
    }
    // The layer is a bit index, and the other layers keep their state. With mask 15 and layer 3,
    // switching off gives 15 & ~8 = 7, and switching on again gives 7 | 8 = 15. False means there
    // is no main camera and nothing was changed.
    bool SetMainCameraLayer(int layer, bool on) override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__SetMainCameraLayer_Int32_Boolean_Boolean__Delegate", this,
                         layer, on);
        auto cam = engine::Camera::main();
        if (!cam) return false;
        if (on) cam->cullingMask |= (1 << layer);
        else cam->cullingMask &= ~(1 << layer);
        return true;
    }
    // Nothing is remembered here: with no terrain manager this call and the fog and water calls
    // below have no effect, so the values have to be applied again once a map has one.
    void ControlSceneParticle(int level) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlSceneParticle_Int32_Void__Delegate", this, level);
        if (auto* t = TerrainWorldManager::Instance()) t->ControlSceneParticle(level);
    }
    void SetFogEndDistance(float f) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetFogEndDistance_Single_Void__Delegate", this, f);
        if (auto* t = TerrainWorldManager::Instance()) t->ControlFogEndDis(f);
    }
    void SetWaterEffectLevel(int level) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetWaterEffectLevel_Int32_Void__Delegate", this, level);
        if (auto* t = TerrainWorldManager::Instance()) t->ControlWaterEffect(level);
    }
    void ControlStateEffect(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlStateEffect_Boolean_Void__Delegate", this, on);
        if (EntityManager* entities = GameManager::Entity) entities->ShowHideAllStateParticle(on);
    }
    void SetBloom(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetBloom_Boolean_Void__Delegate", this, on);
        CamerasManager* cameras = CamerasManager::Instance();
        if (cameras && cameras->Bloom) cameras->Bloom->SetEnabled(on);
    }
    // Switches the bloom held by the GUI manager, which is separate from the cameras manager's
    // bloom in SetBloom.
    void SetBloomPanel(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetBloomPanel_Boolean_Void__Delegate", this, on);
        GUIManager* ui = GUIManager::Instance();
        if (ui && ui->Bloom_Panel) ui->Bloom_Panel->SetEnabled(on);
    }
    void SetCameraDepth(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetCameraDepth_Boolean_Void__Delegate", this, on);
        // The mode is replaced as a whole, not combined, so other depth texture flags set on the
        // main camera are lost in both directions.
        if (auto cam = engine::Camera::main()) cam->depthTextureMode = on ? engine::DepthTextureDepth : engine::DepthTextureNone;
    }
    void SetCameraHDR(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetCameraHDR_Boolean_Void__Delegate", this, on);
        auto cam = engine::Camera::main();
        // With no main camera nothing has changed, so the event is not sent either. Otherwise the
        // camera is set before the event, so that a listener reads the new value.
        if (!cam) return;
        cam->allowHDR = on;
        // The main screen's head model is drawn with the camera's HDR choice.
        GameEvents::TriggerCheckEvent(eGameEventTypes::UpdateMainUIHeadModelShow);
    }
    void SetCameraMSAA(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetCameraMSAA_Boolean_Void__Delegate", this, on);
        if (auto cam = engine::Camera::main()) cam->allowMSAA = on;
    }
    void UpdateSceneLevelItem(int level) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__UpdateSceneLevelItem_Int32_Void__Delegate", this, level);
        if (auto* items = TerrainLevelItemManager::Instance()) items->UpdateSceneLvelItem(level);
    }
    // Asks for the step, not for the finer state within it; without a step manager the answer is
    // false.
    bool InMap() override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__InMap_Boolean__Delegate", this);
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStep == eGameStep::Map;
    }

    // The flag means stop: true silences the sound, false lets it play. ControlMusic below has the
    // same sense.
    void ControlSound(bool stop) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlSound_Boolean_Void__Delegate", this, stop);
        if (auto* audio = Audio::AudioManager::Instance()) audio->SetBlSoundStop(stop);
    }
    void ControlMusic(bool stop) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlMusic_Boolean_Void__Delegate", this, stop);
        if (auto* audio = Audio::AudioManager::Instance()) audio->SetBlMusicStop(stop);
    }
    void SetSoundVolume(float v) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetSoundVolume_Single_Void__Delegate", this, v);
        if (auto* audio = Audio::AudioManager::Instance()) audio->SetSoundVolume(v);
    }
    void SetMusicVolume(float v) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetMusicVolume_Single_Void__Delegate", this, v);
        if (auto* audio = Audio::AudioManager::Instance()) audio->SetMusicVolume(v);
    }
    // The settings data's slider value, not the store's text: the slider sets the field at once.
    int ShowPlayerNum() override {
        CORV_HOTFIX_HOOK(int, "__ClientSettingTargets__ShowPlayerNum_Int32__Delegate", this);
        return Pad_SystemSetData::Instance().ShowPlayerNum;
    }
    void StoreSetting(const std::string& key, const std::string& value) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__StoreSetting_String_String_Void__Delegate", this, key, value);
        Pad_SystemSetData::Instance().SetData(key, value);
    }
    // The result says whether the question could be put, not what the player chose. True means the
    // tip was requested and confirm was handed over with it; false means there is no tip manager,
    // and confirm is dropped without being run.
    bool AskConfirm(const std::string& text, std::function<void()> confirm) override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__AskConfirm_String_Action_Boolean__Delegate", this, text,
                         confirm);
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips) return false;
        tips->ShowSystemTip(text, std::move(confirm), {});
        return true;
    }
    void SetShadow(bool on) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__SetShadow_Boolean_Void__Delegate", this, on);
        // The shadow is switched through the whole ShadowCaster object of the world manager, not
        // through a quality setting.
        WorldManager* world = WorldManager::Instance();
        if (world && world->ShadowCaster) world->ShadowCaster->SetActive(on);
    }
    void LockCamera() override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__LockCamera_Void__Delegate", this);
        if (FreeLookCam* cam = FreeLookCam::Instance()) cam->SmoothToDefalt(1.0f);
    }
    void ControlModelFlowEffect() override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlModelFlowEffect_Void__Delegate", this);
        RemotePlayerManager* remotes = RemotePlayerManager::Instance();
        PlayController* me = PlayController::Instance();
        // Both managers are needed: if either is missing, neither the remote players nor the own
        // player is touched.
        if (!remotes || !me) return;
        for (const auto& [id, rc] : remotes->RemotePlayerControllers)
            if (rc && rc->IsCompInitialed_get()) rc->ControlModelFlow();
        // The own player is not among the remote controllers and needs its own call. As in the
        // loop, a model whose components are not initialised yet is passed over.
        if (me->IsCompInitialed_get()) me->ControlModelFlow();
    }
    // Reaches remote players only, and unlike ControlModelFlowEffect it does not wait for their
    // components to be initialised.
    void ControlOtherEquipShow() override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlOtherEquipShow_Void__Delegate", this);
        RemotePlayerManager* remotes = RemotePlayerManager::Instance();
        if (!remotes) return;
        for (const auto& [id, rc] : remotes->RemotePlayerControllers)
            if (rc) rc->ControlRemoteEquipShow();
    }
    void ControlOtherPartner(bool show) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ControlOtherPartner_Boolean_Void__Delegate", this, show);
        if (PartnerManager* partners = PartnerManager::Instance()) partners->ControlOtherPartner(show);
    }

    // Fills the list from which the controller decides whom to show. It first finds the main
    // character, then takes the ids in the player manager's order and adds kind and distance to
    // each. False means there is no basis for a refresh now, and out is left as it was; true may
    // still come with no entries. Entries are appended, so the caller has to pass an empty list if
    // it wants only the new ones.
    bool CollectShownObjects(std::vector<Ctl::ShownObject>& out) override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__CollectShownObjects_List_Boolean__Delegate", this, out);
        PlayerManager* pm = PlayerManager::Instance();
        if (!pm) return false;
        BaseController* main = nullptr;
        // The recipients are keyed by id, so the main character has to be found by its type.
        for (const auto& [id, c] : pm->Recipients)
            if (c && c->ObType == eObjectType::MajorCharacter) main = c;
        // Photo mode keeps what its toggles show: no periodic refresh meanwhile. A dead or
        // leave-hidden main player still has the limit run; only the list below leaves it out.
        if (!main || !main->CacheTrans || main->_isPhoto) return false;
        const engine::Vector3 me = main->Position();
        // The player manager's sort picks and orders the objects (valid, with a transform, of the
        // shown kinds); its answer is kept as it comes.
        for (const std::string& id : pm->SortBcsByToDisUp(me)) {
            // The lookup can give null. Such an id still gets an entry, as a remote character at
            // distance 0, so the list matches the sort's answer in length and order.
            BaseController* c = pm->GetRecipient(id);
            Ctl::ShownKind kind = Ctl::ShownKind::RemoteCharacter;
            float d = 0.0f;
            if (c) {
                switch (c->ObType) {
                    case eObjectType::MajorCharacter: kind = Ctl::ShownKind::MainCharacter; break;
                    case eObjectType::Npc: kind = Ctl::ShownKind::Npc; break;
                    case eObjectType::Partner: kind = Ctl::ShownKind::Partner; break;
                    case eObjectType::Summon: kind = Ctl::ShownKind::Summon; break;
                    // Other types, remote players among them, keep the starting value
                    // RemoteCharacter.
                    default: break;
                }
                // Without a transform there is no position to read, and the distance stays 0.
                if (c->CacheTrans) {
                    const engine::Vector3 p = c->Position();
                    const float dx = p.x - me.x, dz = p.z - me.z;
                    // Squared distance on the ground plane; height is left out and no root is
                    // taken. From (0, 0, 0) to (3, 10, 4) it gives 9 + 16 = 25, not 5, so a limit
                    // compared with it must be squared too.
                    d = dx * dx + dz * dz;
                }
            }
            out.push_back({id, kind, d});
        }
        return true;
    }
    // True because CollectShownObjects passes on the order of the player manager's sort unchanged.
    // If that list were ever built in another order, this answer would have to change with it.
    bool ShownObjectsInOrder() override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__ShownObjectsInOrder_Boolean__Delegate", this);
        return true;
    }
    // Objects are named by id and looked up at each call, so one that has left since the list was
    // collected is noticed and no old pointer is used. In that case the result is false and valid
    // and shielded are not written; the caller may read them only after true.
    bool ObjectState(const std::string& id, bool& valid, bool& shielded) override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__ObjectState_String_Boolean_Boolean_Boolean__Delegate", this, id,
                         valid, shielded);
        PlayerManager* pm = PlayerManager::Instance();
        BaseController* c = pm ? pm->GetRecipient(id) : nullptr;
        if (!c) return false;
        valid = c->IsValid();
        shielded = c->IsShield();
        return true;
    }
    bool EnterShield(const std::string& id) override {
        CORV_HOTFIX_HOOK(bool, "__ClientSettingTargets__EnterShield_String_Boolean__Delegate", this, id);
        PlayerManager* pm = PlayerManager::Instance();
        BaseController* c = pm ? pm->GetRecipient(id) : nullptr;
        // An unknown id gives false; otherwise the object itself says whether it entered the
        // shielded state.
        return c && c->OnShiedStateEnter();
    }
    void ExitShield(const std::string& id) override {
        CORV_HOTFIX_HOOK(void, "__ClientSettingTargets__ExitShield_String_Void__Delegate", this, id);
        PlayerManager* pm = PlayerManager::Instance();
        // Unlike EnterShield this reports nothing: for an object that is gone there is no state
        // left to leave.
        if (BaseController* c = pm ? pm->GetRecipient(id) : nullptr) c->OnShieldStateExit();
    }
};

// The step changes asked for from below: the end of the update step (after the scripts) and the
// network manager's changes.
void InstallStepLinks() {
    // The end of the update step: the preload, then (from its done action, which a script may
    // patch) the login step.
    ILH::HFManager::AfterScripts = [] {
        // The preload manager gets the done action to call when it finishes. Without a manager the
        // action runs at once, so the way to the login step stays open.
        if (PreloadObjectManager* pre = PreloadObjectManager::Instance()) pre->StartPreloadObject(&ILH::HFManager::OnPreloadDone);
        else ILH::HFManager::OnPreloadDone();
    };
    ILH::HFManager::AfterPreload = [] {
        // Captures nothing and looks the step manager up when it runs, so it can be handed to the
        // coroutine and called long after this function has returned.
        auto toLogin = [] {
            if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameStep(eGameStep::LoginStep);
        };
        // The announcement address is fetched first when there is a resource server; the login
        // step follows whatever that request gives.
        UpdateManager* um = UpdateManager::Instance();
        // An empty assetIp counts as having no resource server, and then the login step is entered
        // directly.
        if (um && !um->assetIp.empty()) um->StartCoroutine(um->InitialAnouncementPath(toLogin));
        else toLogin();
    };
    // The step arrives as a plain int and is cast without a range check, so the caller must pass
    // the number of an eGameStep value.
    NetSocket::NetworkManager::links().changeGameStep = [](int step) {
        if (GameStepManager* m = GameStepManager::Current()) m->ChangeGameStep(static_cast<eGameStep>(step));
    };
    // When the step manager has a map-to-map state, that state handles leaving the battle. The
    // cast gives null for a missing state or one of another type, and the packet handler's own
    // version then runs, so the map info is handled in either case.
    NetSocket::Handler::SEnterMap::MapToMapExitBattle = [](const PlayerMapInfo& info) {
        GameStepManager* m = GameStepManager::Current();
        if (auto* state = m ? dynamic_cast<GameMapToMapState*>(m->GetState(eGameStepState::MapToMap)) : nullptr)
            state->DoExitBattleHandler(info);
        else
            NetSocket::Handler::SEnterMap::DoExitBattleHandler(info, false);
    };
    // Chosen the same way as the battle exit above, but here the result of whichever side ran goes
    // back to the caller.
    NetSocket::Handler::SEnterMap::MapToMapDigongBoss = [](int32_t mapId) {
        GameStepManager* m = GameStepManager::Current();
        if (auto* state = m ? dynamic_cast<GameMapToMapState*>(m->GetState(eGameStepState::MapToMap)) : nullptr)
            return state->DoDigongBoss(mapId);
        return NetSocket::Handler::SEnterMap::DoDigongBoss(mapId);
    };
}

// What the layers below read of the loading screen, and its tips.
void InstallLoadingLinks() {
    // This hook and LoadingScreenBusy ask the Loading object, while the main screen's LoadingShown
    // asks the panel through CheckIsLoading. In all three, having no such object counts as not
    // loading.
    Audio::AudioManager::IsLoading = [] {
        Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
    Pad_MainGUI::LoadingShown = [] {
        const LoadingPad* pad = LoadingPad::Instance();
        return pad && pad->CheckIsLoading();
    };
    PlayerHooks::LoadingScreenBusy = [] {
        Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
    // Hands over two functions instead of values, so the tips table and the role's level are read
    // when the loading screen asks for them, not at install time.
    Loading::SetTipSource({.tips =
                               [] {
                                   // A new list is built on each call; while the tips table is not
                                   // loaded it is empty.
                                   std::vector<std::string> tips;
                                   if (const auto* t = LoadConfigManager::LoadingTipsContainer)
                                       for (const auto& row : t->list) tips.push_back(row.CONTENT);
                                   return tips;
                               },
                           .roleLevel =
                               [] {
                                   // Before any role data exists the level is given as 0, so a
                                   // reader of this value must accept 0 as no role yet.
                                   const RoleInfo* role = PlayerManager::characterInfo;
                                   return role ? int(role->level) : 0;
                               }});
}

// The connection's way out, its user-request watch, the server's game errors and the
// reconnection reply's look at the game.
void InstallConnectionLinks() {
    NetSocket::NetworkManager::links().quitApplication = [] { engine::Device::Quit(); };
    NetSocket::Handler::SUserRequestDataNew::links().userRequestAnswered = [] {
        // The lower-case instance() does not create a watchdog: if none exists, nothing can be
        // registered and there is nothing to remove. Registering, as just below, uses Instance(),
        // which adds one when needed. The preload pair follows the same rule.
        if (GameErrorCheck* watch = GameErrorCheck::instance()) watch->UnregisterGameErrorEvent(GameEoorrEnum::UserRequest);
    };
    NetSocket::NetworkManager::links().watchUserRequest = [] {
        // Allows 10 seconds for the answer. The final true offers waiting on as well as going
        // back, unlike the preload's entry.
        if (GameErrorCheck* watch = GameErrorCheck::Instance())
            watch->RegisterGameErrorEvent(GameEoorrEnum::UserRequest, "UserRequestTitle", "UserRequestDesc", 10.0f, true);
    };
    // Each text is passed on unfiltered, because the dialog itself decides by the constants, the
    // loading state and its count whether to keep it. Without a panel or its dialog the text is
    // dropped.
    NetSocket::Handler::Upkeep::links().showServerGameError = [](const std::string& text) {
        LoadingPad* pad = LoadingPad::Instance();
        if (pad && pad->mGameErrorDialog) pad->mGameErrorDialog->ShowServerGameError(text);
    };
    NetSocket::Handler::Upkeep::links().replyBlocked = [] {
        // The player manager lives in the map scene only: a reply on the role screen, before any
        // role has entered the world, must not send the world's and the role's requests.
        if (!SystemManager::instance || !PlayerManager::Instance()) return true;
        // Checked apart from the loading screen, since a map change blocks the reply even when no
        // loading screen is up. After that only a screen that is really loading blocks; a missing
        // one does not.
        if (SystemManager::IsChangingMap) return true;
        const Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
    NetSocket::Handler::Upkeep::links().clearApplicationPause = [] { GameManager::isApplicationPause = false; };
}

// The asset layer's steps, scene loads, preload watchdog and loading dialogs.
void InstallAssetLinks() {
    // Low textures need both a device with little memory and the game manager's own switch for
    // them. The lowMemoryDevice hook below looks at the memory alone, so the two can differ.
    resources::links().useLowTextures = [] {
        GameManager* gm = GameManager::Instance();
        return GameManager::settingController && GameManager::settingController->IsLowMemorySize && gm &&
               gm->useLowTextureOnLowDevice;
    };
    resources::links().lowMemoryDevice = [] { return GameManager::settingController && GameManager::settingController->IsLowMemorySize; };
    resources::links().setBundlesInitialized = [](bool v) { GameManager::AssetbundleNewInitialized = v; };
    resources::links().setDownLoadError = [] { GameManager::SetDownLoadError(); };
    resources::links().loadScene = [](std::string scene, bool additive) { return GameManager::LoadSceneAsync(std::move(scene), additive, nullptr); };
    resources::links().armPreloadWatchdog = ArmPreload;
    // A failure that is certain is shown at the watchdog's next check.
    resources::links().preloadFailed = [](const std::string&) { ArmPreload(0.0f); };
    resources::links().disarmPreloadWatchdog = [] {
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::Preload);
    };
    // Compares the state within the step, while inMapStep below compares the step itself; the two
    // enums are not interchangeable.
    resources::links().inRoleStep = [] {
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStepState == eGameStepState::Charbuilder;
    };
    resources::links().changeGameLoginStep = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameLoginStep();
    };
    resources::links().changeGameStepUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameStep(eGameStep::UpdateStep);
    };
    resources::links().inMapStep = [] {
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStep == eGameStep::Map;
    };
    resources::links().destroyLoadingScreen = [] {
        if (Loading* loading = Loading::Instance()) engine::Destroy(loading->gameObject());
    };
    // Goes through ChangeState with an empty parameter object, because this is a change of state
    // with no data to pass, not a change of step as in changeGameStepUpdate.
    resources::links().changeStateLoginToUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current())
            step->ChangeState(eGameStepState::LoginToUpdate, EmptyGameStepStatParams::Allocate());
    };
    // False tells the asset layer that no dialog could be shown. Neither callback will run then,
    // so a caller that waits for the player's choice has to go on by itself.
    resources::links().showLoadingErrorDialog = [](const std::string& title, const std::string& desc, const std::string& ok,
                                  const std::string& cancel, bool one, std::function<void()> sure,
                                  std::function<void()> no) {
        LoadingPad* pad = LoadingPad::Instance();
        if (!pad || !pad->mGameErrorDialog) return false;
        pad->mGameErrorDialog->Show(true);
        pad->mGameErrorDialog->Show(title, desc, ok, cancel, one, std::move(sure), std::move(no));
        return true;
    };
    resources::links().replaceLoadingPanel = [](engine::AssetPtr tmpl) {
        if (LoadingPad* pad = LoadingPad::Instance()) engine::Destroy(pad->gameObject());
        engine::Ref<engine::GameObject> copy = AssetBundles::InstantiateAsset(tmpl);
        // A null copy means the loaded asset could not be made into an object; activating or
        // storing it would fail, so it stops here with a log line.
        if (!copy) {
            engine::LogError("the loaded loading panel is not an object template");
            return;
        }
        // A copy takes over the template's active flag, so a template saved as inactive would
        // otherwise stay invisible.
        copy->SetActive(true);
        // From here on LoadingPrefab refers to the live copy in the scene, not to the template.
        if (GameManager* gm = GameManager::Instance()) gm->LoadingPrefab = copy;
        // The panel covers scene changes, so it must not be destroyed together with the scene it
        // was created in.
        engine::DontDestroyOnLoad(copy);
    };
}

// The settings controller's targets in the client, its bloom, the platform's loading and cache
// calls, the settings applied per scene, and the red-dot queue's warnings.
void InstallSettingsTargets() {
    // The static call names no controller, so one that exists already is also given its targets
    // directly. Two separate objects do no harm, since ClientSettingTargets keeps no state.
    SystemSettingController::InstallTargets(std::make_shared<ClientSettingTargets>());
    if (GameManager::settingController)
        GameManager::settingController->SetTargets(std::make_shared<ClientSettingTargets>());
    PadHost::ControlBloom_Panel = [](bool on) {
        // The controller is read at each call, not captured, so this hook works for one created or
        // replaced after the install.
        if (GameManager::settingController) GameManager::settingController->ControlBloom_Panel(on);
    };
    PlatformSdkManager::links().loadingBusy = [] {
        LoadingPad* pad = LoadingPad::Instance();
        return pad && pad->CheckIsLoading();
    };
    PlatformSdkManager::links().releaseMapCache = [] {
        if (GameManager* gm = GameManager::Instance()) gm->ReleaseMapCacheMemory();
    };
    // A purchase keeps the connection through the pause of the payment screen; once the SDK
    // has answered, pausing and resuming work as before.
    PlatformSdkManager::links().paymentEnded = [] { GameServices::IsExchangeGoods = false; };
    // Can give null while there is no controller, so the settings data has to check it.
    Pad_SystemSetData::links().controller = [] { return GameManager::settingController; };
    // The role scene picks the start-up level; the login and role scenes read the settings.
    // A map scene applies nothing itself: the first map entry, the role step's enter check and
    // the reconnection apply them in full (the preload's map scene comes before the role step,
    // where a fresh install must still find no level stored).
    static int sceneListener = -1;
    // The id outlives the call. A second install removes the listener of the first, which would
    // otherwise apply the settings twice for each loaded scene; -1 marks that none was added yet.
    if (sceneListener >= 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener);
    sceneListener = engine::SceneManager::AddSceneLoadedListener([](engine::Scene scene, engine::LoadSceneMode) {
        const std::string name = scene.name();
        if (name == GameStepInfo::CharbuilderStepName) {
            // The start-up level is picked before InitSystemSet reads the settings, so that the
            // read already finds it.
            if (GameManager::settingController) GameManager::settingController->InitSystemShowLevel();
            Pad_SystemSetData::Instance().InitSystemSet(false, false);
        } else if (name == GameStepInfo::LoginStepName) {
            // The login scene only reads the settings and leaves picking a level to the role
            // scene.
            Pad_SystemSetData::Instance().InitSystemSet(false, false);
        }
    });
    // The red-dot queue.
    CheckRedManager::ExceptionsWarning = [](std::string text, std::function<void()> warning,
                                            std::function<void()> clear) {
        GameManager::ExceptionsWarning(std::move(text), std::move(warning), std::move(clear));
    };
}

// Nothing in the client asks the low-quality question or sets a level by number; the downloaded
// scripts do, through these doors of the static-call bridge, on the game manager's controller.
class SystemSettingControllerDoor : public engine::Object {};

// Makes a plain function without arguments out of a controller method, which is the form the
// static-method entries below take. The method is a template argument, so each use becomes a
// function of its own with an address. A call from a script before the controller exists ends in a
// warning, not in a null access.
template <void (SystemSettingController::*Fn)()>
void OnController() {
    if (SystemSettingController* c = GameManager::settingController) (c->*Fn)();
    else engine::LogWarning("SystemSettingController: no controller");
}

// Written out by hand because OnController accepts only methods without parameters; the handling
// of a missing controller is the same.
void ScriptSetSettingLevel(int level, int maxNum) {
    if (SystemSettingController* c = GameManager::settingController) c->setSettingLevel(level, maxNum);
    else engine::LogWarning("SystemSettingController: no controller");
}

}  // namespace

// The empty door class is registered under the name SystemSettingController, and that is the name
// scripts call. The method strings, including the spelling AutoCheckSwicthFps, are part of the
// same contract: changing one here would break the scripts that use it.
CORV_TYPE_NAMED(SystemSettingControllerDoor, engine::Object, "SystemSettingController",
                engine::StaticMethod("AutoCheckSwicthFps", &OnController<&SystemSettingController::AutoCheckSwicthFps>),
                engine::StaticMethod("SwitchSettingBack", &OnController<&SystemSettingController::SwitchSettingBack>),
                engine::StaticMethod("setSettingLevel", &ScriptSetSettingLevel));

// The installed hooks look their managers up when they are called, so most managers need not exist
// yet. The settings controller is the one object also looked at during the install, to give it its
// targets.
void InstallGameLinks() {
    // The login fill lets the game constants derive the role's settings keys.
    RoleLinks::links().onValuesSet = [] {
        // Without game constants there is nowhere to store the derived keys, and the login fill
        // goes on without them.
        if (::GameConst* gc = GameServices::GameConst) gc->SetPlayerInfoRefersConst();
    };
    InstallStepLinks();
    InstallLoadingLinks();
    InstallConnectionLinks();
    InstallAssetLinks();
    InstallSettingsTargets();
    // A table fetched from the config server asks the system manager's server for it.
    LoadConfigManager::configServer = [] {
        // Built anew from the current values on each request, so a server chosen after the install
        // is the one that is asked.
        return LoadConfigManager::ConfigServer{SystemManager::server_config_url, SystemManager::sid};
    };
    // The activity points' replies reach the game-data registry's current object.
    DMissionData::Current = [] { return GameDataManager::dmissionData.get(); };
}
