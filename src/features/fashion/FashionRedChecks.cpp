// The fashion red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Ties the common check to AppType::FasionShow and the key "_fasionShow", the same key
// FashionData() looks up, so a rename has to reach both.
class Fasion_CheckCommond : public DataRedCheckCommond {
public:
    Fasion_CheckCommond() : DataRedCheckCommond(AppType::FasionShow, "_fasionShow") {}
    // Answers only for the app type given in the constructor.
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Fasion_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Fasion_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Fasion_CheckCommond)
