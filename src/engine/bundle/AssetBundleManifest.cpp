/*
 * Turns manifest JSON into a checked list of bundles and answers dependency and hash questions
 * from it. Decode takes the document only as a whole: the first bad entry makes it return null
 * with the reason in error, so a decoded manifest has unique names and no dangling dependency.
 * Serialize writes the form Decode reads. Questions about a single bundle go through Find, which
 * uses a name-to-position map built in the constructor, so the list and the map must change
 * together.
 */
#include "engine/bundle/AssetBundleManifest.h"

#include <deque>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/Paths.h"
#include "engine/asset/JsonAsset.h"

namespace engine {

AssetBundleManifest::AssetBundleManifest(std::string name, std::vector<Entry> entries, Bytes bytes)
    : Asset(std::move(name), AssetKind::Manifest, std::move(bytes)), entries_(std::move(entries)) {
    // emplace keeps the first position when a name repeats. Decode refuses repeats beforehand, but
    // entries passed straight to the constructor are not checked.
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Decode(std::string name, Bytes bytes,
                                                                  std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) return nullptr;
    // A format that is not a number is refused like a wrong number (value() would throw).
    const auto format = doc->find("format");
    if (!doc->is_object() || format == doc->end() || !format->is_number() || *format != 1) {
        error = "manifest is not a format-1 manifest document";
        return nullptr;
    }
    auto it = doc->find("bundles");
    if (it == doc->end() || !it->is_array()) {
        error = "manifest has no bundle list";
        return nullptr;
    }
    // Checked before reserve, so an oversized list is refused before memory is set aside for it.
    if (it->size() > kMaxBundles) {
        error = "manifest lists more than " + std::to_string(kMaxBundles) + " bundles";
        return nullptr;
    }
    std::vector<Entry> entries;
    entries.reserve(it->size());
    std::unordered_set<std::string> names;
    for (const auto& b : *it) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            error = "manifest entry without a name";
            return nullptr;
        }
        Entry e;
        e.name = b["name"].get<std::string>();
        if (!paths::IsSafeRelativeName(e.name)) {
            error = "manifest names an unsafe bundle path '" + e.name + "'";
            return nullptr;
        }
        if (!names.insert(e.name).second) {
            error = "manifest lists bundle '" + e.name + "' twice";
            return nullptr;
        }
        // A missing hash is allowed and stays empty, so GetAssetBundleHash then answers as it does
        // for an unknown bundle.
        if (auto h = b.find("hash"); h != b.end()) {
            if (!h->is_string()) {
                error = "manifest entry '" + e.name + "' has a hash that is not text";
                return nullptr;
            }
            e.hash = h->get<std::string>();
        }
        if (auto d = b.find("dependencies"); d != b.end()) {
            if (!d->is_array() || d->size() > kMaxDependencies) {
                error = "manifest entry '" + e.name + "' has a bad dependency list";
                return nullptr;
            }
            for (const auto& dep : *d) {
                if (!dep.is_string()) {
                    error = "manifest entry '" + e.name + "' has a dependency that is not text";
                    return nullptr;
                }
                e.dependencies.push_back(dep.get<std::string>());
            }
        }
        entries.push_back(std::move(e));
    }
    // Needs a second pass because a bundle may depend on one listed after it, so names is complete
    // only now. Cycles, and a bundle that names itself, are accepted.
    for (const auto& e : entries)
        for (const auto& dep : e.dependencies)
            if (!names.count(dep)) {
                error = "bundle '" + e.name + "' depends on '" + dep + "', which the manifest does not list";
                return nullptr;
            }
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(entries), std::move(bytes));
}

// Does not check the entries; PackManifest runs the resulting text through Decode for that.
std::string AssetBundleManifest::Serialize(const std::vector<Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries)
        list.push_back({{"name", e.name}, {"hash", e.hash}, {"dependencies", e.dependencies}});
    nlohmann::json doc = {{"format", 1}, {"bundles", std::move(list)}};
    return doc.dump(1);
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundle) const {
    auto it = index_.find(std::string(bundle));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

bool AssetBundleManifest::Has(std::string_view bundle) const { return Find(bundle) != nullptr; }

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const Entry* e = Find(bundle);
    return e ? e->dependencies : std::vector<std::string>{};
}

// Breadth-first walk in which seen stops cycles and repeats; the root starts in it, so it is never
// listed. With A needing B and C, and B needing A and D, the walk from A adds B and C, then skips
// A and adds D, giving B, C, D. Entry pointers serve as identity because entries_ does not change
// during the walk.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::vector<std::string> out;
    const Entry* root = Find(bundle);
    if (!root) return out;
    std::unordered_set<const Entry*> seen{root};
    std::deque<const Entry*> todo{root};
    while (!todo.empty()) {
        const Entry* cur = todo.front();
        todo.pop_front();
        for (const auto& dep : cur->dependencies) {
            const Entry* d = Find(dep);
            if (d && seen.insert(d).second) {
                out.push_back(d->name);
                todo.push_back(d);
            }
        }
    }
    return out;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
    const Entry* e = Find(bundle);
    return e ? e->hash : std::string{};
}

// Both go together, since positions left in index_ would point past the emptied list. Afterwards
// lookups answer as for an unknown bundle.
void AssetBundleManifest::Unload() {
    entries_.clear();
    index_.clear();
    Asset::Unload();
}

}  // namespace engine
