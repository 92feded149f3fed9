// The lottery and treasure-hunt red dots: the common rule of their data objects.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Ties the LotteryNormal app type to the data object registered as "_lotteryNormalData". That
// string must equal the registration key in Pad_LotteryNormalData.cpp, or the base class is given
// a name under which that object is not found.
class LotteryNormal_CheckCommond : public DataRedCheckCommond {
public:
    LotteryNormal_CheckCommond() : DataRedCheckCommond(AppType::LotteryNormal, "_lotteryNormalData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__LotteryNormal_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__LotteryNormal_CheckCommond__Excute_Void__Delegate", this);
        // The check itself stays in the base class; the override exists to give this command a
        // hook of its own.
        DataRedCheckCommond::Excute();
    }
};

class Treasure_CheckCommond : public DataRedCheckCommond {
public:
    Treasure_CheckCommond() : DataRedCheckCommond(AppType::Treasure, "TreasureData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Treasure_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Treasure_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

// Stands outside the unnamed namespace, whose classes are still visible here within the same
// source file.
CORV_RED_COMMAND(LotteryNormal_CheckCommond)
CORV_RED_COMMAND(Treasure_CheckCommond)
