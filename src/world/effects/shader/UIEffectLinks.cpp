// Effects in panels (models, rewards): entity effects under the given parent; the role shaders
// the panels tell apart from their own; cached effect instances marked as such.
#include "world/effects/shader/UIEffectLinks.h"

#include <memory>

#include "session/GameServices.h"
#include "engine/object/GameObject.h"
#include "resources/ResourceHooks.h"
#include "ui/PadHost.h"
#include "world/effects/EffectControl.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

void InstallUIEffectLinks() {
    resources::links().markCachedEffect = [](engine::GameObject& instance) {
        if (auto effect = instance.GetComponent<EffectControl>()) effect->isCached = true;
    };
    PadHost::SpawnUIEffect = [](const std::string& name, engine::Ref<engine::Transform> parent,
                                PadHost::EffectLoaded done) -> int {
        EntityManager* entities = GameServices::Entity;
        if (!entities) return 0;
        auto data = std::make_shared<EffectDate>();
        data->EffectName = name;
        data->Parent = parent;
        data->EffectType = eParticleEffectType::Other;
        data->EffectShowPosType = eEntityModelShowType::UseParent;
        data->IsWorld = false;
        data->LoadSuccessCallBack = std::move(done);
        return entities->SpawnEffect(data);
    };
    PadHost::DestroyEffect = [](int guid) {
        if (EntityManager* entities = GameServices::Entity) entities->DestroyEffect(guid);
    };
    // The ids as the shader manager holds them now: the preload's shaders replace the placeholders.
    PadHost::RoleShaderInstanceIds = [] {
        ShaderEfectManagerN* shaders = ShaderEfectManagerN::Create();
        return std::vector<int>{shaders->MainRoleInstanceID, shaders->OtherRoleInstanceID,
                                shaders->QorxRoleShaderInstanceID, shaders->MainRoleOtherShaderInstanceID};
    };
}
