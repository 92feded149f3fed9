/*
 * Switches a scene object on or off in the way triggerType selects, with TurnOffFlag giving the
 * direction. OnTrigger picks the animation, particle or object branch. When switching off, the
 * first two keep the object active for kDisableDelay so the ending can be seen, then reach
 * DisableObjs through Invoke; the object branch hides at once.
 */
#include "world/scene/TriggerOnce.h"

#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// Invoke looks DisableObjs up by its name as a string, so the name registered here and the ones in
// the Invoke calls must change together.
CORV_TYPE(TriggerOnce, engine::Behaviour, engine::Field("Index", &TriggerOnce::Index),
          engine::Field("triggerType", &TriggerOnce::triggerType), engine::Field("clip", &TriggerOnce::clip),
          engine::Field("speed", &TriggerOnce::speed), engine::Field("triggerAnim", &TriggerOnce::triggerAnim),
          engine::Field("TurnOffFlag", &TriggerOnce::TurnOffFlag), engine::Field("PS", &TriggerOnce::PS),
          engine::Field("Objs", &TriggerOnce::Objs), engine::Method("OnTrigger", &TriggerOnce::OnTrigger),
          engine::Method("DisableObjs", &TriggerOnce::DisableObjs));

// A triggerType outside the three handled values does nothing.
void TriggerOnce::OnTrigger() {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__OnTrigger_Void__Delegate", this);
    if (triggerType == eTriggerType::Animation)
        TriggerAnimation();
    else if (triggerType == eTriggerType::Particle)
        TriggerParticles();
    else if (triggerType == kObjects)
        TriggerObjects();
}

// The children's own active flags are not touched, so they stay as they were for the next
// switch-on.
void TriggerOnce::DisableObjs() {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__DisableObjs_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void TriggerOnce::TriggerAnimation() {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__TriggerAnimation_Void__Delegate", this);
    engine::Animation* anim = triggerAnim.get();
    // A missing Animation component and an unknown clip name both end as a null state and share
    // the error below.
    engine::AnimationState* state = anim ? anim->Find(clip) : nullptr;
    if (!state) {
        // The scene's settings do not fit: nothing is shown, played or hidden.
        engine::LogErrorF("TriggerOnce on \"{}\": no animation clip \"{}\"", gameObject()->transform()->GetPath(), clip);
        return;
    }
    // Set on the state before Play, so the clip runs with these values from its start.
    state->speed = speed;
    state->weight = 1;
    state->enabled = true;
    if (!TurnOffFlag) {
        ShowChildren(true);
        anim->Play(clip);
    } else {
        anim->Play(clip);
        // The delay is fixed and does not follow the clip: one that needs 2 s at the chosen speed
        // is cut off after 1.5 s.
        Invoke("DisableObjs", kDisableDelay);
    }
}

void TriggerOnce::TriggerParticles() {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__TriggerParticles_Void__Delegate", this);
    if (!TurnOffFlag) {
        ShowChildren(true);
        for (const auto& ps : PS)
            if (ps) ps->Play();
    } else {
        for (const auto& ps : PS)
            if (ps) ps->Stop();
        Invoke("DisableObjs", kDisableDelay);
    }
}

void TriggerOnce::TriggerObjects() {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__TriggerObjects_Void__Delegate", this);
    if (TurnOffFlag) {
        ShowChildren(false);
        gameObject()->SetActive(false);
    } else {
        // Sets the children's flags as well as the object's, so a child that was hidden by itself
        // comes back too.
        gameObject()->SetActive(true);
        ShowChildren(true);
    }
}

void TriggerOnce::ShowChildren(bool show) {
    CORV_HOTFIX_HOOK(void, "__TriggerOnce__ShowChildren_Boolean_Void__Delegate", this, show);
    const engine::Ref<engine::Transform> own = transform();
    for (int i = 0; i < own->childCount(); ++i)
        if (engine::Ref<engine::Transform> child = own->GetChild(i)) child->gameObject()->SetActive(show);
}
