#pragma once
// An open bundle file (*.corvpak): a zip archive of assets with an index naming each
// asset, its kind and the bundle's main asset. Opening and asset loads are asynchronous
// (done at the next bundle::PollAll(), which the runtime calls once per frame) or
// synchronous. An open bundle stays registered under its name until Unload, and a second
// bundle of the same name is refused while it is. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"

namespace engine {

class BundleArchive;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    using Bytes = std::vector<uint8_t>;

    struct AssetInfo {
        std::string name;  // what LoadAsset finds it by (case-insensitive)
        std::string path;  // its entry in the archive
        AssetKind kind;
    };

    // The archive entry that holds the index.
    static constexpr const char* kIndexEntry = "corvpak.json";

    // The asynchronous opens log nothing: a failed request carries the reason in error().
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path file);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(Bytes data,
                                                                         std::string label = "<memory>");
    // Null (logged with the file or label) on failure.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundle> LoadFromMemory(Bytes data, std::string label = "<memory>");

    // Reads and checks a bundle without registering it; null with the reason in error.
    static std::shared_ptr<AssetBundle> Parse(std::shared_ptr<const Bytes> data, std::string source,
                                              std::string& error);

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Unloads every open bundle (returning to the update step, tests).
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // The scene of that name from any open bundle (null when none has it).
    static AssetPtr FindScene(std::string_view sceneName);

    ~AssetBundle();

    // The bundle's own name from its index (its path relative to the bundle root).
    const std::string& name() const { return name_; }
    // The file it was read from, or the label given for memory.
    const std::string& source() const { return source_; }
    const std::string& mainAssetName() const { return main_; }
    const std::vector<AssetInfo>& assets() const { return assets_; }

    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    // True when every asset is a scene.
    bool isStreamedSceneAssetBundle() const;
    bool Contains(std::string_view assetName) const;

    // Loaded once and shared afterwards; null (logged) when missing, of another kind than
    // asked for, or undecodable.
    AssetPtr LoadAsset(std::string_view assetName, std::optional<AssetKind> kind = std::nullopt);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName));
    }
    AssetPtr mainAsset();
    std::vector<AssetPtr> LoadAllAssets();

    // Logs nothing either: a failed request carries the reason in error().
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName,
                                                       std::optional<AssetKind> kind = std::nullopt);
    std::shared_ptr<AssetBundleRequest> LoadMainAssetAsync();

    // Closes the bundle. With unloadAllLoadedObjects the assets loaded from it are released
    // (holders keep empty objects); without, they stay usable.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

private:
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> Register(std::shared_ptr<AssetBundle> bundle, std::string& error);
    static std::shared_ptr<AssetBundle> OpenFile(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AssetBundle> OpenMemory(std::shared_ptr<const Bytes> data, const std::string& label,
                                                   std::string& error);
    static void FinishCreate(AssetBundleCreateRequest& req, std::shared_ptr<AssetBundle> b, std::string error);
    static std::shared_ptr<AssetBundle> OpenBytes(std::shared_ptr<const Bytes> data, std::string source,
                                                  std::string& error);
    std::optional<size_t> FindAsset(std::string_view assetName, std::optional<AssetKind> kind) const;
    // The asset, or null with the reason in error (missing: the bundle has no such asset).
    AssetPtr TryLoadAsset(std::string_view assetName, std::optional<AssetKind> kind, std::string& error,
                          bool& missing);
    AssetPtr LoadIndex(size_t i, std::string& error);

    std::string name_;
    std::string source_;
    std::string main_;
    std::vector<AssetInfo> assets_;
    std::vector<AssetPtr> loaded_;
    std::unique_ptr<BundleArchive> archive_;
    bool unloaded_ = false;
};

namespace bundle {

// Completes the bundle opens and asset loads requested since the last call. Called once per
// frame by the runtime; tests call it by hand.
void PollAll();
// Requests still waiting for a poll.
size_t PendingCount();

}  // namespace bundle

}  // namespace engine
