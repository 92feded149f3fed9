#pragma once
// One row of the mount skill page. Partial: the row's skill, whether its icon may be dragged onto
// a slot, and the checks and request type of activating or upgrading it; the row's display comes
// with the rest of the page.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"

class PetSkillDescInfo;

class MountSkillControl : public engine::Behaviour {
public:
    // A learned skill of type 4 (the mount slot skills) may be dragged.
    bool CanDrag() const;

    // Activation (needActive) or upgrade is possible now; errTip names the missing item first and
    // is then replaced by each later failing check (level, career, transfer level, gold).
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);
    // The checks after the item test, shared with the page's own check: at the top level false
    // with "SkillIsMax" at once; else each failure overwrites errTip, the last one remains.
    static bool CheckSkill(const PetSkillDescInfo& info, bool itemsOk, const std::string& itemTip,
                           std::string& errTip);
    // Activation and upgrade request type: 4 for the innate skill (type 3), 5 for every other.
    static int32_t UpgradeRequestType(int32_t skillType);

    std::shared_ptr<PetSkillDescInfo> CurInfo;
};
