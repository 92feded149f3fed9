#pragma once
// The owner of the material effects on character models: the four role shaders, the timed hit
// flashes and dissolve fades driven by a driver on the body renderer's object, the berserk edge,
// per-renderer outline width and flow look through property blocks, shader swaps and shaders
// loaded by name. The operations on world objects sit with the driver (world/effects/shader),
// above the world objects they read.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Renderer;
class Shader;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace engine
class BaseController;
class ShaderEffctUpdate;
enum class eShaderEffectType : int32_t;

// The keys of the shader map the preload step hands over.
enum class eShaderModeType : int32_t { None = 0, MainRoleShader = 1, OtherRoleShader = 2, QorxRoleShader = 3, SceneMount = 4 };

class ShaderEfectManagerN {
public:
    // None before Create.
    static ShaderEfectManagerN* Instance() {
        CORV_HOTFIX_HOOK(ShaderEfectManagerN*, "__ShaderEfectManagerN__get_Instance_ShaderEfectManagerN__Delegate",
                         nullptr);
        return s_instance.get();
    }
    // Finds or makes the four role shaders ("MainRole", "OtherRole", "QorxRole", "MainRoleOther").
    static ShaderEfectManagerN* Create();
    static void Destroy() {
        CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__Destroy_Void__Delegate", nullptr);
        s_instance.reset();
    }

    std::shared_ptr<engine::Shader> MainRole, OtherRole, QorxRoleShader, MainRoleOtherShader;
    int MainRoleInstanceID = 0, OtherRoleInstanceID = 0, QorxRoleShaderInstanceID = 0, MainRoleOtherShaderInstanceID = 0;
    std::vector<std::string> ShieldMateral{"juqingdaoju", "npc033a_d", "npc031_d", "npc018_d",
                                           "npc006_d",    "bianshennv_d", "bianshenan_body_d"};
    std::map<std::string, std::shared_ptr<engine::Shader>> CacheShaders;
    float monsterHitEffDuration = 0.2f;
    std::string monsterShaderName = "Unlit/Monster";
    float fadeInTime = 1.0f, fadeOutTime = 1.5f, PlayerfadeOutTime = 1.5f, PlayerfadeInTime = 3.0f;
    engine::AnimationCurve showAnimCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    engine::AnimationCurve dieAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float playerHitEffDuration = 0.2f;

    // Takes the role shaders of keys 1 to 4 and caches their instance ids.
    void InitAllShader(const std::map<eShaderModeType, std::shared_ptr<engine::Shader>>& shaders);
    bool CheckMonsterShaderMonster(engine::SkinnedMeshRenderer* renderer) const;
    std::vector<std::shared_ptr<engine::Material>> GetMonsterShaderMonster(engine::SkinnedMeshRenderer* renderer) const;
    bool CheckPlayerShader(engine::SkinnedMeshRenderer* renderer) const;
    std::vector<std::shared_ptr<engine::Material>> GetPlayerShader(engine::Renderer* renderer) const;
    static void AddMaterial(engine::Renderer* renderer, std::vector<std::shared_ptr<engine::Material>>& list);
    static void SetKuangbaoMaterial(engine::Material* material, bool isOpen);
    static void HideModelFlow(engine::GameObject* obj);

    // --- on world objects (defined with the driver, world/effects/shader) ---
    static void PlayMonsterHitEffect(BaseController* target);
    static void PlayMonsterFadeShaderEffect(BaseController* target, eShaderEffectType type,
                                            std::function<void()> effectChangeOver);
    static void PlayPlayerHitEffect(BaseController* target);
    static void PlayPlayerFadeEffect(BaseController* target, eShaderEffectType type,
                                     std::function<void()> effectChangeOver);
    // Finds or makes the monster's driver; true means the caller gives up.
    static bool GetMonsterShaderUpadate(BaseController* target, ShaderEffctUpdate*& driver);
    static void PlayMonsterBossKuangbaoEffect(BaseController* target, bool isOpen);

    // --- the equipment-strengthening look of a model in a panel (world/effects/shader) ---
    // strongId and allParticle are the caller's holder of the look's particle effects, kept
    // between calls (-1: none shown).
    void ChangeSkinShaderFlow(engine::GameObject* obj, bool isShow, int strongLevel, int& strongId,
                              std::vector<int>& allParticle);
    static void HideStrongModeParticle(int& strongId, std::vector<int>& allParticle);
    // Loads the shader of that name (the cache first) and hands it to callback; nothing is
    // called when it cannot be loaded.
    engine::Routine ChangeRenderShader(std::string name, std::function<void(std::shared_ptr<engine::Shader>)> callback);

    bool IsGameShader(int instanceID) const;
    bool IsShieldMaterial(const engine::Material* material) const;

    static void ChangeSkinShaderOutLineWidth(engine::Renderer* renderer, float width);
    // Lowers "_Outline" to maxWidth where the block holds more.
    static void ChangeSceneModelSkinShaderOutLineWidth(engine::Renderer* renderer, float maxWidth);
    // The same for every renderer of a list (null entries are skipped).
    static void ChangeSkinShaderOutLineWidth(const std::vector<engine::Renderer*>& renderers, float width);
    static void ChangeSceneModelSkinShaderOutLineWidth(const std::vector<engine::Renderer*>& renderers, float maxWidth);
    static void ChangeSkinShaderFlow(engine::Renderer* renderer, float flowWidth, std::shared_ptr<engine::Texture2D> texture);
    static void HideSkinShaderFlow(engine::Renderer* renderer);
    // The renderer's own material gets the shader; nothing when something is missing.
    static void ChangeRenderShader(engine::Renderer* renderer, std::shared_ptr<engine::Shader> shader);

private:
    inline static std::unique_ptr<ShaderEfectManagerN> s_instance;
};
