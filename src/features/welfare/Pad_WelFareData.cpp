#include "features/welfare/Pad_WelFareData.h"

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
