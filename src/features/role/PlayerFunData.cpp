#include "features/role/PlayerFunData.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed_point.h"
#include "features/prestige/BedInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace {
// The bed a record without its own bed id sleeps in.
constexpr int32_t kDefaultBedId = 200038;
}  // namespace

void PlayerFunData::SetBedData(const Com::Message::S_OFFLINE_BED* msg) {
    CORV_HOTFIX_HOOK(void, "__PlayerFunData__SetBedData_S_OFFLINE_BED_Void__Delegate", this, msg);
    if (msg) {
        BedInfos.clear();
        std::vector<Com::Message::OfflineBedMsg> beds(msg->offlinebedmsg().begin(), msg->offlinebedmsg().end());
        std::stable_sort(beds.begin(), beds.end(), [](const auto& a, const auto& b) {
            return a.offlineguajitime() < b.offlineguajitime();
        });
        if (const auto* points = LoadConfigManager::BedPointContainer) {
            const size_t n = points->list.size();
            for (size_t i = 0; i + 1 < n && i < beds.size(); ++i) {
                const T_base_bed_point& row = points->list[n - 1 - i];
                auto info = std::make_shared<BedInfo>();
                if (beds[i].bedid() < 1) beds[i].set_bedid(kDefaultBedId);
                info->Bed = beds[i];
                info->Posx = row.x;
                info->Posy = row.y;
                info->PosId = row.id;
                BedInfos.push_back(std::move(info));
            }
        }
    }
    if (PlaceBeds) PlaceBeds();
}

void PlayerFunData::RemoveBedData(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__PlayerFunData__RemoveBedData_Int32_Void__Delegate", this, playerId);
    std::erase_if(BedInfos, [playerId](const std::shared_ptr<BedInfo>& b) { return b && b->Bed.playerid() == playerId; });
}
