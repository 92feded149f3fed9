#include "world/effects/ParticleReShowActive.h"

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(ParticleReShowActive, engine::Behaviour, engine::Field("HideTime", &ParticleReShowActive::HideTime),
          engine::Field("ChildParticle", &ParticleReShowActive::ChildParticle));

void ParticleReShowActive::OnEnable() { next_ = engine::Time().unscaledTime() + HideTime; }

void ParticleReShowActive::Update() {
    // A time of 0 or less toggles the child every frame.
    const float now = engine::Time().unscaledTime();
    if (now < next_) return;
    next_ = now + HideTime;
    // Its own blink state, not the child's: the state survives re-enables and is not thrown off
    // when something else switches the child.
    showtype = !showtype;
    if (ChildParticle) ChildParticle->SetActive(showtype);
}
