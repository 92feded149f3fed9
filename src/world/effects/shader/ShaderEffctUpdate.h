#pragma once
// The driver of one timed material effect on a body renderer's object: each frame it reports the
// effect's progress, and at the end it runs the pending end actions once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace engine {
class Material;
}

class ShaderEffctUpdate : public engine::Behaviour {
public:
    void IntialShaderEff(eShaderEffectType type);
    eShaderEffectType GetEffectShaderType() const {
        CORV_HOTFIX_HOOK(eShaderEffectType, "__ShaderEffctUpdate__GetEffectShaderType_Object__Delegate", this);
        return currShaderEffect;
    }
    // Ends the effect: idle, then the end actions once.
    void Reset();
    // Appends an end action (a fade started over a running one keeps the older action first).
    void AddChangeOver(std::function<void()> action);

    void Update() override;
    void OnDisable() override {
        CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__OnDisable_Void__Delegate", this);
        Reset();
    }
    void OnDestroy() override;

    eShaderEffectType currShaderEffect = eShaderEffectType::None;
    std::vector<std::shared_ptr<engine::Material>> Mat;
    std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>> EquipMat;
    float Duration = 1;
    std::function<void(float)> ActionUpDateMaterial;
    std::vector<std::function<void()>> changeOver;
    float startTimeTick = 0;
    bool isPlaying = false;
};
