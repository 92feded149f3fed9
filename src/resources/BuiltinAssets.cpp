#include "resources/BuiltinAssets.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/AssetKind.h"
#include "engine/asset/TextAsset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Files.h"
#include "engine/template/Template.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

namespace {

engine::AssetResolver& Outer() {
    static engine::AssetResolver outer;
    return outer;
}

// The asset NAME of a bundle FOLDER/NAME the package holds, a downloaded one first (null with
// one logged error when it is missing).
std::shared_ptr<engine::Asset> LoadFromBundle(std::string_view folder, std::string_view path, engine::AssetKind kind) {
    std::string name;
    for (unsigned char c : path) name.push_back(char(std::tolower(c)));
    if (name.empty() || !engine::paths::IsSafeRelativeName(name)) {
        engine::LogError("refused the " + std::string(folder) + " name \"" + std::string(path) + "\"");
        return nullptr;
    }
    const std::string file = std::string(folder) + "/" + name + ".corvpak";
    std::error_code ec;
    std::filesystem::path bundlePath = engine::paths::DataFolder() / "assetbundles_android" / file;
    if (!std::filesystem::is_regular_file(bundlePath, ec))
        bundlePath = engine::paths::PackageFolder() / "assetbundles_android" / file;
    std::shared_ptr<engine::Asset> asset;
    if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(bundlePath.string())) {
        asset = bundle->LoadAsset(name, kind);
        bundle->Unload(false);
    }
    if (!asset) engine::LogError("the " + std::string(folder) + " " + name + " is not in its bundle " + file);
    return asset;
}

std::shared_ptr<void> Resolve(std::string_view kind, std::string_view path, std::type_index wanted) {
    if (kind == "text" && wanted == std::type_index(typeid(engine::TextAsset))) {
        // A name, never a path: the folder is the package's own.
        auto file = engine::paths::Confine(engine::paths::PackageFolder() / "Resources", std::string(path) + ".txt");
        auto bytes = file ? engine::files::ReadAllBytes(*file) : std::nullopt;
        if (!bytes) {
            engine::LogError("the package's built-in text " + std::string(path) + " is missing");
            return nullptr;
        }
        return std::make_shared<engine::TextAsset>(std::string(path), std::move(*bytes));
    }
    if (kind == "atlas" && wanted == std::type_index(typeid(UIAtlas))) {
        // An atlas a scene names (the fly words' digits): its bundle atlas/NAME, a downloaded one
        // first, read once and shared by every template that names it.
        return BundleAtlas(path);
    }
    if (kind == "font" && wanted == std::type_index(typeid(UIFont))) {
        // A bitmap font a template's label names (the digit pictures of a combat power or a
        // count-down): its bundle font/NAME, its symbols' sprites from the atlas it names.
        static std::map<std::string, std::shared_ptr<UIFont>, std::less<>> loaded;
        if (auto it = loaded.find(path); it != loaded.end()) return it->second;
        auto font = std::dynamic_pointer_cast<UIFont>(LoadFromBundle("font", path, engine::AssetKind::Font));
        if (!font) return nullptr;
        if (!font->atlasName.empty()) {
            font->atlas = std::static_pointer_cast<UIAtlas>(Resolve("atlas", font->atlasName, typeid(UIAtlas)));
            if (font->atlas)
                for (const UIFont::Symbol& sym : font->symbols)
                    if (!font->atlas->GetSprite(sym.spriteName))
                        engine::LogError("the font " + std::string(path) + " names the sprite " + sym.spriteName +
                                         ", which its atlas " + font->atlasName + " lacks");
        }
        loaded.emplace(std::string(path), font);
        return font;
    }
    const engine::AssetResolver& outer = Outer();
    return outer ? outer(kind, path, wanted) : nullptr;
}

}  // namespace

std::shared_ptr<UIAtlas> BundleAtlas(std::string_view name) {
    // Keyed by the bundle's name: a template's path and a preload list's atlas name in another
    // case are the same atlas.
    std::string key;
    for (unsigned char c : name) key.push_back(char(std::tolower(c)));
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> loaded;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto atlas = std::dynamic_pointer_cast<UIAtlas>(LoadFromBundle("atlas", key, engine::AssetKind::Atlas));
    if (!atlas) return nullptr;
    loaded.emplace(key, atlas);
    return atlas;
}

void InstallBuiltinAssets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Outer() = engine::SetAssetResolver(&Resolve);
}
