// The be-stronger guide's red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Binds the common red-dot rule to AppType::Stronger and the data name "_strongerData".
// CheckCondition lets through only the command's own app type, so a check for another type returns
// false, while Excute leaves the work to the base class.
class Stronger_CheckCommond : public DataRedCheckCommond {
public:
    Stronger_CheckCommond() : DataRedCheckCommond(AppType::Stronger, "_strongerData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Stronger_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Stronger_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Stronger_CheckCommond)
