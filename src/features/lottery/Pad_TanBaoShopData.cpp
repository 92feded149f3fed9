/*
 * Groups the hunt rows of the exchange-shop table into one shop per NPC and applies the server's
 * reports to them. InitData creates the shops and their full stock from the table; the replies
 * only update shops found there and never add one. A show or refresh reply replaces which items of
 * a shop are on offer, while a purchase changes a single item and credits the bought goods to the
 * clue bag of Pad_TanBaoData. Each reply handler ends by posting UpdateInfo, also when nothing
 * matched.
 */
#include "features/lottery/Pad_TanBaoShopData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/Log.h"
#include "features/lottery/PadTanBaoShopEvents.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace {
// The name has to equal the one Get() asks the registry for.
const PadDataManager::Registration<Pad_TanBaoShopData> kTanBaoShopRegistration("TanBaoShopData");

// Null both when the table is not loaded and when it has no such row, so callers need a single
// check.
const T_base_exchange_shop* ShopRow(int32_t shopId) {
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    return table ? table->dict.Get(shopId) : nullptr;
}
}  // namespace

Pad_TanBaoShopData* Pad_TanBaoShopData::Get() {
    CORV_HOTFIX_HOOK(Pad_TanBaoShopData*, "__Pad_TanBaoShopData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_TanBaoShopData>("TanBaoShopData");
}

// The text needs at least three comma-separated fields, of which the second is the item id and the
// third the amount: "1,3005,2" gives item 3005, twice. NPCID is copied from the shop, so it has to
// be set before the first row is added. A row with too few fields is logged and adds nothing.
void Pad_TanBaoShopData::ShopData::AddShopItem(const T_base_exchange_shop& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopData__AddShopItem_T_base_exchange_shop_Void__Delegate", this, &row);
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(row.GET_ITEM_INFO, ",");
    if (parts.size() < 3) {
        engine::LogWarningF("TanBaoShopData: shop row {} gives no item (\"{}\"), skipped", row.SHOP_ID, row.GET_ITEM_INFO);
        return;
    }
    ShopItem item;
    item.NPCID = NPCID;
    item.ItemID = ExtensionMethods::ToInt(parts[1]);
    item.Num = ExtensionMethods::ToInt(parts[2]);
    item.CostMoney = row.COST_CURRENCY;
    item.ShopID = row.SHOP_ID;
    AllShopItems.Set(row.SHOP_ID, item);
}

// Gives only the items whose IsShow is set, not the whole stock. The pointers lead into
// AllShopItems and hold only as long as the shop's entries do.
std::vector<const Pad_TanBaoShopData::ShopItem*> Pad_TanBaoShopData::ShopData::GetShopItems() const {
    CORV_HOTFIX_HOOK(std::vector<const Pad_TanBaoShopData::ShopItem*>, "__Pad_TanBaoShopData_ShopData__GetShopItems_List__Delegate", this);
    std::vector<const ShopItem*> out;
    for (const auto& [id, item] : AllShopItems)
        if (item.IsShow) out.push_back(&item);
    return out;
}

// The message's type is the NPC id. HandleShowTanBaoShop finds the shop by the same value, so
// NPCID stays equal to the key the shop is stored under.
void Pad_TanBaoShopData::ShopData::UpdateShopData(const Com::Message::tanbaoShopMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopData__UpdateShopData_tanbaoShopMsg_Void__Delegate", this, &msg);
    NPCID = msg.type();
    RefreshNum = msg.refreshnum();
    HaoGan = msg.haogan();
    UpdateShopItem(msg.itemmsg());
}

void Pad_TanBaoShopData::ShopData::UpdateShopItem(
    const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& pairs) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopData__UpdateShopItem_List_Void__Delegate", this, &pairs);
    // Every item is hidden first, so those missing from the new list drop out of GetShopItems.
    // Without this the previous offer would stay mixed with the new one.
    for (auto& [id, item] : AllShopItems) item.IsShow = false;
    for (const Com::Message::IntIntMapMsg& p : pairs)
        if (ShopItem* item = AllShopItems.Find(p.key())) item->SetState(p.value());
}

// Marks one row with state 1 and leaves the rest of the offer alone, unlike the list overload,
// which hides everything first. HandleBuyTanBaoItem uses it after a purchase.
void Pad_TanBaoShopData::ShopData::UpdateShopItem(int32_t shopid) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopData__UpdateShopItem_Int32_Void__Delegate", this, shopid);
    if (ShopItem* item = AllShopItems.Find(shopid)) item->SetState(1);
}

// Rebuilding discards the refresh counts, HaoGan and item states from earlier reports, and the
// shop pointers handed out before. Without a table there are no shops.
void Pad_TanBaoShopData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData__InitData_Void__Delegate", this);
    _shopData.Clear();
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    if (!table) return;
    for (const T_base_exchange_shop& row : table->list) {
        if (row.TYPE != kTanbaoType) continue;
        // Rows sharing a TAG go into one shop, and only the first of them sets LimitLvl: with
        // CONDITION 20 and then 30 under the same TAG, the limit is 20.
        ShopData* shop = _shopData.Find(row.TAG);
        if (!shop) {
            ShopData fresh;
            fresh.NPCID = row.TAG;
            fresh.LimitLvl = row.CONDITION;
            // The pointer has to lead to the stored shop, since fresh has been moved from and the
            // row is added through this pointer below.
            shop = &_shopData.Set(row.TAG, std::move(fresh));
        }
        shop->AddShopItem(row);
    }
}

// Lists each shop, including those with nothing on offer; LimitLvl is not applied here, so a
// caller that needs the limit has to test it.
std::vector<const Pad_TanBaoShopData::ShopData*> Pad_TanBaoShopData::GetShopData() const {
    CORV_HOTFIX_HOOK(std::vector<const Pad_TanBaoShopData::ShopData*>,
                     "__Pad_TanBaoShopData__GetShopData_List__Delegate", this);
    std::vector<const ShopData*> out;
    for (const auto& [npc, shop] : _shopData) out.push_back(&shop);
    return out;
}

const Pad_TanBaoShopData::ShopData* Pad_TanBaoShopData::GetShopData(int32_t npcid) const {
    CORV_HOTFIX_HOOK(const Pad_TanBaoShopData::ShopData*, "__Pad_TanBaoShopData__GetShopData_Int32_Object__Delegate",
                     this, npcid);
    return _shopData.Find(npcid);
}

// Shops that the report does not name keep their earlier data. The panel is told once, after all
// entries are applied.
void Pad_TanBaoShopData::HandleShowTanBaoShop(const Com::Message::S_SHOW_TANBAO_SHOP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData__HandleShowTanBaoShop_S_SHOW_TANBAO_SHOP_Void__Delegate", this, &msg);
    for (const Com::Message::tanbaoShopMsg& m : msg.shopmsg()) {
        if (ShopData* shop = _shopData.Find(m.type())) shop->UpdateShopData(m);
        else engine::LogWarningF("TanBaoShopData: the shop report names NPC {}, which has no shop", m.type());
    }
    PostUi(PadTanBaoShopEvents::UpdateInfo);
}

// Replaces the refresh count and the offer of one NPC's shop; HaoGan is left as it was. An unknown
// NPC changes nothing, but the post still goes out.
void Pad_TanBaoShopData::HandleRefreshTanBaoItem(const Com::Message::S_REFRESH_TANBAO_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData__HandleRefreshTanBaoItem_S_REFRESH_TANBAO_ITEM_Void__Delegate", this,
                     &msg);
    if (ShopData* shop = _shopData.Find(msg.npcid())) {
        shop->UpdateRefreshTime(msg.refreshnum());
        shop->UpdateShopItem(msg.shopmsg());
    }
    PostUi(PadTanBaoShopEvents::UpdateInfo);
}

// The reply is resolved through the table row: its TAG gives the shop and its GET_ITEM_INFO the
// goods.
void Pad_TanBaoShopData::HandleBuyTanBaoItem(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData__HandleBuyTanBaoItem_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    const T_base_exchange_shop* row = ShopRow(msg.shopid());
    if (!row) {
        engine::LogWarningF("TanBaoShopData: bought shop row {} is not in the table", msg.shopid());
        PostUi(PadTanBaoShopEvents::UpdateInfo);
        return;
    }
    if (ShopData* shop = _shopData.Find(row->TAG)) shop->UpdateShopItem(msg.shopid());
    BagItemPtr item;
    // The item is built only to read its id and amount. If the factory is not set or makes no
    // item, the clue bag stays unchanged.
    if (UIUtilityHost::GetBagItem) item = UIUtilityHost::GetBagItem(ExtensionMethods::StringSplit(row->GET_ITEM_INFO, ","), false);
    if (item) {
        // This overload adds to the count: with 4 clues held and an item of 2, the bag shows 6,
        // which can make a hunt item ready. The item has to be read before it is released below.
        if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData")) hunt->UpdateCurBag(item->ItemId, item->Num);
        BagItemEntity::Release(item);
    }
    PostUi(PadTanBaoShopEvents::UpdateInfo);
}
