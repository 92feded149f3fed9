// The war-letter red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Ties the war-letter entry to the data object registered as "WarLetterData"; the check itself is
// left to the base class.
class WarLetter_CheckCommond : public DataRedCheckCommond {
public:
    WarLetter_CheckCommond() : DataRedCheckCommond(AppType::WarLetter, "WarLetterData") {}
    // Accepts only the type held in appType, so a check for another entry passes this command by.
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__WarLetter_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__WarLetter_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(WarLetter_CheckCommond)
