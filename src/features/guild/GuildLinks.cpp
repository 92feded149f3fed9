// The reward cells and cost helpers make their item cells through the guild's item builder.
#include "features/guild/GuildLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/RewardCell.h"
#include "core/data/GameDataManager.h"
#include "features/role/RoleHandlers.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"

void InstallGuildLinks() {
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    Recv::SetReceiver(207, [](int32_t v, const std::string&, int32_t) { if (auto& c = GameDataManager::clanData) c->qiuZhuTimes = v; });
    Recv::SetReceiver(208, [](int32_t v, const std::string&, int32_t) { if (auto& c = GameDataManager::clanData) c->GuildShopRefrshCount = v; });
    Recv::SetReceiver(212, [](int32_t v, const std::string&, int32_t) {
        if (auto& c = GameDataManager::clanData) c->GuildShopJieBiaoRefrshCount = v;
    });
    RewardCell::SetServices(
        {.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
             BagItemPtr item = ClanData::GetBagItem(fields, needsex);
             if (!item) return std::nullopt;
             RewardItem r{item->ItemId, item->Num, !fields.empty() && fields[0] == "0",
                          item->posType == PositionType::QuickToBuy};
             BagItemEntity::Release(item);
             return r;
         },
         .bagCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); },
         .shortNum = [](int64_t n) { return UIUtility::GetSuitBagItemNum(n); }});
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& fields, bool needsex) {
        return ClanData::GetBagItem(fields, needsex);
    };
    // The reward records' item lists follow the role they were built for.
    static const bool kDropsListed = [] {
        GameDataManager::links().dropRoleCaches.push_back([] {
            ClanData::ClearEquipList();
            ClanData::ClearFashionClipList();
        });
        return true;
    }();
    (void)kDropsListed;
}
