// The transformation red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Transfrom_CheckCommond : public DataRedCheckCommond {
public:
    Transfrom_CheckCommond() : DataRedCheckCommond(AppType::Transform, "TransformData") {}
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Transfrom_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Transfrom_CheckCommond)
