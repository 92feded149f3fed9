/*
 * Implements a shader-backed set of named values: reads look in the material's own values first,
 * then in the shader's defaults, then fall back to a fixed zero, while writes touch only the
 * material. Texture offset and scale live among those values as one four-part vector, so a change
 * to one half reads the vector, replaces two parts and stores it back. Material files reach the
 * same setters through a decoder registered at start-up, and the first malformed entry ends the
 * load with an error and no material.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"

namespace engine {
namespace {

// The flag exists to run this lambda during static initialisation, which puts the decoder in place
// without an explicit call. Its value carries no information.
const bool g_decoderRegistered = [] {
    assets::RegisterDecoder(AssetKind::Material, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        auto doc = JsonAsset::Parse(bytes, error);
        // A document that does not parse stops here, so FromJson can take a valid reference and
        // only has to check the contents.
        if (!doc) return nullptr;
        return Material::FromJson(std::move(name), *doc, error);
    });
    return true;
}();

// Writes out only once all four entries have passed, so a refused array leaves the caller's vector
// as it was. [1, 1, 1] fails on size, [1, 1, 1, "1"] on type.
bool FourNumbers(const nlohmann::json& v, Vector4& out) {
    if (!v.is_array() || v.size() != 4) return false;
    float f[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return false;
        f[i] = v[i].get<float>();
        // Tested after narrowing to float: a number such as 1e39 is finite in the JSON but not as
        // a float.
        if (!std::isfinite(f[i])) return false;
    }
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace

// The shader may be null; the getters and renderQueue() each test for that before using it.
Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : Asset(std::move(name), AssetKind::Material), shader_(std::move(shader)), instanceId_(NewRenderAssetId()) {}

// Builds the Asset base from name and kind instead of copying it, and takes a new id, so the two
// materials can be told apart. The shader object is shared by both; the keyword list is the copy's
// own.
Material::Material(const Material& source)
    : Asset(source.name(), AssetKind::Material),
      shader_(source.shader_),
      renderQueue_(source.renderQueue_),
      values_(source.values_),
      keywords_(source.keywords_),
      instanceId_(NewRenderAssetId()) {}

void Material::SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

// Any negative stored queue means "follow the shader", looked up on each call, so a later
// SetShader shows at once. With -1 stored and no shader the result is the geometry queue;
// rawRenderQueue() still gives the -1.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue : Shader::kGeometryQueue;
}

bool Material::HasProperty(int id) const { return values_.Has(id) || (shader_ && shader_->defaults.Has(id)); }

float Material::GetFloat(int id) const {
    // Has() ignores the kind, so a value stored under this id as another kind also hides the
    // shader's default. The other getters choose their source the same way.
    if (values_.Has(id)) return values_.GetFloat(id);
    return shader_ ? shader_->defaults.GetFloat(id) : 0.0f;
}

Vector4 Material::GetVector(int id) const {
    if (values_.Has(id)) return values_.GetVector(id);
    return shader_ ? shader_->defaults.GetVector(id) : Vector4();
}

Color Material::GetColor(int id) const {
    if (values_.Has(id)) return values_.GetColor(id);
    return shader_ ? shader_->defaults.GetColor(id) : Color(0, 0, 0, 0);
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    if (values_.Has(id)) return values_.GetTexture(id);
    return shader_ ? shader_->defaults.GetTexture(id) : nullptr;
}

namespace {
// The id of "_MainTex" becomes that of "_MainTex_ST". Every read and write of an offset or scale
// goes through here, so they meet in one entry.
int TextureStId(std::string_view name) { return Shader::PropertyToID(std::string(name) + "_ST"); }
constexpr std::string_view kStSuffix = "_ST";
}  // namespace

// (scale x, scale y, offset x, offset y) of a texture property; unset: scale 1, offset 0.
Vector4 Material::TextureST(std::string_view name) const {
    // Only the material's own vector counts: the shader's defaults are not asked, and an entry of
    // another kind under this id reads as unset.
    int id = TextureStId(name);
    return values_.HasKind(id, ShaderProperties::Kind::Vector) ? values_.GetVector(id) : Vector4(1, 1, 0, 0);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Vector4 st = TextureST(name);
    // Carries the scale over from the vector just read. Offset (0.25, 0) on an untouched texture
    // stores (1, 1, 0.25, 0); without the read the scale would be lost.
    values_.SetVector(TextureStId(name), Vector4(st.x, st.y, offset.x, offset.y));
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    Vector4 st = TextureST(name);
    return Vector2(st.z, st.w);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Vector4 st = TextureST(name);
    // The mirror case of SetTextureOffset: z and w keep the offset. Scale (2, 2) after the offset
    // (0.25, 0) stores (2, 2, 0.25, 0).
    values_.SetVector(TextureStId(name), Vector4(scale.x, scale.y, st.z, st.w));
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    Vector4 st = TextureST(name);
    return Vector2(st.x, st.y);
}

// Finds the textures by the names of the stored vectors, so a "_ST" vector set directly or read
// from a file's "vectors" is listed like one from SetTextureOffset.
std::vector<std::pair<std::string, Vector2>> Material::textureOffsets() const {
    std::vector<std::pair<std::string, Vector2>> out;
    for (const auto& e : values_.entries()) {
        if (e.kind != ShaderProperties::Kind::Vector) continue;
        std::string_view n = ShaderProperties::NameOf(e.id);
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // name shorter than the suffix. A name that is just "_ST" is skipped too, as it leaves no
        // texture name.
        if (n.size() <= kStSuffix.size() || n.substr(n.size() - kStSuffix.size()) != kStSuffix) continue;
        // A texture with only its scale set also has a stored vector, with zero offset, and is
        // left out here.
        if (e.value.z == 0 && e.value.w == 0) continue;
        // Cuts the suffix off again: "_MainTex_ST" has 11 characters, the first 8 give "_MainTex".
        out.emplace_back(std::string(n.substr(0, n.size() - kStSuffix.size())), Vector2(e.value.z, e.value.w));
    }
    return out;
}

void Material::EnableKeyword(std::string_view k) {
    // Keeps each keyword once, in the order first enabled, so a single DisableKeyword is enough
    // however often it was enabled.
    if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}

void Material::DisableKeyword(std::string_view k) {
    std::erase_if(keywords_, [&](const std::string& s) { return s == k; });
}

bool Material::IsKeywordEnabled(std::string_view k) const {
    return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces the whole set instead of merging: a value that only this material had is gone
    // afterwards and reads from its shader again.
    values_ = other.values_;
    keywords_ = other.keywords_;
}

std::shared_ptr<Material> Material::FromJson(std::string assetName, const nlohmann::json& doc, std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<Material> {
        // Errors carry the asset name even when the document gives another "name", so they point
        // to the asset being loaded.
        error = "material \"" + assetName + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    std::string name = assetName;
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string()) return fail("\"name\" must be a text");
        name = it->get<std::string>();
    }
    auto sh = doc.find("shader");
    // The order of the tests matters: get<std::string>() throws on a value that is not a string,
    // so the type is checked before the text is read.
    if (sh == doc.end() || !sh->is_string() || sh->get<std::string>().empty())
        return fail("\"shader\" must name a shader");
    auto m = std::make_shared<Material>(Shader::FindOrCreate(sh->get<std::string>()), name);
    if (auto it = doc.find("renderQueue"); it != doc.end()) {
        // The integer test must precede get<int>(). -1 is accepted and keeps the queue following
        // the shader; 2000.5 is refused.
        if (!it->is_number_integer() || it->get<int>() < -1 || it->get<int>() > 5000)
            return fail("\"renderQueue\" must be an integer from -1 to 5000");
        m->SetRenderQueue(it->get<int>());
    }
    if (auto it = doc.find("floats"); it != doc.end()) {
        if (!it->is_object()) return fail("\"floats\" must be an object");
        for (auto& [k, v] : it->items()) {
            if (!v.is_number() || !std::isfinite(v.get<float>())) return fail("float \"" + k + "\" must be a number");
            m->SetFloat(k, v.get<float>());
        }
    }
    // Both groups are stored as vectors, colors first, so a name present in both is set last from
    // "vectors".
    for (const char* key : {"colors", "vectors"}) {
        if (auto it = doc.find(key); it != doc.end()) {
            if (!it->is_object()) return fail(std::string("\"") + key + "\" must be an object");
            for (auto& [k, v] : it->items()) {
                Vector4 x;
                if (!FourNumbers(v, x)) return fail("\"" + k + "\" must be four numbers");
                m->SetVector(k, x);
            }
        }
    }
    // Texture slots the material has, empty until the program hands it a texture.
    if (auto it = doc.find("textures"); it != doc.end()) {
        if (!it->is_object()) return fail("\"textures\" must be an object");
        for (auto& [k, v] : it->items()) {
            if (!v.is_null()) return fail("texture \"" + k + "\" must be null (an empty slot)");
            // Storing null still makes an entry for the slot, and that entry, not the shader's
            // default, then answers GetTexture.
            m->SetTexture(k, nullptr);
        }
    }
    if (auto it = doc.find("keywords"); it != doc.end()) {
        if (!it->is_array()) return fail("\"keywords\" must be a list");
        for (auto& k : *it) {
            if (!k.is_string()) return fail("keywords must be texts");
            // Goes through EnableKeyword, so a keyword repeated in the list is stored once.
            m->EnableKeyword(k.get<std::string>());
        }
    }
    return m;
}

}  // namespace engine
