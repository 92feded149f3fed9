/*
 * Recognises role, monster and shield materials by their shader or name, and changes outline, flow
 * and edge effects on models. Outline and flow go into a renderer's property block through
 * BlockEdit, while ChangeRenderShader and SetKuangbaoMaterial change a material directly. The
 * single instance from Create holds four role shaders with their instance IDs; InitAllShader
 * replaces them, and the player and game shader checks compare against those IDs. Monster
 * materials are matched by shader name instead.
 */
#include "world/effects/ShaderEfectManagerN.h"

#include <algorithm>

#include "engine/asset/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"

namespace {
// A renderer's property block is read, changed and written back through one reused copy, so
// that the shader changes of a model being shown allocate nothing once warm (main thread
// only). The copy is emptied afterwards, so it keeps no texture alive.
struct BlockEdit {
    engine::MaterialPropertyBlock& block;
    // Loading the renderer's current values first means that a caller which changes one property
    // writes the others back as they were.
    explicit BlockEdit(const engine::Renderer& r) : block(Shared()) { r.GetPropertyBlock(block); }
    // Nothing is written back here: a caller has to call SetPropertyBlock before the edit goes out
    // of scope, or its changes are lost.
    ~BlockEdit() { block.Clear(); }
    // Each edit works on the same shared block, so a copy would empty it while the other was still
    // in use. For the same reason two edits must not be open at once; the second would load over
    // the first.
    BlockEdit(const BlockEdit&) = delete;
    BlockEdit& operator=(const BlockEdit&) = delete;
    static engine::MaterialPropertyBlock& Shared() {
        CORV_HOTFIX_HOOK(engine::MaterialPropertyBlock&, "__BlockEdit__Shared_MaterialPropertyBlock__Delegate",
                         nullptr);
        // Built on the first call and kept until the program exits.
        static engine::MaterialPropertyBlock b;
        return b;
    }
};
}  // namespace

// Builds the instance on the first call and hands out the same pointer afterwards. The instance
// stays owned by s_instance, so callers must not delete it.
ShaderEfectManagerN* ShaderEfectManagerN::Create() {
    CORV_HOTFIX_HOOK(ShaderEfectManagerN*, "__ShaderEfectManagerN__Create_Object__Delegate", nullptr);
    if (!s_instance) {
        s_instance = std::make_unique<ShaderEfectManagerN>();
        auto& m = *s_instance;
        // These shaders are looked up by name so that the slots and IDs are filled from the start;
        // InitAllShader can put others in their place later.
        m.MainRole = engine::Shader::FindOrCreate("MainRole");
        m.OtherRole = engine::Shader::FindOrCreate("OtherRole");
        m.QorxRoleShader = engine::Shader::FindOrCreate("QorxRole");
        m.MainRoleOtherShader = engine::Shader::FindOrCreate("MainRoleOther");
        // The IDs are kept beside the shaders so that the checks compare plain integers. Whoever
        // changes a shader slot has to change its ID as well.
        m.MainRoleInstanceID = m.MainRole->GetInstanceID();
        m.OtherRoleInstanceID = m.OtherRole->GetInstanceID();
        m.QorxRoleShaderInstanceID = m.QorxRoleShader->GetInstanceID();
        m.MainRoleOtherShaderInstanceID = m.MainRoleOtherShader->GetInstanceID();
    }
    return s_instance.get();
}

bool ShaderEfectManagerN::IsGameShader(int id) const {
    CORV_HOTFIX_HOOK(bool, "__ShaderEfectManagerN__IsGameShader_Int32_Boolean__Delegate", this, id);
    return id == MainRoleInstanceID || id == OtherRoleInstanceID || id == QorxRoleShaderInstanceID ||
           id == MainRoleOtherShaderInstanceID;
}

bool ShaderEfectManagerN::IsShieldMaterial(const engine::Material* material) const {
    CORV_HOTFIX_HOOK(bool, "__ShaderEfectManagerN__IsShieldMaterial_Material_Boolean__Delegate", this, material);
    if (!material) return false;
    for (const auto& piece : ShieldMateral)
        if (!piece.empty() && material->name().find(piece) != std::string::npos) return true;
    return false;
}

void ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(engine::Renderer* renderer, float width) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeSkinShaderOutLineWidth_Object_Single_Void__Delegate", nullptr,
                     renderer, width);
    if (!renderer) return;
    BlockEdit edit(*renderer);
    engine::MaterialPropertyBlock& block = edit.block;
    // Sets the width whether or not the block had one before, unlike the scene model variant,
    // which only lowers an existing width.
    block.SetFloat("_Outline", width);
    renderer->SetPropertyBlock(block);
}

void ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(const std::vector<engine::Renderer*>& renderers, float width) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeSkinShaderOutLineWidth_Array_Single_Void__Delegate", nullptr,
                     renderers, width);
    // Null entries are allowed; the single renderer overload skips them.
    for (engine::Renderer* r : renderers) ChangeSkinShaderOutLineWidth(r, width);
}

void ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(const std::vector<engine::Renderer*>& renderers,
                                                                 float maxWidth) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeSceneModelSkinShaderOutLineWidth_Array_Single_Void__Delegate",
                     nullptr, renderers, maxWidth);
    for (engine::Renderer* r : renderers) ChangeSceneModelSkinShaderOutLineWidth(r, maxWidth);
}

// Caps the outline instead of setting it. With a maxWidth of 0.5, a width of 0.8 becomes 0.5 and a
// width of 0.3 is left alone.
void ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(engine::Renderer* renderer, float maxWidth) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeSceneModelSkinShaderOutLineWidth_Object_Single_Void__Delegate",
                     nullptr, renderer, maxWidth);
    if (!renderer) return;
    BlockEdit edit(*renderer);
    engine::MaterialPropertyBlock& block = edit.block;
    const int id = engine::Shader::PropertyToID("_Outline");
    // Only a width already in the renderer's block is considered; one that comes from the material
    // is not looked at. Without a change the block is not written back.
    if (block.HasProperty(id) && block.GetFloat(id) > maxWidth) {
        block.SetFloat(id, maxWidth);
        renderer->SetPropertyBlock(block);
    }
}

// Switches the flow on and gives it a texture and a speed. Despite its name, flowWidth only drives
// the speed: a value of 2 gives a _StreamSpeed of 0.3.
void ShaderEfectManagerN::ChangeSkinShaderFlow(engine::Renderer* renderer, float flowWidth,
                                               std::shared_ptr<engine::Texture2D> texture) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeSkinShaderFlow_Object_Single_Object_Void__Delegate", nullptr,
                     renderer, flowWidth, texture);
    if (!renderer) return;
    BlockEdit edit(*renderer);
    engine::MaterialPropertyBlock& block = edit.block;
    block.SetFloat("_OnOff", 1);
    block.SetTexture(engine::Shader::PropertyToID("_LiuGuang"), std::move(texture));
    block.SetFloat("_StreamSpeed", flowWidth * 0.15f);
    renderer->SetPropertyBlock(block);
}

void ShaderEfectManagerN::HideSkinShaderFlow(engine::Renderer* renderer) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__HideSkinShaderFlow_Object_Void__Delegate", nullptr, renderer);
    if (!renderer) return;
    BlockEdit edit(*renderer);
    engine::MaterialPropertyBlock& block = edit.block;
    block.SetFloat("_OnOff", 0);
    // Swapping in the white texture makes the renderer's block let go of the flow texture.
    // _StreamSpeed keeps its old value, which does no harm to a later start, as
    // ChangeSkinShaderFlow sets it again.
    block.SetTexture(engine::Shader::PropertyToID("_LiuGuang"), engine::Texture2D::whiteTexture());
    renderer->SetPropertyBlock(block);
}

// Replaces the shader of the one material that material() returns; a renderer with several
// materials does not have them all changed. A null renderer or shader leaves everything as it was.
void ShaderEfectManagerN::ChangeRenderShader(engine::Renderer* renderer, std::shared_ptr<engine::Shader> shader) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__ChangeRenderShader_Object_Object_Void__Delegate", nullptr, renderer,
                     shader);
    if (!renderer || !shader) return;
    std::shared_ptr<engine::Material> m = renderer->material();
    if (m) m->SetShader(std::move(shader));
}

void ShaderEfectManagerN::InitAllShader(const std::map<eShaderModeType, std::shared_ptr<engine::Shader>>& shaders) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__InitAllShader_Dictionary_Void__Delegate", this, shaders);
    // Puts one shader of the map into its slot and refreshes the ID with it, so the two cannot
    // drift apart. A key that is absent or holds null keeps the current shader, which lets a
    // partial map replace just some of them.
    auto take = [&](eShaderModeType k, std::shared_ptr<engine::Shader>& slot, int& id) {
        auto it = shaders.find(k);
        if (it == shaders.end() || !it->second) return;
        slot = it->second;
        id = slot->GetInstanceID();
    };
    take(eShaderModeType::MainRoleShader, MainRole, MainRoleInstanceID);
    take(eShaderModeType::OtherRoleShader, OtherRole, OtherRoleInstanceID);
    take(eShaderModeType::QorxRoleShader, QorxRoleShader, QorxRoleShaderInstanceID);
    // The slot for the other main role shader is filled from the SceneMount key.
    take(eShaderModeType::SceneMount, MainRoleOtherShader, MainRoleOtherShaderInstanceID);
}

// True as soon as one material uses the monster shader. The comparison is by shader name, so it
// does not depend on InitAllShader having run.
bool ShaderEfectManagerN::CheckMonsterShaderMonster(engine::SkinnedMeshRenderer* renderer) const {
    CORV_HOTFIX_HOOK(bool, "__ShaderEfectManagerN__CheckMonsterShaderMonster_Object_Boolean__Delegate", this, renderer);
    if (!renderer) return false;
    for (const auto& m : renderer->sharedMaterials())
        if (m && m->shader() && m->shader()->name() == monsterShaderName) return true;
    return false;
}

// Tests the shared materials but returns the entries of materials() at the same positions: if only
// the second of three shared materials has the monster shader, the result is own[1] alone. A null
// renderer gives an empty list.
std::vector<std::shared_ptr<engine::Material>> ShaderEfectManagerN::GetMonsterShaderMonster(
    engine::SkinnedMeshRenderer* renderer) const {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<engine::Material>>,
                     "__ShaderEfectManagerN__GetMonsterShaderMonster_Object_List__Delegate", this, renderer);
    std::vector<std::shared_ptr<engine::Material>> out;
    if (!renderer) return out;
    // Taken by value before materials() is called, so the test below runs on the list as it stood
    // before that call.
    const auto shared = renderer->sharedMaterials();
    const auto& own = renderer->materials();
    // Both sizes bound the loop, so lists of different length are compared only as far as the
    // shorter one reaches.
    for (size_t i = 0; i < shared.size() && i < own.size(); ++i)
        if (shared[i] && shared[i]->shader() && shared[i]->shader()->name() == monsterShaderName) out.push_back(own[i]);
    return out;
}

// Matches by instance ID, so it finds the shader now held in MainRole; after InitAllShader
// replaces that, materials still on the earlier shader no longer match. Without a main role shader
// nothing matches.
bool ShaderEfectManagerN::CheckPlayerShader(engine::SkinnedMeshRenderer* renderer) const {
    CORV_HOTFIX_HOOK(bool, "__ShaderEfectManagerN__CheckPlayerShader_Object_Boolean__Delegate", this, renderer);
    if (!renderer || !MainRole) return false;
    for (const auto& m : renderer->sharedMaterials())
        if (m && m->shader() && m->shader()->GetInstanceID() == MainRoleInstanceID) return true;
    return false;
}

// Pairs shared and own materials by position as GetMonsterShaderMonster does, but picks them by
// the ID of the main role shader.
std::vector<std::shared_ptr<engine::Material>> ShaderEfectManagerN::GetPlayerShader(engine::Renderer* renderer) const {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<engine::Material>>,
                     "__ShaderEfectManagerN__GetPlayerShader_Object_List__Delegate", this, renderer);
    std::vector<std::shared_ptr<engine::Material>> out;
    if (!renderer || !MainRole) return out;
    const auto shared = renderer->sharedMaterials();
    const auto& own = renderer->materials();
    for (size_t i = 0; i < shared.size() && i < own.size(); ++i)
        if (shared[i] && shared[i]->shader() && shared[i]->shader()->GetInstanceID() == MainRoleInstanceID)
            out.push_back(own[i]);
    return out;
}

// Appends to the caller's list without clearing it, so several renderers can be gathered by
// repeated calls. Materials are compared by pointer: one shared by two renderers is listed once,
// while two equal but separate materials are both listed.
void ShaderEfectManagerN::AddMaterial(engine::Renderer* renderer, std::vector<std::shared_ptr<engine::Material>>& list) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__AddMaterial_Object_List_Void__Delegate", nullptr, renderer, list);
    if (!renderer) return;
    for (const auto& m : renderer->sharedMaterials())
        if (m && std::find(list.begin(), list.end(), m) == list.end()) list.push_back(m);
}

// Writes to the material itself rather than to a property block, so everything drawn with that
// material changes. The edge colour is red in both states; closing works by setting area, strength
// and darkening to 0.
void ShaderEfectManagerN::SetKuangbaoMaterial(engine::Material* material, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__SetKuangbaoMaterial_Material_Boolean_Void__Delegate", nullptr,
                     material, isOpen);
    if (!material) return;
    material->SetColor("_EdgeColor", engine::Color(1, 0, 0, 1));
    material->SetFloat("_EdgeArea", isOpen ? 6.0f : 0.0f);
    material->SetFloat("_EdgeStrength", isOpen ? 4.0f : 0.0f);
    material->SetFloat("_DarkStrength", isOpen ? 1.0f : 0.0f);
}

void ShaderEfectManagerN::HideModelFlow(engine::GameObject* obj) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__HideModelFlow_GameObject_Void__Delegate", nullptr, obj);
    if (!obj) return;
    // Each renderer gets its own edit inside HideSkinShaderFlow, opened and closed before the next
    // one, as the shared block requires.
    for (const auto& r : obj->GetComponentsInChildren<engine::Renderer>(true)) HideSkinShaderFlow(r.get());
}
