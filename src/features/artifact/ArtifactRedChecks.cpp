// The artifact red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Ties the artifact's app type to the data object registered as "_shenQiData"; the name must match
// that registration.
class ShenQi_CheckCommond : public DataRedCheckCommond {
public:
    ShenQi_CheckCommond() : DataRedCheckCommond(AppType::Shenqi, "_shenQiData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__ShenQi_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        // Compares the type only; the artifact's state plays no part in this answer.
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__ShenQi_CheckCommond__Excute_Void__Delegate", this);
        // Adds only the hook; the base class does the work.
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(ShenQi_CheckCommond)
