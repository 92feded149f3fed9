#include "features/marry/MarryData.h"

#include <utility>

#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<MarryData> kRegistration("Pad_MarryData");
}

MarryData::MarryData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

MarryData::~MarryData() = default;

bool MarryData::IsMarried() const { return MyMarryInfo && MyMarryInfo->step() > 1; }

int32_t MarryData::GetMateId() const {
    if (!MyMarryInfo) return 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The record names both sides; the mate is the side that is not the player.
    if (role && MyMarryInfo->mateid() == role->playerid) return MyMarryInfo->playerid();
    return MyMarryInfo->mateid();
}
