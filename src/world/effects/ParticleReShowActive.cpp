#include "world/effects/ParticleReShowActive.h"

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ParticleReShowActive, engine::Behaviour, engine::Field("HideTime", &ParticleReShowActive::HideTime),
          engine::Field("ChildParticle", &ParticleReShowActive::ChildParticle));

void ParticleReShowActive::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ParticleReShowActive__OnEnable_Void__Delegate", this);
    next_ = engine::Time().unscaledTime() + HideTime;
}

void ParticleReShowActive::Update() {
    CORV_HOTFIX_HOOK(void, "__ParticleReShowActive__Update_Void__Delegate", this);
    // A time of 0 or less toggles the child every frame.
    const float now = engine::Time().unscaledTime();
    if (now < next_) return;
    next_ = now + HideTime;
    // Its own blink state, not the child's: the state survives re-enables and is not thrown off
    // when something else switches the child.
    showtype = !showtype;
    if (ChildParticle) ChildParticle->SetActive(showtype);
}
