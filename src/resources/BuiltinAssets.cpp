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

// The bundle file FILE below the package's bundle folder, a downloaded one first; empty when
// neither is there.
std::filesystem::path BundleFile(const std::string& file) {
    std::error_code ec;
    std::filesystem::path bundlePath = engine::paths::DataFolder() / "assetbundles_android" / file;
    if (std::filesystem::is_regular_file(bundlePath, ec)) return bundlePath;
    bundlePath = engine::paths::PackageFolder() / "assetbundles_android" / file;
    if (std::filesystem::is_regular_file(bundlePath, ec)) return bundlePath;
    return {};
}

// The lower-case form of a name a template or a list gives, or empty (with one logged error)
// when it is no plain bundle name.
std::string BundleName(std::string_view folder, std::string_view path) {
    std::string name;
    for (unsigned char c : path) name.push_back(char(std::tolower(c)));
    if (name.empty() || !engine::paths::IsSafeRelativeName(name)) {
        engine::LogError("refused the " + std::string(folder) + " name \"" + std::string(path) + "\"");
        return {};
    }
    return name;
}

// The asset NAME of the bundle at BUNDLEPATH (FILE for the log), null with one logged error.
std::shared_ptr<engine::Asset> LoadAsset(const std::filesystem::path& bundlePath, const std::string& file,
                                         const std::string& name, engine::AssetKind kind) {
    // A bundle the panels' loads hold open already (the chat's emoticon atlas) is read where it
    // is: opening its file a second time is refused, and it stays open for its owner.
    for (const std::shared_ptr<engine::AssetBundle>& open : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        std::error_code ec;
        if (open && std::filesystem::equivalent(open->source(), bundlePath, ec)) {
            std::shared_ptr<engine::Asset> asset = open->LoadAsset(name, kind);
            if (!asset) engine::LogError("the asset " + name + " is not in its bundle " + file);
            return asset;
        }
    }
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(bundlePath.string());
    if (!bundle) return nullptr;  // the bundle's own error is logged
    std::shared_ptr<engine::Asset> asset = bundle->LoadAsset(name, kind);
    bundle->Unload(false);
    if (!asset) engine::LogError("the asset " + name + " is not in its bundle " + file);
    return asset;
}

// The asset NAME of a bundle FOLDER/NAME the package holds, a downloaded one first (null with
// one logged error when it is missing).
std::shared_ptr<engine::Asset> LoadFromBundle(std::string_view folder, std::string_view path, engine::AssetKind kind) {
    const std::string name = BundleName(folder, path);
    if (name.empty()) return nullptr;
    const std::string file = std::string(folder) + "/" + name + ".corvpak";
    const std::filesystem::path bundlePath = BundleFile(file);
    if (bundlePath.empty()) {
        engine::LogError("the " + std::string(folder) + " " + name + " has no bundle " + file);
        return nullptr;
    }
    return LoadAsset(bundlePath, file, name, kind);
}

// Every atlas by its lower-case name: what a template names, what the preload's slots hold and
// what a font's symbols draw from is this one object.
std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& SharedAtlases() {
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> atlases;
    return atlases;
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

std::shared_ptr<UIAtlas> ReadBundleAtlas(std::string_view name, bool logMissing);

}  // namespace

std::shared_ptr<UIAtlas> BundleAtlas(std::string_view name) { return ReadBundleAtlas(name, true); }

std::shared_ptr<UIAtlas> ShippedBundleAtlas(std::string_view name) { return ReadBundleAtlas(name, false); }

namespace {

std::shared_ptr<UIAtlas> ReadBundleAtlas(std::string_view name, bool logMissing) {
    // Keyed by the bundle's name: a template's path and a preload list's atlas name in another
    // case are the same atlas.
    const std::string key = BundleName("atlas", name);
    if (key.empty()) return nullptr;
    auto& atlases = SharedAtlases();
    if (auto it = atlases.find(key); it != atlases.end()) return it->second;
    // An atlas of its own bundle, else the UI bundle the panels' dynamic loads read: the common
    // atlas ships once, as the latter.
    std::string file = "atlas/" + key + ".corvpak";
    std::filesystem::path bundlePath = BundleFile(file);
    if (bundlePath.empty()) {
        file = "texture/" + key + ".prefab.corvpak";
        bundlePath = BundleFile(file);
    }
    if (bundlePath.empty()) {
        if (logMissing)
            engine::LogError("the atlas " + key + " has no bundle atlas/" + key + ".corvpak nor texture/" + key +
                             ".prefab.corvpak");
        return nullptr;
    }
    auto atlas = std::dynamic_pointer_cast<UIAtlas>(LoadAsset(bundlePath, file, key, engine::AssetKind::Atlas));
    if (!atlas) return nullptr;
    atlases.emplace(key, atlas);
    return atlas;
}

}  // namespace

std::shared_ptr<UIAtlas> SharedAtlasSlot(std::string_view name) {
    const std::string key = BundleName("atlas", name);
    if (key.empty()) return nullptr;
    auto& atlases = SharedAtlases();
    if (auto it = atlases.find(key); it != atlases.end()) return it->second;
    auto atlas = std::make_shared<UIAtlas>(std::string(name));
    atlases.emplace(key, atlas);
    return atlas;
}

void InstallBuiltinAssets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Outer() = engine::SetAssetResolver(&Resolve);
}
