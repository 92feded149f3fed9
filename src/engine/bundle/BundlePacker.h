#pragma once
// Build-time packing: a folder of asset files into one bundle, a list of bundles into the
// manifest bundle, and a whole tree of bundle folders into an output folder with its
// manifest. Kinds come from file extensions. Used by the bundle_pack tool and tests.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundleManifest.h"

namespace engine::bundle {

// Every file below dir, sorted by path, becomes an asset; a file named "bundle.json" is the
// folder's settings, not an asset. An empty main names the only asset when there is one.
bool PackFolder(const std::filesystem::path& dir, const std::string& bundleName, const std::string& mainAsset,
                const std::filesystem::path& outFile, std::string& error);

// The manifest bundle over the given bundles; each hash is the MD5 of root / name.
bool PackManifest(const std::filesystem::path& root, std::vector<AssetBundleManifest::Entry> entries,
                  const std::string& manifestName, const std::filesystem::path& outFile, std::string& error);

// Lines "bundle: dep dep ..." ('#' starts a comment) to manifest entries.
bool ParseDependencyList(const std::string& text, std::vector<AssetBundleManifest::Entry>& out, std::string& error);

// Every folder below src whose name ends in ".corvpak" is a bundle named by its path under
// src; its optional bundle.json gives {"main": name, "dependencies": [bundle, ...]}. Writes
// each bundle under out and the manifest bundle as out / manifestName.
bool PackTree(const std::filesystem::path& src, const std::filesystem::path& out, const std::string& manifestName,
              std::string& error);

}  // namespace engine::bundle
