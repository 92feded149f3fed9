#pragma once
// The list of every bundle with its direct dependencies and content hash, stored as the
// main asset of the manifest bundle. Dependency lists may contain cycles; the transitive
// list names every reachable bundle once and never the bundle itself.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset/Asset.h"

namespace engine {

class AssetBundleManifest : public Asset {
public:
    struct Entry {
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;  // direct, in listed order
    };

    // The name of the manifest asset inside every manifest bundle.
    static constexpr const char* kAssetName = "AssetBundleManifest";
    static constexpr size_t kMaxBundles = 200000;
    static constexpr size_t kMaxDependencies = 10000;

    AssetBundleManifest(std::string name, std::vector<Entry> entries, Bytes bytes = {});

    // Null with the reason in error when the document is not a valid manifest.
    static std::shared_ptr<AssetBundleManifest> Decode(std::string name, Bytes bytes, std::string& error);
    // The stored form of a list of entries (what Decode reads).
    static std::string Serialize(const std::vector<Entry>& entries);

    // Every bundle in listed order.
    std::vector<std::string> GetAllAssetBundles() const;
    bool Has(std::string_view bundle) const;
    // Empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    // Breadth first from the direct dependencies, each reachable bundle once.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
    // Empty for an unknown bundle.
    std::string GetAssetBundleHash(std::string_view bundle) const;

    const std::vector<Entry>& entries() const { return entries_; }

    void Unload() override;

private:
    const Entry* Find(std::string_view bundle) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
