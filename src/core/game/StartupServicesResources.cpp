// The asset layer's calls up into the game steps, the UI and the world.
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "session/GameStepStateParam.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/data/GameData.h"
#include "hotfix/HFManager.h"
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
#include "resources/panel/Pad_LoadResPanel.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "world/effects/EffectControl.h"
#include "world/entity/OtherEntityGroups.h"

namespace {

constexpr const char* kPreloadTitle = "PreloadTitle";
constexpr const char* kPreloadDesc = "PreloadDesc";

// Starts the preload watchdog, or restarts it with a new time. A preload that hangs is then
// reported through the game's error check, unless disarmPreloadWatchdog removes the entry first.
void ArmPreload(float seconds) {
    GameErrorCheck* check = GameErrorCheck::Instance();
    if (!check) {
        engine::LogError("preload watchdog: no game manager to report on");
        return;
    }
    // The earlier entry goes first, so that a second call replaces the running deadline instead of
    // adding to it.
    check->UnregisterGameErrorEvent(GameEoorrEnum::Preload);
    check->RegisterGameErrorEvent(GameEoorrEnum::Preload, kPreloadTitle, kPreloadDesc, seconds, false);
}

// Cuts at each comma and keeps empty parts, without trimming spaces: "a,,b" gives "a", "" and "b",
// and "a," gives "a" and "". Empty text gives an empty list, not a list with one empty name.
std::vector<std::string> SplitComma(const std::string& v) {
    std::vector<std::string> out;
    if (v.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t c = v.find(',', start);
        // For "ab,c" the first comma is at 2, so the part is 2 characters from 0 and start moves
        // to 3. The next search finds none, and the rest, "c", is taken as the last part.
        out.push_back(v.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}

// Text without a leading number, or with one too large for an int, gives the fallback. std::stoi
// stops at the first character that is no digit, so "12abc" still gives 12. Callers pass the
// field's present value as fallback, which leaves the field unchanged on bad input.
int ToInt(const std::string& v, int fallback) {
    try {
        return std::stoi(v);
    } catch (const std::exception&) {
        return fallback;
    }
}

// The update steps' facts for the game.
void SetGameDataField(const std::string& field, const std::string& value) {
    // Field names must match exactly, including case, and an unknown one is logged and dropped.
    // For the flags only the exact text "True" switches on; other text, "true" and "1" included,
    // switches off. A new field needs its own branch here.
    if (field == "AssetIp") GameData::AssetIp = value;
    else if (field == "AssetVersion") GameData::AssetVersion = ToInt(value, GameData::AssetVersion);
    else if (field == "ServerGameConfigUrl") GameData::ServerGameConfigUrl = value;
    else if (field == "HintContent") GameData::HintContent = value;
    else if (field == "CheckUserName") GameData::CheckUserName = SplitComma(value);
    else if (field == "CheckServerIP") GameData::CheckServerIP = value;
    else if (field == "CheckServerPort") GameData::CheckServerPort = value;
    else if (field == "CheckType") GameData::CheckType = ToInt(value, GameData::CheckType);
    else if (field == "CheckUserIp") GameData::CheckUserIp = SplitComma(value);
    else if (field == "SnAddress") GameData::SnAddress = value;
    else if (field == "SdkPayBackUrl") GameData::SdkPayBackUrl = value;
    else if (field == "fromUpdate") GameData::fromUpdate = value == "True";
    else if (field == "Enable_UpdateResources") GameData::Enable_UpdateResources = value == "True";
    else if (field == "ReleaseVersion") SystemManager::ReleaseVersion = ToInt(value, SystemManager::ReleaseVersion);
    else engine::LogError("update: unknown game-data field " + field);
}

}  // namespace

void StartupServices::InstallResources() {
    auto& h = resources::links();
    h.useLowTextures = [] {
        GameManager* gm = GameManager::Instance();
        // Low textures need both the device's low memory and the game manager's switch, whereas
        // lowMemoryDevice below asks about the memory alone.
        return GameManager::settingController && GameManager::settingController->IsLowMemorySize && gm &&
               gm->useLowTextureOnLowDevice;
    };
    h.lowMemoryDevice = [] { return GameManager::settingController && GameManager::settingController->IsLowMemorySize; };
    // The system manager's flag is a negative one, so it is turned round here. Without a system
    // manager the dynamic atlas counts as off.
    h.dynamicAtlasOn = [] { return SystemManager::instance && !SystemManager::instance->disableDynamicLoadAtlas; };
    h.setBundlesInitialized = [](bool v) { GameManager::AssetbundleNewInitialized = v; };
    h.setDownLoadError = [] { GameManager::SetDownLoadError(); };
    h.bindDatabase = [](std::shared_ptr<DataBase> db) {
        SystemManager* sm = SystemManager::instance;
        if (!sm || !db) {
            engine::LogError("the language database has no system manager to bind to");
            return;
        }
        // The order matters: the database is handed over and bound first, then read back through
        // the system manager. Only if that yields one are its texts bound and the config loader
        // pointed at it, so both work on the database the system manager really holds.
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
        // The role screen is told by the finer step state, while inMapStep compares the step
        // itself; the two enums are not interchangeable.
        return step && step->CurGameStepState == eGameStepState::Charbuilder;
    };
    h.roleEnterButton = [](bool ready) {
        CharacterBuilder* cb = CharacterBuilder::instance();
        if (!cb) return;
        // Button and loading label are opposites, so one shows while the other is hidden. Each is
        // tested by itself because either may be missing.
        if (cb->enterBtn) cb->enterBtn->SetActive(ready);
        if (cb->loadCharLable) cb->loadCharLable->SetActive(!ready);
    };
    h.changeGameLoginStep = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameLoginStep();
    };
    h.changeGameStepUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current()) step->ChangeGameStep(eGameStep::UpdateStep);
    };
    h.inMapStep = [] {
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStep == eGameStep::Map;
    };
    h.destroyLoadingScreen = [] {
        if (Loading* loading = Loading::Instance()) engine::Destroy(loading->gameObject());
    };
    h.startScriptLoad = [] {
        if (ILH::HFManager* hf = ILH::HFManager::Instance()) hf->Load();
        else engine::LogError("update end: no hot-fix manager to load the scripts");
    };
    h.setGameData = SetGameDataField;
    h.changeStateLoginToUpdate = [] {
        if (GameStepManager* step = GameStepManager::Current())
            step->ChangeState(eGameStepState::LoginToUpdate, EmptyGameStepStatParams::Allocate());
    };
    h.markCachedEffect = [](engine::GameObject& instance) {
        if (auto effect = instance.GetComponent<EffectControl>()) effect->isCached = true;
    };
    h.showLoginWait = [] {
        if (LoginPanel* p = LoginPanel::Instance()) p->ShowWait();
    };
    h.showLoadingErrorDialog = [](const std::string& title, const std::string& desc, const std::string& ok,
                                  const std::string& cancel, bool one, std::function<void()> sure,
                                  std::function<void()> no) {
        LoadingPad* pad = LoadingPad::Instance();
        // False tells the caller that no dialog could be shown. Neither callback has been passed
        // on or called by then, so the caller has to go on by itself.
        if (!pad || !pad->mGameErrorDialog) return false;
        // The dialog is switched on first and filled by the second call, which also takes over the
        // two callbacks.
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
        // The copy is switched on explicitly, so the template may be stored inactive.
        copy->SetActive(true);
        // The loading panel has to outlive the scene change it covers; without this, loading the
        // next scene would remove it.
        engine::DontDestroyOnLoad(copy);
    };
    h.showResourcePanel = [](bool show) {
        if (GUIManager* gui = GUIManager::Instance()) gui->ShowPad_LoadResPanel(show, false, nullptr);
    };
    // The panel may still be loading when the section update calls: the call waits for its start.
    h.resourcePanelOpenIcon = [] { Pad_LoadResPanel::WithPanel([](Pad_LoadResPanel& p) { p.OpenIcon(); }); };
    h.resourcePanelShowMapName = [](const std::string& prompt, int mapId) {
        // The prompt and the map id are captured by value because the callback may run long after
        // this call has returned. A reference to the caller's string could be dangling by then.
        // The dependence list below is copied for the same reason.
        Pad_LoadResPanel::WithPanel([prompt, mapId](Pad_LoadResPanel& p) { p.ShowMapName_DownLoad(prompt, mapId); });
    };
    h.resourcePanelAddDependences = [](const std::vector<std::string>& list) {
        Pad_LoadResPanel::WithPanel([list](Pad_LoadResPanel& p) { p.addResDependences(list); });
    };
    // Dynamic UI copies are entities of the game manager's entity manager.
    DynamicUIEntityManager::LinkDynamicUILoads();
    h.languageFileName = [](const std::string& name) { return SystemManager::GetCurrentLanguageFileName(name); };
    h.atlasUnloadWhenClosed = [](const std::string& atlasName) -> std::optional<bool> {
        const DataBase* db = SystemManager::database();
        const AtlasCtrlConfig* row = db ? db->GetAtlasConfig(atlasName) : nullptr;
        // The answer has three states: no value means no database or no row for this atlas and
        // leaves the choice to the caller, while false means a row that says something other than
        // 1.
        if (!row) return std::nullopt;
        return row->unloadWhenClosed == 1;
    };
    h.fitBackground = [](UITexture& bg) {
        // AdjustBg takes a list of widgets, so the one background is wrapped in a list that lives
        // only for this call.
        std::vector<engine::Ref<UIWidget>> list{engine::Ref<UIWidget>(&bg)};
        UIUtility::AdjustBg(bg.gameObject()->GetComponentInParent<UIRoot>(), &list);
    };
    h.confirmDialog = [](const std::string& title, std::function<void()> sure) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        // Without the tips layer the question cannot be asked: false is returned and sure is not
        // called. No action is given for a refusal.
        if (!tips) return false;
        tips->ShowDialogTip(title, std::move(sure), nullptr);
        return true;
    };
}
