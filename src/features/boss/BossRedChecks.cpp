// The boss red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Boss_CheckCommond : public DataRedCheckCommond {
public:
    // The string is the key under which Pad_BossData is registered, so the two have to stay equal.
    Boss_CheckCommond() : DataRedCheckCommond(AppType::Boss, "_bossData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Boss_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        // Answers only for the type passed to the base constructor, AppType::Boss.
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Boss_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Boss_CheckCommond)
