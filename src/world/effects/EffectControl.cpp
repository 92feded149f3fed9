/*
 * Sets an effect's level of detail, its play speed and the targets of its bullets. Enabling
 * switches the three object lists to match _particleLevel, and disabling turns them all back on.
 * CollectSpeedableObject fills the lists that ChangePlaySpeed walks, so it has to run again after
 * parts are added if those are to follow the speed.
 */
#include "world/effects/EffectControl.h"

#include <algorithm>

#include "hotfix/Hook.h"
#include "world/effects/MotionBehaviours.h"

#include "engine/anim/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "world/effects/SimulateTimeScaleControll.h"

CORV_TYPE(EffectControl, engine::Behaviour, engine::Field("delayTime", &EffectControl::delayTime),
          engine::Field("_particleLevel", &EffectControl::_particleLevel),
          engine::Field("Level_1Objs", &EffectControl::Level_1Objs),
          engine::Field("Level_2objs", &EffectControl::Level_2objs),
          engine::Field("Level_3objs", &EffectControl::Level_3objs),
          engine::Field("DistortingObj", &EffectControl::DistortingObj),
          engine::Field("HasBullets", &EffectControl::HasBullets), engine::Field("Bullets", &EffectControl::Bullets),
          engine::Field("AllAnimators", &EffectControl::AllAnimators),
          engine::Field("AllParticleSystems", &EffectControl::AllParticleSystems),
          engine::Field("AllTimeScaleControllerScript", &EffectControl::AllTimeScaleControllerScript),
          engine::Field("Particlename", &EffectControl::Particlename));

// Objects already in the wanted state are skipped, as are empty entries, so SetActive is called
// only for a real change.
void EffectControl::ActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
    CORV_HOTFIX_HOOK(void, "__EffectControl__ActiveObjects_List_Boolean_Void__Delegate", nullptr, list, flag);
    for (const auto& go : list)
        if (go && go->activeSelf() != flag) go->SetActive(flag);
}

void EffectControl::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__EffectControl__OnEnable_Void__Delegate", this);
    // Levels build on each other: level 2 shows the first two lists and hides the third. A value
    // outside 1 to 3 changes nothing.
    switch (_particleLevel) {
        case 1: ActiveObjects(Level_1Objs, true); ActiveObjects(Level_2objs, false); ActiveObjects(Level_3objs, false); break;
        case 2: ActiveObjects(Level_1Objs, true); ActiveObjects(Level_2objs, true); ActiveObjects(Level_3objs, false); break;
        case 3: ActiveObjects(Level_1Objs, true); ActiveObjects(Level_2objs, true); ActiveObjects(Level_3objs, true); break;
        default: break;
    }
}

void EffectControl::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__EffectControl__OnDisable_Void__Delegate", this);
    ActiveObjects(Level_1Objs, true);
    ActiveObjects(Level_2objs, true);
    ActiveObjects(Level_3objs, true);
}

// Reaches only what the lists hold at this moment. Objects collected later do not get playSpeed by
// themselves; they need another call.
void EffectControl::ChangePlaySpeed(float speed) {
    CORV_HOTFIX_HOOK(void, "__EffectControl__ChangePlaySpeed_Single_Void__Delegate", this, speed);
    playSpeed = speed;
    for (const auto& a : AllAnimators)
        if (engine::Animator* anim = a.get()) anim->speed = speed;
    for (const auto& p : AllParticleSystems)
        if (engine::ParticleSystem* ps = p.get()) ps->main.simulationSpeed = speed;
    for (const auto& s : AllTimeScaleControllerScript)
        if (SimulateTimeScaleControllBase* script = s.get()) script->SetTimeSpeed(speed);
}

bool EffectControl::CollectSpeedableObject() {
    CORV_HOTFIX_HOOK(bool, "__EffectControl__CollectSpeedableObject_Boolean__Delegate", this);
    // The old sizes are taken before the lists are replaced, since the result compares counts: 3
    // animators before and 4 now gives true. One animator exchanged for another gives false,
    // although the list is up to date.
    const size_t a = AllAnimators.size(), p = AllParticleSystems.size(), s = AllTimeScaleControllerScript.size();
    AllAnimators = gameObject()->GetComponentsInChildren<engine::Animator>(true);
    AllParticleSystems = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    AllTimeScaleControllerScript = gameObject()->GetComponentsInChildren<SimulateTimeScaleControllBase>(false);
    return a != AllAnimators.size() || p != AllParticleSystems.size() || s != AllTimeScaleControllerScript.size();
}

void EffectControl::SetBulletTargetPos(const std::vector<engine::Vector3>* positions) {
    CORV_HOTFIX_HOOK(void, "__EffectControl__SetBulletTargetPos_List_Void__Delegate", this, positions);
    if (!positions) return;
    // Positions and bullets are paired by index up to the shorter list. With 2 positions and 3
    // bullets the third keeps its old target; an empty bullet slot still uses up its position.
    const size_t n = std::min(positions->size(), Bullets.size());
    for (size_t i = 0; i < n; ++i)
        if (Bullets[i]) Bullets[i]->TargetPosition = (*positions)[i];
}
