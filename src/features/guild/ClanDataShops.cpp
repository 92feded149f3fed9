// The guild shops: the purchase log of the shop last shown, purchases and the boss shop's points.
#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ExchangeData.h"
#include "items/BagItem.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "config/TextPieces.h"
#include "world/entity/PlayerManager.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"

namespace {

// Shop types this class serves itself. SetShopItemConfig builds items for these two and leaves its
// list empty for every other type.
constexpr int32_t kContributionShop = 1, kJieBiaoShop = 10;
// The purchase logs of the other shops the same reply carries.
constexpr int32_t kArenaShopLog = 4, kMultiPvpShopLog = 7, kExchangeShopLog = 8, kCrossShopLog = 11;

// Both shop events carry one bool: false when a log or a single count changed, true when the shop
// was refreshed. The cast is needed because the event number goes to PostUi as a plain uint16_t.
void PostShop(PadClanEvents id, bool refreshed) {
    PostUi(uint16_t(id), refreshed);
}

}  // namespace

void ClanData::HandleShopGetExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleShopGetExchangeLog_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    // The other shops keep their own logs.
    switch (msg.type()) {
        case kContributionShop:
        case kJieBiaoShop: RetureExchangeLog(msg); break;
        // Types 4 and 7 go through the same PvpData call; the second argument, 0 or 1, tells it
        // which of the two logs it is given.
        case kArenaShopLog: PvpData::Instance().SetShopButInfo(msg.logmsg(), 0); break;
        case kMultiPvpShopLog: PvpData::Instance().SetShopButInfo(msg.logmsg(), 1); break;
        case kExchangeShopLog:
            // The exchange data may not exist, and the log is then dropped without a message.
            if (Pad_ExchangeData* exchange = Pad_ExchangeData::Get()) exchange->SetShopInfo(msg);
            break;
        case kCrossShopLog: PvpData::Instance().HandleCrossShopLog(msg.logmsg()); break;
        default: engine::LogInfo("shop log of type " + std::to_string(msg.type()) + " is no shop's here"); break;
    }
}

// Rebuilds the list on each call and returns a reference to the member, not a copy. A caller that
// keeps the result for type 1 sees the items of type 10 after the next call with 10, so it must
// copy what it wants to keep. The leading :: is needed because inside the class the plain name
// means this method.
const std::vector<::GuildShopItemConfig>& ClanData::GuildShopItemConfig(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<::GuildShopItemConfig>&, "__ClanData__GuildShopItemConfig_Int32_List__Delegate",
                     this, type);
    SetShopItemConfig(type);
    return shopItemConfig;
}

void ClanData::SetShopItemConfig(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetShopItemConfig_Int32_Void__Delegate", this, type);
    // Cleared before the checks, so an unknown type or a shop without data gives an empty list and
    // not the items of the previous shop.
    shopItemConfig.clear();
    if (type != kContributionShop && type != kJieBiaoShop) return;
    const std::shared_ptr<PvpShopList>& items = type == kContributionShop ? GuildShopItems : GuildJieBiaoShopItems;
    if (!items) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role, level and career are 0: rows with a SHOW_LEVEL above 0 and items bound to a
    // career are then filtered out, while the rest still show.
    const int64_t level = role ? int64_t(role->level) : 0;
    const int32_t career = role ? role->CAREER : 0;
    for (const auto& [shopId, entry] : *items) {
        const T_base_exchange_shop* row = entry.ShopData;
        if (!row) continue;
        BagItemPtr item = GetBagItem(config::SplitKeep(row->GET_ITEM_INFO, ','), false);
        // A reward record that gives no item is left out.
        if (!item || !item->ItemConfig) continue;
        // A negative SHOW_LEVEL means no level limit. With SHOW_LEVEL 30 a player of level 29 is
        // skipped and one of level 30 sees the row.
        if (row->SHOW_LEVEL >= 0 && level < row->SHOW_LEVEL) continue;
        // CAREER 0 on an item fits every career; another value must equal the role's own.
        if (item->ItemConfig->CAREER != 0 && item->ItemConfig->CAREER != career) continue;
        shopItemConfig.push_back(::GuildShopItemConfig{row->SHOP_ID, row->CONDITION, row->LIMIT_NUM, row->COST_CURRENCY,
                                                       item, row->GUILD_LEVEL, row->TAG});
    }
}

// Replaces the whole log. Both guild shops share guildExchangeLog, so it describes just the shop
// whose reply came last. A type other than 1 is announced as the JieBiao shop, which is right for
// the two types the switch above sends here.
void ClanData::RetureExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__RetureExchangeLog_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    guildExchangeLog.Clear();
    // A shop named twice keeps its last count.
    for (const auto& pair : msg.logmsg()) guildExchangeLog.Set(pair.key(), pair.value());
    PostShop(msg.type() == kContributionShop ? PadClanEvents::handleClanShopLog : PadClanEvents::handleClanJieBiaoShopLog,
             false);
}

void ClanData::ExChangeResult(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ExChangeResult_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    // The new number overwrites the old count and is not added to it: a stored 2 with a newnum of
    // 3 becomes 3.
    guildExchangeLog.Set(msg.shopid(), msg.newnum());
    // The log doesn't record which of the two shops it belongs to, so both events are posted and
    // either page can update.
    PostShop(PadClanEvents::handleClanShopLog, false);
    PostShop(PadClanEvents::handleClanJieBiaoShopLog, false);
}

void ClanData::UpdateGuildShopPoint(const Com::Message::S_GET_GUILD_SHOP_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildShopPoint_S_GET_GUILD_SHOP_POINT_Void__Delegate", this, &msg);
    // The reply carries the full list, so old entries go first. Each entry is copied into its own
    // shared object and doesn't depend on the reply's lifetime.
    BossShopDataInfo.clear();
    for (const auto& entry : msg.guildshoppointmsglist())
        BossShopDataInfo.push_back(std::make_shared<Com::Message::GuildShopPointMsg>(entry));
    BossShopScore = msg.slpoint();
    // Posted after both the list and the score are stored, because the event carries neither.
    PostUi(PadClanEvents::UpdateBossShopCount);
}

void ClanData::UpdateGuildShopPointLog(const Com::Message::S_GET_GUILD_SHOP_POINT_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildShopPointLog_S_GET_GUILD_SHOP_POINT_LOG_Void__Delegate", this, &msg);
    // The same full replacement as for the points: an empty reply leaves an empty log, and the
    // page is still told.
    GuildShopPointLogMsg.clear();
    for (const auto& line : msg.guildshoppointloglist())
        GuildShopPointLogMsg.push_back(std::make_shared<Com::Message::GuildShopPointLogMsg>(line));
    PostUi(PadClanEvents::GuildShopPointLog);
}

void ClanData::GuildShopRefreshed(int32_t refreshNum) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildShopRefreshed_Int32_Void__Delegate", this, refreshNum);
    GuildShopRefrshCount = refreshNum;
    // Emptied before the event goes out, so a listener that reads the log already finds no
    // purchases counted.
    guildExchangeLog.Clear();
    PostShop(PadClanEvents::handleClanShopLog, true);
}

void ClanData::GuildJieBiaoShopRefreshed(int32_t refreshNum) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildJieBiaoShopRefreshed_Int32_Void__Delegate", this, refreshNum);
    GuildShopJieBiaoRefrshCount = refreshNum;
    PostShop(PadClanEvents::handleClanJieBiaoShopLog, true);
}
