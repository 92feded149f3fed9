// The gift hall's red dot: the first check asks for the eight gift lists, later ones post the
// common rule of the gift data.
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

// The name must match the lookups by text in this file and in HaoliLinks.cpp, or they would find
// no object.
const PadDataManager::Registration<Pad_HaoliData> kHaoliData("HaoliData");

// Answers for the Gift entry alone. InitRed on the data object decides between loading the lists
// and testing them.
class Gift_CheckCommond : public CheckRedCommand {
public:
    Gift_CheckCommond() { appType = AppType::Gift; }
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Gift_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Gift_CheckCommond__Excute_Void__Delegate", this);
        auto* data = PadDataManager::Get<Pad_HaoliData>("HaoliData");
        // The first run has no server state to judge, so it asks for it and returns without
        // posting a test.
        if (data && data->InitRed) {
            CServicesHaoli::SendLevelInvestInfo();
            CServicesHaoli::SendMorePayInfo();
            CServicesHaoli::SendPayShopInfo();
            CServicesHaoli::SendGetLoginShopInfo();
            CServicesHaoli::SendGetSevenPackageInfo();
            CServicesHaoli::SendGetLeiChongInfo(1);
            CServicesHaoli::SendCardInfo();
            CServicesHaoli::SendGetNiudanInfo();
            // Cleared once the requests are out, so later runs take the test path.
            data->InitRed = false;
            return;
        }
        // The lambda captures nothing and looks the data up again when it runs, so it holds no
        // pointer to an object that may be gone.
        SendTest([] {
            PadData_base* d = PadDataManager::Get("HaoliData");
            return d && d->CheckBaseSingleRed();
        });
    }
};

}  // namespace

CORV_RED_COMMAND(Gift_CheckCommond)
