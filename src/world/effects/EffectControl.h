#pragma once
// The control on the root of every effect template: quality levels, lifetime, the heat
// distortion object, play speed of its animators, particle systems and own-time scripts.
// Disabled (back in the pool) it returns to its template state.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BulletMove;
class SimulateTimeScaleControllBase;

class EffectControl : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    int ParticleLevel() const {
        CORV_HOTFIX_HOOK(int, "__EffectControl__ParticleLevel_Int32__Delegate", this);
        return _particleLevel;
    }
    void SetParticleLevel(int v) {
        CORV_HOTFIX_HOOK(void, "__EffectControl__SetParticleLevel_Int32_Void__Delegate", this, v);
        _particleLevel = v;
    }
    // Speed of every listed animator, particle system and own-time script.
    void ChangePlaySpeed(float speed);
    // Refills the speed lists from the children; true when a count changed (an authoring aid).
    bool CollectSpeedableObject();
    // Switches the present entries whose active state differs.
    // Gives the present movers of Bullets the target positions of the same index; extra
    // positions and extra movers stay as they are.
    void SetBulletTargetPos(const std::vector<engine::Vector3>* positions);
    static void ActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);

    // Seconds the effect lives once shown (its entity's lifetime).
    float delayTime = 5;
    int _particleLevel = 3;
    std::vector<engine::Ref<engine::GameObject>> Level_1Objs, Level_2objs, Level_3objs;
    engine::Ref<engine::GameObject> DistortingObj;
    bool HasBullets = false;
    std::vector<engine::Ref<BulletMove>> Bullets;
    std::vector<engine::Ref<engine::Animator>> AllAnimators;
    std::vector<engine::Ref<engine::ParticleSystem>> AllParticleSystems;
    std::vector<engine::Ref<SimulateTimeScaleControllBase>> AllTimeScaleControllerScript;
    float playSpeed = 1;
    // Set by the permanent object cache on the instances it loads ahead of time.
    bool isCached = false;
    bool isDyCached = false;
    std::string Particlename;
    uint32_t SrcGUID = 0, ParticleId = 0;
};
