#include "resources/DynamicUIManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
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

enum class Kind { Texture, Atlas, Font, TTFFont, Panel };

// Every bundle file lives in this folder of the data folder and of the package.
constexpr const char* kBundleDir = "assetbundles_android";

// The bundle of an item by the bundle path rule: textures "texture/<n>.corvpak", atlases and
// bitmap fonts "texture/<n>.prefab.corvpak", true-type fonts "texture/<n>.ttf.corvpak" (the
// texture folder is "texture_low" on low-memory devices), panel items "panel/<n>.prefab.corvpak".
std::string BundlePath(Kind k, const std::string& key) {
    using AssetBundles::AssetbundlePath;
    switch (k) {
        case Kind::Texture: return AssetbundlePath::GetUITextureAssetbundlePath(key);
        case Kind::Atlas:
        case Kind::Font: return AssetbundlePath::GetUIPrefabAssetbundlePath(key);
        case Kind::TTFFont: return AssetbundlePath::GetTTFFontAssetbundlePath(key);
        case Kind::Panel: return AssetbundlePath::GetPanelPrefabAssetbundlePath(key);
    }
    return AssetbundlePath::GetUITextureAssetbundlePath(key);
}

// Downloaded copy first, else the package's.
std::string ResolveBundle(const std::string& relative) {
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / kBundleDir / relative;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    return (engine::paths::PackageFolder() / kBundleDir / relative).string();
}

struct Item;

struct Waiter {
    std::function<void(Item&)> apply;  // sets the target from the loaded item
    std::function<void()> onLoaded;
    std::function<void()> onFailed;
};

struct Item {
    Kind kind = Kind::Texture;
    engine::AssetPtr asset;
    engine::Ref<engine::GameObject> object;  // panel-type items
    int guid = 0;
    int refs = 0;
    // Fixed by the first load: counted users, released by the last close.
    bool unloadWhenClosed = true;
    bool loading = false;
    std::vector<Waiter> waiters;
};

std::map<std::string, Item>& Items() {
    static std::map<std::string, Item> items;
    return items;
}

int& NextGuid() {
    static int guid = 0;
    return guid;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool IsLoaded(const Item& item) { return item.kind == Kind::Panel ? bool(item.object) : bool(item.asset); }

void Run(Item& item, const Waiter& w) {
    if (w.apply) w.apply(item);
    if (w.onLoaded) w.onLoaded();
}

void Fail(const std::string& key) {
    engine::LogError("OnDynamicUILoadFail  Error uiName = " + key);
    auto it = Items().find(key);
    if (it == Items().end()) return;
    std::vector<Waiter> waiters = std::move(it->second.waiters);
    Items().erase(it);
    for (const Waiter& w : waiters)
        if (w.onFailed) w.onFailed();
}

// The loaded form of an item: the asset, or for panel-type items an object of its template.
bool Decode(Item& item, const engine::AssetPtr& asset, const std::string& source) {
    switch (item.kind) {
        case Kind::Texture: item.asset = std::dynamic_pointer_cast<engine::Texture2D>(asset); break;
        case Kind::Atlas: item.asset = std::dynamic_pointer_cast<UIAtlas>(asset); break;
        case Kind::Font:
        case Kind::TTFFont: item.asset = std::dynamic_pointer_cast<UIFont>(asset); break;
        case Kind::Panel: {
            if (!asset) return false;
            const auto& b = asset->bytes();
            auto t = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), source);
            if (!t) return false;
            item.object = t->Instantiate({}, false, false);
            if (item.object) item.object->SetActive(false);
            item.guid = ++NextGuid();
            return bool(item.object);
        }
    }
    if (item.asset) item.guid = ++NextGuid();
    return bool(item.asset);
}

engine::Routine LoadRoutine(std::string key, std::string assetName) {
    auto found = Items().find(key);
    if (found == Items().end()) co_return;
    const Kind kind = found->second.kind;
    std::error_code ec;
    const std::string file = ResolveBundle(BundlePath(kind, key));
    if (!std::filesystem::is_regular_file(file, ec)) {
        co_await engine::NextFrame{};  // always a later frame, as with a real load
        Fail(key);
        co_return;
    }
    auto create = engine::AssetBundle::LoadFromFileAsync(file);
    co_await create;
    std::shared_ptr<engine::AssetBundle> bundle = create ? create->assetBundle() : nullptr;
    if (!bundle) {
        Fail(key);
        co_return;
    }
    // A bundle of one item may name its asset after the bundle: then its main (or only) asset serves.
    if (!bundle->Contains(assetName)) {
        if (!bundle->mainAssetName().empty())
            assetName = bundle->mainAssetName();
        else if (bundle->assets().size() == 1)
            assetName = bundle->assets().front().name;
    }
    auto request = bundle->LoadAssetAsync(assetName);
    co_await request;
    engine::AssetPtr asset = request ? request->asset() : nullptr;
    const std::string source = bundle->name() + "/" + assetName;
    bundle->Unload(false);
    auto it = Items().find(key);
    if (it == Items().end()) co_return;  // released while loading
    if (!Decode(it->second, asset, source)) {
        Fail(key);
        co_return;
    }
    it->second.loading = false;
    std::vector<Waiter> waiters = std::move(it->second.waiters);
    it->second.waiters.clear();
    for (const Waiter& w : waiters) {
        auto live = Items().find(key);
        if (live == Items().end()) break;  // released by a waiter
        Run(live->second, w);
    }
}

// One reference and the target set now or when the load ends.
void Request(Kind kind, const std::string& uiName, const std::string& assetName, Waiter w, bool counted) {
    const std::string key = Lower(uiName);
    if (key.empty() || !engine::paths::IsSafeRelativeName(key)) {
        engine::LogError("OnDynamicUILoadFail  Error uiName = " + key);
        if (w.onFailed) w.onFailed();
        return;
    }
    auto [it, added] = Items().try_emplace(key);
    Item& item = it->second;
    if (added) {
        item.kind = kind;
        item.unloadWhenClosed = counted;
    }
    if (item.kind != kind) {
        engine::LogError("OnDynamicUILoadFail  Error uiName = " + key + " (loaded as another kind)");
        if (w.onFailed) w.onFailed();
        return;
    }
    if (added) item.refs = 1;
    else if (item.unloadWhenClosed) ++item.refs;
    if (IsLoaded(item)) {
        Run(item, w);
        return;
    }
    item.waiters.push_back(std::move(w));
    if (item.loading) return;
    item.loading = true;
    engine::SharedRoutineRunner().StartCoroutine(LoadRoutine(key, assetName.empty() ? key : Lower(assetName)));
}

}  // namespace

void DynamicUIManager::LoadTexture(const std::string& uiName, engine::Ref<UITexture> target,
                                   std::function<void()> onLoaded, bool needMakePerfect,
                                   std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadTexture_String_UITexture_Action_Boolean_Void__Delegate", nullptr,
                     uiName, target, onLoaded, needMakePerfect, onFailed);
    Waiter w;
    w.apply = [target, needMakePerfect](Item& item) {
        if (UITexture* t = target.get()) {
            t->SetMainTexture(std::static_pointer_cast<engine::Texture2D>(item.asset));
            if (needMakePerfect) t->MakePixelPerfect();
        }
    };
    w.onLoaded = std::move(onLoaded);
    w.onFailed = std::move(onFailed);
    Request(Kind::Texture, uiName, {}, std::move(w), DynamicUIManager::GetUnloadWhenCLoseInAtlasConfig(uiName));
}

void DynamicUIManager::LoadAtlas(const std::string& uiName, std::shared_ptr<UIAtlas> target,
                                 std::function<void()> onLoaded, std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadAtlas_String_UIAtlas_Action_Void__Delegate", nullptr, uiName,
                     target, onLoaded, onFailed);
    Waiter w;
    w.apply = [target](Item& item) {
        auto loaded = std::static_pointer_cast<UIAtlas>(item.asset);
        if (!target || target == loaded) return;
        target->textureWidth = loaded->textureWidth;
        target->textureHeight = loaded->textureHeight;
        target->texture = loaded->texture;
        if (target->spriteList().empty())
            for (const UISpriteData& s : loaded->spriteList()) target->AddSprite(s);
    };
    w.onLoaded = std::move(onLoaded);
    w.onFailed = std::move(onFailed);
    Request(Kind::Atlas, uiName, {}, std::move(w), DynamicUIManager::GetUnloadWhenCLoseInAtlasConfig(uiName));
}

void DynamicUIManager::LoadUIFont(const std::string& uiName, std::shared_ptr<UIFont> target,
                                  std::function<void()> onLoaded, bool isDynamicFont, std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadUIFont_String_UIFont_Action_Boolean_Void__Delegate", nullptr,
                     uiName, target, onLoaded, isDynamicFont, onFailed);
    Waiter w;
    w.apply = [target, isDynamicFont](Item& item) {
        auto loaded = std::static_pointer_cast<UIFont>(item.asset);
        if (!target || target == loaded) return;
        target->defaultSize = loaded->defaultSize;
        target->isDynamic = isDynamicFont || loaded->isDynamic;
        target->atlasName = loaded->atlasName;
        target->atlas = loaded->atlas;
        target->symbols = loaded->symbols;
    };
    w.onLoaded = std::move(onLoaded);
    w.onFailed = std::move(onFailed);
    Request(Kind::Font, uiName, {}, std::move(w), DynamicUIManager::GetUnloadWhenCLoseInAtlasConfig(uiName));
}

void DynamicUIManager::LoadPopListFont(const std::string& uiName, engine::Ref<UIPopupList> target,
                                       std::function<void()> onLoaded, std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadPopListFont_String_UIPopupList_Action_Void__Delegate", nullptr,
                     uiName, target, onLoaded, onFailed);
    Waiter w;
    w.apply = [target](Item& item) {
        UIPopupList* list = target.get();
        if (!list) return;
        auto font = std::static_pointer_cast<UIFont>(item.asset);
        if (font->isDynamic)
            list->trueTypeFont = font;
        else
            list->bitmapFont = font;
    };
    w.onLoaded = std::move(onLoaded);
    w.onFailed = std::move(onFailed);
    Request(Kind::TTFFont, uiName, {}, std::move(w), DynamicUIManager::GetUnloadWhenCLoseInAtlasConfig(uiName));
}

void DynamicUIManager::LoadPanel(const std::string& uiName, const std::string& assetName,
                                 engine::Ref<engine::Transform> parent, PanelLoaded callback) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadPanel_String_String_Transform_Action_Void__Delegate", nullptr,
                     uiName, assetName, parent, callback);
    const std::string name = Lower(uiName);
    Waiter w;
    w.apply = [parent, callback = std::move(callback), name](Item& item) {
        engine::Ref<engine::GameObject> go = item.object;
        if (parent && go) {
            go->SetActive(false);
            const engine::Vector3 scale = go->transformRef().localScale();
            const engine::Vector3 pos = go->transformRef().localPosition();
            go->transformRef().SetParent(parent, false);
            go->transformRef().SetLocalScale(scale);
            go->transformRef().SetLocalPosition(pos);
        }
        if (callback) callback(item.guid, go, name);
    };
    Request(Kind::Panel, uiName, assetName, std::move(w), false);
}

void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__UnLoadDynamicUI_String_eUnLoadSource_Void__Delegate", nullptr, uiName,
                     unloadSource);
    auto it = Items().find(Lower(uiName));
    if (it == Items().end()) return;
    if (unloadSource == eUnLoadSource::ReleaseResource) {
        Items().erase(it);
        return;
    }
    if (!it->second.unloadWhenClosed) return;  // panels and atlases kept open by their config
    if (--it->second.refs == 0) Items().erase(it);
}

void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource, int count) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__UnLoadDynamicUI_String_eUnLoadSource_Int32_Void__Delegate", nullptr,
                     uiName, unloadSource, count);
    if (unloadSource != eUnLoadSource::PanelClose) return;
    auto it = Items().find(Lower(uiName));
    if (it == Items().end() || !it->second.unloadWhenClosed) return;
    it->second.refs -= count;
    if (it->second.refs == 0) Items().erase(it);
}

std::string DynamicUIManager::BundleFile(const std::string& lowerName) {
    return ResolveBundle(BundlePath(Kind::Texture, lowerName));
}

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
    auto it = Items().find(Lower(uiName));
    return it == Items().end() ? nullptr : it->second.asset;
}

int DynamicUIManager::RefCount(const std::string& uiName) {
    auto it = Items().find(Lower(uiName));
    return it == Items().end() ? 0 : it->second.refs;
}

bool DynamicUIManager::IsLoading(const std::string& uiName) {
    auto it = Items().find(Lower(uiName));
    return it != Items().end() && it->second.loading;
}

void DynamicUIManager::UnLoadAllDynamicUI() {
    // Loads still in flight find their entry gone and keep nothing.
    Items().clear();
}

void DynamicUIManager::Reset() { Items().clear(); }

void TextureManager::FindTexture() {
    if (!currentTex) currentTex = gameObject()->GetComponent<UITexture>();
}

void TextureManager::OnEnable() {
    FindTexture();
    if (currentTex && !TextureName.empty()) LoadTextureNow(TextureName);
}

void TextureManager::OnDisable() { UnloadTexture(); }

void TextureManager::LoadTextureNow(const std::string& LoadName) {
    FindTexture();
    if (!TextureName.empty() && TextureName != LoadName && !LoadName.empty()) UnloadTexture();
    if (!LoadName.empty()) TextureName = LoadName;
    if (TextureName.empty()) return;
    DynamicUIManager::LoadTexture(Lower(TextureName), currentTex, {}, isNeedPixelPerfect, {});
}

void TextureManager::UnloadTexture() {
    if (!TextureName.empty()) DynamicUIManager::UnLoadDynamicUI(Lower(TextureName), eUnLoadSource::PanelClose);
}
