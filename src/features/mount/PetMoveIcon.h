#pragma once
// The drag of a skill list icon (a pet entry or a mount entry) onto a skill slot. It sits with
// the mounts because it serves both skill pages and the mounts see the pets.
#include "engine/object/Ref.h"
#include "uikit/UIDragDropItem.h"

class MountSkillControl;
class PetSkillContral;

class PetMoveIcon : public UIDragDropItem {
public:
    void OnDragStart() override;
    void OnDragDropRelease(engine::Ref<engine::GameObject> surface) override;

    engine::Ref<PetSkillContral> Control;
    engine::Ref<MountSkillControl> Control2;
};
