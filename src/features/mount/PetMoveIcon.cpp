/*
 * Lets a skill list icon be dragged when its control allows it and, on release, passes the skill
 * to the slot component found on the drop surface. Control stands for a pet entry and Control2 for
 * a mount entry. The base class gets the release last, with or without a surface.
 */
#include "features/mount/PetMoveIcon.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/MountSkillControl.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/PetSkillContral.h"
#include "features/pet/PetSkillDescInfo.h"
#include "hotfix/Hook.h"

CORV_TYPE(PetMoveIcon, UIDragDropItem, Field("Control", &PetMoveIcon::Control),
          Field("Control2", &PetMoveIcon::Control2));

void PetMoveIcon::OnDragStart() {
    CORV_HOTFIX_HOOK(void, "__PetMoveIcon__OnDragStart_Void__Delegate", this);
    if (Control && Control->CanDrag()) StartDragging();
    if (Control2 && Control2->CanDrag()) StartDragging();
}

void PetMoveIcon::OnDragDropRelease(engine::Ref<engine::GameObject> surface) {
    CORV_HOTFIX_HOOK(void, "__PetMoveIcon__OnDragDropRelease_GameObject_Void__Delegate", this, surface);
    if (surface) {
        // The slot's component may sit on the surface or on one of its parts.
        if (Control) {
            engine::Ref<PetSkillBoxMoveIcon> slot = surface->GetComponentInChildren<PetSkillBoxMoveIcon>(true);
            if (slot && Control->CurInfo) {
                // Must be set before SetSkill, which picks the pet or the mount requests by this
                // flag and also checks for duplicates in the matching slot list.
                slot->IsMount = false;
                slot->SetSkill(Control->CurInfo->BaseSkillId, Control->CurInfo->SkillIcon);
            }
        }
        if (Control2) {
            engine::Ref<PetSkillBoxMoveIcon> slot = surface->GetComponentInChildren<PetSkillBoxMoveIcon>(true);
            if (slot && Control2->CurInfo) {
                slot->IsMount = true;
                slot->SetSkill(Control2->CurInfo->BaseSkillId, Control2->CurInfo->SkillIcon);
            }
        }
    }
    UIDragDropItem::OnDragDropRelease(surface);
}
