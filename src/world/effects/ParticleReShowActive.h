#pragma once
// On particle models: every HideTime seconds of real time its child particle is switched off
// and on in turn; the period restarts when enabled.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class ParticleReShowActive : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    float HideTime = 0;
    engine::Ref<engine::GameObject> ChildParticle;
    // The child's blink state: it starts shown, so the first switch hides it.
    bool showtype = true;

private:
    float next_ = 0;
};
