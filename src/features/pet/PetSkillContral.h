#pragma once
// One entry of the pet skill page's skill list. Partial: the entry's skill and whether its icon
// may be dragged onto a slot; the page's filling of the entry comes with the skill page.
#include <memory>

#include "engine/object/Behaviour.h"

class PetSkillDescInfo;

class PetSkillContral : public engine::Behaviour {
public:
    // A learned skill of type 2 (the slot skills) may be dragged.
    bool CanDrag() const;

    std::shared_ptr<PetSkillDescInfo> CurInfo;
};
