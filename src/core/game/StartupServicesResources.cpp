// The asset layer's calls up into the game steps, the UI and the world.
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/GameStepStateParam.h"
#include "core/game/LoadingPad.h"
#include "core/game/StartupServices.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "platform/SystemSettingController.h"
#include "resources/ResourceHooks.h"
#include "engine/object/Objects.h"
#include "resources/PreloadObjectManager.h"
#include "resources/bundles/AssetInstances.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"

namespace {

constexpr const char* kPreloadTitle = "PreloadTitle";
constexpr const char* kPreloadDesc = "PreloadDesc";

void ArmPreload(float seconds) {
    GameErrorCheck* check = GameErrorCheck::Instance();
    if (!check) {
        engine::LogError("preload watchdog: no game manager to report on");
        return;
    }
    check->UnregisterGameErrorEvent(GameEoorrEnum::Preload);
    check->RegisterGameErrorEvent(GameEoorrEnum::Preload, kPreloadTitle, kPreloadDesc, seconds, false);
}

}  // namespace

void StartupServices::InstallResources() {
    auto& h = resources::links();
    h.useLowTextures = [] {
        GameManager* gm = GameManager::Instance();
        return GameManager::settingController && GameManager::settingController->IsLowMemorySize && gm &&
               gm->useLowTextureOnLowDevice;
    };
    h.lowMemoryDevice = [] { return GameManager::settingController && GameManager::settingController->IsLowMemorySize; };
    h.dynamicAtlasOn = [] { return SystemManager::instance && !SystemManager::instance->disableDynamicLoadAtlas; };
    h.setBundlesInitialized = [](bool v) { GameManager::AssetbundleNewInitialized = v; };
    h.setDownLoadError = [] { GameManager::SetDownLoadError(); };
    h.bindDatabase = [](std::shared_ptr<DataBase> db) {
        SystemManager* sm = SystemManager::instance;
        if (!sm || !db) {
            engine::LogError("the language database has no system manager to bind to");
            return;
        }
        sm->SetDatabase(db);
        sm->BindDB();
        if (DataBase* bound = SystemManager::database()) {
            bound->BindTexts();
            LoadConfigManager::languageDatabase = bound;
        }
    };
    h.loadScene = [](std::string scene, bool additive) { return GameManager::LoadSceneAsync(std::move(scene), additive, nullptr); };
    h.armPreloadWatchdog = ArmPreload;
    // A failure that is certain is shown at the watchdog's next check.
    h.preloadFailed = [](const std::string&) { ArmPreload(0.0f); };
    h.disarmPreloadWatchdog = [] {
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::Preload);
    };
    h.inRoleStep = [] {
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStepState == eGameStepState::Charbuilder;
    };
    h.roleEnterButton = [](bool ready) {
        CharacterBuilder* cb = CharacterBuilder::instance();
        if (!cb) return;
        if (cb->enterBtn) cb->enterBtn->SetActive(ready);
        if (cb->loadCharLable) cb->loadCharLable->SetActive(!ready);
    };
    h.changeGameLoginStep = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameLoginStep();
    };
    h.changeGameStepUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameStep(eGameStep::UpdateStep);
    };
    h.changeStateLoginToUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current())
            step->ChangeState(eGameStepState::LoginToUpdate, EmptyGameStepStatParams::Allocate());
    };
    h.showLoginWait = [] {
        if (LoginPanel* p = LoginPanel::Instance()) p->ShowWait();
    };
    h.showLoadingErrorDialog = [](const std::string& title, const std::string& desc, const std::string& ok,
                                  const std::string& cancel, bool one, std::function<void()> sure,
                                  std::function<void()> no) {
        LoadingPad* pad = LoadingPad::Instance();
        if (!pad || !pad->mGameErrorDialog) return false;
        pad->mGameErrorDialog->Show(true);
        pad->mGameErrorDialog->Show(title, desc, ok, cancel, one, std::move(sure), std::move(no));
        return true;
    };
    PadHost::GetPreloadUI = [](const std::string& atlasName) -> std::shared_ptr<UIAtlas> {
        PreloadObjectManager* pre = PreloadObjectManager::Instance();
        return pre ? pre->GetPreloadUI(atlasName) : nullptr;
    };
    h.replaceLoadingPanel = [](engine::AssetPtr tmpl) {
        if (LoadingPad* pad = LoadingPad::Instance()) engine::Destroy(pad->gameObject());
        engine::Ref<engine::GameObject> copy = AssetBundles::InstantiateAsset(tmpl);
        if (!copy) {
            engine::LogError("the loaded loading panel is not an object template");
            return;
        }
        copy->SetActive(true);
        engine::DontDestroyOnLoad(copy);
    };
    h.showResourcePanel = [](bool show) {
        if (GUIManager* gui = GUIManager::Instance()) gui->ShowPad_LoadResPanel(show, false, nullptr);
    };
}
