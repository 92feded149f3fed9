#pragma once
// The kinds of asset a bundle can hold, their names in bundle indexes and the file
// extensions the packer maps to them.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind {
    Text,                // TextAsset: raw bytes and their text
    Texture,             // Texture2D decoded from PNG or JPEG
    Atlas,               // atlas description (JSON)
    Font,                // font description (JSON)
    Shader,              // shader description (JSON)
    ShaderVariants,      // shader-variant collection (JSON)
    AnimatorController,  // animator controller (JSON)
    AnimationClip,       // animation clip (JSON)
    Material,            // material description (JSON)
    Template,            // object template (JSON), decoded by the engine core's loader
    Scene,               // scene template (JSON), decoded by the engine core's loader
    Manifest,            // bundle manifest (JSON)
    Audio,               // audio clip: raw bytes only
};

// Name used in bundle indexes ("text", "texture", ...).
const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// True for kinds whose payload is a JSON document.
bool IsJsonKind(AssetKind kind);

struct AssetFileKind {
    AssetKind kind;
    std::string name;  // file name without folder and without the kind's extension
};

// Kind and asset name of a file from its extension (case-insensitive, longest match first);
// nothing for an extension no kind claims.
std::optional<AssetFileKind> AssetKindFromPath(std::string_view path);

}  // namespace engine
