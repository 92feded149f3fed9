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

namespace {

engine::AssetResolver& Outer() {
    static engine::AssetResolver outer;
    return outer;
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
        static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> loaded;
        if (auto it = loaded.find(path); it != loaded.end()) return it->second;
        std::string name;
        for (unsigned char c : path) name.push_back(char(std::tolower(c)));
        if (name.empty() || !engine::paths::IsSafeRelativeName(name)) {
            engine::LogError("refused the atlas name \"" + std::string(path) + "\"");
            return nullptr;
        }
        const std::string file = "atlas/" + name + ".corvpak";
        std::error_code ec;
        std::filesystem::path bundlePath = engine::paths::DataFolder() / "assetbundles_android" / file;
        if (!std::filesystem::is_regular_file(bundlePath, ec))
            bundlePath = engine::paths::PackageFolder() / "assetbundles_android" / file;
        std::shared_ptr<UIAtlas> atlas;
        if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(bundlePath.string())) {
            atlas = std::dynamic_pointer_cast<UIAtlas>(bundle->LoadAsset(name, engine::AssetKind::Atlas));
            bundle->Unload(false);
        }
        if (!atlas) {
            engine::LogError("the atlas " + name + " is not in its bundle " + file);
            return nullptr;
        }
        loaded.emplace(std::string(path), atlas);
        return atlas;
    }
    const engine::AssetResolver& outer = Outer();
    return outer ? outer(kind, path, wanted) : nullptr;
}

}  // namespace

void InstallBuiltinAssets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Outer() = engine::SetAssetResolver(&Resolve);
}
