// The item lists of the arena, multi-player, guild and JieBiao exchange shops.
#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/Log.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// With no main player the level counts as 0, which hides each row whose SHOW_LEVEL is above 0.
int64_t PlayerLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int64_t(role->level) : 0;
}

// A negative SHOW_LEVEL means no level limit. A row with 30 is hidden at level 29 and shown at
// level 30.
bool Visible(const T_base_exchange_shop& row) { return row.SHOW_LEVEL < 0 || PlayerLevel() >= row.SHOW_LEVEL; }

}  // namespace

// An entry without a config row has no known limit and may be bought. With a LIMIT_NUM of 5, a
// count of 4 still allows a purchase and 5 does not.
bool PvpShopData::CheckCanBuy() const {
    CORV_HOTFIX_HOOK(bool, "__PvpShopData__CheckCanBuy_Boolean__Delegate", this);
    return !ShopData || BuyCnt < ShopData->LIMIT_NUM;
}

// Passing no list is not the same as passing an empty one: for a type in ServerRandomShop an empty
// list gives an empty shop, while this overload lists the type's whole config.
std::shared_ptr<PvpShopList> PvpData::GetShoppData(int32_t type) { return BuildShop(type, nullptr); }

std::shared_ptr<PvpShopList> PvpData::GetShoppData(int32_t type, const std::vector<int32_t>& ids) {
    return BuildShop(type, &ids);
}

// Builds a fresh list, files it under its shop type and returns the same shared object, so a count
// written later shows in both. Each entry starts with a count of 0; counts set on the previous
// list are not carried over.
std::shared_ptr<PvpShopList> PvpData::BuildShop(int32_t type, const std::vector<int32_t>* ids) {
    static const std::vector<int32_t> kNoList;
    // The hook takes the ids by reference, so an empty static list stands in for the null pointer.
    const std::vector<int32_t>& given = ids ? *ids : kNoList;
    CORV_HOTFIX_HOOK(std::shared_ptr<PvpShopList>, "__PvpData__GetShoppData_Int32_List_Dictionary__Delegate", this, type,
                     given);
    auto list = std::make_shared<PvpShopList>();
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    // The server's ids count only for the types in ServerRandomShop; for another type they are
    // ignored and the config index is used.
    const bool byIds =
        ids && std::find(ServerRandomShop.begin(), ServerRandomShop.end(), type) != ServerRandomShop.end();
    if (shops) {
        if (byIds) {
            for (int32_t id : *ids) {
                const T_base_exchange_shop* row = shops->dict.Get(id);
                if (!row) {
                    // Dropped without an error (a server offer newer than the table); noted for the operator.
                    engine::LogWarning(fmt::format("shop {}: no exchange-shop row {}; left out", type, id));
                    continue;
                }
                if (Visible(*row)) list->Set(id, PvpShopData{row, 0});
            }
        } else {
            // The type's own index, in its order: the first row of a shop id stands for the id,
            // and a hidden one leaves the id out.
            if (const auto* byType = shops->dicType.Find(type))
                for (const auto& [id, row] : *byType)
                    if (row && Visible(*row)) list->Set(id, PvpShopData{row, 0});
        }
    }
    // Reached even without the shop table, in which case an empty list replaces the old one. A
    // type outside these four is only returned, not kept.
    if (type == kArenaShop)
        PvpShopItems = list;
    else if (type == kMultiPvpShop)
        MultiplayerPvpShopItems = list;
    else if (type == kGuildShop || type == kGuildJieBiaoShop) {
        // The guild lists are not held here but handed to the guild data through a link, which may
        // be unset.
        if (links().storeGuildShop)
            links().storeGuildShop(type, list);
        else
            engine::LogError(fmt::format("shop {}: no guild data to keep its list", type));
    }
    return list;
}

void PvpData::InitShopData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitShopData_Void__Delegate", this);
    // The returned list is dropped on purpose: BuildShop has already stored it, and that is the
    // effect wanted. The other Init methods work the same way.
    GetShoppData(kArenaShop);
}
void PvpData::InitShopData(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitShopData_List_Void__Delegate", this, ids);
    GetShoppData(kArenaShop, ids);
}
void PvpData::InitGuildShopData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitGuildShopData_Void__Delegate", this);
    GetShoppData(kGuildShop);
}
void PvpData::InitGuildShopData(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitGuildShopData_List_Void__Delegate", this, ids);
    GetShoppData(kGuildShop, ids);
}
void PvpData::InitGuildJieBiaoShopData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitGuildJieBiaoShopData_Void__Delegate", this);
    GetShoppData(kGuildJieBiaoShop);
}
void PvpData::InitGuildJieBiaoShopData(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitGuildJieBiaoShopData_List_Void__Delegate", this, ids);
    GetShoppData(kGuildJieBiaoShop, ids);
}
void PvpData::InitMuilityData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitMuilityData_Void__Delegate", this);
    GetShoppData(kMultiPvpShop);
}
void PvpData::InitMuilityData(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitMuilityData_List_Void__Delegate", this, ids);
    GetShoppData(kMultiPvpShop, ids);
}

// Fills the four lists from config without server ids. All counts go back to 0, so SetShopButInfo
// has to come after this call, not before.
void PvpData::InitArenaAndPvpShopInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitArenaAndPvpShopInfo_Void__Delegate", this);
    InitShopData();
    InitMuilityData();
    InitGuildShopData();
    InitGuildJieBiaoShopData();
}

void PvpData::SetShopButInfo(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& buyInfos,
                             int32_t type) {
    CORV_HOTFIX_HOOK(void, "__PvpData__SetShopButInfo_RepeatedField_Int32_Void__Delegate", this, buyInfos, type);
    // Type 0 is the arena shop, any other the multi-player one.
    std::shared_ptr<PvpShopList>& list = type != 0 ? MultiplayerPvpShopItems : PvpShopItems;
    // Counts that arrive before the list is built are dropped.
    if (!list) return;
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    for (const auto& pair : buyInfos) {
        const T_base_exchange_shop* row = shops ? shops->dict.Get(pair.key()) : nullptr;
        // Only a known row can be hidden by level. An id missing from the table goes on and gets
        // an entry with a null row, so readers must test ShopData first, as CheckCanBuy does.
        if (row && !Visible(*row)) continue;
        PvpShopData* entry = list->Find(pair.key());
        if (!entry) {
            list->Set(pair.key(), PvpShopData{row, 0});
            // Looked up again so that the count goes into the stored entry and not into the
            // temporary given to Set.
            entry = list->Find(pair.key());
        }
        entry->BuyCnt = pair.value();
    }
}

void PvpData::GetPvpShopBuyRes(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpShopBuyRes_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    PvpShopData* entry = PvpShopItems ? PvpShopItems->Find(msg.shopid()) : nullptr;
    // An id not in the list, or a list not yet built, raises no event.
    if (!entry) return;
    // newnum is the new total and replaces the count; it is not added to it.
    entry->BuyCnt = msg.newnum();
    PostUi<PvpShopData>(PadPvpEvents::RefreshShopItemRes, *entry);
}

// Works as GetPvpShopBuyRes does, on the multi-player list, and raises the same event.
void PvpData::GetMuiltipPvpShopBuyRes(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetMuiltipPvpShopBuyRes_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    PvpShopData* entry = MultiplayerPvpShopItems ? MultiplayerPvpShopItems->Find(msg.shopid()) : nullptr;
    if (!entry) return;
    entry->BuyCnt = msg.newnum();
    PostUi<PvpShopData>(PadPvpEvents::RefreshShopItemRes, *entry);
}

void PvpData::GetPvpShopRefrshRes(const Com::Message::S_RESET_SHOP_ARENA& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpShopRefrshRes_S_RESET_SHOP_ARENA_Void__Delegate", this, &msg);
    // Only a result of 1 changes anything; otherwise the list and the refresh count stay as they
    // are.
    if (msg.res() != 1) return;
    AreanRefreshCnt = msg.refreshnum();
    // The braces turn the iterator range into a vector and so pick the overload with ids. The list
    // must be rebuilt before the event, or listeners would draw the old offer.
    InitShopData({msg.shopid().begin(), msg.shopid().end()});
    PostUi(PadPvpEvents::RefreshShopItem);
}

void PvpData::GetMuiltipShopRefrshRes(const Com::Message::S_RESET_SHOP_PVP& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetMuiltipShopRefrshRes_S_RESET_SHOP_PVP_Void__Delegate", this, &msg);
    if (msg.res() != 1) return;
    // The multi-player shop has its own refresh count, apart from AreanRefreshCnt.
    PvpRefreshCnt = msg.refreshnum();
    InitMuilityData({msg.shopid().begin(), msg.shopid().end()});
    PostUi(PadPvpEvents::RefreshShopItem);
}

// Splits on type as SetShopButInfo does, 0 for the arena. A result of 0 can mean nothing bought,
// an unknown id or a list not yet built.
int32_t PvpData::GetPvpShopBuyNum(int32_t shopid, int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpShopBuyNum_Int32_Int32_Int32__Delegate", this, shopid, type);
    const std::shared_ptr<PvpShopList>& list = type == 0 ? PvpShopItems : MultiplayerPvpShopItems;
    const PvpShopData* entry = list ? list->Find(shopid) : nullptr;
    return entry ? entry->BuyCnt : 0;
}

void PvpData::HandleGetArenaAndPvpShopInfo(const Com::Message::S_GET_ARENAANDPVP_SHOP_INFO& msg) {
    // The client keeps nothing of this reply: the shop lists come from config and the logs.
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleGetArenaAndPvpShopInfo_S_GET_ARENAANDPVP_SHOP_INFO_Void__Delegate", this,
                     &msg);
}
