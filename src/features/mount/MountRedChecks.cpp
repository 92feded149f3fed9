// The mount red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Mount_CheckCommond : public DataRedCheckCommond {
public:
    Mount_CheckCommond() : DataRedCheckCommond(AppType::Mount, "MountData") {}
    // Matches just the type handed to the base constructor, AppType::Mount; a check raised for
    // another type leaves this command out.
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Mount_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    // Adds no rule of its own; the base class does the work.
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Mount_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Mount_CheckCommond)
