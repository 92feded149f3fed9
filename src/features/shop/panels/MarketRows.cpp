/*
 * Fills the market panel's rows from listing and log messages and passes their clicks on. Each
 * SetInfo looks up the item's config or name by id, writes the labels and, in the listing rows,
 * keeps a copy of the message for later use. Clicks then either send a request or call the panel
 * through Parent. The rows that show a total beside a unit price derive the latter through one
 * shared function, so rounding is the same in the Buy tab, the booth and the log.
 */
#include "features/shop/panels/MarketRows.h"

#include <utility>

#include "common/DateTime.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/Pad_Market.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;
using Com::Message::TradeMarketMsg;

CORV_TYPE(SmallGroupSellItem, engine::Behaviour, Field("Bg", &SmallGroupSellItem::Bg), Field("Name", &SmallGroupSellItem::Name),
          Field("Level", &SmallGroupSellItem::Level), Field("Quality", &SmallGroupSellItem::Quality),
          Field("SingleCost", &SmallGroupSellItem::SingleCost), Field("TotalCost", &SmallGroupSellItem::TotalCost),
          Field("BagItem", &SmallGroupSellItem::BagItem), Field("FightValue", &SmallGroupSellItem::FightValue),
          Field("Lock", &SmallGroupSellItem::Lock));
// OnClickFunBtn is registered by name here, and no code below attaches it to a click.
CORV_TYPE(BigGroupSellItem, engine::Behaviour, Field("Name", &BigGroupSellItem::Name), Field("Item", &BigGroupSellItem::Item),
          Field("Num", &BigGroupSellItem::Num), Field("NumLab", &BigGroupSellItem::NumLab),
          Field("Parent", &BigGroupSellItem::Parent), engine::Method("OnClickFunBtn", &BigGroupSellItem::OnClickFunBtn));
// OnClickAskSell is reached through its registered name, while the row's other two clicks are
// attached in Awake.
CORV_TYPE(tempSoldItem, engine::Behaviour, Field("Parent", &tempSoldItem::Parent), Field("Type", &tempSoldItem::Type),
          Field("TypeValue", &tempSoldItem::TypeValue), Field("Name", &tempSoldItem::Name),
          Field("Bagitem", &tempSoldItem::Bagitem), Field("Num", &tempSoldItem::Num),
          Field("SingleCost", &tempSoldItem::SingleCost), Field("TotalCost", &tempSoldItem::TotalCost),
          Field("SingleCostLab", &tempSoldItem::SingleCostLab), Field("TotalCostLab", &tempSoldItem::TotalCostLab),
          Field("ReSellLab", &tempSoldItem::ReSellLab), Field("ExTip", &tempSoldItem::ExTip),
          Field("AskSellBtn", &tempSoldItem::AskSellBtn), Field("Lock", &tempSoldItem::Lock),
          engine::Method("OnClickAskSell", &tempSoldItem::OnClickAskSell));
CORV_TYPE(tempOtherSoldItem, engine::Behaviour, Field("Bagitem", &tempOtherSoldItem::Bagitem),
          Field("Name", &tempOtherSoldItem::Name), Field("CostValue", &tempOtherSoldItem::CostValue),
          Field("SingleCost", &tempOtherSoldItem::SingleCost));
CORV_TYPE(tempMarketLog, engine::Behaviour, Field("Bg", &tempMarketLog::Bg), Field("Time", &tempMarketLog::Time),
          Field("Type", &tempMarketLog::Type), Field("Item", &tempMarketLog::Item),
          Field("SingleCost", &tempMarketLog::SingleCost), Field("TotalCost", &tempMarketLog::TotalCost));

namespace {

constexpr int32_t kRowEquipType = 6000;

// Config rows are keyed by the id as text. The result can be null, so callers fall back to quality
// 0 and, where shown, level 0.
const T_base_item* RowItem(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(std::to_string(itemId)); }

std::string RowItemName(int32_t itemId) { return Text("ItemName", std::to_string(itemId)); }

// An item cell showing an item id as the market shows it (its tip offers the market's buttons).
void ShowMarketItem(const Ref<GuiBagItem>& cell, int32_t itemId, int32_t num) {
    if (!cell) return;
    cell->SetValue(itemId, BagItemType::Generic, num, false);
    // The item is read after SetValue so that the market mark lands on the one the cell holds now;
    // a cell without an item is passed over.
    if (const BagItemPtr& bi = cell->bagItem()) bi->posType = PositionType::Market;
}

void RowStyled(const Ref<UILabel>& label, std::string_view style, std::string_view text) {
    if (!label) return;
    UIUtility::ChangeFontStyle(*label, style);
    label->SetText(text);
}

}  // namespace

std::string market::UnitPriceText(int32_t total, int32_t count) {
    // Catches zero before the division below, and negative counts with it.
    if (count < 1) {
        engine::LogError("market: a record of " + std::to_string(count) + " items shows its total as the unit price");
        return std::to_string(total);
    }
    // Integer division drops the remainder, which then decides the form: 9 for 3 gives "3", while
    // 10 for 3 has q 3 and remainder 1 and gives "<4".
    const int32_t q = total / count;
    return total % count > 0 ? "<" + std::to_string(q + 1) : std::to_string(q);
}

// ---- SmallGroupSellItem ----

void SmallGroupSellItem::SetInfo(const TradeMarketMsg& listing, bool light) {
    CORV_HOTFIX_HOOK(void, "__SmallGroupSellItem__SetInfo_TradeMarketMsg_Boolean_Void__Delegate", this, &listing, light);
    // The row keeps its own copy, so the listing stays readable after the caller's reference has
    // gone.
    Config = listing;
    const int32_t itemId = listing.pbmsg().itemid();
    const T_base_item* item = RowItem(itemId);
    const int32_t quality = item ? item->QUALITY : 0;
    SetText(Name, UIUtility::GetItemTipsColorbyQual(quality) + RowItemName(itemId));
    SetText(Level, std::to_string(item ? item->LEVEL : 0));
    SetText(Quality, Text("market", "quality_" + std::to_string(quality)));
    SetText(SingleCost, market::UnitPriceText(listing.totaldiamond(), listing.pbmsg().num()));
    SetText(TotalCost, std::to_string(listing.totaldiamond()));
    // The item is built from the listing's own item message, not just from its id, and the score
    // below is taken from it. A null result skips filling the cell and leaves the fight value
    // empty.
    BagItemPtr built = BagPacks::Instance().GetBagItem(listing.pbmsg());
    if (BagItem) {
        if (built) {
            BagItem->SetBagItemValue(built);
            BagItem->SetCountLabel(std::to_string(listing.pbmsg().num()));
            built->posType = PositionType::Market;
        }
        // The handler captures nothing and reads the item from the clicked cell, so it follows
        // whatever the row shows after being filled again.
        BagItem->SetOnClickAction(
            [](GuiBagItem& cell) {
                if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowCompareTip(cell.bagItem());
            },
            true);
    }
    // An item without a config row counts as not being equipment, so it gets neither a score nor
    // the raised name.
    const bool equip = item && item->TYPE == kRowEquipType;
    SetText(FightValue, equip && built ? common::StringFormat::Format(Text("market", "zhanli"), built->GetBaseEquipScore())
                                       : std::string());
    // Both cases set the position, so a row that showed equipment at height 15 returns to 0 when
    // it is reused for another kind of item.
    if (Name) Name->transform()->SetLocalPosition({-249, equip ? 15.0f : 0.0f, 0});
    UpdateBg(light);
    SetShown(Lock, listing.password() != 0);
}

void SmallGroupSellItem::UpdateBg(bool light) {
    CORV_HOTFIX_HOOK(void, "__SmallGroupSellItem__UpdateBg_Boolean_Void__Delegate", this, light);
    // Kept apart from SetInfo so that the background can change without filling the row again.
    if (Bg) Bg->SetSpriteName(light ? market::kWideLight : market::kWideDark);
}

// ---- BigGroupSellItem ----

void BigGroupSellItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__BigGroupSellItem__Awake_Void__Delegate", this);
    SetText(NumLab, Text("market", "onselling"));
}

void BigGroupSellItem::SetInfo(int32_t itemId, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BigGroupSellItem__SetInfo_Int32_Int32_Void__Delegate", this, itemId, num);
    // Id and count are stored because OnClickFunBtn chooses its action from them.
    ItemID = itemId;
    ItemNum = num;
    SetText(Name, RowItemName(itemId));
    // The cell gets a count of 0 here, as the number on sale has its own label, styled differently
    // when it is below 1.
    ShowMarketItem(Item, itemId, 0);
    RowStyled(Num, num < 1 ? "c17" : "c7", std::to_string(num));
}

void BigGroupSellItem::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__BigGroupSellItem__OnClickFunBtn_Void__Delegate", this);
    // A count of zero sends a search for the item and ends there; any other count opens the
    // listings already held.
    if (ItemNum == 0) return CservicesTradeMarket::SendSearchItem(ItemID, 0, 0);
    Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    // The list is null both when the data object does not exist and when it holds no entry for
    // this item; either case is logged and the panel stays as it was.
    auto* list = data ? data->MarketSellData.Find(ItemID) : nullptr;
    if (!list) return engine::LogError("market: no listings held for item " + std::to_string(ItemID));
    // The held list itself is reordered, not a copy, and the panel receives that same list.
    if (Parent) Parent->UpdateSmallSellItem(SortListByPrice(*list));
}

std::vector<TradeMarketMsg>& BigGroupSellItem::SortListByPrice(std::vector<TradeMarketMsg>& list) {
    CORV_HOTFIX_HOOK(std::vector<TradeMarketMsg>&, "__BigGroupSellItem__SortListByPrice_List_List__Delegate", nullptr,
                     list);
    // Sorts in place, ascending by diamond(): 5, 3, 4 becomes 3, 5, 4 in the first pass and 3, 4,
    // 5 in the second. The strict comparison never swaps two equal prices with each other, but a
    // cheaper entry moving forward can change their order: 2a, 2b, 1 ends as 1, 2b, 2a. An empty
    // list or a single entry passes through unchanged. The work grows with the square of the
    // length, and each swap exchanges whole messages.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].diamond() < list[i].diamond()) std::swap(list[i], list[j]);
    return list;
}

// ---- tempSoldItem ----

void tempSoldItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempSoldItem__Awake_Void__Delegate", this);
    SetText(SingleCostLab, Text("shop", "SingleCost"));
    SetText(TotalCostLab, "");
    SetText(ReSellLab, Text("market", "SoldReSellBtn"));
    // The resell label takes its own click, separate from the one on the whole row that selects
    // the listing.
    if (ReSellLab) UIEventListener::Get(ReSellLab->gameObject())->onClick = [this](Ref<engine::GameObject>) { OnClickReSell(); };
    UIEventListener::Get(gameObject())->onClick = [this](Ref<engine::GameObject>) { OnClickThis(); };
}

void tempSoldItem::SetInfo(const TradeMarketMsg& listing) {
    CORV_HOTFIX_HOOK(void, "__tempSoldItem__SetInfo_TradeMarketMsg_Void__Delegate", this, &listing);
    Config = listing;
    SetText(Name, RowItemName(listing.pbmsg().itemid()));
    // The count comes from the listing's own num() here and in the unit price, whereas the Buy
    // tab's row takes it from the nested item message.
    ShowMarketItem(Bagitem, listing.pbmsg().itemid(), listing.num());
    SetText(Num, std::to_string(listing.num()));
    SetText(SingleCost, market::UnitPriceText(listing.totaldiamond(), listing.num()));
    SetText(TotalCost, std::to_string(listing.totaldiamond()));
    // The two are exclusive: state 0 shows the ask-sell button, and any other state shows ExTip in
    // its place.
    SetShown(ExTip, listing.state() != 0);
    SetShown(AskSellBtn, listing.state() == 0);
    SetShown(Lock, listing.password() != 0);
}

void tempSoldItem::OnClickReSell() {
    CORV_HOTFIX_HOOK(void, "__tempSoldItem__OnClickReSell_Void__Delegate", this);
    // The trade id alone is sent, taken from the listing stored by the last SetInfo.
    CservicesTradeMarket::SendTradeMarketSellAgain(Config.tradeid());
    ClickSound();
}

void tempSoldItem::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__tempSoldItem__OnClickThis_Void__Delegate", this);
    if (Parent) Parent->SelectSoldItem(*this);
    ClickSound();
}

void tempSoldItem::OnClickAskSell() {
    CORV_HOTFIX_HOOK(void, "__tempSoldItem__OnClickAskSell_Void__Delegate", this);
    // A listing with a password is turned away with a message before the panel is involved;
    // without one, the panel receives the stored listing. The click sounds in both cases.
    if (Config.password() != 0) Pop(Text("market", "passasksell"));
    else if (Parent) Parent->OnClickAskSell(Config);
    ClickSound();
}

// ---- tempOtherSoldItem ----

void tempOtherSoldItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempOtherSoldItem__Awake_Void__Delegate", this);
    SetText(SingleCost, Text("shop", "SingleCost"));
}

void tempOtherSoldItem::SetInfo(const TradeMarketMsg& listing) {
    CORV_HOTFIX_HOOK(void, "__tempOtherSoldItem__SetInfo_TradeMarketMsg_Void__Delegate", this, &listing);
    Config = listing;
    const int32_t itemId = listing.pbmsg().itemid();
    const T_base_item* item = RowItem(itemId);
    ShowMarketItem(Bagitem, itemId, 0);
    SetText(Name, UIUtility::GetItemTipsColorbyQual(item ? item->QUALITY : 0) + RowItemName(itemId));
    // This price is read directly from diamond(), with no division of a total, so it never carries
    // the "<" mark.
    SetText(CostValue, std::to_string(listing.diamond()));
}

// ---- tempMarketLog ----

void tempMarketLog::SetInfo(const Com::Message::TradeMarketLogMsg& entry, bool light) {
    CORV_HOTFIX_HOOK(void, "__tempMarketLog__SetInfo_TradeMarketLogMsg_Boolean_Void__Delegate", this, &entry, light);
    // The raw milliseconds are kept because the date text below drops the time of day.
    CreateTime = entry.createtime();
    // The UTC timestamp is converted to local time first, so an entry near midnight shows the
    // player's own date. Month and day are not padded, as in 2024.3.5.
    const common::DateTime at = common::DateTime::LocalFromUtcMillis(entry.createtime());
    SetText(Time, std::to_string(at.Year()) + "." + std::to_string(at.Month()) + "." + std::to_string(at.Day()));
    RowStyled(Type, "c1", Text("market", "Operation" + std::to_string(entry.operation())));
    // In a log entry diamond() serves as the item count, both after the "*" and as the divisor of
    // the unit price. A total of 100 with diamond() 3 shows "*3" and "<34".
    SetText(Item, RowItemName(entry.itemid()) + " *" + std::to_string(entry.diamond()));
    SetText(SingleCost, market::UnitPriceText(entry.totaldiamond(), entry.diamond()));
    // Operation 1 is shown as diamonds spent, with a minus sign and style c17; every other
    // operation is shown as income, with a plus sign and c7.
    if (entry.operation() == 1) RowStyled(TotalCost, "c17", "-" + std::to_string(entry.totaldiamond()));
    else RowStyled(TotalCost, "c7", "+" + std::to_string(entry.totaldiamond()));
    if (Bg) Bg->SetSpriteName(light ? "底条浅（细）" : "底条深（细）");
}
