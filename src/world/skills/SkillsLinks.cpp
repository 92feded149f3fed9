// Every level change lets the skills learn what it opens.
#include "world/skills/SkillsLinks.h"

#include "features/role/RoleLinks.h"
#include "features/tutorial/TutorialHooks.h"
#include "ui/UIToolTipManager.h"
#include "world/skills/ToolOpenNewSkill.h"
#include "world/skills/NewSkillsData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/stronger/Pad_StrongerData.h"

void InstallSkillsLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<NewSkillsData>(Pad_StrongerData::StrongerType::Skill,
                                                 [](auto& d) { return d.GetFightValue(); });
    RoleLinks::links().onLevelSet = [] {
        if (NewSkillsData* skills = NewSkillsData::Instance()) skills->CheckAutoLearnSkill();
    };
    // A guide step with a skill announces it through the tips layer's new-skill window.
    TutorialHooks::Get().playNewSkill = [](const std::string& skillIds, std::function<void()> done) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        engine::Ref<ToolOpenNewSkill> tool =
            tips && tips->ToolOpenNewSkill ? tips->ToolOpenNewSkill->gameObject()->GetComponent<ToolOpenNewSkill>()
                                           : engine::Ref<ToolOpenNewSkill>();
        if (!tool) {
            // The guide goes on without the window rather than wait for a flight that never comes.
            engine::LogError("new skill " + skillIds + ": no new-skill window in the tips layer");
            if (done) done();
            return;
        }
        tool->PlayEffect(skillIds, std::move(done));
    };
}
