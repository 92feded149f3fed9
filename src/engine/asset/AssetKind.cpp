/*
 * Holds two constant tables, one giving each kind its index name and whether its payload is JSON,
 * the other mapping file extensions to kinds. The lookups are linear scans that return at the
 * first matching row, so row order matters in the extension table, where one extension can be the
 * tail of another.
 */
#include "engine/asset/AssetKind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

struct KindRow {
    AssetKind kind;
    const char* name;
    bool json;
};

// The json flag also decides which kinds get the generic JSON decoder by default. A kind without a
// row is named "unknown" and counts as not JSON.
constexpr std::array<KindRow, 13> kKinds{{
    {AssetKind::Text, "text", false},
    {AssetKind::Texture, "texture", false},
    {AssetKind::Atlas, "atlas", true},
    {AssetKind::Font, "font", true},
    {AssetKind::Shader, "shader", true},
    {AssetKind::ShaderVariants, "shadervariants", true},
    {AssetKind::AnimatorController, "controller", true},
    {AssetKind::AnimationClip, "clip", true},
    {AssetKind::Material, "material", true},
    {AssetKind::Template, "template", true},
    {AssetKind::Scene, "scene", true},
    {AssetKind::Manifest, "manifest", true},
    {AssetKind::Audio, "audio", false},
}};

struct ExtensionRow {
    const char* extension;
    AssetKind kind;
};

// Longer extensions first so ".prefab.json" wins over a plain ".json".
constexpr std::array<ExtensionRow, 22> kExtensions{{
    {".shadervariants.json", AssetKind::ShaderVariants},
    {".controller.json", AssetKind::AnimatorController},
    {".manifest.json", AssetKind::Manifest},
    {".prefab.json", AssetKind::Template},
    {".shader.json", AssetKind::Shader},
    {".atlas.json", AssetKind::Atlas},
    {".scene.json", AssetKind::Scene},
    {".font.json", AssetKind::Font},
    {".anim.json", AssetKind::AnimationClip},
    {".mat.json", AssetKind::Material},
    {".bytes", AssetKind::Text},
    {".json", AssetKind::Text},
    {".jpeg", AssetKind::Texture},
    {".txt", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".png", AssetKind::Texture},
    {".jpg", AssetKind::Texture},
    {".ogg", AssetKind::Audio},
    {".wav", AssetKind::Audio},
    {".mp3", AssetKind::Audio},
    {".dat", AssetKind::Text},
}};

// The size check must come first, since the iterator arithmetic below would otherwise start before
// s.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - suffix.size(), [](char a, char b) {
        // tolower is undefined for negative values other than EOF, so a char that may be signed is
        // cast first.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    for (const auto& row : kKinds)
        if (row.kind == kind) return row.name;
    return "unknown";
}

// Matches exactly, including case, unlike the extension lookup: "Text" gives nothing.
std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (const auto& row : kKinds)
        if (name == row.name) return row.kind;
    return std::nullopt;
}

bool IsJsonKind(AssetKind kind) {
    for (const auto& row : kKinds)
        if (row.kind == kind) return row.json;
    return false;
}

std::optional<AssetFileKind> AssetKindFromPath(std::string_view path) {
    std::string_view file = path;
    // Only '/' separates folders; a backslash stays in the asset name.
    if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) file = file.substr(slash + 1);
    for (const auto& row : kExtensions) {
        std::string_view ext = row.extension;
        // The strict comparison keeps the name from being empty, so a file called just ".json"
        // gives nothing. For "ui/Hero.Prefab.JSON" the file part has 16 characters and
        // ".prefab.json" has 12, leaving the first 4, "Hero", with their case kept.
        if (file.size() > ext.size() && EndsWithNoCase(file, ext))
            return AssetFileKind{row.kind, std::string(file.substr(0, file.size() - ext.size()))};
    }
    return std::nullopt;
}

}  // namespace engine
