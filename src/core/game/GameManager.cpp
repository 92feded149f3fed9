/*
 * Sets up, drives and tears down the client's long-lived managers from one behaviour on the first
 * scene's root. Awake claims the single instance and creates the managers, Start brings up the
 * loading panel, Update runs the managers each frame in a fixed order, and OnDestroy takes them
 * down again. The owner_ flag ties this together: a second game manager never sets it, and its
 * Start, Update, pause, quit and destroy calls then do nothing. Scene loads run as coroutines that
 * choose between the engine's loader and the asset bundles. Pausing drops the connection and
 * stamps a deadline, which the resume compares with the clock to choose between reconnecting and
 * going back to the CharBuilder step.
 */
#include "core/game/GameManager.h"

#include <filesystem>

#include "common/ExtensionMethods.h"
#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "common/SceneTestTools.h"
#include "common/UtilityTools.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "core/data/GameDebugInfoShow.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameStepManager.h"
#include "world/player/AutoGameManager.h"
#include "core/game/LoadingPad.h"
#include "core/game/StartupServices.h"
#include "core/system/APP.h"
#include "core/system/SystemManager.h"
#include "engine/Clock.h"
#include "features/pet/PetData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/CrashReporter.h"
#include "engine/sdk/JavaBridge.h"
#include "hotfix/HFManager.h"
#include "hotfix/Hook.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "platform/SystemSettingController.h"
#include "resources/AssetBundleManager.h"
#include "resources/PreloadObjectManager.h"
#include "resources/update/UpdateManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/widgets/CheckRedManager.h"
#include "world/effects/TimeScaleController.h"
#include "world/entity/EntityManager.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"

// ShowGUIDebugInfo and GameMode are inherited from the base class but registered here with this
// type's own fields. The strings are the lookup names, so renaming a member does not rename its
// registered field.
CORV_TYPE(GameManager, engine::Behaviour, engine::Field("testLowMemoryMode", &GameManager::testLowMemoryMode),
          engine::Field("useLowTextureOnLowDevice", &GameManager::useLowTextureOnLowDevice),
          engine::Field("ShowGUIDebugInfo", &GameManager::ShowGUIDebugInfo),
          engine::Field("OpenSceneDebug", &GameManager::OpenSceneDebug),
          engine::Field("GameMode", &GameManager::GameMode),
          engine::Field("CanAutoRunGame", &GameManager::CanAutoRunGame),
          engine::Field("LoadingPadTemplate", &GameManager::LoadingPadTemplate),
          engine::Field("InstantiatedResourceRoot", &GameManager::InstantiatedResourceRoot),
          engine::Method("Tick", &GameManager::Tick));

namespace {

// Seconds of real time between two warning dialogs; see ExceptionsWarning.
constexpr float kWarningGap = 60.0f;
// The first Tick comes one second after Awake, then 0.02 s apart, which is 50 ticks a second for
// both timer heaps.
constexpr float kTickFirst = 1.0f;
constexpr float kTickPeriod = 0.02f;
constexpr float kFourSecondGap = 4.0f;
// Twenty minutes, used only when the configuration has no "ApplicationQuit" row.
constexpr int64_t kDefaultQuitSeconds = 1200;
// In milliseconds: the reconnect tip stays up for three seconds before LateBackStep hides it and
// changes the step.
constexpr int kLateBackMs = 3000;
constexpr int kReconnectMs = 500;
// The crash reporter's application id is a setting of that service.
constexpr const char* kCrashReporterAppIdKey = "CrashReporterAppId";

// Awake turns these names into ids in this order, so entry i here is entry i of
// ShaderSceneSkinTexturePropertyIds. Reordering the names moves the ids for whoever reads that
// list by index.
constexpr const char* kSceneSkinTextures[] = {"_Splat0", "_Splat1", "_Splat2", "_Splat3",
                                              "_Splat4", "_Control", "_MainTex"};

// The comparison is exact and case-sensitive. A name that is not in the list goes to the engine's
// own scene loader in LoadSceneAsyncOp.
bool LoadsFromBundle(std::string_view scene) {
    static constexpr std::string_view kBundleScenes[] = {"LoginStep", "Map", "CharBuilder"};
    for (auto s : kBundleScenes)
        if (s == scene) return true;
    return false;
}

// The two resume actions: made once, so a second resume replaces the pending timer.
void LateBackStep() {
    // The tip goes away whatever the step is now; only the step change below depends on it.
    if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect) tips->ToolReconnect->Hide();
    GameStepManager* step = GameStepManager::Current();
    // The step is tested again because three seconds have passed since the resume, and the player
    // may have left the map meanwhile.
    if (step && step->CurGameStep == eGameStep::Map) step->ChangeGameStep(eGameStep::CharBuilder);
}

void StartReconnection() {
    auto* nm = NetSocket::NetworkManager::Instance();
    // Half a second after the resume the connection may already be back, and then the queue and
    // the state must be left alone.
    if (NetSocket::NetworkManager::ClientHandle().IsConnected() || !nm) return;
    engine::LogInfo("Start Reconnection");
    // Messages queued for the old connection are dropped before the state changes, so they are not
    // sent on the next one. Nothing here opens a connection; the network manager acts on the
    // Disconnected state.
    nm->ClearSendMsgQueue();
    nm->ChangeState(NetSocket::eNetworkState::Disconnected);
}

const common::Action& LateBackAction() {
    static const common::Action a = common::Action::Static<&LateBackStep>();
    return a;
}
const common::Action& ReconnectAction() {
    static const common::Action a = common::Action::Static<&StartReconnection>();
    return a;
}

// "ApplicationQuit" in milliseconds; a missing entry gives 1200 s, a value that does not
// parse 0 s.
int64_t QuitDeadlineSeconds() {
    // The integer division drops the part below a second: a value of 600500 gives 600 s, and 999
    // gives 0 s, which puts the deadline at the second of the pause itself.
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("ApplicationQuit");
    if (!row) return kDefaultQuitSeconds;
    return ExtensionMethods::ToInt(row->VALUE) / 1000;
}

}  // namespace

GameManager::GameManager() = default;
// A duplicate that is destroyed must not clear the pointer to the live manager, hence the
// comparison.
GameManager::~GameManager() {
    if (instance_ == this) instance_ = nullptr;
}

// The pointer is kept in the base class; the unchecked downcast holds because Awake stores a
// GameManager in it.
GameManager* GameManager::Instance() {
    CORV_HOTFIX_HOOK(GameManager*, "__GameManager__get_Instance_GameManager__Delegate", nullptr);
    return static_cast<GameManager*>(instance_);
}

AssetBundles::AssetBundleManager* GameManager::assetBundleNew() {
    CORV_HOTFIX_HOOK(AssetBundles::AssetBundleManager*,
                     "__GameManager__get_assetBundleNew_AssetBundleManager__Delegate", nullptr);
    // Stays null until Awake has picked the component up from the root, so callers have to test
    // the result.
    return Instance() ? Instance()->assetNew_.get() : nullptr;
}

void GameManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__GameManager__Awake_Void__Delegate", this);
    engine::Time().SetTargetFrameRate(engine::Device::IsEditor() ? 60 : 30);
    // Auto-play runs for long stretches without a touch; the screen must not dim meanwhile.
    engine::Device::SetScreenSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::sdk::CrashReporter::Instance().Start(engine::Settings::GetString(kCrashReporterAppIdKey));

    // A second game manager, for example from loading the first scene again, removes itself here.
    // Returning before owner_ is set keeps its later callbacks from touching the managers of the
    // live one.
    if (Instance() && Instance() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    owner_ = true;
    engine::DontDestroyOnLoad(gameObject());

    settingController = new SystemSettingController(testLowMemoryMode);
    // The callback captures nothing and reads the shared pointer each time it fires, so a call
    // that comes after OnDestroy has set the pointer to null does nothing.
    lowMemoryListener_ = engine::Device::AddLowMemoryListener([] {
        if (settingController) settingController->OnLowMemoryCallBack();
    });
    settingController->CpuInfo = engine::sdk::JavaBridge::Instance().Call("getCpuAHardWare");

    timeScaleController = new TimeScaleController();
    GameConst = new ::GameConst();
    // An object may already be in place from before this Awake. Deleting a null pointer does
    // nothing, so the usual first run passes through as well.
    delete SectionUpdate;
    SectionUpdate = new SectionUpdateManager();
    GameStep = new GameStepManager(this);
    Entity = new EntityManager();
    // Has to follow the creation of the entity manager, which owns the groups. A missing group, or
    // one of another type, is skipped by the null result of the cast.
    if (auto* particles = dynamic_cast<ParticleEntityManager*>(Entity->GetEntityGroup(eEntityType::ParticleEffect)))
        particles->SetWorldResourceRoot(InstantiatedResourceRoot);

    // While this reference is null, LoadSceneAsyncOp loads every scene through the engine instead
    // of the bundles.
    assetNew_ = gameObject()->GetComponent<AssetBundles::AssetBundleManager>();
    if (auto* caches = gameObject()->GetComponent<ObjectCacheManager>().get()) caches->Init();

    InvokeRepeating([this] { Tick(); }, kTickFirst, kTickPeriod);

    if (engine::Device::IsMobile()) {
        // The voice folder is emptied at each start on a mobile device, so its files do not pile
        // up from run to run. With the error code overloads a file system failure does not throw,
        // and Awake goes on.
        std::error_code ec;
        auto voice = engine::paths::DataFolder() / "voice";
        std::filesystem::remove_all(voice, ec);
        std::filesystem::create_directories(voice, ec);
    }
    NetSocket::ClientHandler::InitMsgIdMaps();

    if (OpenSceneDebug) gameObject()->AddComponent<SceneTestTools>();
    if (ShowGUIDebugInfo) gameObject()->AddComponent<GameDebugInfoShow>();

    ShaderOutLinePropertyId = engine::Shader::PropertyToID("_Outline");
    ClipRangeShaderPropertyId = engine::Shader::PropertyToID("_ClipRange");
    ShaderFlowSwitchPropertyId = engine::Shader::PropertyToID("_OnOff");
    ShaderFlowTexturePropertyId = engine::Shader::PropertyToID("_LiuGuang");
    ShaderFlowSpeendPropertyId = engine::Shader::PropertyToID("_StreamSpeed");
    // Cleared before filling, so that running this again leaves seven ids and not fourteen.
    ShaderSceneSkinTexturePropertyIds.clear();
    for (const char* name : kSceneSkinTextures) ShaderSceneSkinTexturePropertyIds.push_back(engine::Shader::PropertyToID(name));
    BloomIntensityPropertyId = engine::Shader::PropertyToID("_BloomIntensity");
    // The red-dot queue lives for the whole process, across game managers.
    if (!CheckRedGame) CheckRedGame = new CheckRedManager();

    StartupServices::Install();
    StartupServices::InstallWorld();
    // The auto-run driver exists only when the start scene asks for it.
    if (CanAutoRunGame && !AutoGame) AutoGame = new AutoGameManager();

    // Zero makes the resource check due in the first frame whose time is above 0, while the
    // four-second work below first waits its full gap from now.
    checkResTimer_ = 0;
    updateGap_ = engine::Time().realtimeSinceStartup();
}

void GameManager::Start() {
    CORV_HOTFIX_HOOK(void, "__GameManager__Start_Void__Delegate", this);
    if (owner_) InitLoadingPad();
}

void GameManager::InitLoadingPad() {
    CORV_HOTFIX_HOOK(void, "__GameManager__InitLoadingPad_Void__Delegate", this);
    // An existing panel ends the call, so calling this more than once still leaves a single copy.
    if (!LoadingPadTemplate || LoadingPad::Instance()) return;
    auto copy = engine::Instantiate(LoadingPadTemplate);
    if (!copy) return;
    // The template is kept inactive and the copy takes over that state, so it has to be switched
    // on here to be seen.
    copy->SetActive(true);
    engine::DontDestroyOnLoad(copy);
}

// There is no owner_ test here because only the owner's Awake gets as far as scheduling this call.
void GameManager::Tick() {
    CORV_HOTFIX_HOOK(void, "__GameManager__Tick_Void__Delegate", this);
    Tavik::Util::TimerHeap::Tick();
    Tavik::Util::FrameTimerHeap::Tick();
}

void GameManager::Update() {
    CORV_HOTFIX_HOOK(void, "__GameManager__Update_Void__Delegate", this);
    if (!owner_) return;
    // Each pointer is tested because OnDestroy sets several of them to null and AutoGame exists
    // only on request. The step machine runs before the entities, so a step change it makes in
    // this frame is in place when they update.
    if (settingController) settingController->update();
    if (timeScaleController) timeScaleController->Update();
    if (GameStepManager* step = GameStepManager::Current()) step->Update();
    if (Entity) Entity->Update();
    if (AutoGame) AutoGame->Update();
    if (CheckRedGame) CheckRedGame->Update();

    // This check counts engine time, the one below real time. A pass at 10.0 sets the timer to
    // 11.0, and the next pass comes in the first frame after that.
    const float now = engine::Time().time();
    if (checkResTimer_ < now) {
        checkResTimer_ = now + checkResourceGap_;
        if (ObjectCacheManager* caches = ObjectCacheManager::Instance()) caches->CheckDyCacheUseState();
        AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
    }
    const float real = engine::Time().realtimeSinceStartup();
    // With updateGap_ at 100 the work runs in the first frame past 104, and the new gap counts
    // from that frame, not from 104.
    if (real - updateGap_ > kFourSecondGap) {
        updateGap_ = real;
        Pad_RoleInfoData::Instance().UpDateTitleEndTime();
        if (PetData* pets = PetData::Get()) pets->PanelHideTimer();
    }
}

engine::RoutineHandle GameManager::LoadSceneAsync(std::string sceneName, bool isAdditive, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(engine::RoutineHandle,
                     "__GameManager__LoadSceneAsync_String_Boolean_Action_RoutineHandle__Delegate", nullptr, sceneName,
                     isAdditive, doneAct);
    if (sceneName == "UpdateStep") {
        // The loss of the game manager must not stop this load; nothing runs after it.
        engine::Behaviour* runner = HFManager::Instance();
        // The hot-fix manager is preferred as the runner, and the game manager is only the
        // fallback.
        if (!runner) runner = Instance();
        if (!runner) {
            // The package's first scene holds neither (its notice loads the update step): the
            // plain scene load runs on its own, and its failure is logged where it happens.
            engine::SceneManager::LoadSceneAsync(sceneName, isAdditive ? engine::LoadSceneMode::Additive
                                                                       : engine::LoadSceneMode::Single);
            return {};
        }
        return runner->StartCoroutine(LoadSceneAsyncOp(std::move(sceneName), isAdditive, nullptr));
    }
    // A coroutine needs a behaviour to run on. The empty handle tells that no load began, and
    // doneAct will not be called.
    if (!Instance()) {
        engine::LogErrorF("LoadSceneAsync {}: no game manager", sceneName);
        return {};
    }
    return Instance()->StartCoroutine(LoadSceneAsyncOp(std::move(sceneName), isAdditive, std::move(doneAct)));
}

// The parameters are taken by value because the routine goes on after the call that started it has
// returned; references would dangle after the first wait. Every failure is logged and ends the
// routine before doneAct.
engine::Routine GameManager::LoadSceneAsyncOp(std::string sceneName, bool isAdditive, std::function<void()> doneAct) {
    SystemManager* sm = SystemManager::instance;
    AssetBundles::AssetBundleManager* bundles = Instance() ? Instance()->assetNew_.get() : nullptr;
    // Any one of the three conditions sends the load to the engine. "Map" goes through the bundles
    // only when the atlas flag is off and a bundle manager exists.
    if ((sm && sm->disableDynamicLoadAtlas) || !LoadsFromBundle(sceneName) || !bundles) {
        auto op = engine::SceneManager::LoadSceneAsync(
            sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        co_await op;
        if (!op || !op->error().empty()) {
            // The step stays in its transition state: the watchdog and the loading screen show it.
            engine::LogErrorF("scene {} did not load: {}", sceneName, op ? op->error() : std::string("no operation"));
            co_return;
        }
    } else {
        AssetBundles::ABLoadInfo* info = bundles->CreatUIScene(sceneName, isAdditive, true, false, true);
        while (info && !info->IsDone()) co_await engine::NextFrame{};
        auto level = info ? std::dynamic_pointer_cast<AssetBundles::AssetBundleLoadLevelOperation>(info->opration) : nullptr;
        // The error is copied into a string of its own before the info is released, and the shared
        // pointer keeps the operation alive until it has been read.
        const std::string error = !info ? "refused" : !level ? "no scene operation" : level->error();
        AssetBundles::ABLoadInfo::Release(info);
        if (!error.empty()) {
            engine::LogErrorF("scene {} did not load: {}", sceneName, error);
            co_return;
        }
    }
    // Reached only after a load without an error, so the action may count on the scene being
    // there.
    if (doneAct) doneAct();
}

GameErrorWatch* GameManager::AddErrorWatch() {
    CORV_HOTFIX_HOOK(GameErrorWatch*, "__GameManager__AddErrorWatch_GameErrorWatch__Delegate", this);
    auto added = gameObject()->AddComponent<GameErrorCheck>();
    return added.get();
}

void GameManager::ReleaseMapCacheMemory() {
    CORV_HOTFIX_HOOK(void, "__GameManager__ReleaseMapCacheMemory_Void__Delegate", this);
    engine::LogInfo("ReleaseMapCacheMemory");
    // The caches let go of their objects first; the bundle check and the collection that follow
    // can then free what was held only by them.
    if (ObjectCacheManager* caches = ObjectCacheManager::Instance()) caches->ClearDyMapReliedCaches();
    AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
    // Its resource bit unloads the engine's unused assets, then the full collection runs.
    UtilityTools::GarbageCollect(int(GCType::MemGC) | int(GCType::ResGC) | int(GCType::LuaGC));
}

void GameManager::ExceptionsWarning(std::string waringText, std::function<void()> warningAction,
                                    std::function<void()> ClearWarningAction) {
    CORV_HOTFIX_HOOK(void, "__GameManager__ExceptionsWarning_String_Action_Action_Void__Delegate", nullptr, waringText,
                     warningAction, ClearWarningAction);
    // Runs on each call, before the time test, so the clean-up happens whether or not a dialog is
    // shown.
    if (ClearWarningAction) ClearWarningAction();
    engine::LogError("ExceptionsWarning:" + waringText);
    const float now = engine::Time().realtimeSinceStartup();
    // With a dialog shown at 100 s, a warning at 130 s runs its action directly, and one at 161 s
    // shows a dialog again.
    if (now - lastWarningTime > kWarningGap) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips || !tips->ToolSystemTip) return;
        // An empty action is replaced by one that does nothing, so the dialog gets something it
        // can call.
        tips->ToolSystemTip->Show(waringText, warningAction ? warningAction : std::function<void()>([] {}), nullptr);
        // Set only after a dialog was really shown, so an attempt without the tip widget does not
        // start the 60 seconds.
        lastWarningTime = now;
        return;
    }
    if (warningAction) warningAction();
}

void GameManager::SetDownLoadError() {
    CORV_HOTFIX_HOOK(void, "__GameManager__SetDownLoadError_Void__Delegate", nullptr);
    DownLoadErrorFlag = true;
}

void GameManager::PauseGame() {
    CORV_HOTFIX_HOOK(void, "__GameManager__PauseGame_Void__Delegate", this);
    // Outside the map step there is no play session to suspend, and a map change or a goods
    // exchange under way must not lose its connection.
    if (!GameStep || GameStep->CurGameStep != eGameStep::Map || SystemManager::IsChangingMap || IsExchangeGoods)
        return;
    NetSocket::NetworkManager::ClientHandle().ClientDisconnect();
    // Unsent messages belong to the connection just closed and must not go out on the next one.
    if (auto* nm = NetSocket::NetworkManager::Instance()) nm->ClearSendMsgQueue();
    if (GUIManager* gui = GUIManager::Instance(); gui && !gui->GetPanelIsShowByName("pad_systemset"))
        PadBase::CloseAllPanel(true);
    if (auto* tips = UIToolTipManager::Instance()) {
        if (auto* mate = dynamic_cast<PvpMateCalls*>(tips->ToolPvpMate.get())) mate->Close();
        tips->SetToolTipsHide();
        if (tips->ToolReconnect) tips->ToolReconnect->Show(0, 0);
    }
    if (auto* rp = RemotePlayerManager::Instance()) rp->ClientDisconnectClear();
    if (auto* mm = MonsterManager::Instance()) mm->ClientDisconnectClear();
    // Cleared at the pause and set by ReconnectGame, so readers must take true as resumed.
    isApplicationPause = false;
    engine::LogInfo("ClientDisconnect");
    const int64_t quit = QuitDeadlineSeconds();
    // The clock is in milliseconds and the deadline in seconds: 5000000 ms and the default 1200 s
    // give 6200.
    if (APP::Instance()) _pauseTime = TimerManager::getTime() / 1000 + quit;
}

void GameManager::ReconnectGame() {
    CORV_HOTFIX_HOOK(void, "__GameManager__ReconnectGame_Void__Delegate", this);
    if (SystemManager::IsChangingMap || IsExchangeGoods) return;
    isApplicationPause = true;
    // Without the APP object PauseGame set no deadline, so there is nothing to compare and the
    // step changes at once.
    if (!APP::Instance()) {
        if (GameStep && GameStep->CurGameStep == eGameStep::Map) GameStep->ChangeGameStep(eGameStep::CharBuilder);
        return;
    }
    const int64_t now = TimerManager::getTime() / 1000;
    // The deadline itself still counts as in time: with 6200 stored, a resume at 6200 reconnects
    // and one at 6201 goes back to the CharBuilder step.
    if (now > _pauseTime) {
        PadBase::CloseAllPanel(true);
        if (auto* nm = NetSocket::NetworkManager::Instance()) nm->ClearQueue();
        if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect)
            tips->ToolReconnect->Show(3, common::GameTexts::Language("uitooltipbase", "reconnecttip_1"));
        TimerManager::Main().doOnce(kLateBackMs, LateBackAction());
    } else {
        TimerManager::Main().doOnce(kReconnectMs, ReconnectAction());
    }
}

void GameManager::OnApplicationPause(bool paused) {
    CORV_HOTFIX_HOOK(void, "__GameManager__OnApplicationPause_Boolean_Void__Delegate", this, paused);
    if (!owner_) return;
    if (paused) PauseGame();
    else ReconnectGame();
}

void GameManager::OnApplicationQuit() {
    CORV_HOTFIX_HOOK(void, "__GameManager__OnApplicationQuit_Void__Delegate", this);
    if (!owner_) return;
    engine::Settings::Save();
    if (auto* nm = NetSocket::NetworkManager::Instance()) nm->Disconnect();
}

void GameManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GameManager__OnDestroy_Void__Delegate", this);
    if (!owner_) return;
    // Removed before the controller it calls is deleted further down.
    engine::Device::RemoveLowMemoryListener(lowMemoryListener_);
    if (timeScaleController) timeScaleController->Clear();
    delete timeScaleController;
    timeScaleController = nullptr;
    delete settingController;
    settingController = nullptr;
    delete GameConst;
    GameConst = nullptr;
    delete SectionUpdate;
    SectionUpdate = nullptr;
    if (GameStepManager* step = GameStepManager::Current()) {
        // Cleared before the machine is taken apart, so code that runs during Clear does not reach
        // it through this pointer.
        GameStep = nullptr;
        // Destroyed from inside a state's call or a routine of the machine, the machine goes
        // once that call has returned.
        if (step->switching()) {
            engine::Runtime::PostToMainThread([step] {
                step->Clear();
                delete step;
            });
        } else {
            // Even outside a switch only the clearing happens now. The deletion is posted, so the
            // machine's memory outlives the call that is running.
            step->Clear();
            engine::Runtime::PostToMainThread([step] { delete step; });
        }
    }
    // From here on Instance() gives null, also to whatever the entity manager's Clear calls.
    if (instance_ == this) instance_ = nullptr;
    if (Entity) Entity->Clear();
    delete Entity;
    Entity = nullptr;
    delete AutoGame;
    AutoGame = nullptr;
}
