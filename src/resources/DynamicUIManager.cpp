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
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "uikit/UITexture.h"

namespace {

struct Waiter {
    engine::Ref<UITexture> target;
    std::function<void()> onLoaded;
    std::function<void()> onFailed;
    bool needMakePerfect = false;
};

struct Item {
    std::shared_ptr<engine::Texture2D> texture;
    int refs = 0;
    bool loading = false;
    std::vector<Waiter> waiters;
};

std::map<std::string, Item>& Items() {
    static std::map<std::string, Item> items;
    return items;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void Apply(const std::shared_ptr<engine::Texture2D>& tex, const Waiter& w) {
    if (UITexture* t = w.target.get()) {
        t->SetMainTexture(tex);
        if (w.needMakePerfect) t->MakePixelPerfect();
    }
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

engine::Routine LoadTextureRoutine(std::string key) {
    std::error_code ec;
    const std::string file = DynamicUIManager::BundleFile(key);
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        co_await engine::NextFrame{};  // always a later frame, as with a real load
        Fail(key);
        co_return;
    }
    auto create = engine::AssetBundle::LoadFromFileAsync(file);
    co_await create;
    std::shared_ptr<engine::AssetBundle> bundle = create->assetBundle();
    if (!bundle) {
        Fail(key);
        co_return;
    }
    auto request = bundle->LoadAssetAsync(key);
    co_await request;
    auto tex = request->GetAsset<engine::Texture2D>();
    bundle->Unload(false);
    auto it = Items().find(key);
    if (!tex) {
        Fail(key);
        co_return;
    }
    if (it == Items().end()) co_return;  // released while loading
    it->second.texture = tex;
    it->second.loading = false;
    std::vector<Waiter> waiters = std::move(it->second.waiters);
    it->second.waiters.clear();
    for (const Waiter& w : waiters) Apply(tex, w);
}

}  // namespace

void DynamicUIManager::LoadTexture(const std::string& uiName, engine::Ref<UITexture> target,
                                   std::function<void()> onLoaded, bool needMakePerfect,
                                   std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__LoadTexture_String_UITexture_Action_Boolean_Void__Delegate", nullptr,
                     uiName, target, onLoaded, needMakePerfect, onFailed);
    const std::string key = Lower(uiName);
    Waiter w{target, std::move(onLoaded), std::move(onFailed), needMakePerfect};
    if (!engine::paths::IsSafeRelativeName(key)) {
        engine::LogError("OnDynamicUILoadFail  Error uiName = " + key);
        if (w.onFailed) w.onFailed();
        return;
    }
    Item& item = Items()[key];
    ++item.refs;
    if (item.texture) {
        Apply(item.texture, w);
        return;
    }
    item.waiters.push_back(std::move(w));
    if (item.loading) return;
    item.loading = true;
    engine::SharedRoutineRunner().StartCoroutine(LoadTextureRoutine(key));
}

void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__UnLoadDynamicUI_String_eUnLoadSource_Void__Delegate", nullptr, uiName,
                     unloadSource);
    const std::string key = Lower(uiName);
    auto it = Items().find(key);
    if (it == Items().end()) return;
    if (unloadSource == eUnLoadSource::ReleaseResource || --it->second.refs <= 0) Items().erase(it);
}

void DynamicUIManager::UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource, int count) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIManager__UnLoadDynamicUI_String_eUnLoadSource_Int32_Void__Delegate", nullptr,
                     uiName, unloadSource, count);
    if (unloadSource != eUnLoadSource::PanelClose) return;
    const std::string key = Lower(uiName);
    auto it = Items().find(key);
    if (it == Items().end()) return;
    it->second.refs -= count;
    if (it->second.refs <= 0) Items().erase(it);
}

std::string DynamicUIManager::BundleFile(const std::string& lowerName) {
    const std::string file = lowerName + ".corvpak";
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / "texture" / file;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    return (engine::paths::PackageFolder() / "texture" / file).string();
}

int DynamicUIManager::RefCount(const std::string& uiName) {
    auto it = Items().find(Lower(uiName));
    return it == Items().end() ? 0 : it->second.refs;
}

bool DynamicUIManager::IsLoading(const std::string& uiName) {
    auto it = Items().find(Lower(uiName));
    return it != Items().end() && it->second.loading;
}

void DynamicUIManager::Reset() { Items().clear(); }
