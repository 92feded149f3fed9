#pragma once
// An atlas of the built package, read from its bundle as the client reads it: its own bundle
// atlas/NAME first, then the UI bundle texture/NAME.prefab. The atlas check and the end-to-end
// tests that look an atlas's sprites up share it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/asset/AssetKind.h"
#include "engine/bundle/AssetBundle.h"
#include "uikit/UIAtlas.h"

namespace shipped_atlas {

// The atlas of the lower-case name `key` below the package's bundle folder, null when no bundle holds it.
inline std::shared_ptr<UIAtlas> Read(const std::filesystem::path& bundles, const std::string& key) {
    for (const std::filesystem::path& file : {bundles / "atlas" / (key + ".corvpak"), bundles / "texture" / (key + ".prefab.corvpak")}) {
        if (!std::filesystem::is_regular_file(file)) continue;
        std::shared_ptr<UIAtlas> atlas;
        if (auto bundle = engine::AssetBundle::LoadFromFile(file)) {
            atlas = std::dynamic_pointer_cast<UIAtlas>(bundle->LoadAsset(key, engine::AssetKind::Atlas));
            bundle->Unload(false);
        }
        if (atlas) return atlas;
    }
    return nullptr;
}

}  // namespace shipped_atlas
