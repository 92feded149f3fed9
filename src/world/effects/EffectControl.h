#pragma once
// The script on an effect object. Partial: its lifetime and play speed as the entity groups
// use them; the effects subsystem completes it.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

class EffectControl : public engine::Behaviour {
public:
    // Seconds the effect lives once shown (its entity's lifetime).
    float delayTime = 0;
    std::vector<engine::Ref<engine::Animator>> animators;
    // Play speed of every listed animator.
    void ChangePlaySpeed(float speed);
    float playSpeed = 1;
    // Set by the permanent object cache on the instances it loads ahead of time.
    bool isCached = false;
};
