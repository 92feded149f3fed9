// The achievement red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Binds the Achievement app type to the "AchievementData" object through the base constructor, and
// leaves the work of Excute to the base class.
class Achivement_CheckCommond : public DataRedCheckCommond {
public:
    Achivement_CheckCommond() : DataRedCheckCommond(AppType::Achievement, "AchievementData") {}
    // Only an exact match with appType passes, so a check for another app type is turned down.
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Achivement_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Achivement_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Achivement_CheckCommond)
