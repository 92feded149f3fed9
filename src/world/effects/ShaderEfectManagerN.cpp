#include "world/effects/ShaderEfectManagerN.h"

#include "engine/asset/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

ShaderEfectManagerN* ShaderEfectManagerN::Create() {
    if (!s_instance) {
        s_instance = std::make_unique<ShaderEfectManagerN>();
        auto& m = *s_instance;
        m.MainRole = engine::Shader::FindOrCreate("MainRole");
        m.OtherRole = engine::Shader::FindOrCreate("OtherRole");
        m.QorxRoleShader = engine::Shader::FindOrCreate("QorxRole");
        m.MainRoleOtherShader = engine::Shader::FindOrCreate("MainRoleOther");
        m.MainRoleInstanceID = m.MainRole->GetInstanceID();
        m.OtherRoleInstanceID = m.OtherRole->GetInstanceID();
        m.QorxRoleShaderInstanceID = m.QorxRoleShader->GetInstanceID();
        m.MainRoleOtherShaderInstanceID = m.MainRoleOtherShader->GetInstanceID();
    }
    return s_instance.get();
}

bool ShaderEfectManagerN::IsGameShader(int id) const {
    return id == MainRoleInstanceID || id == OtherRoleInstanceID || id == QorxRoleShaderInstanceID ||
           id == MainRoleOtherShaderInstanceID;
}

bool ShaderEfectManagerN::IsShieldMaterial(const engine::Material* material) const {
    if (!material) return false;
    for (const auto& piece : ShieldMateral)
        if (!piece.empty() && material->name().find(piece) != std::string::npos) return true;
    return false;
}

void ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(engine::Renderer* renderer, float width) {
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat("_Outline", width);
    renderer->SetPropertyBlock(block);
}

void ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(engine::Renderer* renderer, float maxWidth) {
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    const int id = engine::Shader::PropertyToID("_Outline");
    if (block.HasProperty(id) && block.GetFloat(id) > maxWidth) {
        block.SetFloat(id, maxWidth);
        renderer->SetPropertyBlock(block);
    }
}

void ShaderEfectManagerN::ChangeSkinShaderFlow(engine::Renderer* renderer, float flowWidth,
                                               std::shared_ptr<engine::Texture2D> texture) {
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat("_OnOff", 1);
    block.SetTexture(engine::Shader::PropertyToID("_LiuGuang"), std::move(texture));
    block.SetFloat("_StreamSpeed", flowWidth * 0.15f);
    renderer->SetPropertyBlock(block);
}

void ShaderEfectManagerN::HideSkinShaderFlow(engine::Renderer* renderer) {
    if (!renderer) return;
    static const auto white = std::make_shared<engine::Texture2D>("white", 1, 1);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat("_OnOff", 0);
    block.SetTexture(engine::Shader::PropertyToID("_LiuGuang"), white);
    renderer->SetPropertyBlock(block);
}

void ShaderEfectManagerN::ChangeRenderShader(engine::Renderer* renderer, std::shared_ptr<engine::Shader> shader) {
    if (!renderer || !shader) return;
    std::shared_ptr<engine::Material> m = renderer->material();
    if (m) m->SetShader(std::move(shader));
}
