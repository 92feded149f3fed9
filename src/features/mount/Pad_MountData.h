#pragma once
// The mount feature's data object (field "MountData"). Partial: the learned mount skills, the
// ridden mount's skill slots and skill list, the skill-upgrade reply and the one-shot action
// the skill drag-and-drop waits on; the mount issue completes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/OrderedMap.h"
#include "features/pet/PetSkillInfo.h"
#include "ui/PadData_base.h"

struct skillsInfo;
struct T_base_other_skill;
namespace Com::Message {
class S_OTHER_SKILL_UPGRADE;
}

class Pad_MountData : public PadData_base {
public:
    Pad_MountData(std::string padName, std::string padMemu);
    ~Pad_MountData() override;

    // The registry's object; null only before the registry is up.
    static Pad_MountData* Get();

    // Types 4 to 6 (the mount requests): records the learned or raised skill, refreshes its
    // view and slots, puts it on when asked, posts the mount panel's skill message; other types
    // are the pets'.
    void UpMountSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE& msg);
    // A skill that has just reached level 1 goes into the first open empty slot.
    void CheckNeedPutOnSkill(const skillsInfo& info);
    // The other-skill row of a skill id; null when there is none.
    static const T_base_other_skill* GetSkillinfo(int32_t skid);

    // Base skill id to the learned mount skill.
    common::OrderedMap<int32_t, std::shared_ptr<skillsInfo>> AllLearnSkills;
    // The ridden mount's slots and skills.
    PetSkillInfo MountSkills;
    // A learning request of the first skill waits: its result goes into slot 1.
    bool AutoSetSkill = false;
    // Run once after the next take-off reply, then cleared (the skill drag-and-drop sets it).
    std::function<void()> OnDropMountSkillReturn;
};
