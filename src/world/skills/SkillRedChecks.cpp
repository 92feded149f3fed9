// The skill red dot: the common rule of the skills data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Skill_CheckCommond : public DataRedCheckCommond {
public:
    Skill_CheckCommond() : DataRedCheckCommond(AppType::Skill, "NewSkillsData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Skill_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Skill_CheckCommond)
