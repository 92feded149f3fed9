/*
 * Fills one coupon card and runs its count-down. Both SetInfo overloads draw the coupon kind
 * through ShowKind, then put the card in one of two states: lacking (zero time, no button, null
 * Config) or owned (time left, button, Config set). Update drives CountDown, which rewrites the
 * time text until LeftTime reaches zero and then asks Parent to rebuild the list. Selection goes
 * the other way: a click only reports to Parent, and SelectThis sets the flag and the button text.
 */
#include "features/shop/panels/ShopDiscount.h"

#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/Pad_ShoppingMall.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace shoppanels;

CORV_TYPE(ShopDiscount, engine::Behaviour, Field("Bg", &ShopDiscount::Bg), Field("Item", &ShopDiscount::Item),
          Field("Name", &ShopDiscount::Name), Field("Des", &ShopDiscount::Des), Field("TimeLab", &ShopDiscount::TimeLab),
          Field("NotAchieve", &ShopDiscount::NotAchieve), Field("FunBtn", &ShopDiscount::FunBtn),
          Field("FunBtnLab", &ShopDiscount::FunBtnLab), Method("OnClickFunbtn", &ShopDiscount::OnClickFunbtn));

// Draws the part common to both states. An item id without a config row still gets a description,
// with 0 as the number in it.
void ShopDiscount::ShowKind(int32_t itemid) {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__ShowKind_Int32_Void__Delegate", this, itemid);
    if (Item) Item->SetValue(itemid, BagItemType::Generic, 0, false);
    SetText(Name, Text("ItemName", std::to_string(itemid)));
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(itemid));
    SetText(Des, common::StringFormat::Format(Text("shop", "discountcond"), item ? item->EFFECT_VALUE1 : 0));
}

// Writes every widget and field that the owned state writes, so a card that showed an owned coupon
// before keeps no time, sort value or Config from it.
void ShopDiscount::SetInfo(int32_t itemid) {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__SetInfo_Int32_Void__Delegate", this, itemid);
    ShowKind(itemid);
    SetShown(NotAchieve, true);
    SetShown(FunBtn, false);
    SetText(TimeLab, "");
    LeftTime.SetTime(0);
    if (Name) Name->transform()->SetLocalPosition({-108, -33, 0});
    SortIndex = kLastSort;
    Config = nullptr;
    SetButtonText();
}

void ShopDiscount::SetInfo(BagItemPtr data) {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__SetInfo_BagItem_Void__Delegate", this, data);
    // The literal 0 picks the int32_t overload, because an exact match beats a conversion to
    // BagItemPtr.
    if (!data) return SetInfo(0);
    ShowKind(data->ItemId);
    const int32_t left = data->AvoidTime - TimerManager::Main().GetServerSeconds();
    // A coupon needs at least one whole second left: with AvoidTime 1000 it is owned at server
    // second 999 and lacking at 1000.
    if (left < 1) {
        LeftTime.SetTime(0);
        SetText(TimeLab, "");
        SetShown(NotAchieve, true);
        SetShown(FunBtn, false);
        if (Name) Name->transform()->SetLocalPosition({-108, -33, 0});
        SortIndex = kLastSort;
        Config = nullptr;
    } else {
        LeftTime.SetTime(left);
        SetText(TimeLab, TimeText());
        SetShown(NotAchieve, false);
        SetShown(FunBtn, true);
        if (Name) Name->transform()->SetLocalPosition({-108, -19, 0});
        // Less time left gives a smaller sort value; lacking kinds hold kLastSort instead.
        SortIndex = left;
        // The move empties data, so it comes after the last read of it.
        Config = std::move(data);
    }
    SetButtonText();
}

std::string ShopDiscount::TimeText() const {
    CORV_HOTFIX_HOOK(std::string, "__ShopDiscount__TimeText_String__Delegate", this);
    return common::StringFormat::Format(Text("shop", "discounttime"), LeftTime.ToFormatString(3, false, true));
}

void ShopDiscount::SetButtonText() {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__SetButtonText_Void__Delegate", this);
    SetText(FunBtnLab, Text("shop", _isSelect ? "discountfunbtn2" : "discountfunbtn"));
}

void ShopDiscount::SelectThis(bool select) {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__SelectThis_Boolean_Void__Delegate", this, select);
    _isSelect = select;
    SetButtonText();
}

void ShopDiscount::OnClickFunbtn() {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__OnClickFunbtn_Void__Delegate", this);
    // A selected card sends nullptr, which makes a second click a request to deselect.
    if (Parent) Parent->OnClickDiscountItem(_isSelect ? nullptr : this);
}

void ShopDiscount::Update() {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    // The next step comes on the first frame at least one second after the last: after a step at
    // 11.3, not before 12.3.
    if (now - _time < 1.0f) return;
    _time = now;
    CountDown();
}

void ShopDiscount::CountDown() {
    CORV_HOTFIX_HOOK(void, "__ShopDiscount__CountDown_Void__Delegate", this);
    // Lacking cards stand at zero and stop here, so they do not ask for a rebuild every second.
    if (LeftTime.ToSeconds() <= 0) return;
    LeftTime.MinusSec();
    if (LeftTime.ToSeconds() <= 0) {
        if (Parent) Parent->UpdateDiscount(true);
        return;
    }
    SetText(TimeLab, TimeText());
}
