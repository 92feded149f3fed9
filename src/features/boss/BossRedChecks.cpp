// The boss red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Boss_CheckCommond : public DataRedCheckCommond {
public:
    Boss_CheckCommond() : DataRedCheckCommond(AppType::Boss, "_bossData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Boss_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Boss_CheckCommond)
