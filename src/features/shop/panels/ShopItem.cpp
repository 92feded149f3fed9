/*
 * Turns one shop row into a mall card: the item that fits the role, its price and currency, the
 * discount and the purchases left. SetInfo does the work and relies on FittingItem, ListPrice and
 * LimitOf; the item and the currency have to be settled first, because the purchase count is
 * looked up by both. Awake sets the fixed text and the unselected font styles, and SelectThis
 * switches between those and the selected ones. A click is passed to the mall, which is given this
 * card as the one to select.
 */
#include "features/shop/panels/ShopItem.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/panels/Pad_ShoppingMall.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using namespace shoppanels;

CORV_TYPE(ShopItem, engine::Behaviour, Field("Type", &ShopItem::Type), Field("Bagitem", &ShopItem::Bagitem),
          Field("ItemNum", &ShopItem::ItemNum), Field("Name", &ShopItem::Name), Field("DianCost", &ShopItem::DianCost),
          Field("JinbiCost", &ShopItem::JinbiCost), Field("YinbiCost", &ShopItem::YinbiCost),
          Field("CostNum", &ShopItem::CostNum), Field("LimitNum", &ShopItem::LimitNum), Field("VipBuy", &ShopItem::VipBuy),
          Field("Vip16Obj", &ShopItem::Vip16Obj), Field("Vip16Des", &ShopItem::Vip16Des), Field("Cost", &ShopItem::Cost),
          Field("Vip", &ShopItem::Vip), Field("Discount", &ShopItem::Discount),
          Field("DiscountLab", &ShopItem::DiscountLab), Method("OnClickCard", &ShopItem::OnClickCard));

namespace {

// Skips a label the template leaves out, as SetText and SetShown do.
void Style(const engine::Ref<UILabel>& label, std::string_view style) {
    if (label) UIUtility::ChangeFontStyle(*label, style);
}

// The item of a row that fits the role's camp, career and sex (the last fitting id wins).
const T_base_item* FittingItem(const T_base_shop& row) {
    const RoleInfo* role = Role();
    const T_base_item* found = nullptr;
    for (const std::string& id : ExtensionMethods::StringSplit(row.ITEM_ID, ",")) {
        const T_base_item* item = LoadConfigManager::GetItemBaseConfig(id);
        if (!item) continue;
        // CAMP 2, CAREER 0 and SEX 2 each fit everyone. With no role loaded, an item fits only if
        // it has all three of these values.
        const bool camp = item->CAMP == 2 || (role && item->CAMP == int32_t(role->camp));
        const bool career = item->CAREER == 0 || (role && item->CAREER == role->CAREER);
        const bool sex = item->SEX == 2 || (role && item->SEX == int32_t(role->sex));
        if (camp && career && sex) found = item;
    }
    return found;
}

}  // namespace

void ShopItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__ShopItem__Awake_Void__Delegate", this);
    // The handler holds a plain this pointer and is attached to the card's own game object.
    UIEventListener::Get(gameObject())->onClick = [this](engine::Ref<engine::GameObject>) { OnClickCard(); };
    SetText(Vip16Des, Text("shop", "itemlimitvip16"));
    // These are the same styles SelectThis(false) applies; change them in both places.
    Style(Name, "a11");
    Style(LimitNum, "c2");
    Style(CostNum, "c2");
}

void ShopItem::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ShopItem__OnDestroy_Void__Delegate", this);
    // Only the discount texture is unloaded here; _texname is empty when the row has no discount.
    if (!_texname.empty()) DynamicUIManager::UnLoadDynamicUI(_texname, eUnLoadSource::PanelClose);
}

// The privilege bonus is added before the doubling, so it is doubled too. A daily row (SAVE_TYPE
// 0) with LIMIT_NUM 5, a bonus of 2, IS_DOUBLE 0 and a role at VIP 16 gives (5 + 2) * 2 = 14. Rows
// priced in bonus or money get no privilege bonus, but can still be doubled.
int32_t ShopItem::LimitOf(const T_base_shop& row, int32_t moneyType) {
    CORV_HOTFIX_HOOK(int32_t, "__ShopItem__LimitOf_Object_Int32_Int32__Delegate", nullptr, &row, moneyType);
    int32_t limit = row.LIMIT_NUM;
    const Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
    if (shop && row.SAVE_TYPE == 0) {
        if (moneyType == kBind) limit += shop->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_BND);
        if (moneyType == kDiamond) limit += shop->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_D);
    }
    const RoleInfo* role = Role();
    if (row.IS_DOUBLE == 0 && role && role->viplvl > 15) limit *= 2;
    return limit;
}

// The discount must not be zero, as it is the divisor; SetInfo calls this only for DISCOUNT above
// 0. A cost of 50 at discount 7 gives 50 / 0.7 = 71.4, shown as 71.
int32_t ShopItem::ListPrice(int32_t singleCost, int32_t discount) {
    CORV_HOTFIX_HOOK(int32_t, "__ShopItem__ListPrice_Int32_Int32_Int32__Delegate", nullptr, singleCost, discount);
    // Single precision, cut to an integer, as the card has always shown it.
    return int32_t(float(singleCost) / (float(discount) / 10.0f));
}

bool ShopItem::SetInfo(const T_base_shop& data, bool isbind) {
    CORV_HOTFIX_HOOK(bool, "__ShopItem__SetInfo_T_base_shop_Boolean_Boolean__Delegate", this, &data, isbind);
    // Stores a pointer to the row, not a copy, so the row must outlive the card's use of it.
    Config = &data;
    SetShown(Type, data.TAG != 0);
    // Tag 1 selects the first badge texture and every other nonzero tag the second.
    if (data.TAG != 0 && Type) DynamicUIManager::LoadTexture(data.TAG == 1 ? "rexiao" : "xinpin", Type, {}, false, {});
    SetText(VipBuy, data.VIP_LEVEL >= 1 ? common::StringFormat::Format(Text("shop", "vipbuy"), data.VIP_LEVEL) : "");
    const RoleInfo* role = Role();
    // With no role loaded this is false even for a row that asks for VIP 0, so the card shows the
    // Vip object in place of the cost.
    const bool vipOk = role && role->viplvl >= data.VIP_LEVEL;
    SetShown(Cost, vipOk);
    SetShown(Vip, !vipOk);

    Item = FittingItem(data);
    // Config, the badge and the VIP widgets are already written at this point while Item is null,
    // so a caller has to act on the false result before using the card.
    if (!Item) {
        engine::LogWarning("mall row " + std::to_string(data.SHOP_ID) + ": no item of it fits the role; the card stays hidden");
        return false;
    }
    if (Bagitem) {
        Bagitem->SetValue(Item->ITEM_ID, BagItemType::Generic, 0, isbind);
        // Comes after SetValue because it marks the item the cell holds from that call.
        if (const BagItemPtr& shown = Bagitem->bagItem()) shown->posType = PositionType::Shop;
    }
    SetText(Name, Text("ItemName", std::to_string(Item->ITEM_ID)));

    // All three currency icons go off first, so a refilled card shows at most the one for its new
    // row.
    SetShown(DianCost, false);
    SetShown(JinbiCost, false);
    SetShown(YinbiCost, false);
    // The first nonzero price wins, in the order diamond, bound diamond, bonus, money: a row with
    // DIAMOND 10 and BONUS 50 costs 10 diamonds. A money price, even 0, is the fallback and lights
    // none of the three icons.
    if (data.DIAMOND != 0) {
        SetShown(DianCost, true);
        SingleCost = data.DIAMOND;
        MoneyType = kDiamond;
    } else if (data.BIND_DIAMOND != 0) {
        SetShown(JinbiCost, true);
        SingleCost = data.BIND_DIAMOND;
        MoneyType = kBind;
    } else if (data.BONUS != 0) {
        SetShown(YinbiCost, true);
        SingleCost = data.BONUS;
        MoneyType = kRed;
    } else {
        SingleCost = data.MONEY;
        MoneyType = kMoney;
    }
    SetText(CostNum, std::to_string(SingleCost));

    _texname.clear();
    SetShown(Discount, data.DISCOUNT > 0);
    SetShown(DiscountLab, data.DISCOUNT > 0);
    if (data.DISCOUNT > 0) {
        _texname = "discount_" + std::to_string(data.DISCOUNT);
        if (Discount) DynamicUIManager::LoadTexture(_texname, Discount, {}, false, {});
        // SingleCost is what the player pays; the label beside it shows the higher price before
        // the discount.
        SetText(DiscountLab, std::to_string(ListPrice(SingleCost, data.DISCOUNT)));
    }

    SetShown(Vip16Obj, false);
    // A limit below 1 means the row is unlimited, so the label is emptied and no count is looked
    // up.
    if (data.LIMIT_NUM < 1) {
        SetText(LimitNum, "");
        return true;
    }
    // The day's (or week's) purchases of the item so far, as the server reports them.
    const auto& links = NetSocket::Handler::ShopLinks::ItemLeftCanBuyCnt;
    // The second argument is 1 for a diamond price alone; the other three currencies pass 0. Until
    // the link is installed, nothing counts as bought.
    const int32_t bought = links ? links(Item->ITEM_ID, MoneyType == kDiamond ? 1 : 0) : 0;
    // Purchases can exceed the limit, for instance when it has dropped since: 14 allowed and 15
    // bought gives 0, not -1.
    LimitBuyNum = std::max(0, LimitOf(data, MoneyType) - bought);
    if (data.SAVE_TYPE == 0) SetText(LimitNum, common::StringFormat::Format(Text("shop", "itemlimitday"), LimitBuyNum));
    else if (data.SAVE_TYPE == 1)
        SetText(LimitNum, common::StringFormat::Format(Text("shop", "itemlimitweek"), LimitBuyNum));
    return true;
}

void ShopItem::SelectThis(bool select) {
    CORV_HOTFIX_HOOK(void, "__ShopItem__SelectThis_Boolean_Void__Delegate", this, select);
    Style(Name, select ? "a9" : "a11");
    Style(LimitNum, select ? "c8" : "c2");
    Style(CostNum, select ? "c8" : "c2");
}

void ShopItem::OnClickCard() {
    CORV_HOTFIX_HOOK(void, "__ShopItem__OnClickCard_Void__Delegate", this);
    // The card does not restyle itself here. Without a mall instance the click only makes its
    // sound.
    if (Pad_ShoppingMall* mall = Pad_ShoppingMall::Instance()) mall->SelectShopItem(this, true);
    ClickSound();
}
