// The reward cells and cost helpers make their item cells through the guild's item builder.
#include "features/guild/GuildLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/RewardCell.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"

void InstallGuildLinks() {
    RewardCell::SetServices(
        {.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
             BagItem* item = ClanData::GetBagItem(fields, needsex);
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
}
