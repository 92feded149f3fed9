// The wing red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Ties AppType::Wing to the data object named "WingData"; the name must equal the one Pad_WingData
// is registered under. It answers only for its own app type and leaves the work to the base class.
class Wing_CheckCommond : public DataRedCheckCommond {
public:
    Wing_CheckCommond() : DataRedCheckCommond(AppType::Wing, "WingData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Wing_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Wing_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Wing_CheckCommond)
