// The hooks the skill pad provides to combat: the sham make-up's skills, the transformation's
// face and effect, and the auto-play's kill act following a skill's first damaged target.
#include "world/combat/pad/SkillPadLinks.h"

#include <vector>

#include "engine/object/Ref.h"
#include "features/transform/Pad_TransformData.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/player/FreeLookCam.h"

void InstallSkillPadLinks() {
    // The world camera does not turn while a combo drag crosses the screen.
    FreeLookCam::IsDragComboSkill = [] { return PlayerSkillUseController::IsDragComboSkill; };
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
    // Only a mission's kill-monster act that is on its kill-target step follows a new target.
    SkillMgrAutoPlay::links().changeKillTarget = [](const std::string& fighterId) {
        AImgr* ai = AImgr::MajorAI();
        auto* mission = ai ? dynamic_cast<AIActDoMission*>(ai->curAct()) : nullptr;
        auto* killMon = mission ? dynamic_cast<AIActKillMon*>(mission->curSubAct()) : nullptr;
        auto* kill = killMon ? dynamic_cast<AIActKillTarget*>(killMon->curSubAct()) : nullptr;
        if (kill) kill->ChangeTarget(fighterId);
    };
    CombatWorldLinks::PadTransformEffect = [](bool show) {
        if (PlayerSkillUseController* pad = PlayerSkillUseController::Current()) pad->ShowTransformEffect(show);
    };
}
