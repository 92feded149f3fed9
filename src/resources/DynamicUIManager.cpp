/*
 * Keeps one loaded copy of a UI texture, atlas, font or panel per cache key and shares it among
 * the callers that ask for it. The public load functions mainly differ in the step that puts the
 * asset on its target; they all go through LoadDynamicUI, which finds or makes the entry in
 * Cache() and spawns an entity through resources::links(). A finished load runs that step and then
 * the caller's callback; a failed one comes back through OnDynamicUILoadFail. Callbacks and
 * teardowns can re-enter the cache, so entries are looked up again after such calls.
 * TextureManager ties a texture's load and unload to a component's enable and disable.
 */
#include "resources/DynamicUIManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetbundlePath.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "uikit/UIPopupList.h"
#include "uikit/UITexture.h"

CORV_TYPE(TextureManager, engine::Behaviour, engine::Field("TextureName", &TextureManager::TextureName),
          engine::Field("isNeedPixelPerfect", &TextureManager::isNeedPixelPerfect));

namespace {

// Every bundle file lives in this folder of the data folder and of the package.
constexpr const char* kBundleDir = "assetbundles_android";

// Downloaded copy first, else the package's.
std::string ResolveBundle(const std::string& relative) {
    // With an error code the file test does not throw: a probe that fails counts as no downloaded
    // copy.
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / kBundleDir / relative;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    // Returned without a check, so the caller gets a path even when neither file exists.
    return (engine::paths::PackageFolder() / kBundleDir / relative).string();
}

// A std::map because references and pointers to an entry must survive the adding and erasing of
// other keys; GetCachedDynamicUIInfo hands out such pointers.
std::map<std::string, DynamicUIInfo>& Cache() {
    static std::map<std::string, DynamicUIInfo> cache;
    return cache;
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}


void LogNoObject(const std::string& name) { engine::LogError("OnLoadDynamicUIOver  Obj is NULLName  = " + name); }

// For a request refused before it has a cache entry. A load that fails later goes through
// OnDynamicUILoadFail, which also drops the entry and tells the other waiters.
void Fail(const std::string& key, const std::function<void()>& onFailed) {
    engine::LogError("OnDynamicUILoadFail  Error uiName = " + key);
    if (onFailed) onFailed();
}

// The cached copies in the screen dump, by key, with their users.
void DumpCopies(engine::DumpWriter& w) {
    for (const auto& [key, info] : Cache())
        w.Line("copy " + key + " users " + std::to_string(info.referenceCount) +
               (DynamicUIManager::GetUIEntity(info.DynamicUIEntityID) ? "" : " no entity"));
}

}  // namespace

// Behind every load: one copy per cache key, its users counted when the first load says so.
void DynamicUIManager::LoadDynamicUI(const std::string& uiName, const std::string& assetName, eDynamicUIType uiType,
                                     bool canUnloadWhenClose, Apply apply, DynamicUILoadCallBack onLoaded,
                                     std::function<void()> onFailed) {
    // A function-local static, so the dump section is registered once, on the first load of the
    // process.
    static const int dumpSection = engine::DumpHooks::AddSection("dynamic ui", 41, &DumpCopies);
    (void)dumpSection;
    const std::string key = DynamicUIManager::CacheKey(uiName);
    // Refused before an entry is made, so a bad name leaves nothing behind in the cache.
    if (key.empty() || !engine::paths::IsSafeRelativeName(key)) {
        Fail(key, onFailed);
        return;
    }
    // The target is filled before the caller's callback runs, so the callback sees the finished
    // result. When apply gives up early (target gone, no object), the callback still runs.
    DynamicUILoadCallBack step = [apply = std::move(apply), onLoaded = std::move(onLoaded)](
                                     int guid, const DynamicUIObject& obj, const std::string& name) {
        if (apply) apply(obj, name);
        if (onLoaded) onLoaded(guid, obj, name);
    };
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        std::shared_ptr<IDynamicUIEntity> entity = DynamicUIManager::GetUIEntity(it->second.DynamicUIEntityID);
        // A load still under way has no object yet either, so only a finished load without one
        // counts as gone.
        if (entity && !entity->IsDownLoading() && !entity->GetLoadedAssset()) {
            // The copy's object is gone (a panel item destroyed with the panel it was put
            // under): handing it out would give nothing, so the name loads anew.
            DynamicUIInfo stale = std::move(it->second);
            // Moved out and erased before the release, because destroying the entity may come back
            // into the cache. It may even load this key again, hence the fresh lookup afterwards.
            cache.erase(it);
            stale.ReleaseDynamicUI();
            it = cache.find(key);
        }
    }
    if (auto it = cache.find(key); it != cache.end()) {
        DynamicUIInfo& info = it->second;
        info.AddReferenceCount();
        std::shared_ptr<IDynamicUIEntity> entity = DynamicUIManager::GetUIEntity(info.DynamicUIEntityID);
        if (!entity) {
            engine::LogError("LoadAtlas Error  DynamicUIEntity is NULL");
            if (onFailed) onFailed();
            return;
        }
        if (entity->IsDownLoading()) {
            // The copy is shared but the outcome is still open: the failure callback waits in the
            // entry and the success step in the entity, and only one of the two sides gets used.
            if (onFailed) info.failWaiters.push_back(std::move(onFailed));
            entity->AddLoadSuccessStep(std::move(step));
            return;
        }
        // Copied out first: the step runs caller code that may unload this name, which would erase
        // the entry that info refers to.
        const int guid = info.DynamicUIEntityID;
        const std::string name = info.DynamicUIName;
        step(guid, entity->GetLoadedAssset(), name);
        return;
    }
    auto& spawn = resources::links().spawnDynamicUI;
    // Cached before the spawn: a load that ends inside the spawn (its bundle already open)
    // finds its entry.
    DynamicUIInfo& info = cache.try_emplace(key, key, canUnloadWhenClose, 0).first->second;
    // Stored before the spawn as well, so that a load failing inside the spawn finds its waiter.
    if (onFailed) info.failWaiters.push_back(std::move(onFailed));
    DynamicUILoadCallBack first = [key, step = std::move(step)](int guid, const DynamicUIObject& obj,
                                                                const std::string& name) {
        // Looked up by key instead of capturing the entry, which may be gone by the time the load
        // ends. Success makes the waiting failure callbacks pointless, so they are dropped before
        // the step runs.
        auto it = Cache().find(key);
        if (it != Cache().end()) it->second.failWaiters.clear();
        step(guid, obj, name);
    };
    const int guid = spawn ? spawn(key, assetName, uiType, std::move(first), &DynamicUIManager::OnDynamicUILoadFail) : 0;
    // The spawn may have run callbacks that erased the entry, so the info reference from above
    // must not be used from here on.
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Released by a callback during the spawn (a failed load has no entity left).
        if (guid != 0 && resources::links().destroyDynamicUI) resources::links().destroyDynamicUI(guid);
        return;
    }
    // An entry that already has an ID was made by a newer load during the spawn and keeps its own.
    if (it->second.DynamicUIEntityID == 0) it->second.DynamicUIEntityID = guid;
    // No spawn link, or the spawn gave no entity. The entry's ID is 0 too, so the failure handler
    // accepts it, erases it and calls the waiters.
    if (guid == 0) {
        engine::LogError("DynamicUIManager: no entity manager to load " + key);
        DynamicUIManager::OnDynamicUILoadFail(0, key);
    }
}

// Entries that stay open on panel close are not counted, so their count says nothing about their
// users.
void DynamicUIInfo::AddReferenceCount() {
    if (UnLoadWhenClosed) ++referenceCount;
}

bool DynamicUIInfo::UnLoad(eUnLoadSource unloadSource) {
    // ReleaseResource ignores both the count and the keep-open setting.
    if (unloadSource == eUnLoadSource::ReleaseResource) {
        ReleaseDynamicUI();
        return true;
    }
    if (!UnLoadWhenClosed) return false;  // panels and atlases kept open by their config
    // With a count of 2, the first close leaves 1 and returns false; the second reaches 0,
    // destroys the copy and returns true, which tells the manager to erase the entry.
    if (--referenceCount != 0) return false;
    ReleaseDynamicUI();
    return true;
}

// Gives back several references at once: a count of 3 is released by count 3 and stays at 1 after
// count 2. Unlike the overload above, it does nothing for ReleaseResource.
bool DynamicUIInfo::UnLoad(eUnLoadSource unloadSource, int count) {
    if (unloadSource != eUnLoadSource::PanelClose || !UnLoadWhenClosed) return false;
    referenceCount -= count;
    if (referenceCount != 0) return false;
    ReleaseDynamicUI();
    return true;
}

void DynamicUIInfo::ReleaseDynamicUI() {
    referenceCount = 0;
    failWaiters.clear();
    const int guid = DynamicUIEntityID;
    // Cleared before the destroy call, so a release that re-enters during the teardown finds 0 and
    // does not destroy the entity twice. The 0 also marks the entry as ready to erase.
    DynamicUIEntityID = 0;
    // Must stay the last step: the teardown may erase the cache entry this object lives in, so no
    // member may be touched afterwards.
    if (guid != 0 && resources::links().destroyDynamicUI) resources::links().destroyDynamicUI(guid);
}

void DynamicUIManager::LoadTexture(const std::string& uiName, engine::Ref<UITexture> target,
                                   DynamicUILoaded onLoaded, bool needMakePerfect,
                                   std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadTexture_String_UITexture_Action_Boolean_Void__Delegate", nullptr,
                     uiName, target, onLoaded, needMakePerfect, onFailed);
    // The widget may be destroyed while the load runs, so the reference is resolved only when the
    // asset arrives; a missing widget is skipped without a log.
    Apply apply = [target, needMakePerfect](const DynamicUIObject& obj, const std::string& name) {
        UITexture* t = target.get();
        if (!t) return;
        if (!obj) return LogNoObject(name);
        t->SetMainTexture(std::dynamic_pointer_cast<engine::Texture2D>(obj.asset));
        if (needMakePerfect) t->MakePixelPerfect();
    };
    DynamicUILoadCallBack done = std::move(onLoaded).Take();
    LoadDynamicUI(uiName, {}, eDynamicUIType::Texture, GetUnloadWhenCLoseInAtlasConfig(uiName), std::move(apply),
                  std::move(done), std::move(onFailed));
}

void DynamicUIManager::LoadAtlas(const std::string& uiName, std::shared_ptr<UIAtlas> target,
                                 DynamicUILoaded onLoaded, std::function<void()> onFailed) {
    // Holding the shared pointer keeps the placeholder alive until the load ends. The loaded
    // content is copied into it rather than replacing it, so whoever already points at the
    // placeholder gets the new sprites.
    Apply apply = [target](const DynamicUIObject& obj, const std::string& name) {
        if (!target) return;
        if (!obj) return LogNoObject(name);
        auto loaded = std::dynamic_pointer_cast<UIAtlas>(obj.asset);
        // Already the loaded atlas: its sprites are not set again.
        if (!loaded || target == loaded) return;
        // Already standing in for the loaded atlas (a second load of the same name): left as it is.
        if (target->takenFrom.lock() == loaded) return;
        // Remembers the source, which is what lets the check above skip the copying on a repeated
        // load.
        target->takenFrom = loaded;
        target->textureWidth = loaded->textureWidth;
        target->textureHeight = loaded->textureHeight;
        target->texture = loaded->texture;
        // The placeholder's own sprites go: every sprite drawn from it draws the loaded ones.
        target->ClearSprites();
        for (const UISpriteData& s : loaded->spriteList()) target->AddSprite(s);
    };
    DynamicUILoadCallBack done = std::move(onLoaded).Take();
    LoadDynamicUI(uiName, {}, eDynamicUIType::Atlas, GetUnloadWhenCLoseInAtlasConfig(uiName), std::move(apply),
                  std::move(done), std::move(onFailed));
}

void DynamicUIManager::LoadUIFont(const std::string& uiName, std::shared_ptr<UIFont> target,
                                  DynamicUILoaded onLoaded, bool isDynamicFont, std::function<void()> onFailed) {
    Apply apply = [target](const DynamicUIObject& obj, const std::string& name) {
        if (!target) return;
        if (!obj) return LogNoObject(name);
        auto loaded = std::dynamic_pointer_cast<UIFont>(obj.asset);
        if (!loaded || target == loaded) return;
        // Filled field by field for the same reason as an atlas: labels that hold this font object
        // keep it and see the loaded content.
        target->defaultSize = loaded->defaultSize;
        // The caller's dynamic-font flag plays no part: the loaded font is what it is.
        target->isDynamic = loaded->isDynamic;
        target->atlasName = loaded->atlasName;
        target->atlas = loaded->atlas;
        target->symbols = loaded->symbols;
    };
    DynamicUILoadCallBack done = std::move(onLoaded).Take();
    LoadDynamicUI(uiName, {}, eDynamicUIType::Font, GetUnloadWhenCLoseInAtlasConfig(uiName), std::move(apply),
                  std::move(done), std::move(onFailed));
}

void DynamicUIManager::LoadPopListFont(const std::string& uiName, engine::Ref<UIPopupList> target,
                                       DynamicUILoaded onLoaded, std::function<void()> onFailed) {
    Apply apply = [target](const DynamicUIObject& obj, const std::string& name) {
        UIPopupList* list = target.get();
        if (!list) return;
        if (!obj) return LogNoObject(name);
        // A popup list's own font is a true-type one, whatever the loaded font is.
        list->trueTypeFont = std::dynamic_pointer_cast<UIFont>(obj.asset);
    };
    DynamicUILoadCallBack done = std::move(onLoaded).Take();
    LoadDynamicUI(uiName, {}, eDynamicUIType::TTFFont, GetUnloadWhenCLoseInAtlasConfig(uiName), std::move(apply),
                  std::move(done), std::move(onFailed));
}

// Loaded with the unload-on-close flag false, so closing a panel does not release the copy;
// ReleaseResource or UnLoadAllDynamicUI does. There is no failure callback, so a failure is only
// logged.
void DynamicUIManager::LoadPanel(const std::string& uiName, const std::string& assetName,
                                 engine::Ref<engine::Transform> parent, PanelLoaded callback) {
    Apply apply = [parent](const DynamicUIObject& obj, const std::string& name) {
        if (!parent) return;
        if (!obj) return LogNoObject(name);
        engine::Ref<engine::GameObject> go = obj.instance;
        if (!go) {
            engine::LogDebug("DynamicUIManager.OnPanelLoadOver  Object is Null ,Parent Name is" +
                             parent->name());
            return;
        }
        // Stays inactive: the caller shows it.
        if (go->activeSelf()) go->SetActive(false);
        // Read before the reparenting and written back after it, so the panel keeps its own local
        // scale and position under the new parent.
        const engine::Vector3 scale = go->transformRef().localScale();
        const engine::Vector3 pos = go->transformRef().localPosition();
        go->transformRef().SetParent(parent, false);
        go->transformRef().SetLocalScale(scale);
        go->transformRef().SetLocalPosition(pos);
    };
    DynamicUILoadCallBack done;
    if (callback)
        done = [callback = std::move(callback)](int guid, const DynamicUIObject& obj, const std::string& name) {
            // The instance can be empty here, since this runs even when the apply step found
            // nothing to attach.
            callback(guid, obj.instance, name);
        };
    LoadDynamicUI(uiName, assetName, eDynamicUIType::Panel, false, std::move(apply), std::move(done), nullptr);
}

void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource) {
    if (uiName.empty()) return;
    const std::string key = CacheKey(uiName);
    auto it = Cache().find(key);
    if (it == Cache().end()) return;
    // The release destroys the copy, whose own teardown may come back here: the entry is
    // looked up again before it goes.
    if (!it->second.UnLoad(unloadSource)) return;
    // A non-zero ID means the teardown loaded the name again; that new entry must stay.
    auto again = Cache().find(key);
    if (again != Cache().end() && again->second.DynamicUIEntityID == 0) Cache().erase(again);
}

// The counted form of the unload above, with the same second lookup before the entry is erased.
void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource, int count) {
    const std::string key = CacheKey(uiName);
    if (key.empty()) return;
    auto it = Cache().find(key);
    if (it == Cache().end()) return;
    if (!it->second.UnLoad(unloadSource, count)) return;
    auto again = Cache().find(key);
    if (again != Cache().end() && again->second.DynamicUIEntityID == 0) Cache().erase(again);
}

// Lower case first, then the language link may swap in another name. Loads and unloads must both
// build their key here, or an unload would miss the entry its load made.
std::string DynamicUIManager::CacheKey(const std::string& uiName) {
    std::string key = Lower(uiName);
    if (key.empty()) return key;
    if (auto& language = resources::links().languageFileName) key = language(key);
    return key;
}

// Expects the finished cache key, which LoadDynamicUI passes to the spawn, and does not run
// CacheKey again.
void DynamicUIManager::OnDynamicUILoadFail(int guid, const std::string& uiName) {
    engine::LogError("OnDynamicUILoadFail  Error uiName = " + uiName);
    auto it = Cache().find(uiName);
    if (it == Cache().end()) return;
    // An entry of a newer copy (the failed one was released and loaded again) stays.
    if (it->second.DynamicUIEntityID != guid && it->second.DynamicUIEntityID != 0) return;
    // The waiters are taken out and the entry erased before they run, so a waiter that loads the
    // same name again starts with a fresh entry instead of the failed one.
    std::vector<std::function<void()>> waiters = std::move(it->second.failWaiters);
    Cache().erase(it);
    for (const auto& w : waiters)
        if (w) w();
}

// Takes a finished cache key, not a raw name. The pointer is valid only until that entry is
// erased.
DynamicUIInfo* DynamicUIManager::GetCachedDynamicUIInfo(const std::string& uiName) {
    auto it = Cache().find(uiName);
    return it == Cache().end() ? nullptr : &it->second;
}

std::shared_ptr<IDynamicUIEntity> DynamicUIManager::GetUIEntity(int guid) {
    auto& get = resources::links().getDynamicUIEntity;
    return get ? get(guid) : nullptr;
}

std::string DynamicUIManager::BundleFile(const std::string& lowerName) {
    return ResolveBundle(AssetBundles::AssetbundlePath::GetUITextureAssetbundlePath(lowerName));
}

// Without a rule, or when the rule has no value for this name, the copy is counted and released on
// close; only an explicit false keeps it open.
bool DynamicUIManager::GetUnloadWhenCLoseInAtlasConfig(const std::string& uiName) {
    auto& rule = resources::links().atlasUnloadWhenClosed;
    if (!rule) return true;
    return rule(uiName).value_or(true);
}

std::string DynamicUIManager::BundleFile(const std::string& folder, const std::string& lowerName) {
    const std::string file = lowerName + ".corvpak";
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / kBundleDir / folder / file;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    return (engine::paths::PackageFolder() / kBundleDir / folder / file).string();
}

engine::AssetPtr DynamicUIManager::LoadedAsset(const std::string& uiName) {
    DynamicUIInfo* info = GetCachedDynamicUIInfo(CacheKey(uiName));
    std::shared_ptr<IDynamicUIEntity> entity = info ? GetUIEntity(info->DynamicUIEntityID) : nullptr;
    return entity ? entity->GetLoadedAssset().asset : nullptr;
}

// Gives 0 both for a name that is not cached and for a copy that is kept open uncounted, so 0 does
// not prove the copy is gone.
int DynamicUIManager::RefCount(const std::string& uiName) {
    DynamicUIInfo* info = GetCachedDynamicUIInfo(CacheKey(uiName));
    return info ? info->referenceCount : 0;
}

bool DynamicUIManager::IsLoading(const std::string& uiName) {
    DynamicUIInfo* info = GetCachedDynamicUIInfo(CacheKey(uiName));
    std::shared_ptr<IDynamicUIEntity> entity = info ? GetUIEntity(info->DynamicUIEntityID) : nullptr;
    return entity && entity->IsDownLoading();
}

void DynamicUIManager::UnLoadAllDynamicUI() {
    // Taken out first: a copy's teardown may come back into the cache.
    std::map<std::string, DynamicUIInfo> all = std::move(Cache());
    // A moved-from map has no guaranteed content, so it is cleared explicitly. Names loaded again
    // during the teardowns below land in this empty cache and are left alone by the loop.
    Cache().clear();
    for (auto& [key, info] : all) info.ReleaseDynamicUI();
}

void DynamicUIManager::Reset() { UnLoadAllDynamicUI(); }

void TextureManager::FindTexture() {
    // Looked up only while the reference is empty, so repeated calls are cheap.
    if (!currentTex) currentTex = gameObject()->GetComponent<UITexture>();
}

void TextureManager::OnEnable() {
    FindTexture();
    // Passes the held name to itself, so LoadTextureNow sees no change and releases nothing before
    // it loads.
    if (currentTex && !TextureName.empty()) LoadTextureNow(TextureName);
}

void TextureManager::OnDisable() { UnloadTexture(); }

// Going from "a" to "b" unloads "a", stores "b" and then loads it. The release must come before
// the new name is stored, because UnloadTexture works on TextureName.
void TextureManager::LoadTextureNow(const std::string& LoadName) {
    FindTexture();
    // An empty name reloads the held texture, letting go of it first like any other change.
    if (!TextureName.empty() && TextureName != LoadName) UnloadTexture();
    if (!LoadName.empty()) TextureName = LoadName;
    if (TextureName.empty()) return;
    DynamicUIManager::LoadTexture(Lower(TextureName), currentTex, {}, isNeedPixelPerfect, {});
}

// The name is kept, so the next OnEnable loads the same texture again.
void TextureManager::UnloadTexture() {
    if (!TextureName.empty()) DynamicUIManager::UnLoadDynamicUI(Lower(TextureName), eUnLoadSource::PanelClose);
}
