#include "hotfix/GeneralPadManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Asset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "hotfix/Hook.h"

namespace ILH {

namespace {

std::map<std::string, GeneralPadManager::PadRecord>& Table() {
    static std::map<std::string, GeneralPadManager::PadRecord> records;
    return records;
}

engine::Ref<engine::Transform>& PanelParent() {
    static engine::Ref<engine::Transform> parent;
    return parent;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string StripClone(std::string name) {
    constexpr std::string_view kClone = "(Clone)";
    if (size_t at = name.find(kClone); at != std::string::npos) name.erase(at, kClone.size());
    return name;
}

void Forget(const std::string& key) { Table().erase(key); }

engine::Routine LoadPadRoutine(std::string key, bool isShow) {
    if (!engine::paths::IsSafeRelativeName(key)) {
        engine::LogError(fmt::format("OpenPad {}: refused panel name", key));
        Forget(key);
        co_return;
    }
    auto create = engine::AssetBundle::LoadFromFileAsync(GeneralPadManager::BundleFile(key));
    co_await create;
    std::shared_ptr<engine::AssetBundle> bundle = create ? create->assetBundle() : nullptr;
    if (!bundle) {
        engine::LogError(fmt::format("OpenPad {}: bundle cannot be opened: {}", key, create ? create->error() : ""));
        Forget(key);
        co_return;
    }
    auto request = bundle->LoadAssetAsync(key);
    co_await request;
    engine::AssetPtr asset = request ? request->asset() : nullptr;
    // The template keeps its own copy of the text; the bundle is not needed any more.
    bundle->Unload(false);
    auto recordIt = Table().find(key);
    if (recordIt == Table().end()) co_return;
    try {
        std::shared_ptr<const engine::Template> t;
        if (asset) {
            const auto& b = asset->bytes();
            t = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()),
                                        bundle->name() + "/" + key);
        }
        if (!t) {
            engine::LogError(fmt::format("LoadPanel error - no template, {}", key));
            Forget(key);
            co_return;
        }
        engine::Ref<engine::Transform> parent = GeneralPadManager::FindUIRoot();
        if (!parent) {
            engine::LogError("cannot find UI Root/Camera");
            Forget(key);
            co_return;
        }
        engine::Ref<engine::GameObject> go = t->Instantiate(parent);
        go->SetName(StripClone(go->name()));
        engine::Ref<engine::Component> comp = go->GetComponentByTypeName("PadBase");
        engine::Ref<engine::Behaviour> pad = comp.as<engine::Behaviour>();
        if (!pad) {
            engine::LogError(fmt::format("LoadPanel error - no padbase, {}", key));
            engine::Destroy(engine::Ref<engine::Object>(go));
            Forget(key);
            co_return;
        }
        GeneralPadManager::PadRecord& record = recordIt->second;
        record.pad = go;
        record.isCompleted = true;
        record.downloading = false;
        GeneralPadManager::DoneAction done = std::move(record.doneAction);
        record.doneAction = {};
        if (done) done(pad);
        if (isShow && pad) pad->CallMethod("ShowPad", std::any(true));
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("OpenPad {}: {}", key, e.what()));
        Forget(key);
    }
}

}  // namespace

void GeneralPadManager::OpenPad(const std::string& padName, DoneAction doneAction, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__OpenPad_String_Action_Boolean_Void__Delegate", nullptr, padName,
                     doneAction, isShow);
    const std::string key = Lower(padName);
    auto& table = Table();
    if (auto it = table.find(key); it != table.end()) {
        PadRecord& r = it->second;
        if (r.pad) {
            if (!r.pad->activeSelf())
                if (auto c = r.pad->GetComponentByTypeName("PadBase").as<engine::Behaviour>())
                    c->CallMethod("ShowPad", std::any(true));
            return;
        }
        if (!r.isCompleted) {
            engine::LogWarning(fmt::format("OpenPad {}, padBase is loading", padName));
            return;
        }
        DestroyPad(key);
    }
    PadRecord r;
    r.name = key;
    r.path = key;
    r.doneAction = std::move(doneAction);
    r.downloading = true;
    table.emplace(key, std::move(r));
    engine::SharedRoutineRunner().StartCoroutine(LoadPadRoutine(key, isShow));
}

void GeneralPadManager::DestroyPad(const std::string& padName) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__DestroyPad_String_Void__Delegate", nullptr, padName);
    auto& table = Table();
    auto it = table.find(padName);
    if (it == table.end()) {
        engine::LogError(fmt::format("DestroyPad {} error -- not exist", padName));
        return;
    }
    engine::Ref<engine::GameObject> pad = it->second.pad;
    table.erase(it);
    if (pad) engine::Destroy(engine::Ref<engine::Object>(pad));
}

void GeneralPadManager::SetPanelParent(engine::Ref<engine::Transform> parent) { PanelParent() = parent; }

engine::Ref<engine::Transform> GeneralPadManager::FindUIRoot() {
    if (RoleStepUIRoot)
        if (engine::Ref<engine::Transform> root = RoleStepUIRoot()) return root;
    if (engine::Ref<engine::Transform> parent = PanelParent()) return parent;
    if (engine::Ref<engine::GameObject> cam = engine::FindObject("UI Root/Camera")) return cam->transform();
    return {};
}

std::filesystem::path GeneralPadManager::BundleFile(const std::string& lowerName) {
    const std::string file = lowerName + ".corvpak";
    std::error_code ec;
    // Bundle files live in the bundle folder of the data folder and of the package.
    std::filesystem::path downloaded = engine::paths::DataFolder() / "assetbundles_android" / "ui" / file;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded;
    return engine::paths::PackageFolder() / "assetbundles_android" / "ui" / file;
}

const std::map<std::string, GeneralPadManager::PadRecord>& GeneralPadManager::Records() { return Table(); }

void GeneralPadManager::Reset() {
    Table().clear();
    PanelParent() = {};
}

}  // namespace ILH
