// The hooks the skill pad provides to combat: the sham make-up's skills, the transformation's
// face and effect.
#include "world/combat/pad/SkillPadLinks.h"

#include <vector>

#include "engine/object/Ref.h"
#include "features/transform/Pad_TransformData.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/pad/PlayerSkillUseController.h"

void InstallSkillPadLinks() {
    // Bound to the pad of the moment: a later pad does not get an earlier sham's updates.
    CombatWorldLinks::PadShamHandler = []() -> MakeUpMgr::ShamHandler {
        PlayerSkillUseController* pad = PlayerSkillUseController::Current();
        if (!pad) return nullptr;
        engine::Ref<PlayerSkillUseController> ref(pad);
        return [ref](int normal, const std::vector<int>& ids) {
            if (ref) ref->UpdateShamMakeUpSkillData(normal, ids);
        };
    };
    CombatWorldLinks::PadTransFace = [](bool active) {
        if (PlayerSkillUseController* pad = PlayerSkillUseController::Current()) pad->UpdateTransFace(active);
    };
    // The equip reply redraws the transformation face in its inactive look.
    Pad_TransformData::UpdateTransFace = [](bool active) {
        if (PlayerSkillUseController* pad = PlayerSkillUseController::Current()) pad->UpdateTransFace(active);
    };
    CombatWorldLinks::PadTransformEffect = [](bool show) {
        if (PlayerSkillUseController* pad = PlayerSkillUseController::Current()) pad->ShowTransformEffect(show);
    };
}
