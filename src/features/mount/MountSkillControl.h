#pragma once
// One row of the mount skill page. Partial: the row's skill and whether its icon may be dragged
// onto a slot; the page's filling of the row comes with the mount skill page.
#include <memory>

#include "engine/object/Behaviour.h"

class PetSkillDescInfo;

class MountSkillControl : public engine::Behaviour {
public:
    // A learned skill of type 4 (the mount slot skills) may be dragged.
    bool CanDrag() const;

    std::shared_ptr<PetSkillDescInfo> CurInfo;
};
