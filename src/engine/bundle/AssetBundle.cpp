/*
 * Opens asset bundles, which are archives with a JSON index, and hands out their assets. Parse
 * checks the whole index before a bundle exists for callers, Register enters it in a map by name,
 * and LoadIndex decodes an asset on first request and caches it. Synchronous loads do this at once
 * and log failures; asynchronous ones queue a job that does the same work when bundle::PollAll
 * runs and report through their request. The map and the queue are plain statics without a lock,
 * so the calls must not overlap between threads.
 */
#include "engine/bundle/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/KeptList.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleLimits.h"

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 1024;

// Open bundles by name. Holding them here keeps a bundle open until Unload even when
// every caller has let go of it, as the game expects.
std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> registry;
    return registry;
}

// Jobs of the asynchronous loads, in the order they were asked for. They wait here until PollAll
// runs.
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// The sizes are compared first because std::equal takes its length from a alone. The casts are
// needed since tolower is undefined for negative char values. Comparison goes byte by byte, so it
// does not fold the case of multi-byte UTF-8 letters.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<AssetBundle::Bytes> ReadBundleFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot open bundle file: " + ec.message();
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > bundle::GetLimits().maxFileBytes) {
        error = "bundle file of " + std::to_string(size) + " bytes exceeds the size limit";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    AssetBundle::Bytes data(size);
    // A file that became shorter since its size was taken makes read fail, so a partly filled
    // buffer is not returned.
    if (!in || !in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size))) {
        error = "cannot read bundle file";
        return std::nullopt;
    }
    return data;
}

}  // namespace

AssetBundle::~AssetBundle() = default;

// Builds a bundle from archive bytes without registering it. Each failed check returns null with
// the reason in error and drops the half-built bundle, so one bad entry refuses the whole bundle.
// Asset contents are not decoded here; a damaged asset shows up when it is loaded.
std::shared_ptr<AssetBundle> AssetBundle::Parse(std::shared_ptr<const Bytes> data, std::string source,
                                                std::string& error) {
    auto archive = BundleArchive::Open(std::move(data), error);
    if (!archive) return nullptr;
    const auto& limits = bundle::GetLimits();
    if (!archive->Has(kIndexEntry)) {
        error = std::string("no index entry '") + kIndexEntry + "'";
        return nullptr;
    }
    // Asked before Read, so an oversized index is refused without being read.
    if (archive->SizeOf(kIndexEntry) > limits.maxIndexBytes) {
        error = "index exceeds the size limit";
        return nullptr;
    }
    auto indexBytes = archive->Read(kIndexEntry, error);
    if (!indexBytes) return nullptr;
    auto doc = JsonAsset::Parse(*indexBytes, error);
    if (!doc) {
        error = "index: " + error;
        return nullptr;
    }
    // is_object comes first because value() throws on anything that is not an object. An index
    // without a format reads as 0 and is refused.
    if (!doc->is_object() || doc->value("format", 0) != 1) {
        error = "index is not a format-1 bundle index";
        return nullptr;
    }
    std::shared_ptr<AssetBundle> b(new AssetBundle());
    b->source_ = std::move(source);
    auto nameIt = doc->find("name");
    if (nameIt == doc->end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty() ||
        nameIt->get_ref<const std::string&>().size() > kMaxNameLength) {
        error = "index has no bundle name";
        return nullptr;
    }
    b->name_ = nameIt->get<std::string>();
    // The main asset is optional: when it is absent or null, main_ stays empty, which mainAsset
    // and LoadMainAssetAsync take to mean there is none.
    if (auto m = doc->find("main"); m != doc->end() && !m->is_null()) {
        if (!m->is_string()) {
            error = "index main asset is not text";
            return nullptr;
        }
        b->main_ = m->get<std::string>();
    }
    auto list = doc->find("assets");
    if (list == doc->end() || !list->is_array()) {
        error = "index has no asset list";
        return nullptr;
    }
    if (list->size() > limits.maxEntries) {
        error = "index lists more assets than the limit";
        return nullptr;
    }
    // Paths must be unique within the index, compared with case. Names may repeat, for example
    // across kinds; FindAsset then returns the first that fits.
    std::unordered_set<std::string> paths;
    for (const auto& a : *list) {
        if (!a.is_object()) {
            error = "index asset entry is not an object";
            return nullptr;
        }
        auto n = a.find("name"), p = a.find("path"), k = a.find("kind");
        if (n == a.end() || p == a.end() || k == a.end() || !n->is_string() || !p->is_string() || !k->is_string()) {
            error = "index asset entry needs a name, a path and a kind";
            return nullptr;
        }
        AssetInfo info;
        info.name = n->get<std::string>();
        info.path = p->get<std::string>();
        auto kind = AssetKindFromName(k->get_ref<const std::string&>());
        if (!kind) {
            error = "asset '" + info.name + "' has unknown kind '" + k->get<std::string>() + "'";
            return nullptr;
        }
        info.kind = *kind;
        if (info.name.empty() || info.name.size() > kMaxNameLength) {
            error = "index asset entry has a bad name";
            return nullptr;
        }
        // The path must pass the relative-name check and must not be the index entry itself, so
        // the index cannot be listed as an asset.
        if (!paths::IsSafeRelativeName(info.path) || info.path == kIndexEntry) {
            error = "asset '" + info.name + "' has an unsafe path '" + info.path + "'";
            return nullptr;
        }
        if (!archive->Has(info.path)) {
            error = "asset '" + info.name + "' names missing entry '" + info.path + "'";
            return nullptr;
        }
        if (!paths.insert(info.path).second) {
            error = "index lists entry '" + info.path + "' twice";
            return nullptr;
        }
        b->assets_.push_back(std::move(info));
    }
    // Has to follow the loop, since FindAsset searches the finished list. The main asset may
    // therefore be given by name or by path, in any letter case.
    if (!b->main_.empty() && !b->FindAsset(b->main_, std::nullopt)) {
        error = "main asset '" + b->main_ + "' is not in the bundle";
        return nullptr;
    }
    // loaded_ runs parallel to assets_: slot i caches the asset of entry i, and null means not
    // loaded yet.
    b->loaded_.resize(b->assets_.size());
    b->archive_ = std::move(archive);
    return b;
}

// One open bundle per name, compared with case. The name comes from the index, not the file, so a
// clash is found after parsing, and two different files can clash. The first bundle stays
// registered and the new one is refused until the first is unloaded.
std::shared_ptr<AssetBundle> AssetBundle::Register(std::shared_ptr<AssetBundle> bundle, std::string& error) {
    auto& reg = Registry();
    if (auto it = reg.find(bundle->name_); it != reg.end()) {
        error = "bundle '" + bundle->name_ + "' is already loaded (from " + it->second->source_ + ")";
        return nullptr;
    }
    reg.emplace(bundle->name_, bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenBytes(std::shared_ptr<const Bytes> data, std::string source,
                                                    std::string& error) {
    auto b = Parse(std::move(data), std::move(source), error);
    if (!b) return nullptr;
    return Register(std::move(b), error);
}

// The opens say why they failed in error and log nothing: a synchronous caller logs it here, an
// asynchronous one gets it with its request and decides how its own failure is reported.
std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<AssetBundle> b;
    if (auto data = ReadBundleFile(file, error))
        b = OpenBytes(std::make_shared<const Bytes>(std::move(*data)), file.string(), error);
    // Each layer puts its context in front. Broken index JSON in data/ui.bin reads "bundle
    // data/ui.bin: index: not a valid JSON document".
    if (!b) error = "bundle " + file.string() + ": " + error;
    return b;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenMemory(std::shared_ptr<const Bytes> data, const std::string& label,
                                                     std::string& error) {
    auto b = OpenBytes(std::move(data), label, error);
    if (!b) error = "bundle " + label + ": " + error;
    return b;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::string error;
    auto b = OpenFile(file, error);
    if (!b) LogError(error);
    return b;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes data, std::string label) {
    std::string error;
    auto b = OpenMemory(std::make_shared<const Bytes>(std::move(data)), label, error);
    if (!b) LogError(error);
    return b;
}

// Ends a request exactly once, by failing or by completing. The bundle is set before Complete, so
// it is in place when the request is marked done.
void AssetBundle::FinishCreate(AssetBundleCreateRequest& req, std::shared_ptr<AssetBundle> b, std::string error) {
    if (!b) return req.Fail(std::move(error));
    req.SetAssetBundle(std::move(b));
    req.Complete();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    auto req = std::make_shared<AssetBundleCreateRequest>();
    // The file is not touched until the job runs, so a missing file or a name clash appears then.
    // The job holds the request, which therefore lives on even if the caller lets go of it.
    Pending().push_back([req, file = std::move(file)] {
        std::string error;
        auto b = OpenFile(file, error);
        FinishCreate(*req, std::move(b), std::move(error));
    });
    return req;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(Bytes data, std::string label) {
    auto req = std::make_shared<AssetBundleCreateRequest>();
    // std::function needs a copyable callable, and sharing the bytes means copying the job does
    // not copy the bundle data.
    auto shared = std::make_shared<const Bytes>(std::move(data));
    Pending().push_back([req, shared, label = std::move(label)] {
        std::string error;
        auto b = OpenMemory(shared, label, error);
        FinishCreate(*req, std::move(b), std::move(error));
    });
    return req;
}

// Returns owning copies in name order, the map's own order. The list stays valid when bundles are
// unloaded afterwards.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& [name, b] : Registry()) out.push_back(b);
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Works on the copied list because Unload erases from the registry, which would invalidate an
    // iterator over it.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

// Searches open bundles in name order, and the first with a matching scene decides: if that scene
// fails to load, the result is null and later bundles are not tried. FindAsset is asked first so
// that bundles without the scene log no warning.
AssetPtr AssetBundle::FindScene(std::string_view sceneName) {
    for (const auto& [name, b] : Registry())
        if (b->FindAsset(sceneName, AssetKind::Scene)) return b->LoadAsset(sceneName, AssetKind::Scene);
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& a : assets_) out.push_back(a.name);
    return out;
}

// Gives the index names of the scenes, not their archive paths. LoadAsset accepts either.
std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& a : assets_)
        if (a.kind == AssetKind::Scene) out.push_back(a.name);
    return out;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    // The emptiness test matters because all_of is true for an empty list, which would make a
    // bundle without assets count as a scene bundle.
    return !assets_.empty() &&
           std::all_of(assets_.begin(), assets_.end(), [](const AssetInfo& a) { return a.kind == AssetKind::Scene; });
}

// Answers from the index list, which Unload leaves in place, so after an unload this can be true
// while LoadAsset returns null.
bool AssetBundle::Contains(std::string_view assetName) const { return FindAsset(assetName, std::nullopt).has_value(); }

// Names are searched through the whole list before paths. If entry 0 has the path "menu" and entry
// 1 the name "Menu", then "MENU" finds entry 1. With a kind given, entries of other kinds are
// skipped in both passes. The result indexes loaded_ as well.
std::optional<size_t> AssetBundle::FindAsset(std::string_view assetName, std::optional<AssetKind> kind) const {
    auto fits = [&](const AssetInfo& a) { return !kind || a.kind == *kind; };
    for (size_t i = 0; i < assets_.size(); ++i)
        if (fits(assets_[i]) && EqualsNoCase(assets_[i].name, assetName)) return i;
    for (size_t i = 0; i < assets_.size(); ++i)
        if (fits(assets_[i]) && EqualsNoCase(assets_[i].path, assetName)) return i;
    return std::nullopt;
}

// Needs a valid index and a bundle that is not unloaded, because Unload empties loaded_ and drops
// the archive. A failure is not cached, so the next request reads and decodes again.
AssetPtr AssetBundle::LoadIndex(size_t i, std::string& error) {
    if (loaded_[i]) return loaded_[i];
    const auto& info = assets_[i];
    auto bytes = archive_->Read(info.path, error);
    if (!bytes) return nullptr;
    auto asset = assets::Decode(info.kind, info.name, std::move(*bytes), error);
    if (!asset) return nullptr;
    // The cache makes later requests return the same object and keeps it alive until the bundle is
    // unloaded.
    loaded_[i] = asset;
    return asset;
}

// Looks up and loads without logging. missing is set just when the lookup finds nothing; an
// unloaded bundle or a failed decode leaves it false, which LoadAsset logs as an error and not as
// a warning.
AssetPtr AssetBundle::TryLoadAsset(std::string_view assetName, std::optional<AssetKind> kind, std::string& error,
                                   bool& missing) {
    missing = false;
    if (unloaded_) {
        error = fmt::format("bundle {}: asset '{}' asked for after the bundle was unloaded", source_, assetName);
        return nullptr;
    }
    auto i = FindAsset(assetName, kind);
    if (!i) {
        missing = true;
        error = fmt::format("bundle {}: no asset '{}'{}{}", source_, assetName, kind ? " of kind " : "",
                            kind ? AssetKindName(*kind) : "");
        return nullptr;
    }
    // Collected apart from error, because the final message wraps this reason with the bundle and
    // asset name.
    std::string why;
    auto asset = LoadIndex(*i, why);
    if (!asset) error = fmt::format("bundle {}: asset '{}' cannot be loaded: {}", source_, assetName, why);
    return asset;
}

AssetPtr AssetBundle::LoadAsset(std::string_view assetName, std::optional<AssetKind> kind) {
    std::string error;
    bool missing = false;
    auto asset = TryLoadAsset(assetName, kind, error, missing);
    if (asset) return asset;
    // Asking whether a bundle has an asset is ordinary; an asset that is there and fails is not.
    if (missing) LogWarning(error);
    else LogError(error);
    return nullptr;
}

AssetPtr AssetBundle::mainAsset() {
    // Having no main asset is not a failure, so nothing is logged.
    if (main_.empty()) return nullptr;
    return LoadAsset(main_);
}

std::vector<AssetPtr> AssetBundle::LoadAllAssets() {
    std::vector<AssetPtr> out;
    // unloaded_ is tested before each LoadIndex, which would otherwise index the emptied loaded_.
    // An unloaded bundle gives an empty list.
    for (size_t i = 0; i < assets_.size() && !unloaded_; ++i) {
        std::string error;
        // An asset that fails is logged and left out, so the result can be shorter than the index
        // and its positions need not match.
        if (auto a = LoadIndex(i, error))
            out.push_back(std::move(a));
        else
            LogErrorF("bundle {}: asset '{}' cannot be loaded: {}", source_, assets_[i].name, error);
    }
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName,
                                                                std::optional<AssetKind> kind) {
    auto req = std::make_shared<AssetBundleRequest>();
    // A weak pointer, so that a waiting request does not keep the bundle open. The name is copied
    // into the job because the caller's view may be gone when it runs.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    // The request says why it failed; its caller reports it (once, as its own failure).
    Pending().push_back([req, self, name = std::string(assetName), kind] {
        auto b = self.lock();
        // Both tests are needed: lock fails once the bundle is destroyed, while unloaded_ catches
        // one that a caller still holds after Unload.
        if (!b || b->unloaded_) return req->Fail("bundle was unloaded before asset '" + name + "' was loaded");
        std::string error;
        bool missing = false;
        req->SetAsset(b->TryLoadAsset(name, kind, error, missing));
        if (!req->asset()) return req->Fail(error);
        req->Complete();
    });
    return req;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadMainAssetAsync() {
    if (main_.empty()) {
        // Even this failure goes through the queue, so the caller receives the request first and
        // sees it fail on a later poll, like other asynchronous loads.
        auto req = std::make_shared<AssetBundleRequest>();
        Pending().push_back([req, src = source_] { req->Fail("bundle " + src + " has no main asset"); });
        return req;
    }
    return LoadAssetAsync(main_);
}

// Closes the bundle and frees its name for another load; a second call does nothing. With true,
// the loaded assets are emptied even for callers that still hold them. With false, the bundle just
// drops its own references and assets held elsewhere stay usable.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    auto keepAlive = weak_from_this().lock();  // the registry may hold the last reference
    // Set before the assets are unloaded, so a nested call to Unload returns at once and does not
    // disturb the loop over loaded_.
    unloaded_ = true;
    if (unloadAllLoadedObjects)
        for (auto& a : loaded_)
            if (a) a->Unload();
    loaded_.clear();
    archive_.reset();
    auto& reg = Registry();
    // The pointer is compared as well as the name, so a bundle that is not the registered one
    // cannot remove another of the same name.
    if (auto it = reg.find(name_); it != reg.end() && it->second.get() == this) reg.erase(it);
}

namespace bundle {

void PollAll() {
    // Work queued while polling waits for the next frame; the running list keeps its room.
    static KeptList<std::function<void()>> running;
    if (Pending().empty()) return;
    KeptList<std::function<void()>>::Use use(running);
    std::vector<std::function<void()>>& now = use.list();
    // Takes the whole queue before the first job runs. A job that starts another load then appends
    // to Pending and not to the vector being looped over, where a push_back could move the
    // elements.
    now.swap(Pending());
    for (auto& job : now) job();
}

// Counts jobs still waiting. Those PollAll has already taken are not included, even while they
// run.
size_t PendingCount() { return Pending().size(); }

}  // namespace bundle

}  // namespace engine
