/*
 * Fills a purchase tip for one item, keeps its count and total price in step, and sends the
 * purchase. Filling sets one of three row pointers (shop row, marriage shop row or plain item),
 * and the buy click picks its route by the one that is set. Each fill must set the unit price and
 * the upper bound before the count is clamped, because clamping also computes the total that the
 * currency checks compare. Cancelling clears the pointers and hides the tip, so a request has to
 * read its row and count first.
 */
#include "features/shop/panels/ShopBuyTipBase.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_marry_shop.h"
#include "config/tables/T_base_shop.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/role/PlayerFunData.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/links/UrlTrigger.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace shoppanels;

// The quoted names are separate from the member pointers, so renaming a member in C++ leaves the
// registered name as it was.
CORV_TYPE(ShopBuyTipBase, engine::Behaviour, Field("bagItem", &ShopBuyTipBase::bagItem),
          Field("ItemName", &ShopBuyTipBase::ItemName), Field("BuyNum", &ShopBuyTipBase::BuyNum),
          Field("SumPrice", &ShopBuyTipBase::SumPrice), Field("NumInput", &ShopBuyTipBase::NumInput),
          Field("BuyBtn", &ShopBuyTipBase::BuyBtn), Field("CancelBtn", &ShopBuyTipBase::CancelBtn),
          Field("moneySprite", &ShopBuyTipBase::moneySprite), Field("panelLabel", &ShopBuyTipBase::panelLabel),
          Method("OnChangeInputNum", &ShopBuyTipBase::OnChangeInputNum),
          Method("ChangeInputNum", &ShopBuyTipBase::ChangeInputNum), Method("OnClickBuy", &ShopBuyTipBase::OnClickBuy),
          Method("OnClickCancel", &ShopBuyTipBase::OnClickCancel));

namespace {

constexpr int32_t kLinkRecharge = 308;
// A sprite name handed to SetSpriteName, not display text, so it must not be translated.
constexpr const char* kBonusSprite = "新红利";
constexpr int32_t kPackageType = 4000;

// buyType is what SendShopBuy receives for the row. CheckYb and the limit calculation also branch
// on its values 14 and 15.
struct PriceKind {
    int32_t T_base_shop::*column;
    const char* icon;
    int32_t buyType;
};
// The first column of a shop row that is at least 1 prices it.
constexpr PriceKind kShopPrices[] = {
    {&T_base_shop::MONEY, BagConst::MONEY_SP, 1},
    {&T_base_shop::BIND_DIAMOND, BagConst::BND_YB_BIG_SP, 14},
    {&T_base_shop::DIAMOND, BagConst::YB_BIG_SP, 15},
    {&T_base_shop::BONUS, kBonusSprite, 30},
};
// Carries no buyType because a marriage purchase sends just the row id and the count.
struct MarryPrice {
    int32_t T_base_marry_shop::*column;
    const char* icon;
};
// Order decides here too: the first column of at least 1 gives both price and icon, and later
// columns are ignored.
constexpr MarryPrice kMarryPrices[] = {
    {&T_base_marry_shop::COST_MONEY, BagConst::MONEY_SP},
    {&T_base_marry_shop::COST_BIND_DIAMOND, BagConst::BND_YB_BIG_SP},
    {&T_base_marry_shop::COST_DIAMOND, BagConst::YB_BIG_SP},
};

}  // namespace

// The label text is the only store of the count. A missing label or text that does not parse
// counts as 0, which OnChangeInputNum then raises to 1.
int32_t ShopBuyTipBase::InputCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__ShopBuyTipBase__InputCount_Int32__Delegate", this);
    return NumInput ? common::NumberFormat::ParseInt32(NumInput->text()).value_or(0) : 0;
}

const T_base_shop* ShopBuyTipBase::FindShopRow(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_shop*, "__ShopBuyTipBase__FindShopRow_Int32_Object__Delegate", nullptr, id);
    const auto* table = LoadConfigManager::ShopContainer;
    if (!table) return nullptr;
    // A shop id from the mall data settles the search: if its row is absent or sells another item,
    // the result is null and the list is not scanned. The scan runs only when that id is 0.
    if (const int32_t shopId = Pad_ShoppingMallData::GetShopIDByItemID(id); shopId != 0) {
        const T_base_shop* row = table->dict.Get(std::to_string(shopId));
        return row && ExtensionMethods::ToInt(row->ITEM_ID) == id ? row : nullptr;
    }
    for (const T_base_shop& row : table->list)
        if (ExtensionMethods::ToInt(row.ITEM_ID) == id) return &row;
    return nullptr;
}

// Shared by all three fills.
void ShopBuyTipBase::ShowCell(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__ShowCell_Int32_Void__Delegate", this, id);
    if (bagItem) bagItem->SetValue(id, BagItemType::Generic, 0, false);
}

void ShopBuyTipBase::Fill(int32_t id, bool isShop) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__Fill_Int32_Boolean_Void__Delegate", this, id, isShop);
    itemID = id;
    // All three pointers are cleared before any lookup, so a refused fill leaves OnClickBuy with
    // nothing to buy and no earlier row can take its route.
    shopInfo = nullptr;
    itemInfo = nullptr;
    marryShopInfo = nullptr;
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
    if (isShop) {
        const T_base_shop* row = FindShopRow(id);
        if (!row) return RefuseUnfilled(id, "no shop row sells it");
        shopInfo = row;
        ShowCell(id);
        SetText(ItemName, Text("ItemName", std::to_string(id)));
        bool diamond = false;
        int32_t price = 0;
        // With MONEY 0, BIND_DIAMOND 30 and DIAMOND 20, the row costs 30 with buyType 14; the
        // DIAMOND price is never reached.
        for (const PriceKind& kind : kShopPrices) {
            if (row->*kind.column < 1) continue;
            price = row->*kind.column;
            buyType = kind.buyType;
            diamond = kind.buyType == 15;
            if (moneySprite) moneySprite->SetSpriteName(kind.icon);
            break;
        }
        std::string line;
        if (row->LIMIT_NUM < 1) {
            line = std::string(UIConst::Font_C7) + Text("shop", "tip_1") + Text("shop", "tip_2");
            // Without a limit the stack bounds the count (never an earlier row's remainder).
            _max = item ? item->MAX_NUM : kMaxCount;
        } else {
            PlayerFunData* fun = GameDataManager::playerFunData.get();
            // The result is taken off the limit below as the number already bought. The second
            // argument is 1 only for rows priced by the DIAMOND column.
            const int32_t bought = fun ? fun->GetItemLeftCanBuyCnt(id, diamond ? 1 : 0) : 0;
            int32_t limit = row->LIMIT_NUM;
            const Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
            // The daily extras go only to rows with SAVE_TYPE 0 priced in buyType 14 or 15, each
            // from its own privilege; other price kinds keep the plain limit.
            if (data && row->SAVE_TYPE == 0 && buyType == 14) limit += data->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_BND);
            if (data && row->SAVE_TYPE == 0 && buyType == 15) limit += data->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_D);
            const RoleInfo* role = Role();
            // Doubling comes after the extra, so the extra is doubled as well. LIMIT_NUM 10 with
            // an extra of 5 at viplvl 16 gives 30; with 12 bought, 18 remain.
            if (row->IS_DOUBLE == 0 && role && role->viplvl >= 16) limit *= 2;
            LimitBuyNum = limit - bought;
            line = std::string(LimitBuyNum < 1 ? UIConst::Font_C17 : UIConst::Font_C7) + Text("shop", "tip_1") +
                   std::to_string(LimitBuyNum);
            // More bought than the limit (the limit lowered meanwhile) leaves a bound below 0: the
            // count shows it and the purchase is refused as for a used-up limit.
            _max = LimitBuyNum;
        }
        SetText(BuyNum, line);
        singlePrice = price;
    } else {
        if (!SetNoShopItemData(item)) return RefuseUnfilled(id, "the item table has no row for it");
        return SetNoShopItemPanel();
    }
    OnChangeInputNum();
    AfterFill();
}

// A tip without its item's name, price and count would offer a purchase of nothing: it is not
// shown. Hiding through the tip manager fills for item 0 on a hidden tip, which needs no word.
void ShopBuyTipBase::RefuseUnfilled(int32_t id, const char* why) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__RefuseUnfilled_Int32_String_Void__Delegate", this, id, why);
    if (!gameObject() || !gameObject()->activeSelf()) return;
    engine::LogErrorF("buy tip: item {} cannot be offered, {}; the tip is not shown", id, why);
    // Hides the object directly instead of through OnClickCancel, so AfterCancel does not run;
    // Fill has already cleared the row pointers.
    gameObject()->SetActive(false);
}

bool ShopBuyTipBase::SetNoShopItemData(const T_base_item* item) {
    CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__SetNoShopItemData_Object_Boolean__Delegate", this, item);
    if (!item) return false;
    itemInfo = item;
    return true;
}

// Needs itemID and itemInfo already set. The name label is not written here because
// OnChangeInputNum writes it, with the amount, whenever itemInfo is set.
void ShopBuyTipBase::SetNoShopItemPanel() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__SetNoShopItemPanel_Void__Delegate", this);
    ShowCell(itemID);
    if (moneySprite) moneySprite->SetSpriteName(BagConst::BND_YB_BIG_SP);
    SetText(BuyNum, "");
    SetNoShopPrice();
    _max = itemInfo ? itemInfo->MAX_NUM : kMaxCount;
    OnChangeInputNum();
    AfterFill();
}

void ShopBuyTipBase::FillMarry(const T_base_marry_shop& row) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__FillMarry_Object_Void__Delegate", this, &row);
    SetSpeicalData(row);
    SetSpeiclPanel();
}

void ShopBuyTipBase::SetSpeicalData(const T_base_marry_shop& row) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__SetSpeicalData_Object_Void__Delegate", this, &row);
    shopInfo = nullptr;
    itemInfo = nullptr;
    // Keeps the address, not a copy, so the row must stay alive until the tip is cancelled or
    // filled again.
    marryShopInfo = &row;
    itemID = row.ITEM_ID;
}

void ShopBuyTipBase::SetSpeiclPanel() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__SetSpeiclPanel_Void__Delegate", this);
    if (!marryShopInfo) return;
    const T_base_marry_shop& row = *marryShopInfo;
    ShowCell(row.ITEM_ID);
    SetText(ItemName, Text("ItemName", std::to_string(row.ITEM_ID)));
    for (const MarryPrice& kind : kMarryPrices) {
        if (row.*kind.column < 1) continue;
        singlePrice = row.*kind.column;
        if (moneySprite) moneySprite->SetSpriteName(kind.icon);
        // Type 15 is what makes CheckYb compare the total with the player's yb before the marriage
        // purchase is sent.
        if (MarryDiamondIsType15() && kind.column == &T_base_marry_shop::COST_DIAMOND) buyType = 15;
        break;
    }
    SetText(BuyNum, "");
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(row.ITEM_ID));
    _max = item ? item->MAX_NUM : kMaxCount;
    OnChangeInputNum();
    AfterFill();
}

// A fixed 20 per unit, so a count of 3 totals 60. _costType goes out as the last argument of
// SendBuyConstant.
void ShopBuyTipBase::SetNoShopPrice() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__SetNoShopPrice_Void__Delegate", this);
    singlePrice = 20;
    _costType = 0;
}

// Maps three consecutive item ids to purchase types 11 to 13. A result of 0 means the item has no
// such type, and ConstantBuy then logs an error and sends nothing.
int32_t ShopBuyTipBase::ConstantType() const {
    CORV_HOTFIX_HOOK(int32_t, "__ShopBuyTipBase__ConstantType_Int32__Delegate", this);
    switch (itemID) {
        case BagConst::EQUIP_ENERGY: return 11;
        case BagConst::EQUIP_ENERGY + 1: return 12;
        case BagConst::EQUIP_ENERGY + 2: return 13;
        default: return 0;
    }
}

void ShopBuyTipBase::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__OnChangeInputNum_Void__Delegate", this);
    int32_t count = InputCount();
    if (count < 1) {
        count = 1;
        SetText(NumInput, "1");
    }
    // Runs after the floor of 1, so a used-up limit wins: with _max 0, an input of 5 or of 0 ends
    // as 0.
    if (count > _max) {
        count = _max;
        SetText(NumInput, std::to_string(_max));
    }
    // Comes after both bounds, so a row that can be owned once shows a count of 1 whatever was
    // typed.
    if (HoldsOwnOnce() && shopInfo && shopInfo->OWN_CAN_BUY == 1) {
        count = 1;
        SetText(NumInput, "1");
    }
    _finallyPrice = count * singlePrice;
    SetText(SumPrice, std::to_string(_finallyPrice));
    // Only the plain item route has itemInfo set; shop and marriage tips keep the name written by
    // their fill. A count of 3 with a UnitAmount of 10 shows "x30".
    if (itemInfo)
        SetText(ItemName, Text("ItemName", std::to_string(itemID)) + "x" + std::to_string(count * UnitAmount()));
}

void ShopBuyTipBase::ChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__ChangeInputNum_Void__Delegate", this);
    // Without a current button the name is empty, which changes no count and merely clamps and
    // reprices the present one.
    ChangeInputNumBy(UIButton::current ? UIButton::current->gameObject()->name() : std::string());
}

void ShopBuyTipBase::ChangeInputNumBy(const std::string& buttonName) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__ChangeInputNumBy_String_Void__Delegate", this, buttonName);
    // The step may overshoot, since OnChangeInputNum clamps afterwards: 12 with "Add10" becomes
    // 22, then 18 if _max is 18. "minus" at 1 gives 0 and returns to 1.
    const int32_t step = buttonName == "Add" ? 1 : buttonName == "minus" ? -1 : buttonName == "Add10" ? 10 : 0;
    if (step != 0) SetText(NumInput, std::to_string(InputCount() + step));
    OnChangeInputNum();
    // A "0" still shown after clamping means _max itself is 0, because the floor would have raised
    // any other 0 to 1.
    if (WarnsOfZeroCount() && NumInput && NumInput->text() == "0") Pop(Text("shop", "tip_3"));
}

void ShopBuyTipBase::CheckYb(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__CheckYb_Action_Void__Delegate", this, act);
    const RoleInfo* role = Role();
    // Relies on _finallyPrice from the last OnChangeInputNum. A total equal to yb passes. On a
    // shortfall act is dropped, not postponed, so the player has to click buy again after
    // following the link.
    if (buyType == 15 && role && _finallyPrice > role->yb) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(Text("textmsg", "text64"), Text("textmsg", "text62"), Text("textmsg", "text63"),
                                [] { UrlTrigger::Linkfun(kLinkRecharge, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT); },
                                [] {}, nullptr, "");
        return;
    }
    if (act) act();
}

void ShopBuyTipBase::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__OnClickBuy_Void__Delegate", this);
    if (shopInfo) {
        // A row with none of the price columns has no kind to pay with: nothing is bought.
        if (buyType == 0) {
            engine::LogWarning("buy tip: shop row " + std::to_string(shopInfo->SHOP_ID) + " has no price; nothing sent");
            return;
        }
        // CheckYb either runs its callback at once or drops it, so the row tested here is still
        // set when ShopBuy dereferences it.
        return CheckYb([this] { ShopBuy(); });
    }
    if (marryShopInfo) {
        return CheckYb([this] {
            // Must precede OnClickCancel, which clears marryShopInfo.
            CServicesMarry::BuyMarryItem(marryShopInfo->SHOP_ID, InputCount());
            OnClickCancel();
        });
    }
    if (itemInfo) ConstantBuy();
}

void ShopBuyTipBase::ShopBuy() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__ShopBuy_Void__Delegate", this);
    const T_base_shop& row = *shopInfo;
    Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    if (HoldsOwnOnce() && row.OWN_CAN_BUY == 1 && data) {
        const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(itemID));
        const bool package = item && item->TYPE == kPackageType;
        // Packages are refused by either ownership check, other items by HasOwn alone. The tip
        // stays open after this refusal.
        if ((package && data->HasOwnPackage(itemID)) || data->HasOwn(itemID)) return Pop(Text("shop", "hasOwn"));
    }
    // Nothing left of the limit: no purchase of nothing. The tip still closes and its purchase
    // callbacks are dropped unrun: they belong after a purchase request, and one run here (the
    // transfer's, say) would wait for the next, unrelated purchase.
    if (InputCount() < 1) {
        Pop(Text("shop", "tip_3"));
        OnClickCancel();
        return;
    }
    CServicesShop::SendShopBuy(row.SHOP_ID, InputCount(), buyType, 0, 0);
    AfterShopBuy();
    OnClickCancel();
}

void ShopBuyTipBase::ConstantBuy() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__ConstantBuy_Void__Delegate", this);
    const int32_t type = ConstantType();
    if (type == 0) return engine::LogError("buy tip: item " + std::to_string(itemID) + " is sold by no counted purchase");
    if (RearmsWarning() && type >= 11 && type <= 13) _buyTip = true;
    const int32_t num = InputCount();
    if (num < 1) return Pop(Text("shop", "tip_3"));
    const int32_t currency = _costType;
    // Captures plain values instead of this, because the dialog may call it after the tip has been
    // closed and its state cleared.
    auto send = [type, num, currency] { CServicesShop::SendBuyConstant(type, num, currency); };
    const RoleInfo* role = Role();
    const int64_t bound = role ? role->bndyb : 0;
    // _buyTip limits the question to one asking: with 50 bndyb against a total of 60 the first
    // purchase asks, and later ones go straight out until the flag is set again. A missing role
    // counts as 0 bndyb.
    if (bound >= _finallyPrice || !_buyTip) {
        send();
        if (ClosesAfterConstant()) OnClickCancel();
        return;
    }
    _buyTip = false;
    // Closing calls SetToolTipsHide, so it comes before the dialog is opened through the same
    // manager.
    if (ClosesAfterConstant()) OnClickCancel();
    AskBoundShortfall(bound, _finallyPrice, send);
}

void ShopBuyTipBase::AskBoundShortfall(int64_t arg0, int64_t arg1, std::function<void()> send) {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__AskBoundShortfall_Int64_Int64_Action_Void__Delegate", this, arg0, arg1,
                     send);
    // Accepting runs send; declining runs an empty callback, so nothing is bought. Without a tip
    // manager nothing is sent either.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(Text("textmsg", "text39"), send, [] {});
}

void ShopBuyTipBase::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__OnClickCancel_Void__Delegate", this);
    shopInfo = nullptr;
    itemInfo = nullptr;
    marryShopInfo = nullptr;
    // Runs with the row pointers already cleared but while the object has not yet been deactivated
    // here; itemID still holds the last item.
    AfterCancel();
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
