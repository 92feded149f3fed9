#include "world/entity/EntityAssetLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/anim/AnimatorController.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FieldValue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Material.h"
#include "engine/template/Template.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/bundles/AssetInstances.h"

namespace {

// A bundle path under the bundle folder of the data folder (downloads) or the package.
std::string BundleFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / "assetbundles_android" / path;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    return (engine::paths::PackageFolder() / "assetbundles_android" / path).string();
}

// The bundle of an asset a template names by reference.
std::string SharedBundlePath(std::string_view kind, const std::string& name) {
    if (kind == "controller") return AssetBundles::AssetbundlePath::GetAnimatorControllerAssetbundlePath(name);
    return std::string(kind) + "/" + name + AssetBundles::AssetbundleConst::ABSuffix;
}

// The folder part of a kind's bundle paths: the key of the templates known ahead of their bundle.
const char* FolderOf(EntityAssetKind kind) {
    switch (kind) {
        case EntityAssetKind::Model:
        case EntityAssetKind::Cutscene: return "character";
        case EntityAssetKind::ModelParticle:
        case EntityAssetKind::Particle: return "particle";
        case EntityAssetKind::Texture: return "texture";
        case EntityAssetKind::AnimatorController: return "controller";
        case EntityAssetKind::SceneModel: return "scenemodel";
        case EntityAssetKind::Shader: return "shader";
    }
    return "";
}

// Kinds whose load hands over an instance of a template, public: the record holds the
// instance and the bundle stays open while it lives.
bool Instanced(EntityAssetKind kind) {
    return kind == EntityAssetKind::Model || kind == EntityAssetKind::ModelParticle || kind == EntityAssetKind::Particle;
}

// The bundle manager's request of a kind, with the flags its owners ask it with; textures and
// controllers are held and public (open until their record is let go); scene models,
// cutscenes and shaders are held and private (given back once loaded). A template that is
// instanced comes held: its instance is made here (see RequestRoutine).
AssetBundles::ABLoadInfo* Request(AssetBundles::AssetBundleManager& m, EntityAssetKind kind, const std::string& name) {
    switch (kind) {
        case EntityAssetKind::Model: return m.CreateModelABWithName(name, true, true);
        case EntityAssetKind::ModelParticle: return m.CreateModelParticleABWithName(name, true, true);
        case EntityAssetKind::Particle: return m.CreatParticleAB(name, true, true);
        case EntityAssetKind::Texture: return m.CreatTexture(name, true, true);
        case EntityAssetKind::AnimatorController: return m.CreateAnimatorControllerABWithName(name, true, true);
        case EntityAssetKind::SceneModel: return m.CreatsceneModel(name);
        case EntityAssetKind::Cutscene: return m.CreatCutscene(name, true, false);
        case EntityAssetKind::Shader: return m.CreatShader(name, true, false);
    }
    return nullptr;
}

std::map<std::string, std::shared_ptr<const engine::Template>>& Templates() {
    static std::map<std::string, std::shared_ptr<const engine::Template>> t;
    return t;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A load under way: later requests of the same bundle wait for it instead of opening the
// bundle a second time (which the engine refuses while the first copy is open).
struct Pending {
    bool done = false;
    std::shared_ptr<const engine::Template> t;
    engine::AssetPtr asset;
};
std::map<std::string, std::shared_ptr<Pending>>& InFlight() {
    static std::map<std::string, std::shared_ptr<Pending>> m;
    return m;
}

// Assets a model names by reference (its animator's controller, its materials): "<kind>/<name>.corvpak" of the
// bundle folders, loaded once and shared by every model that names it. A missing one is
// remembered too, so each later model does not open the folders again.
std::map<std::string, engine::AssetPtr>& SharedAssets() {
    static std::map<std::string, engine::AssetPtr> m;
    return m;
}

// The asset kinds a model may name by reference: its animator's controller and the materials
// its renderers and face components share.
struct SharedKind {
    const char* name;
    engine::AssetKind kind;
    std::type_index type;
};
const SharedKind* FindSharedKind(std::string_view kind, std::type_index wanted) {
    static const SharedKind kinds[] = {
        {"controller", engine::AssetKind::AnimatorController, typeid(engine::RuntimeAnimatorController)},
        {"material", engine::AssetKind::Material, typeid(engine::Material)},
    };
    for (const SharedKind& k : kinds)
        if (kind == k.name && wanted == k.type) return &k;
    return nullptr;
}

std::shared_ptr<void> CastShared(const SharedKind& k, const engine::AssetPtr& asset) {
    if (k.kind == engine::AssetKind::Material)
        return std::static_pointer_cast<void>(std::dynamic_pointer_cast<engine::Material>(asset));
    return std::static_pointer_cast<void>(std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(asset));
}

std::shared_ptr<void> ResolveSharedAsset(std::string_view kind, std::string_view path, std::type_index wanted) {
    const SharedKind* shared = FindSharedKind(kind, wanted);
    if (!shared) return nullptr;
    // "<kind>/<lower-case name>", in room kept between look-ups: a model built names its
    // controller and materials every time.
    static thread_local std::string keyRoom;
    keyRoom.assign(kind).append("/");
    const size_t nameAt = keyRoom.size();
    for (unsigned char c : path) keyRoom.push_back(char(std::tolower(c)));
    if (keyRoom.size() == nameAt || !engine::paths::IsSafeRelativeName(std::string_view(keyRoom).substr(nameAt))) {
        engine::LogError("entity asset: refused " + std::string(kind) + " name \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto it = SharedAssets().find(keyRoom);
    if (it == SharedAssets().end()) {
        const std::string key = keyRoom;
        const std::string name = key.substr(nameAt);
        engine::AssetPtr asset;
        std::error_code ec;
        const std::string file = BundleFile(SharedBundlePath(kind, name));
        if (std::filesystem::is_regular_file(file, ec)) {
            if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file)) {
                std::string assetName = name;
                if (!bundle->Contains(assetName) && bundle->assets().size() == 1) assetName = bundle->assets().front().name;
                asset = bundle->LoadAsset(assetName, shared->kind);
                bundle->Unload(false);
            }
        }
        if (!asset) engine::LogError("entity asset: no " + key);
        it = SharedAssets().emplace(key, asset).first;
    }
    return CastShared(*shared, it->second);
}

// The references of a template not yet known, "<kind>/<lower-case name>" each once: what its
// instance will ask the resolver for.
void CollectReferences(const engine::FieldValue& v, std::vector<std::string>& out) {
    using K = engine::FieldValue::Kind;
    if (v.kind == K::List) {
        for (const engine::FieldValue& item : v.list) CollectReferences(item, out);
    } else if (v.kind == K::Map) {
        for (const auto& [name, item] : v.map) CollectReferences(item, out);
    } else if (v.kind == K::Asset && !v.asset && (v.s2 == "controller" || v.s2 == "material")) {
        std::string key = v.s2 + "/";
        const size_t nameAt = key.size();
        for (unsigned char c : v.s) key.push_back(char(std::tolower(c)));
        // An unsafe name is left to the resolver, which refuses it with its log line.
        if (key.size() == nameAt || !engine::paths::IsSafeRelativeName(std::string_view(key).substr(nameAt))) return;
        if (SharedAssets().count(key) || std::find(out.begin(), out.end(), key) != out.end()) return;
        out.push_back(std::move(key));
    }
}

// The assets a template names by reference (its animator's controller, its materials) as the
// bundle manager's requests, before its instance is made: a bundle not yet on a sectioned
// install is fetched by the second download. Each is kept as the shared asset its name gives;
// one that cannot be had is kept as missing (the manager's log says why).
engine::Routine RequestReferences(std::shared_ptr<const engine::Template> t) {
    AssetBundles::AssetBundleManager* manager = AssetBundles::AssetBundleManager::Instance();
    if (!manager || !t) co_return;
    std::vector<std::string> keys;
    for (const engine::Template::Node& node : t->nodes())
        for (const engine::Template::Component& c : node.components)
            for (const auto& [field, value] : c.fields) CollectReferences(value, keys);
    std::vector<AssetBundles::ABLoadInfo*> handles;
    handles.reserve(keys.size());
    for (const std::string& key : keys) {
        const size_t slash = key.find('/');
        const std::string kind = key.substr(0, slash), name = key.substr(slash + 1);
        handles.push_back(kind == "controller"
                              ? manager->CreateAnimatorControllerABWithName(name, true, false)
                              : manager->CreatAB(SharedBundlePath(kind, name), name, true, false,
                                                 AssetBundles::eAssetbundleType::Normal, false, true, false));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        AssetBundles::ABLoadInfo* handle = handles[i];
        engine::AssetPtr asset;
        if (handle) {
            while (!handle->IsDone()) co_await engine::NextFrame{};
            if (AssetBundles::LoadedAssetOjbect* record = handle->AssetOjbect) {
                asset = record->asset;
                AssetBundles::LoadedAssetOjbect::Release(record);
            }
            AssetBundles::ABLoadInfo::Release(handle);
        }
        if (!asset) engine::LogError("entity asset: no " + keys[i]);
        SharedAssets()[keys[i]] = asset;
    }
}

// The resolver installed before the model being built (see Finish).
thread_local const engine::AssetResolver* t_outerResolver = nullptr;

std::shared_ptr<void> ResolveForModel(std::string_view kind, std::string_view path, std::type_index wanted) {
    if (std::shared_ptr<void> a = ResolveSharedAsset(kind, path, wanted)) return a;
    const engine::AssetResolver* outer = t_outerResolver;
    return outer && *outer ? (*outer)(kind, path, wanted) : std::shared_ptr<void>();
}

void Finish(EntityAssetLoad& out, const std::shared_ptr<const engine::Template>& t) {
    if (t) {
        // The model's references resolve to the shared entity assets; anything else to the
        // resolver installed before (a plain function in between, so a build costs no room).
        engine::AssetResolver outer = engine::SetAssetResolver(&ResolveForModel);
        struct Restore {
            engine::AssetResolver& outer;
            const engine::AssetResolver* previous;
            ~Restore() {
                t_outerResolver = previous;
                engine::SetAssetResolver(std::move(outer));
            }
        } restore{outer, std::exchange(t_outerResolver, &outer)};
        engine::recycled::Counting counting(out.room);
        out.instance = t->Instantiate({}, false, true);
        if (out.instance) out.instance->SetActive(false);
    }
    out.done = true;
}

// The load as the bundle manager's request: the handle is polled each frame until it is done,
// then given back; a load the manager refuses or ends without a record fails.
engine::Routine RequestRoutine(EntityAssetKind kind, std::string name, std::shared_ptr<EntityAssetLoad> out) {
    AssetBundles::AssetBundleManager* manager = AssetBundles::AssetBundleManager::Instance();
    AssetBundles::ABLoadInfo* handle = manager ? Request(*manager, kind, name) : nullptr;
    if (!handle) {
        co_await engine::NextFrame{};
        engine::LogError("entity asset: request refused " + EntityAssetLoader::BundlePath(kind, name));
        out->done = true;
        co_return;
    }
    while (!handle->IsDone()) co_await engine::NextFrame{};
    AssetBundles::LoadedAssetOjbect* record = handle->AssetOjbect;
    AssetBundles::ABLoadInfo::Release(handle);
    if (!record) {
        // Why is in the log already: the bundle manager's or the download's error.
        out->done = true;
        co_return;
    }
    if (Instanced(kind)) {
        // Made here and put away inactive in the same step, as a template known ahead is: an
        // instance left active until its owner's next frame would run (an effect would start
        // its flight) where it was made. The record holds it as the manager's own instances
        // are held, so the bundle goes back once the instance is gone.
        std::shared_ptr<const engine::Template> compiled = AssetBundles::CompiledTemplate(record->asset);
        co_await RequestReferences(compiled);
        // Known from now on, as a template read from its file is: the next spawn of the same
        // model or effect is made from it without another request (the bundle manager's cached
        // object), and allocates nothing.
        if (compiled) Templates()[std::string(FolderOf(kind)) + "/" + name] = compiled;
        Finish(*out, compiled);
        record->instance = out->instance;
        record->eAssetObjectSpawnType = AssetBundles::eAssetObjectSpawnType::Instantiate;
        if (!out->instance) engine::LogError("not an object template: " + record->AssetbundleName + "/" + record->AssetName);
    } else if (kind == EntityAssetKind::SceneModel) {
        // A scene model comes as its template (a private request): its instance is made here.
        std::shared_ptr<const engine::Template> compiled = AssetBundles::CompiledTemplate(record->asset);
        co_await RequestReferences(compiled);
        Finish(*out, compiled);
        AssetBundles::LoadedAssetOjbect::Release(record);
    } else {
        out->asset = record->asset;
        // A public record stays the owner's to let go; a private one is nobody's but this load's.
        if (kind == EntityAssetKind::Texture || kind == EntityAssetKind::AnimatorController) out->record = record;
        else AssetBundles::LoadedAssetOjbect::Release(record);
    }
    out->done = true;
}

int& LoadsUnderway() {
    static int n = 0;
    return n;
}

// Counts a load from its start to its end, whichever way the routine ends.
struct Underway {
    Underway() { ++LoadsUnderway(); }
    ~Underway() { --LoadsUnderway(); }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
};

engine::Routine LoadRoutine(EntityAssetKind kind, std::string name, std::shared_ptr<EntityAssetLoad> out) {
    const Underway underway;
    const std::string folder = FolderOf(kind);
    // A known template: looked up in room kept between loads (no name is kept past the look-up).
    static thread_local std::string keyRoom;
    keyRoom.assign(folder).append("/").append(name);
    if (auto it = Templates().find(keyRoom); it != Templates().end()) {
        const std::shared_ptr<const engine::Template> known = it->second;
        co_await engine::NextFrame{};  // a load always ends on a later frame
        Finish(*out, known);
        co_return;
    }
    if (AssetBundles::AssetBundleManager::Instance()) {
        co_await RequestRoutine(kind, name, out);
        co_return;
    }
    const std::string key = keyRoom;
    if (auto it = InFlight().find(key); it != InFlight().end()) {
        const std::shared_ptr<Pending> pending = it->second;
        while (!pending->done) co_await engine::NextFrame{};
        if (pending->t) {
            Finish(*out, pending->t);
        } else {
            out->asset = pending->asset;
            out->done = true;
        }
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    InFlight()[key] = pending;
    // Whatever way the load ends, the waiting requests get its result.
    struct Settle {
        std::string key;
        std::shared_ptr<Pending> p;
        ~Settle() {
            p->done = true;
            if (auto it = InFlight().find(key); it != InFlight().end() && it->second == p) InFlight().erase(it);
        }
    } settle{key, pending};
    std::error_code ec;
    const std::string file = BundleFile(EntityAssetLoader::BundlePath(kind, name));
    if (!std::filesystem::is_regular_file(file, ec)) {
        co_await engine::NextFrame{};
        engine::LogError("entity asset: no bundle " + key);
        out->done = true;
        co_return;
    }
    auto create = engine::AssetBundle::LoadFromFileAsync(file);
    co_await create;
    std::shared_ptr<engine::AssetBundle> bundle = create ? create->assetBundle() : nullptr;
    if (!bundle) {
        engine::LogError("entity asset: bundle not readable " + key + ": " + (create ? create->error() : std::string()));
        out->done = true;
        co_return;
    }
    std::string assetName = name;
    if (!bundle->Contains(assetName)) {
        if (!bundle->mainAssetName().empty())
            assetName = bundle->mainAssetName();
        else if (bundle->assets().size() == 1)
            assetName = bundle->assets().front().name;
    }
    auto request = bundle->LoadAssetAsync(assetName);
    co_await request;
    engine::AssetPtr asset = request ? request->asset() : nullptr;
    const std::string why = request ? request->error() : std::string();
    const std::string source = bundle->name() + "/" + assetName;
    bundle->Unload(false);
    if (!asset) {
        engine::LogError("entity asset: no asset in " + key + ": " + why);
        out->done = true;
        co_return;
    }
    if (asset->kind() == engine::AssetKind::Template) {
        const auto& b = asset->bytes();
        auto t = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), source);
        if (!t) {
            out->done = true;
            co_return;
        }
        Templates()[key] = t;
        pending->t = t;
        Finish(*out, t);
        co_return;
    }
    pending->asset = asset;
    out->asset = asset;
    out->done = true;
}

}  // namespace

std::string EntityAssetLoader::BundlePath(EntityAssetKind kind, const std::string& name) {
    CORV_HOTFIX_HOOK(std::string, "__EntityAssetLoader__BundlePath_EntityAssetKind_String_String__Delegate", nullptr, kind,
                     name);
    using AssetBundles::AssetbundlePath;
    switch (kind) {
        case EntityAssetKind::Model: return AssetbundlePath::GetModelAssetbundlePath(name);
        case EntityAssetKind::ModelParticle: return AssetbundlePath::GetModelParticleAssetbundlePath(name);
        case EntityAssetKind::Particle: return AssetbundlePath::GetParticleAssetbundlePath(name);
        case EntityAssetKind::Texture: return AssetbundlePath::GetUITextureAssetbundlePath(name);
        case EntityAssetKind::AnimatorController: return AssetbundlePath::GetAnimatorControllerAssetbundlePath(name);
        case EntityAssetKind::SceneModel: return AssetbundlePath::GetSceneModelAssetbundlePath(name);
        case EntityAssetKind::Cutscene: return AssetbundlePath::GetCutsceneABPath(name);
        case EntityAssetKind::Shader: return AssetbundlePath::GetShaderAssetbundlePath(name);
    }
    return {};
}

int EntityAssetLoader::LoadsInFlight() {
    CORV_HOTFIX_HOOK(int, "__EntityAssetLoader__LoadsInFlight_Int32__Delegate", nullptr);
    return LoadsUnderway();
}

std::shared_ptr<EntityAssetLoad> EntityAssetLoader::Load(EntityAssetKind kind, const std::string& name) {
    CORV_HOTFIX_HOOK(std::shared_ptr<EntityAssetLoad>,
                     "__EntityAssetLoader__Load_EntityAssetKind_String_EntityAssetLoad__Delegate", nullptr, kind, name);
    auto out = std::allocate_shared<EntityAssetLoad>(engine::Recycling<EntityAssetLoad>());
    const std::string lower = Lower(name);
    if (lower.empty() || !engine::paths::IsSafeRelativeName(lower)) {
        engine::LogError("entity asset: refused name \"" + name + "\"");
        out->done = true;
        return out;
    }
    engine::SharedRoutineRunner().StartCoroutine(LoadRoutine(kind, lower, out));
    return out;
}

namespace {
engine::AssetResolver& OuterOfShared() {
    static engine::AssetResolver outer;
    return outer;
}
std::shared_ptr<void> ResolveShared(std::string_view kind, std::string_view path, std::type_index wanted) {
    if (std::shared_ptr<void> a = ResolveSharedAsset(kind, path, wanted)) return a;
    const engine::AssetResolver& outer = OuterOfShared();
    return outer ? outer(kind, path, wanted) : std::shared_ptr<void>();
}
}  // namespace

void EntityAssetLoader::InstallSharedAssets() {
    CORV_HOTFIX_HOOK(void, "__EntityAssetLoader__InstallSharedAssets_Void__Delegate", nullptr);
    static bool installed = false;
    if (installed) return;
    installed = true;
    OuterOfShared() = engine::SetAssetResolver(&ResolveShared);
}

void EntityAssetLoader::AddTemplate(const std::string& folder, const std::string& name,
                                    std::shared_ptr<const engine::Template> t) {
    CORV_HOTFIX_HOOK(void, "__EntityAssetLoader__AddTemplate_String_String_Object_Void__Delegate", nullptr, folder,
                     name, t);
    if (t) Templates()[folder + "/" + Lower(name)] = std::move(t);
}

void EntityAssetLoader::ClearTemplates() {
    CORV_HOTFIX_HOOK(void, "__EntityAssetLoader__ClearTemplates_Void__Delegate", nullptr);
    Templates().clear();
    SharedAssets().clear();
}
