#include "features/fish/Pad_FishData.h"

#include "config/LoadConfigManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/small_event.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<Pad_FishData> kRegistration("_fishData");
}

Pad_FishData* Pad_FishData::Get() { return PadDataManager::Get<Pad_FishData>("_fishData"); }

void Pad_FishData::CheckAutoFish() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__CheckAutoFish_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    const int32_t level = LoadConfigManager::GetCommonConstant("181");
    const int32_t vip = LoadConfigManager::GetCommonConstant("182");
    if ((level > 0 && int64_t(role->level) >= level) || (vip > 0 && role->viplvl >= vip)) autoFish = true;
}

void Pad_FishData::GetFishEventAWD(int32_t choice) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__GetFishEventAWD_Int32_Void__Delegate", this, choice);
    if (!FishEventID) return;
    Com::Message::C_GET_FISH_EVENT_AWD msg;
    msg.set_fisheventid(*FishEventID);
    msg.set_choice(choice);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
