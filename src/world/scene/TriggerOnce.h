#pragma once
// A switch of a map scene, called by the scene itself (an animation event, a control, another
// scene script): plays an animation clip, starts or stops particle systems, or shows or hides
// its object's children and the object itself. Every call acts again; switching off hides the
// switch's own object 1.5 s later.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
}  // namespace engine

// What a switch acts on; the scenes also use 2, the objects themselves (TriggerOnce::kObjects).
enum class eTriggerType : int32_t { Animation = 0, Particle = 1 };

class TriggerOnce : public engine::Behaviour {
public:
    static constexpr eTriggerType kObjects = eTriggerType(2);
    static constexpr float kDisableDelay = 1.5f;

    int32_t Index = 0;  // scene data the client does not read
    eTriggerType triggerType = eTriggerType::Animation;
    std::string clip = "MyAnimation";
    float speed = 1;
    engine::Ref<engine::Animation> triggerAnim;
    bool TurnOffFlag = false;  // false switches on, true switches off
    std::vector<engine::Ref<engine::ParticleSystem>> PS;
    std::vector<engine::Ref<engine::GameObject>> Objs;  // scene data the client does not read

    void OnTrigger();
    void DisableObjs();

private:
    void TriggerAnimation();
    void TriggerParticles();
    void TriggerObjects();
    // The direct children of the switch's object, in child order.
    void ShowChildren(bool show);
};
