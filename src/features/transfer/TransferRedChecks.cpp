// The job-transfer red dot: the transfer data object's own rule (not the level-gated one).
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Transfer_CheckCommond : public DataRedCheckCommond {
public:
    Transfer_CheckCommond() : DataRedCheckCommond(AppType::Zhuanzhi, "TransferData", Source::Pad, Rule::Virtual) {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Transfer_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Transfer_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Transfer_CheckCommond)
