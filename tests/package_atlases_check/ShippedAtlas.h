#pragma once
// An atlas of the built package, read from its bundle as the client reads it: its own bundle
// atlas/NAME first, then the UI bundle texture/NAME.prefab. The atlas check and the end-to-end
// tests that look an atlas's sprites up share it.
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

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

// The package's atlases by name, read from their bundles once each, null for one no bundle holds.
class Atlases {
public:
    explicit Atlases(std::filesystem::path bundles) : bundles_(std::move(bundles)) {}
    std::shared_ptr<UIAtlas> Get(const std::string& name) {
        std::string key;
        for (unsigned char c : name) key.push_back(char(std::tolower(c)));
        if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
        std::shared_ptr<UIAtlas> atlas = Read(bundles_, key);
        atlases_.emplace(key, atlas);
        return atlas;
    }

private:
    std::filesystem::path bundles_;
    std::map<std::string, std::shared_ptr<UIAtlas>> atlases_;
};

// Every sprite of the dump lines that shows a name and would draw nothing: no atlas, or one that lacks it.
inline std::vector<std::string> Undrawn(const std::string& lines, Atlases& atlases) {
    std::vector<std::string> out;
    static const std::regex sprite(R"re(- sprite "([^"]*)"(?: atlas=(\S+))?)re");
    for (std::sregex_iterator it(lines.begin(), lines.end(), sprite), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const std::string atlas = (*it)[2];
        if (name.empty()) continue;
        if (atlas.empty()) out.push_back(name + " (no atlas)");
        else if (auto a = atlases.Get(atlas); !a || !a->GetSprite(name)) out.push_back(name + " (not in " + atlas + ")");
    }
    return out;
}

}  // namespace shipped_atlas
