// The shop red dot: the shop data object's own rule.
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// Matches only its own app type and leaves the evaluation to the base class, which the constructor
// configures with the "_shopData" key, the Pad source and the Virtual rule.
class Shop_CheckCommond : public DataRedCheckCommond {
public:
    Shop_CheckCommond() : DataRedCheckCommond(AppType::Shop, "_shopData", Source::Pad, Rule::Virtual) {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Shop_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Shop_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

}  // namespace

CORV_RED_COMMAND(Shop_CheckCommond)

#include "ui/CheckRedCalls.h"
#include "ui/PadDataManager.h"

namespace {

// The market tab of the shopping mall: its own market rule.
class Market_CheckCommond : public CheckRedCommand {
public:
    Market_CheckCommond() { appType = AppType::Market; }
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Market_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Market_CheckCommond__Excute_Void__Delegate", this);
        // The lambda captures nothing and looks the data object up each time it runs, so it holds
        // no pointer that could go stale. An absent object, or one that does not implement
        // MarketRedCalls, makes the cast null and the test false.
        SendTest([] {
            auto* calls = dynamic_cast<MarketRedCalls*>(PadDataManager::Get("_shopData"));
            return calls && calls->CheckMarketRed();
        });
    }
};

}  // namespace

CORV_RED_COMMAND(Market_CheckCommond)
