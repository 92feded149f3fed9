#include "world/effects/EffectControl.h"

#include "engine/anim/Animator.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(EffectControl, engine::Behaviour, engine::Field("delayTime", &EffectControl::delayTime),
          engine::Field("animators", &EffectControl::animators));

void EffectControl::ChangePlaySpeed(float speed) {
    playSpeed = speed;
    for (const auto& a : animators)
        if (engine::Animator* anim = a.get()) anim->speed = speed;
}
