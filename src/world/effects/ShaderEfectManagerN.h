#pragma once
// The role shaders and the per-renderer decorations of models (outline width, strengthen
// flow, shader swaps). Partial: what the model builder uses; the effects subsystem completes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class Material;
class Renderer;
class Shader;
class Texture2D;
}  // namespace engine

class ShaderEfectManagerN {
public:
    // None before Create.
    static ShaderEfectManagerN* Instance() { return s_instance.get(); }
    // Finds or makes the four role shaders ("MainRole", "OtherRole", "QorxRole", "MainRoleOther").
    static ShaderEfectManagerN* Create();
    static void Destroy() { s_instance.reset(); }

    std::shared_ptr<engine::Shader> MainRole, OtherRole, QorxRoleShader, MainRoleOtherShader;
    int MainRoleInstanceID = 0, OtherRoleInstanceID = 0, QorxRoleShaderInstanceID = 0, MainRoleOtherShaderInstanceID = 0;
    std::vector<std::string> ShieldMateral;

    bool IsGameShader(int instanceID) const;
    bool IsShieldMaterial(const engine::Material* material) const;

    static void ChangeSkinShaderOutLineWidth(engine::Renderer* renderer, float width);
    // Lowers "_Outline" to maxWidth where the block holds more.
    static void ChangeSceneModelSkinShaderOutLineWidth(engine::Renderer* renderer, float maxWidth);
    static void ChangeSkinShaderFlow(engine::Renderer* renderer, float flowWidth, std::shared_ptr<engine::Texture2D> texture);
    static void HideSkinShaderFlow(engine::Renderer* renderer);
    // The renderer's own material gets the shader; nothing when something is missing.
    static void ChangeRenderShader(engine::Renderer* renderer, std::shared_ptr<engine::Shader> shader);

private:
    inline static std::unique_ptr<ShaderEfectManagerN> s_instance;
};
