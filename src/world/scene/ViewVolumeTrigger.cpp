/*
 * Hands both trigger events to one helper that takes the wanted visibility: false on entering,
 * true on leaving.
 */
#include "world/scene/ViewVolumeTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "hotfix/Hook.h"

CORV_TYPE(ViewVolumeTrigger, engine::Behaviour, engine::Field("AffectGos", &ViewVolumeTrigger::AffectGos),
          engine::Field("AffectMeshes", &ViewVolumeTrigger::AffectMeshes));

// The collider is not examined, so whichever one raises the event hides the lists.
void ViewVolumeTrigger::OnTriggerEnter(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__ViewVolumeTrigger__OnTriggerEnter_Collider_Void__Delegate", this, &other);
    ShowAffected(false);
}

void ViewVolumeTrigger::OnTriggerExit(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__ViewVolumeTrigger__OnTriggerExit_Collider_Void__Delegate", this, &other);
    ShowAffected(true);
}

// Objects are deactivated whole, while a listed renderer only stops drawing and its object stays
// active. Earlier states are not remembered: an entry that was off before the enter is on after
// the exit.
void ViewVolumeTrigger::ShowAffected(bool show) {
    CORV_HOTFIX_HOOK(void, "__ViewVolumeTrigger__ShowAffected_Boolean_Void__Delegate", this, show);
    for (const auto& go : AffectGos)
        if (go) go->SetActive(show);
    for (const auto& mesh : AffectMeshes)
        if (mesh) mesh->SetEnabled(show);
}
