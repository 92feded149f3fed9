// The hooks the new-server activities provide: the item tip's discount button, the recharge
// hub's gift-pack flags and charge-ranking records, and the level times the role reports.
#include "features/newserver/NewServerLinks.h"

#include <vector>

#include "config/tables/T_base_open_activity.h"
#include "features/haoli/HaoliLinks.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/role/RoleLinks.h"
#include "ui/tips/TipServices.h"

NewServerLinks& NewServerLinks::links() {
    static NewServerLinks l;
    return l;
}

void InstallNewServerLinks() {
    // The discount of item 142110 is on while popular type 410 is shown and its row not bought.
    TipServices::Get().discountOn = [] {
        const Pad_NewServerData& data = Pad_NewServerData::Instance();
        const Pad_NewServerData::Group* group = data.GetPopularData(Pad_NewServerData::kDiscountType);
        if (!group || group->empty()) return false;
        const Pad_NewServerData::NewServerActivity& first = *group->front();
        return first.IsShow(0) && data.GetActivityState(first.Config->OPEN_ACTIVITY_ID) != 2;
    };
    HaoliLinks::links().giftPackFlags = [] {
        const auto& states = Pad_NewServerData::Instance().GetChargeState();
        return std::vector<bool>(states.begin(), states.end());
    };
    HaoliLinks::links().newServerRankMsg = [](int32_t rank) {
        return Pad_NewServerData::Instance().GetRankMsgData(rank);
    };
    RoleLinks::links().setLevelTime = [](int32_t level, int32_t time) {
        Pad_NewServerData::Instance().SetLevelTime(level, time);
    };
}
