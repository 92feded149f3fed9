#pragma once
// A material: a shader, a render queue (-1 follows the shader's), named values and keywords.
// Materials are shared by default; a renderer's own instance is a copy named
// "<name> (Instance)" that it makes on first request.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class RenderTexture;

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // A copy with the same name, shader, queue, values and keywords and a new instance id.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> CopyOf(const Material& source) { return std::make_shared<Material>(source); }

    int GetInstanceID() const { return instanceId_; }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the values; the queue follows the new shader unless it was set.
    void SetShader(std::shared_ptr<Shader> shader);

    int renderQueue() const;
    // -1 follows the shader.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int rawRenderQueue() const { return renderQueue_; }

    // A property the material holds or its shader declares.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, float(v)); }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { values_.SetVector(id, v); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { values_.SetColor(id, c); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { values_.SetTexture(id, std::move(t)); }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    // Render textures as texture properties (a mirror's or a projected shadow's image).
    void SetRenderTexture(std::string_view name, std::shared_ptr<RenderTexture> t) {
        renderTextures_[Shader::PropertyToID(name)] = std::move(t);
    }
    std::shared_ptr<RenderTexture> GetRenderTexture(std::string_view name) const {
        auto it = renderTextures_.find(Shader::PropertyToID(name));
        return it == renderTextures_.end() ? nullptr : it->second;
    }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // Offset and scale of a texture property ("_MainTex"), kept as the "<name>_ST" vector
    // (scale x, scale y, offset x, offset y) so copies and property copies carry them. An
    // unset property reads offset (0, 0) and scale (1, 1).
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    // Texture properties whose offset was set and is not (0, 0), in the order first set.
    std::vector<std::pair<std::string, Vector2>> textureOffsets() const;

    void EnableKeyword(std::string_view k);
    void DisableKeyword(std::string_view k);
    bool IsKeywordEnabled(std::string_view k) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Takes the values and keywords of another material (shader and queue stay).
    void CopyPropertiesFromMaterial(const Material& other);
    const ShaderProperties& values() const { return values_; }

    // A material description: {"name": "skin", "shader": "MainRole", "renderQueue": 2000,
    //   "floats": {"_Outline": 0.2}, "colors": {"_Color": [1, 1, 1, 1]},
    //   "vectors": {"_Dir": [0, 1, 0, 0]}, "textures": {"_ShadowTex": null}, "keywords": ["GLOW"]};
    //   null with error when malformed.
    static std::shared_ptr<Material> FromJson(std::string assetName, const nlohmann::json& doc, std::string& error);

private:
    Vector4 TextureST(std::string_view name) const;
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    ShaderProperties values_;
    std::map<int, std::shared_ptr<RenderTexture>> renderTextures_;
    std::vector<std::string> keywords_;
    int instanceId_;
};

}  // namespace engine
