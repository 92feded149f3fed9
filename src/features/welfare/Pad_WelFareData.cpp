#include "features/welfare/Pad_WelFareData.h"

#include "features/role/RoleInfo.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<Pad_WelFareData> kRegistration("WelfareData");
}

bool Pad_WelFareData::HasOffLineAward() const {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->useOffineTm > 0 && firstShowOff && offlineMsg && offlineMsg->offlineitemmap_size() > 0;
}

void Pad_WelFareData::CheckOfflineExpRed() {
    const RoleInfo* role = PlayerManager::characterInfo;
    offlineExpRed = role && role->SumExitTime > 0;
}
