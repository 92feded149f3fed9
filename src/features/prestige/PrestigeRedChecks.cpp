// The prestige and stronger-guide red dots: the common rule of their data objects.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Prestige_CheckCommond : public DataRedCheckCommond {
public:
    Prestige_CheckCommond() : DataRedCheckCommond(AppType::Prestige, "PadPrestigeData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Prestige_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

class Stronger_CheckCommond : public DataRedCheckCommond {
public:
    Stronger_CheckCommond() : DataRedCheckCommond(AppType::Stronger, "_strongerData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Stronger_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Prestige_CheckCommond)
CORV_RED_COMMAND(Stronger_CheckCommond)
