#include "features/welfare/Pad_WelFareData.h"

#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_WelFareData> kRegistration("WelfareData");
}

bool Pad_WelFareData::HasOffLineAward() const {
    const std::optional<RoleOffline> role = RoleOfflineTimes ? RoleOfflineTimes() : std::nullopt;
    return role && role->useOffineTm > 0 && firstShowOff && offlineMsg && offlineMsg->offlineitemmap_size() > 0;
}

void Pad_WelFareData::CheckOfflineExpRed() {
    const std::optional<RoleOffline> role = RoleOfflineTimes ? RoleOfflineTimes() : std::nullopt;
    offlineExpRed = role && role->SumExitTime > 0;
}

void Pad_WelFareData::UpdateReceiveReward(const std::string& strvalue) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__UpdateReceiveReward_String_Void__Delegate", this, strvalue);
    if (strvalue.empty()) return;
    for (int32_t id : config::ConfigTextForms::IntList(strvalue)) receivedTicketRewards.insert(id);
}
