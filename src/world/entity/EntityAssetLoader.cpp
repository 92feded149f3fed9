#include "world/entity/EntityAssetLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"

namespace {

// "<folder>/<name>.corvpak" under the bundle folder of the data folder (downloads) or the package.
std::string BundleFile(const std::string& folder, const std::string& lowerName) {
    const std::string file = lowerName + ".corvpak";
    std::error_code ec;
    std::filesystem::path downloaded = engine::paths::DataFolder() / "assetbundles_android" / folder / file;
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded.string();
    return (engine::paths::PackageFolder() / "assetbundles_android" / folder / file).string();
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

void Finish(EntityAssetLoad& out, const std::shared_ptr<const engine::Template>& t) {
    if (t) {
        out.instance = t->Instantiate({}, false, true);
        if (out.instance) out.instance->SetActive(false);
    }
    out.done = true;
}

engine::Routine LoadRoutine(std::string folder, std::string name, std::shared_ptr<EntityAssetLoad> out) {
    const std::string key = folder + "/" + name;
    if (auto it = Templates().find(key); it != Templates().end()) {
        co_await engine::NextFrame{};  // a load always ends on a later frame
        Finish(*out, it->second);
        co_return;
    }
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
    const std::string file = BundleFile(folder, name);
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
        engine::LogError("entity asset: bundle not readable " + key);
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
    const std::string source = bundle->name() + "/" + assetName;
    bundle->Unload(false);
    if (!asset) {
        engine::LogError("entity asset: no asset in " + key);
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

std::shared_ptr<EntityAssetLoad> EntityAssetLoader::Load(const std::string& folder, const std::string& name) {
    auto out = std::make_shared<EntityAssetLoad>();
    const std::string lower = Lower(name);
    if (lower.empty() || !engine::paths::IsSafeRelativeName(lower)) {
        engine::LogError("entity asset: refused name \"" + name + "\"");
        out->done = true;
        return out;
    }
    engine::SharedRoutineRunner().StartCoroutine(LoadRoutine(folder, lower, out));
    return out;
}

void EntityAssetLoader::AddTemplate(const std::string& folder, const std::string& name,
                                    std::shared_ptr<const engine::Template> t) {
    if (t) Templates()[folder + "/" + Lower(name)] = std::move(t);
}

void EntityAssetLoader::ClearTemplates() { Templates().clear(); }
