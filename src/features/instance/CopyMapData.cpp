#include "features/instance/CopyMapData.h"

#include <algorithm>

#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/Random.h"
#include "features/instance/CopyMapConst.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<CopyMapData> kRegistration("_copymapData");
}

int32_t CopyMapConst::TransferInstanceID() {
    const int32_t v = LoadConfigManager::GetCommonConstant("1510");
    return v != 0 ? v : 20010;
}

CopyMapData::CopyMapData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

CopyMapData* CopyMapData::Get() { return PadDataManager::Get<CopyMapData>("_copymapData"); }

CopyMapData& CopyMapData::Instance() {
    if (CopyMapData* data = Get()) return *data;
    static CopyMapData spare("Pad_CopyMapNew", "copymap");
    return spare;
}

const T_base_instance* CopyMapData::getInstanceByType(int32_t type) const {
    const auto* table = LoadConfigManager::InstanceContainer;
    if (!table) return nullptr;
    // The team's average level belongs to the team data, which is not held yet: the role's own.
    const int64_t level = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    std::vector<const T_base_instance*> fits;
    for (const T_base_instance& row : table->list)
        if (row.TYPE == type && row.MIN_LEVEL <= level && level <= row.MAX_LEVEL) fits.push_back(&row);
    if (fits.empty()) return nullptr;
    return fits[size_t(engine::Random::Range(0, int(fits.size())))];
}

bool CopyMapData::InTeamMxdInstance() const {
    return std::find(TEAM_MXD_INSID.begin(), TEAM_MXD_INSID.end(), CurrentInstanceID) != TEAM_MXD_INSID.end();
}
