/*
 * Holds the process-wide registry of shaders by name together with the global shader values, and
 * builds shaders from JSON descriptions. Shaders decoded from bundles and shaders created by name
 * both end in Register, which keeps the first one of a name, so the caller must go on with the
 * returned pointer rather than the one passed in. Property names turn into ids before any value is
 * stored, and the same ids serve defaults and globals.
 */
#include "engine/render/Shader.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"

namespace engine {
namespace {

// The transparent comparison std::less<> lets Find look up a string_view without building a
// std::string.
struct State {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    ShaderProperties globals;
};

// Built on first use, so it is ready even for code that runs while other files' static objects are
// being set up.
State& S() {
    static State s;
    return s;
}

int g_nextAssetId = -2;

// Shaders loaded from bundles join the registry, so Find sees them by name.
const bool g_decoderRegistered = [] {
    assets::RegisterDecoder(AssetKind::Shader, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        auto doc = JsonAsset::Parse(bytes, error);
        if (!doc) return nullptr;
        auto shader = Shader::FromJson(std::move(name), *doc, error);
        if (!shader) return nullptr;
        // When the name is already registered, this returns the earlier shader and the one just
        // decoded is dropped.
        return Shader::Register(std::move(shader));
    });
    return true;
}();

}  // namespace

// The subtraction comes before the return, so the first id is -4, then -6, -8 and so on.
int NewRenderAssetId() { return g_nextAssetId -= 2; }

int Shader::globalMaximumLOD = -1;

Shader::Shader(std::string name, int queue, Bytes bytes)
    : Asset(std::move(name), AssetKind::Shader, std::move(bytes)), renderQueue(queue), instanceId_(NewRenderAssetId()) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = S().byName.find(name);
    return it == S().byName.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::FindOrCreate(std::string_view name) {
    if (auto s = Find(name)) return s;
    return Register(std::make_shared<Shader>(std::string(name)));
}

std::shared_ptr<Shader> Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return nullptr;
    // emplace changes nothing when the name exists, and in both cases the iterator points to the
    // entry that is kept.
    auto [it, added] = S().byName.emplace(shader->name(), shader);
    return it->second;
}

std::shared_ptr<Shader> Shader::FromJson(std::string assetName, const nlohmann::json& doc, std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<Shader> {
        error = "shader \"" + assetName + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    // The asset name stands in when the document gives no name; error texts use the asset name in
    // either case.
    std::string name = assetName;
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) return fail("\"name\" must be a non-empty text");
        name = it->get<std::string>();
    }
    int queue = kGeometryQueue;
    if (auto it = doc.find("renderQueue"); it != doc.end()) {
        if (!it->is_number_integer()) return fail("\"renderQueue\" must be an integer");
        queue = it->get<int>();
        // Both ends are accepted, so 0 and 5000 pass while 5001 fails the whole shader.
        if (queue < 0 || queue > 5000) return fail("\"renderQueue\" must be between 0 and 5000");
    }
    auto shader = std::make_shared<Shader>(name, queue);
    if (auto it = doc.find("properties"); it != doc.end()) {
        if (!it->is_object()) return fail("\"properties\" must be an object");
        for (auto& [key, v] : it->items()) {
            int id = PropertyToID(key);
            if (v.is_number()) {
                float f = v.get<float>();
                // Checked after the conversion to float, because a number such as 1e39 fits a
                // double but not a float.
                if (!std::isfinite(f)) return fail("property \"" + key + "\" must be finite");
                shader->defaults.SetFloat(id, f);
            } else if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() &&
                       v[3].is_number()) {
                shader->defaults.SetVector(id, Vector4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()));
            } else if (v.is_null()) {
                // Null declares a texture property without a default: the id is present with kind
                // Texture while its texture reads as null.
                shader->defaults.SetTexture(id, nullptr);
            } else {
                return fail("property \"" + key + "\" must be a number, four numbers or null (a texture)");
            }
        }
    }
    return shader;
}

void Shader::SetGlobalFloat(int id, float v) { S().globals.SetFloat(id, v); }
float Shader::GetGlobalFloat(int id) { return S().globals.GetFloat(id); }
void Shader::SetGlobalVector(int id, Vector4 v) { S().globals.SetVector(id, v); }
Vector4 Shader::GetGlobalVector(int id) { return S().globals.GetVector(id); }
void Shader::SetGlobalColor(int id, Color c) { S().globals.SetColor(id, c); }
Color Shader::GetGlobalColor(int id) { return S().globals.GetColor(id); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture2D> t) { S().globals.SetTexture(id, std::move(t)); }
std::shared_ptr<Texture2D> Shader::GetGlobalTexture(int id) { return S().globals.GetTexture(id); }
const ShaderProperties& Shader::globals() { return S().globals; }

void Shader::ResetAll() {
    // Shaders still held by shared_ptr elsewhere live on but are no longer found by name. The id
    // counter is not rewound, so new shaders never repeat an old id.
    S().byName.clear();
    S().globals.Clear();
    globalMaximumLOD = -1;
}

}  // namespace engine
