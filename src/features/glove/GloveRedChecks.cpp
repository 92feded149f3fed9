// The glove red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Glove_CheckCommond : public DataRedCheckCommond {
public:
    Glove_CheckCommond() : DataRedCheckCommond(AppType::Glove, "GloveData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Glove_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Glove_CheckCommond)
