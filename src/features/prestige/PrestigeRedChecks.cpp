// The prestige red dots: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Answers for a single app type: the base constructor stores AppType::Prestige with the data
// object's name, and CheckCondition turns down each type that differs from the stored one.
class Prestige_CheckCommond : public DataRedCheckCommond {
public:
    Prestige_CheckCommond() : DataRedCheckCommond(AppType::Prestige, "PadPrestigeData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Prestige_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    // Adds no step of its own; the override gives hotfixes an entry point.
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Prestige_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Prestige_CheckCommond)
