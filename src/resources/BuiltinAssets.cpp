#include "resources/BuiltinAssets.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/TextAsset.h"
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
        // The package's own atlases (the fly words' digits), read once and shared by every
        // template that names them.
        static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> loaded;
        if (auto it = loaded.find(path); it != loaded.end()) return it->second;
        auto file = engine::paths::Confine(engine::paths::PackageFolder() / "Resources", std::string(path) + ".atlas.json");
        auto bytes = file ? engine::files::ReadAllBytes(*file) : std::nullopt;
        std::string error;
        std::shared_ptr<UIAtlas> atlas = bytes ? UIAtlas::Decode(std::string(path), std::move(*bytes), error) : nullptr;
        if (!atlas) {
            engine::LogError("the package's built-in atlas " + std::string(path) + " is missing or unreadable " + error);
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
