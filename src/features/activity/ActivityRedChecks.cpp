// The daily-activity and first-charge red dots: the common rule of their data objects.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// The constructor's two arguments set what this check serves. CheckCondition accepts only the type
// given there, and Excute leaves the check itself to the base class, which was handed the data
// object's name.
class Active_CheckCommond : public DataRedCheckCommond {
public:
    Active_CheckCommond() : DataRedCheckCommond(AppType::Activity, "_activeData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Active_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Active_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

class FistCharge_CheckCommond : public DataRedCheckCommond {
public:
    // The type here must differ from the one above, since CheckCondition matches on nothing else.
    FistCharge_CheckCommond() : DataRedCheckCommond(AppType::FirstCharge, "_firstchargeData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__FistCharge_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__FistCharge_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

// The macros stand in this same source file because classes in an unnamed namespace cannot be
// named from another one.
CORV_RED_COMMAND(Active_CheckCommond)
CORV_RED_COMMAND(FistCharge_CheckCommond)
