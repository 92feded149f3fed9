/*
 * Lists the entries the server offers, built from the PvP data's left counts, and sends a purchase
 * once a tapped row is confirmed. Opening the panel hides the grid, registers the events and sends
 * two requests; the rows are filled when the UpdateShopLimit event arrives. Row objects are kept
 * and refilled, so the same row can stand for a different entry after the next update, and a tap
 * works from what the last fill stored.
 */
#include "features/shop/panels/Pad_CrossShop.h"

#include <algorithm>

#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/PvpData.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(Pad_CrossShop, PadBase, Field("Grid", &Pad_CrossShop::Grid), Field("tempShopItem", &Pad_CrossShop::tempShopItem),
          engine::Method("OnClickClose", &Pad_CrossShop::OnClickClose));

namespace {

constexpr int32_t kCrossShopLogType = 11;

template <class T>
Ref<T> Child(const Ref<engine::GameObject>& go, std::string_view name) {
    // A missing child gives an empty ref instead of an error, so code that uses these refs
    // directly has to test them first.
    Ref<engine::GameObject> c = Extensions::FindChildByName(go, name);
    return c ? c->GetComponent<T>() : Ref<T>();
}

}  // namespace

Pad_CrossShop::TempShopItem::TempShopItem(Ref<engine::GameObject> go) : Go(go) {
    Name = Child<UILabel>(go, "Name");
    Item = Child<GuiBagItem>(go, "Item");
    LimitNum = Child<UILabel>(go, "LimitNum");
    LimitNum2 = Child<UILabel>(go, "LimitNum2");
    Diamond = Extensions::FindChildByName(go, "Diamond");
    Bind = Extensions::FindChildByName(go, "Bind");
    Coin = Extensions::FindChildByName(go, "Coin");
    CostValue = Child<UILabel>(go, "CostValue");
    Discount = Child<UILabel>(go, "disc");
}

bool Pad_CrossShop::TempShopItem::SetInfo(int32_t shopid, int32_t left) {
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    const T_base_exchange_shop* row = table ? table->dict.Get(shopid) : nullptr;
    // An entry the table does not know is hidden, never shown with another row's content.
    if (!row) return false;
    // Set before UpdateLimit, which reads the limit and shop id through it. It points at the
    // table's own row, not a copy. An unknown id returns above with the previous entry's fields
    // still in place.
    Config = row;
    _item = ClanData::GetBagItem(ExtensionMethods::StringSplit(row->GET_ITEM_INFO, ","), false);
    if (_item) {
        _item->posType = PositionType(6);
        if (Item) Item->SetBagItemValue(_item);
    }
    SetText(Name, Text("ItemName", std::to_string(_item ? _item->ItemId : 0)));
    const std::vector<std::string> cost = ExtensionMethods::StringSplit(row->COST_ITEM, ",");
    // The first part must be 0, the second picks the money mark and the third is the price:
    // "0,15,200" shows Diamond alone and stores 200 in _cost. Fewer than three parts, or another
    // first part, hides the marks and blanks the price.
    if (cost.size() > 2 && cost[0] == "0") {
        const int32_t code = ExtensionMethods::ToInt(cost[1]);
        const bool known = code == 1 || code == 14 || code == 15;
        SetShown(Coin, code == 1);
        SetShown(Bind, code == 14);
        SetShown(Diamond, code == 15);
        if (known) _moneyType = code;
        _cost = ExtensionMethods::ToInt(cost[2]);
        SetText(CostValue, UIUtility::FormatNum(_cost, 0));
    } else {
        SetShown(Coin, false);
        SetShown(Bind, false);
        SetShown(Diamond, false);
        SetText(CostValue, "");
    }
    UpdateLimit(left);
    if (Discount) {
        const Ref<engine::Transform> parent = Discount->transform()->parent();
        if (parent) parent->gameObject()->SetActive(row->REBATE >= 1);
        if (row->REBATE >= 1) SetText(Discount, common::StringFormat::Format(Text("crosssingle", "discount"), row->REBATE));
    }
    return true;
}

void Pad_CrossShop::TempShopItem::UpdateLimit(int32_t left) {
    // Stored before the early return because OnClickThis tests it even for an entry without a
    // purchase limit.
    _left = left;
    if (!Config || Config->LIMIT_NUM < 1) {
        SetText(LimitNum, "");
        SetText(LimitNum2, "");
        return;
    }
    const int32_t bought = PvpData::Instance().GetCrossShopBuyNum(Config->SHOP_ID);
    SetText(LimitNum, common::StringFormat::Format(Text("crossshop", "limit"), std::max(left, 0)));
    // Clamped at 0: a limit of 5 with 2 bought shows 3, and with 7 bought shows 0 instead of -2.
    SetText(LimitNum2, common::StringFormat::Format(Text("crossshop", "limit2"), std::max(Config->LIMIT_NUM - bought, 0)));
}

void Pad_CrossShop::TempShopItem::OnClickThis() {
    if (!Config) return;
    if (_left < 1) return Pop(Text("textmsg", "text36"));
    std::string name;
    if (_item) {
        const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(_item->ItemId));
        name = (item ? UIUtility::GetItemColorbyQual(item->QUALITY) : std::string()) +
               Text("ItemName", std::to_string(_item->ItemId)) + "[-]";
    }
    const std::string title = common::StringFormat::Format(
        Text("crossshop", "buy"), _cost, Text("crossshop", "moneytype" + std::to_string(_moneyType)), name);
    // Copied for the callback: before the player confirms, this row may be refilled with another
    // entry or moved when _shopitems grows, so the lambda must not capture this.
    const int32_t shopId = Config->SHOP_ID;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(title, [shopId] { CServicesShop::SendShopExchange(shopId, 1); }, [] {}, false, true);
}

void Pad_CrossShop::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CrossShop__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Stays hidden until UpdateShopItems turns it on, so rows from an earlier opening are not seen
    // with old counts.
    if (Grid) Grid->gameObject()->SetActive(false);
    RegistMsgId<PadCrossShopEvents>();
    CServicesCross::SendCrossSingleGetMyShop();
    CServicesShop::SendShopGetExchangeLog(kCrossShopLogType);
}

void Pad_CrossShop::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CrossShop__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (PadCrossShopEvents(msg.msgId) == PadCrossShopEvents::UpdateShopLimit) UpdateShopItems();
}

void Pad_CrossShop::UpdateShopItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_CrossShop__UpdateShopItems_Void__Delegate", this);
    if (!Grid || !tempShopItem) return engine::LogError("Pad_CrossShop: the template gives no grid or row");
    Grid->gameObject()->SetActive(true);
    const std::map<int32_t, int32_t>& left = PvpData::Instance().GetCrossShopLeft();
    while (_shopitems.size() < left.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(tempShopItem, Grid->transform());
        if (!go) break;
        _shopitems.emplace_back(go);
        const size_t index = _shopitems.size() - 1;
        // The handler keeps an index, not a pointer, because emplace_back can reallocate the
        // vector and leave a row pointer dangling.
        UIEventListener::Get(go)->onClick = [this, index](Ref<engine::GameObject>) {
            if (index < _shopitems.size()) _shopitems[index].OnClickThis();
        };
    }
    size_t i = 0;
    // The map runs in ascending shop id, which sets the display order: {101: 0, 203: 4} puts 101
    // in row 0 and 203 in row 1. An entry with 0 left is still shown; only its tap is refused.
    for (const auto& [id, count] : left) {
        if (i >= _shopitems.size()) break;
        TempShopItem& row = _shopitems[i++];
        const bool known = row.SetInfo(id, count);
        if (row.Go) row.Go->SetActive(known);
    }
    // Rows beyond the entries are hidden for later use: 8 rows and 5 entries hide rows 5 to 7.
    for (; i < _shopitems.size(); ++i)
        if (_shopitems[i].Go) _shopitems[i].Go->SetActive(false);
    Grid->Reposition();
}
