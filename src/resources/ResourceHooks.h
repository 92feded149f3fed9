#pragma once
// Calls from the asset layer up into the game steps, the UI and the world (the loading
// dialog, the role step's enter button, the resource panel, auto-play, the database binding).
// This layer cannot include them; start-up fills the table once. An unset entry is skipped.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/object/Routine.h"
#include "resources/DynamicUIObject.h"

class DataBase;
class UITexture;

namespace engine {
class GameObject;
}  // namespace engine

namespace resources {

struct Links {
    // Device and settings facts.
    std::function<bool()> useLowTextures;     // low-memory device with the low textures on
    std::function<bool()> lowMemoryDevice;    // the settings controller reports a low-memory device
    std::function<bool()> dynamicAtlasOn;     // a system manager exists and loads atlases dynamically
    std::function<void(bool)> setBundlesInitialized;  // GameManager::AssetbundleNewInitialized
    std::function<void()> setDownLoadError;           // GameManager::SetDownLoadError

    // The entity manager's dynamic UI group: spawn a copy (name, asset in a panel bundle, type,
    // success and failure callbacks; the GUID, 0 without an entity manager), the entity of a
    // GUID (none: no entity manager, no such entity, or one of another kind), and destroy and
    // remove one (nothing when absent).
    std::function<int(const std::string& name, const std::string& assetName, eDynamicUIType type,
                      DynamicUILoadCallBack onLoaded, DynamicUIFailCallBack onFailed)>
        spawnDynamicUI;
    std::function<std::shared_ptr<IDynamicUIEntity>(int guid)> getDynamicUIEntity;
    std::function<void(int guid)> destroyDynamicUI;

    // The current language's variant of a resource file name (the name itself without one).
    std::function<std::string(const std::string& fileName)> languageFileName;
    // The atlas-control table: whether closing releases the named UI resource (none: no row).
    std::function<std::optional<bool>(const std::string& atlasName)> atlasUnloadWhenClosed;

    // Start-up.
    std::function<void(std::shared_ptr<DataBase>)> bindDatabase;  // SystemManager::SetDatabase + BindDB
    std::function<engine::RoutineHandle(std::string scene, bool additive)> loadScene;  // GameManager::LoadSceneAsync
    // The preload cannot go on: the watchdog shows it (title and description keys of "GameError").
    std::function<void(const std::string& reason)> preloadFailed;
    std::function<void(float seconds)> armPreloadWatchdog;
    std::function<void()> disarmPreloadWatchdog;
    // The loaded loading-panel template replaces the package's loading panel.
    std::function<void(engine::AssetPtr loadingPadTemplate)> replaceLoadingPanel;
    // The loaded item cell template becomes the cell factory's template (when the factory exists);
    // without dynamic loading (null) the package's copy does.
    std::function<void(engine::AssetPtr bagItemTemplate)> setBagItemTemplate;

    // Game steps.
    std::function<bool()> inRoleStep;           // the step state is Charbuilder
    std::function<void(bool ready)> roleEnterButton;  // enter button on and loading label off when ready
    std::function<void()> changeGameLoginStep;
    std::function<void()> changeGameStepUpdate;       // back to the update step (reruns the update)
    std::function<void()> changeStateLoginToUpdate;   // the login step's way back to the update step
    std::function<void()> stopAutoPlay;
    // A particle instance loaded into the permanent cache is flagged as cached on its effect control.
    std::function<void(engine::GameObject& instance)> markCachedEffect;
    std::function<void()> showLoginWait;
    // The loading panel's error dialog: title, text, ok, cancel, one button, sure, cancel actions.
    std::function<bool(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                       std::function<void()>, std::function<void()>)>
        showLoadingErrorDialog;

    // The update step: the game's update facts (GameData: field name, value as text; lists
    // joined by ","), the map step test, the loading screen and the hand-over to the script load.
    std::function<void(const std::string& field, const std::string& value)> setGameData;
    std::function<bool()> inMapStep;
    std::function<void()> destroyLoadingScreen;
    std::function<void()> startScriptLoad;
    // Fits a background texture to the UI root (the update screen's background).
    std::function<void(UITexture& bg)> fitBackground;

    // The resource-download panel.
    std::function<void(bool show)> showResourcePanel;
    std::function<void()> resourcePanelOpenIcon;
    std::function<void(const std::string& prompt, int mapId)> resourcePanelShowMapName;
    std::function<void(const std::vector<std::string>&)> resourcePanelAddDependences;
    // Closes the panel's download window and hides the panel (a panel not loaded stays so).
    std::function<void()> resourcePanelClose;
    // The tip manager's confirm dialog (title, confirm action; no cancel action); false when
    // there is none to show it.
    std::function<bool(const std::string& title, std::function<void()> sure)> confirmDialog;
};

Links& links();

}  // namespace resources
