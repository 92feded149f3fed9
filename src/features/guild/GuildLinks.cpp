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
#include "features/pvp/PvpData.h"
#include "engine/Log.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/stronger/Pad_StrongerData.h"

void InstallGuildLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<ClanData>(Pad_StrongerData::StrongerType::Clan,
                                            [](auto& d) { return d.GetAllSkillCombpt(); });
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
             // The cell keeps the whole item (its bound flag and title time come with it).
             return RewardItem{item->ItemId, item->Num, !fields.empty() && fields[0] == "0",
                               item->posType == PositionType::QuickToBuy, item};
         },
         .bagCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); },
         .shortNum = [](int64_t n) { return UIUtility::GetSuitBagItemNum(n); }});
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& fields, bool needsex) {
        return ClanData::GetBagItem(fields, needsex);
    };
    // The guild's two shop lists are built with the other exchange shops' lists but kept here.
    PvpData::links().storeGuildShop = [](int32_t type, std::shared_ptr<PvpShopList> list) {
        ClanData* clan = GameDataManager::clanData.get();
        if (!clan) {
            engine::LogWarning("guild shop list of type " + std::to_string(type) + ": no guild data to keep it");
            return;
        }
        (type == PvpData::kGuildShop ? clan->GuildShopItems : clan->GuildJieBiaoShopItems) = std::move(list);
    };
    // The reward records' item lists follow the role they were built for.
    GameDataManager::links().dropRoleCaches = [] {
        ClanData::ClearEquipList();
        ClanData::ClearFashionClipList();
    };
}
