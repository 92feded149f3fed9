// The hooks fishing provides: the level-up's automatic-fishing check and its numbered property.
#include "features/fish/FishLinks.h"

#include <string>

#include "features/fish/Pad_FishData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"

void InstallFishLinks() {
    RoleLinks::links().checkAutoFish = [] {
        if (Pad_FishData* fish = Pad_FishData::Get()) fish->CheckAutoFish();
    };
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(405, [](int32_t value, const std::string&, int32_t) {
        if (Pad_FishData* fish = Pad_FishData::Get()) fish->FishLimitCount = value;
    });
}
