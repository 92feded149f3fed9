#pragma once
// Templates instantiated while this is set take the package's bitmap fonts
// (assets/bundles/font/NAME.corvpak), as the game's built-in assets give them; the resolver
// before it answers everything else. Returns that previous resolver, to restore.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>

#include "engine/template/Template.h"
#include "uikit/UIFont.h"

namespace world_effects_test {

inline engine::AssetResolver ResolveShippedFonts() {
    return engine::SetAssetResolver(
        [outer = engine::GetAssetResolver()](std::string_view kind, std::string_view path,
                                             std::type_index wanted) -> std::shared_ptr<void> {
            if (kind == "font" && wanted == std::type_index(typeid(UIFont))) {
                const char* src = std::getenv("CORV_SOURCE_DIR");
                const std::string n(path);
                std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/bundles/font" / (n + ".corvpak") /
                                 (n + ".font.json"));
                std::stringstream text;
                text << in.rdbuf();
                const std::string body = text.str();
                std::string error;
                if (auto f = UIFont::Decode(n, engine::Asset::Bytes(body.begin(), body.end()), error)) return f;
            }
            return outer ? outer(kind, path, wanted) : nullptr;
        });
}

}  // namespace world_effects_test
