#pragma once
// Loads the UI's dynamic resources from bundles: textures, atlases, fonts and popup-list
// fonts into the widgets and placeholders that ask for them, and panel-type items (sub-pages)
// as objects. Each loaded copy is one entity of the entity manager's dynamic UI group (spawned
// and looked up through links start-up sets, since that framework is a layer above), loaded by
// the bundle manager and shared among its users and counted: an asset released on close goes
// with the last panel that used it; a panel-type item stays until it is released outright.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "resources/DynamicUIObject.h"

class UIAtlas;
class UIFont;
class UIPopupList;
class UITexture;
namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

enum class eUnLoadSource : int32_t { PanelClose = 0, ReleaseResource = 1 };

// One cached name: the entity that holds its copy and the users counted on it.
class DynamicUIInfo {
public:
    DynamicUIInfo() = default;
    DynamicUIInfo(std::string name, bool unloadWhenClosed, int entityId)
        : DynamicUIName(std::move(name)), UnLoadWhenClosed(unloadWhenClosed), DynamicUIEntityID(entityId) {}

    std::string DynamicUIName;
    bool UnLoadWhenClosed = true;
    int DynamicUIEntityID = 0;
    int referenceCount = 1;
    // Callers to tell when the copy cannot be loaded (so none waits for ever); dropped once loaded.
    std::vector<std::function<void()>> failWaiters;

    void AddReferenceCount();
    // True when the copy was released.
    bool UnLoad(eUnLoadSource unloadSource);
    bool UnLoad(eUnLoadSource unloadSource, int count);
    void ReleaseDynamicUI();
};

class DynamicUIManager {
public:
    // Each load below takes the cache key of the name (lower-cased, language-mapped), adds one
    // reference and sets its target at once when the asset is loaded already, else when the
    // load ends; names of one key share one copy. onLoaded runs when the
    // target is set; onFailed (after the logged "OnDynamicUILoadFail" error) when it cannot be
    // loaded, so no caller waits for ever.
    static void LoadTexture(const std::string& uiName, engine::Ref<UITexture> target, DynamicUILoaded onLoaded,
                            bool needMakePerfect, std::function<void()> onFailed);
    // The atlas goes into the placeholder target (sprites, texture and size).
    static void LoadAtlas(const std::string& uiName, std::shared_ptr<UIAtlas> target, DynamicUILoaded onLoaded,
                          std::function<void()> onFailed = {});
    static void LoadUIFont(const std::string& uiName, std::shared_ptr<UIFont> target, DynamicUILoaded onLoaded,
                           bool isDynamicFont, std::function<void()> onFailed = {});
    static void LoadPopListFont(const std::string& uiName, engine::Ref<UIPopupList> target, DynamicUILoaded onLoaded,
                                std::function<void()> onFailed = {});

    // A panel-type item (never released on close): the object made from template assetName of
    // bundle uiName, deactivated and moved under parent (when given) keeping its local scale
    // and position. The callback gets the item's entity id, the object and the item name; it
    // does not run when the load fails.
    using PanelLoaded = std::function<void(int guid, engine::Ref<engine::GameObject> obj, const std::string& name)>;
    static void LoadPanel(const std::string& uiName, const std::string& assetName,
                          engine::Ref<engine::Transform> parent, PanelLoaded callback);

    // PanelClose drops one reference of an item released on close (the asset goes with the
    // last); ReleaseResource drops any item now.
    static void UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource);
    // PanelClose only: drops count references at once.
    static void UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource, int count);

    // The bundle file of a UI texture by the bundle path rule, downloaded copy first.
    static std::string BundleFile(const std::string& lowerName);
    // Whether users of uiName are counted and the last close releases it: the atlas-control
    // row named exactly uiName (as the caller spells it) says so; without a row, yes.
    static bool GetUnloadWhenCLoseInAtlasConfig(const std::string& uiName);
    // "assetbundles_android/<folder>/<name>.corvpak" in the data folder or else in the package.
    static std::string BundleFile(const std::string& folder, const std::string& lowerName);

    // The loaded asset of an item (texture, atlas or font), or null.
    static engine::AssetPtr LoadedAsset(const std::string& uiName);
    // References held for a loaded item; 0 when it is not loaded.
    static int RefCount(const std::string& uiName);
    static bool IsLoading(const std::string& uiName);
    // Releases every cached item (the returns to the update step).
    static void UnLoadAllDynamicUI();
    static void Reset();

    // The info of a cache key (lower-cased, language-mapped), or null.
    static DynamicUIInfo* GetCachedDynamicUIInfo(const std::string& uiName);
    // The dynamic UI entity of the entity manager with that GUID, or null.
    static std::shared_ptr<IDynamicUIEntity> GetUIEntity(int guid);
    // The cache key of a name: lower-cased, then the current language's file name.
    static std::string CacheKey(const std::string& uiName);
    // The failure callback every spawn record shares: logs, drops the name's entry (a later
    // load tries again) and tells the callers waiting on it.
    static void OnDynamicUILoadFail(int guid, const std::string& uiName);

private:
    // Sets one load's target from the loaded object (nothing without a target).
    using Apply = std::function<void(const DynamicUIObject& obj, const std::string& name)>;
    static void LoadDynamicUI(const std::string& uiName, const std::string& assetName, eDynamicUIType uiType,
                              bool canUnloadWhenClose, Apply apply, DynamicUILoadCallBack onLoaded,
                              std::function<void()> onFailed);
};

// A widget component that keeps one named texture loaded into the texture widget on its object
// while it is enabled (through the shared, counted loads above).
class TextureManager : public engine::Behaviour {
public:
    std::string TextureName;
    bool isNeedPixelPerfect = true;
    engine::Ref<UITexture> currentTex;

    // Loads name (empty: the current TextureName) into the widget; a different name held before
    // is let go first.
    void LoadTextureNow(const std::string& LoadName);
    void UnloadTexture();
    engine::Ref<UITexture> GetTexture() const { return currentTex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void FindTexture();
};
