// The marriage red dot: the common rule of its data object.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

class Marry_CheckCommond : public DataRedCheckCommond {
public:
    // The key is the one PadDataManager::Get uses for MarryData, so both must change together.
    Marry_CheckCommond() : DataRedCheckCommond(AppType::Marry, "Pad_MarryData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Marry_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Marry_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

// The class is in an unnamed namespace and cannot be named from another file, so its registration
// has to stand here.
CORV_RED_COMMAND(Marry_CheckCommond)
