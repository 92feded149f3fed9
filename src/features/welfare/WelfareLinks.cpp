// The offline award the tips offer and the new-server rank request of the red dots.
#include "features/welfare/WelfareLinks.h"

#include "features/welfare/CServicesOpenActivity.h"
#include "features/welfare/Pad_WelFareData.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"

void InstallWelfareLinks() {
    TipServices::Get().hasOffLineAward = [] {
        auto* data = PadDataManager::Get<Pad_WelFareData>("WelfareData");
        return data && data->HasOffLineAward();
    };
    NewServer_CheckCommond::SendGetOpenActRankData = [] { CServicesOpenActivity::SendGetOpenActRankData(); };
}
