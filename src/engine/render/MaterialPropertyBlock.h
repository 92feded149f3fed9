/*
 * Keeps a set of shader values apart from any material, so that one renderer can differ without a
 * material copy. Name overloads turn the name into an id and then work on the same store as the id
 * overloads, so the two can be mixed freely.
 */
#pragma once
// Per-renderer values drawn over its materials' own without copying them.
#include <memory>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { values.SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { values.SetFloat(id, v); }
    // Reads the block alone, with no fallback to a material or shader; ask HasFloat first to tell
    // a stored number from an absent one.
    float GetFloat(std::string_view name) const { return values.GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return values.GetFloat(id); }
    void SetVector(std::string_view name, Vector4 v) { values.SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { values.SetVector(id, v); }
    Vector4 GetVector(int id) const { return values.GetVector(id); }
    void SetColor(std::string_view name, Color c) { values.SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { values.SetColor(id, c); }
    Color GetColor(int id) const { return values.GetColor(id); }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { values.SetTexture(id, std::move(t)); }
    std::shared_ptr<Texture2D> GetTexture(int id) const { return values.GetTexture(id); }
    // True for a value of any kind, whereas HasFloat also requires it to be a float.
    bool HasProperty(int id) const { return values.Has(id); }
    bool HasFloat(int id) const { return values.HasKind(id, ShaderProperties::Kind::Float); }
    bool isEmpty() const { return values.empty(); }
    void Clear() { values.Clear(); }

    // Public, so code that draws or merges the block can reach the whole set without going through
    // the accessors.
    ShaderProperties values;
};

}  // namespace engine
