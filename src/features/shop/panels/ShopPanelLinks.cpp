/*
 * Fills the callback slots through which shop and boss code reaches the role, bag, fashion, mount,
 * guild and PvP data without including them. InstallShopLinks must run before those slots are
 * used; ShopItem, for one, counts no purchases while its slot is empty. The callbacks capture
 * nothing and look up their target on each call, so they can be installed before a role is loaded
 * and hold no stale pointer when it changes. Most of them answer a missing target with an empty
 * result or do nothing.
 */
#include "features/shop/panels/ShopPanelLinks.h"

#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_mount.h"
#include "core/data/GameDataManager.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/mount/MountInfo.h"
#include "features/mount/Pad_MountData.h"
#include "features/pvp/PvpData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/UIToolPublicSale.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/BossLinks.h"
#include "ui/UIToolTipManager.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using Links = NetSocket::Handler::ShopLinks;

// A COST_ITEM of exactly "item,count" whose item is itemId.
bool CostItemIs(const std::string& costItem, int32_t itemId) {
    // For item 1001, "1001,5" matches; "1001" and "1001,5,2" do not, as they split into one and
    // three parts. The count itself is not compared.
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(costItem, ",");
    return parts.size() == 2 && ExtensionMethods::ToInt(parts[0]) == itemId;
}

// Works backwards from the owned fashions: the item counts as owned when some owned fashion's row
// names it as its cost. Missing data or a missing table reads as not owned, and an owned fashion
// without a table row is skipped.
bool OwnsFashionOf(int32_t itemId) {
    const auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    const auto* table = LoadConfigManager::FashionContainer;
    if (!data || !table) return false;
    for (const auto& owned : data->PFdata.PFashion) {
        const T_base_fashion* row = owned ? table->dict.Get(owned->FashionID) : nullptr;
        if (row && CostItemIs(row->COST_ITEM, itemId)) return true;
    }
    return false;
}

// The same test for mounts. An entry counts only if it has both Info and Data, since the cost is
// read from Data.
bool OwnsMountOf(int32_t itemId) {
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) return false;
    for (const auto& mount : data->GetShowData())
        if (mount && mount->Info && mount->Data && CostItemIs(mount->Data->COST_ITEM, itemId)) return true;
    return false;
}

}  // namespace

// Only assigns the slots, so running it again just sets the same callbacks anew.
void InstallShopLinks() {
    // The boss data shows its auctions on the tip manager's auction panel and fills the boss
    // panel's history rows with the sale row.
    BossLinks::links().SetPublicSaleInfo = [](const std::shared_ptr<AuctionInfo>& info) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        auto* sale = tips ? dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get()) : nullptr;
        // The info is passed on by reference, so an empty pointer has to be stopped here.
        if (sale && info) sale->SetInfo(*info);
    };
    BossLinks::links().SetSaleItemInfo = [](engine::Ref<engine::GameObject> row, int index, const AuctionInfo& info) {
        // A null row and a row without the component both end in the error below.
        engine::Ref<SaleItem> sale = row ? row->GetComponent<SaleItem>() : engine::Ref<SaleItem>();
        if (sale) sale->SetInfo(index, info);
        else engine::LogError("boss history: a row without its sale row component");
    };
    // Hands out a copy of the role's values, or nullopt when no role is loaded. A caller that
    // needs current balances has to ask again, and writing to the copy does not change the role.
    Links::Role = []() -> std::optional<Links::RoleValues> {
        const RoleInfo* r = PlayerManager::characterInfo;
        if (!r) return std::nullopt;
        Links::RoleValues v;
        v.level = int32_t(r->level);
        v.viplvl = r->viplvl;
        v.camp = int32_t(r->camp);
        v.career = r->CAREER;
        v.sex = int32_t(r->sex);
        v.openServiceDays = r->OpenServiceDays;
        v.cid = r->cid;
        v.playerid = r->playerid;
        v.name = r->name;
        v.yb = r->yb;
        v.bndyb = r->bndyb;
        v.redyb = r->redyb;
        v.gold = r->gold;
        return v;
    };
    // Writes to the live role, which the copy from Links::Role cannot do.
    Links::SetVipLevel = [](int32_t viplvl) {
        if (RoleInfo* r = PlayerManager::characterInfo) r->viplvl = viplvl;
    };
    Links::ItemLeftCanBuyCnt = [](int32_t tpid, int32_t isDiamond) {
        PlayerFunData* fun = GameDataManager::playerFunData.get();
        // Callers such as ShopItem subtract this number from the limit as purchases already made,
        // so 0 for missing data leaves the full limit.
        return fun ? fun->GetItemLeftCanBuyCnt(tpid, isDiamond) : 0;
    };
    Links::MainPack = [] { return BagPacks::Instance().BagItemPackIndexs.Values(); };
    // The four ownership links take an item id and each cover one place: worn equipment, the
    // storehouse, fashions and mounts. The main pack is given as a list instead.
    Links::OwnEquip = [](int32_t itemId) { return BagPage::HasOwnEquip(itemId); };
    Links::OwnWareHouse = [](int32_t itemId) { return BagPage::HasOwnStoreHouse(itemId); };
    Links::OwnFashion = OwnsFashionOf;
    Links::OwnMount = OwnsMountOf;

    // Guild, arena, multi-player PvP and cross-server exchanges use the same message type but have
    // separate slots, so the caller has to choose the right one. The guild result is dropped when
    // GuildDataFor returns null.
    Links::GuildExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) {
        if (ClanData* clan = NetSocket::Handler::GuildDataFor("S_SHOP_EXCHANGE")) clan->ExChangeResult(msg);
    };
    Links::RequestGuildShopPoint = [] { CServicesGuild::SendGetGuildShopPoint(); };
    Links::ArenaExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) { PvpData::Instance().GetPvpShopBuyRes(msg); };
    Links::MultiPvpExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) {
        PvpData::Instance().GetMuiltipPvpShopBuyRes(msg);
    };
    // Unlike the other exchange links, this one passes on just the shop id, not the whole message.
    Links::CrossExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) { PvpData::Instance().BuyCrossShop(msg.shopid()); };
}
