// Tab 4 of the mall: the recharge products of the running store channel and the VIP levels with
// their privileges, rewards and VIP boxes.
#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/DataBaseRecords.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_rechange.h"
#include "config/tables/T_base_vip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/shop/CServicesVip.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/Pad_ShoppingMall.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "platform/PlatformSdkManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"

using engine::Ref;
using namespace shoppanels;

namespace {

// Can be null, so callers in this part of the panel test the result before using it.
Pad_ShoppingMallData* ShopData() { return Pad_ShoppingMallData::Instance(); }

// Null when the VIP table is not loaded or has no row for the level. Callers use that null as the
// range check for levels, so there is no separate minimum or maximum.
const T_base_vip* VipRow(int level) {
    const auto* table = LoadConfigManager::VipContainer;
    return table ? table->dict.Get(level) : nullptr;
}

// The reward table is keyed by text, so the numeric BOX_ID is turned into a string for the lookup.
// Null means the level has no box row or the table is not loaded.
const T_base_common_reward* BoxOf(const T_base_vip& vip) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(std::to_string(vip.BOX_ID)) : nullptr;
}

// Gives a null Ref when the object or the named child is missing, so a template without one of the
// children still builds a ChargeItem with that widget left null.
template <class W>
Ref<W> ChildWidget(const Ref<engine::GameObject>& go, std::string_view name) {
    Ref<engine::Transform> t = go ? go->transform()->Find(name) : Ref<engine::Transform>();
    return t ? t->gameObject()->GetComponent<W>() : Ref<W>();
}

// Two digit sprites of a VIP number: "V_" + tens and "V_" + units, the second hidden below 10.
void SetDigits(const Ref<UISprite>& first, const Ref<UISprite>& second, int num) {
    // 12 gives "V_1" and "V_2", 10 gives "V_1" and "V_0", and 7 gives "V_7" alone. Meant for 0 to
    // 99: from 100 on, the first sprite name would carry two digits.
    if (num > 9) {
        SetShown(second, true);
        if (first) first->SetSpriteName("V_" + std::to_string(num / 10));
        if (second) second->SetSpriteName("V_" + std::to_string(num % 10));
    } else {
        SetShown(second, false);
        if (first) first->SetSpriteName("V_" + std::to_string(num));
    }
}

}  // namespace

// ---- ChargeItem ----

ChargeItem::ChargeItem(Ref<engine::GameObject> config) : Config(std::move(config)) {
    Title = ChildWidget<UILabel>(Config, "Title");
    Des = ChildWidget<UILabel>(Config, "Des");
    ExtMoney = ChildWidget<UILabel>(Config, "ExtMoney");
    Icon = ChildWidget<UISprite>(Config, "Icon");
}

// Fills the card from a product and can be called again on the same card. Only the address of info
// is kept, and Recharging reads it at click time, so the record has to outlive the card or be
// replaced by another SetInfo.
void ChargeItem::SetInfo(const Rechargeinfo& info, int index) {
    CORV_HOTFIX_HOOK(void, "__ChargeItem__SetInfo_Rechargeinfo_Int32_Void__Delegate", this, &info, index);
    Info = &info;
    SetText(Title, info.moneyType + std::to_string(info.Price));
    const Pad_ShoppingMallData* shop = ShopData();
    const int count = shop ? shop->GetChargeTimes(info.ReturnYB) : 0;
    // Hidden first because the card is reused: a bonus from an earlier call would otherwise stay
    // visible when the row is missing or the list has no entry for this count.
    SetShown(ExtMoney, false);
    const auto* table = LoadConfigManager::RechargeContainer;
    if (const T_base_rechange* row = table ? table->dict.Get(std::to_string(info.ReturnYB)) : nullptr) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(row->EXTERN_DIAMOND, ",");
        // The charge count picks the entry of the comma list. With "60,30,0", count 0 shows 60,
        // count 1 shows 30, count 2 shows nothing because of the "0", and count 3 is past the end
        // and shows nothing either.
        if (count >= 0 && size_t(count) < parts.size() && parts[size_t(count)] != "0") {
            SetShown(ExtMoney, true);
            SetText(ExtMoney, common::StringFormat::Format(Text("shop", "gift"), parts[size_t(count)] + "   "));
        }
    }
    SetText(Des, std::to_string(info.ReturnYB) + " " + Text("shop", "chargeunit"));
    if (Icon) Icon->SetSpriteName("charge" + std::to_string(index));
}

void ChargeItem::Recharging() {
    CORV_HOTFIX_HOOK(void, "__ChargeItem__Recharging_Void__Delegate", this);
    // A card that was never given a product charges nothing, but the click sound below still
    // plays.
    if (Info)
        if (Pad_ShoppingMallData* shop = ShopData()) shop->Charge(*Info);
    ClickSound();
}

// ---- the recharge view ----

void Pad_ShoppingMall::InitCharge() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__InitCharge_Void__Delegate", this);
    _firstOpenCharge = false;
    Pad_ShoppingMallData* shop = ShopData();
    const std::vector<const Rechargeinfo*> products = shop ? shop->GetChargeData() : std::vector<const Rechargeinfo*>{};
    if (tempChargeItem && ChargeGrid)
        while (ChargeItems.size() < products.size()) {
            Ref<engine::GameObject> go = engine::Instantiate(tempChargeItem, ChargeGrid->transform(), false);
            // Without this exit a failed clone would loop forever, since ChargeItems would not
            // grow. Products beyond the cards made so far then simply have no card.
            if (!go) break;
            go->SetName("charge" + std::to_string(ChargeItems.size()));
            ChargeItems.emplace_back(go);
            // Entries are never removed, so the index stays this entry's.
            const size_t index = ChargeItems.size() - 1;
            // Captures the index and not a pointer to the entry, because a later emplace_back may
            // move the vector's elements.
            UIEventListener::Get(go)->onClick = [this, index](Ref<engine::GameObject>) {
                if (index < ChargeItems.size()) ChargeItems[index].Recharging();
            };
        }
    // Walks the cards, not the products, so cards left over from a longer list are hidden.
    for (size_t i = 0; i < ChargeItems.size(); ++i) {
        SetShown(ChargeItems[i].Config, i < products.size());
        if (i < products.size()) ChargeItems[i].SetInfo(*products[i], int(i));
    }
    if (ChargeGrid) ChargeGrid->Reposition();
    SetShown(Charge, true);
    SetShown(VipInfo, false);
    SetText(FunBtnLab, Text("shop", "vipinfo"));
}

// Refreshes titles and bonuses in place, without touching which view is open.
void Pad_ShoppingMall::UpdateCharge() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateCharge_Void__Delegate", this);
    Pad_ShoppingMallData* shop = ShopData();
    if (!shop) return;
    const std::vector<const Rechargeinfo*> products = shop->GetChargeData();
    // Cards and products are paired by position, so differing counts leave the cards as they are.
    // That includes the time before InitCharge has made any.
    if (products.size() != ChargeItems.size()) return;
    for (size_t i = 0; i < products.size(); ++i) ChargeItems[i].SetInfo(*products[i], int(i));
}

void Pad_ShoppingMall::OnChangeChargeTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnChangeChargeTog_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // Switching tabs also reports the toggle that goes off; acting on the one that is on avoids
    // handling the change twice.
    if (!toggle || !toggle->value() || toggle->group != kChargeGroup) return;
    constexpr std::pair<const char*, int> kViews[] = {{"charge", 0}, {"fanli", 1}, {"vip", 2}};
    // A toggle with another name matches nothing and keeps the previous chargeToggleIndex.
    for (const auto& [name, index] : kViews)
        if (toggle->gameObject()->name() == name) chargeToggleIndex = index;
    for (size_t i = 0; i < ChargeChildPanel.size(); ++i) SetShown(ChargeChildPanel[i], int(i) == chargeToggleIndex);
}

void Pad_ShoppingMall::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickFunBtn_Void__Delegate", this);
    // Charge's active state decides the direction of the switch. Both branches set it before
    // UpdateVipInfo, because UpdateVipRed at the end of that call reads it to place the dot.
    if (Charge && Charge->activeSelf()) {
        SetShown(Charge, false);
        SetShown(VipInfo, true);
        SetText(FunBtnLab, Text("shop", "charge"));
        if (Pad_ShoppingMallData* shop = ShopData()) shop->FirstCheckVipRed = false;
        UpdateVipInfo(false);
        PlatformSdkManager::SDKEventPoint("custom_recharge_check", "check_vip", "1");
    } else {
        SetShown(Charge, true);
        SetShown(VipInfo, false);
        SetText(FunBtnLab, Text("shop", "vipinfo"));
        UpdateVipInfo(true);
    }
    ClickSound();
}

// ---- the VIP view ----

void Pad_ShoppingMall::UpdateVipInfo(bool showcur) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateVipInfo_Boolean_Void__Delegate", this, showcur);
    const RoleInfo* role = Role();
    UpdateVipInfo(showcur && role ? role->viplvl : _curshowlvl);
}

void Pad_ShoppingMall::UpdateVipInfo(int viplvl) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateVipInfo_Int32_Void__Delegate", this, viplvl);
    // Level 0 has no page of its own, so a player without VIP sees level 1.
    const int level = viplvl == 0 ? 1 : viplvl;
    const T_base_vip* row = VipRow(level);
    // Leaves before anything changes, so _curshowlvl keeps naming a level that has a row. The
    // arrows and the buy button start from it.
    if (!row) return;
    _curshowlvl = level;
    UpdateVipNum(level);
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(row->PRIVILEGE, ",");
    // Driven by the fixed labels: with "3,7" and three labels, the first two show privilege_3 and
    // privilege_7 and the third is hidden. Entries beyond the label count are dropped.
    for (size_t i = 0; i < Privileges.size(); ++i) {
        const bool shown = i < parts.size() && !parts[i].empty();
        SetShown(Privileges[i], shown);
        if (shown) SetText(Privileges[i], Text("vip", "privilege_" + parts[i]));
    }
    if (PrivilegeGrid) PrivilegeGrid->Reposition();
    const Ref<engine::GameObject> cell = tempBagitem ? tempBagitem->gameObject() : Ref<engine::GameObject>();
    UtilityTools::AddRewardToGrid(cell, row->REWARD_INFO, MailRewardGrid, false, false, "", false);
    const T_base_common_reward* box = BoxOf(*row);
    // A level without a box row: no box to show, a grey button, no dot.
    UtilityTools::AddRewardToGrid(cell, box ? box->REWARD : std::string(), BuyRewardGrid, true, false, "", false);
    const RoleInfo* role = Role();
    Pad_ShoppingMallData* shop = ShopData();
    // Grey unless the box exists, the player has reached the level and IsBuyVipReward returns
    // false. A VIP 3 player looking at level 5 gets a grey button.
    bool gray = true;
    if (box && role && shop && role->viplvl >= row->VIP_LEVEL) gray = shop->IsBuyVipReward(row->VIP_LEVEL);
    SetText(BuyRewardCost, box ? std::to_string(box->REQUIREMENT) : "");
    ExtensionMethods::SetGray(BuyRewardCostBtn, gray);
    if (VipBuyBtnLab) {
        VipBuyBtnLab->SetColor(gray ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
        VipBuyBtnLab->SetEffectStyle(gray ? UILabel::Effect::None : UILabel::Effect::Outline8);
    }
    // HasClickedVipRed has to be read before SetClickedVipRed below marks this level, or the dot
    // would be tested against the mark just made. The dot also needs enough diamonds for the
    // price.
    SetShown(BuyRewardCostBtnRed, !gray && role && box && role->yb >= box->REQUIREMENT && shop &&
                                      !shop->HasClickedVipRed(level));
    if (shop) {
        shop->SetClickedVipRed(level);
        // The arrows ask about the neighbours of the shown level: at 5, the left one starts from 4
        // and the right one from 6.
        SetShown(ArrowLeftRed, shop->CheckArrorVipRed(_curshowlvl - 1, true));
        SetShown(ArrowRightRed, shop->CheckArrorVipRed(_curshowlvl + 1, false));
    }
    UpdateVipRed();
}

// Two levels meet here: vipLvl sets just the big number of the viewed page, while the bar, its
// text and the tip follow the player's own level and paid diamonds.
void Pad_ShoppingMall::UpdateVipNum(int vipLvl) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateVipNum_Int32_Void__Delegate", this, vipLvl);
    if (vipLvl != 0 && !VipRow(vipLvl)) return;
    const RoleInfo* role = Role();
    if (!role) return;
    SetPlayerVipNum(role->viplvl);
    SetVipNum(vipLvl == 0 ? 1 : vipLvl);
    SetShown(noVipTip, false);
    SetShown(HaveVipTip, true);
    const auto* table = LoadConfigManager::VipContainer;
    const T_base_vip* target = VipRow(role->viplvl + 1);
    // At the top level there is no next row, so the last one serves as target. This relies on the
    // table being listed in rising level order.
    if (!target && table && !table->list.empty()) target = &table->list.back();
    if (!target) return;
    SetText(ProValue, std::to_string(role->totalPayDiamond) + "/" + std::to_string(target->VIP_EXP));
    // A VIP_EXP below 1 (the top level of some tables) fills the bar instead of dividing by it.
    if (ProBar) ProBar->SetFillAmount(target->VIP_EXP < 1 ? 1.0f : float(role->totalPayDiamond) / float(target->VIP_EXP));
    // With 300 paid and a target of 500, the text is "300/500", the bar is at 0.6 and the tip
    // names 200 missing. Reaching exactly 500 still shows the tip, with 0; beyond that it is
    // hidden.
    const bool next = target->VIP_EXP >= role->totalPayDiamond;
    SetShown(NextVipTips, next);
    if (next)
        SetText(NextVipTips, common::StringFormat::Format(Text("shop", "NextVipTips"),
                                                          target->VIP_EXP - role->totalPayDiamond, target->VIP_LEVEL));
}

void Pad_ShoppingMall::SetPlayerVipNum(int num) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SetPlayerVipNum_Int32_Void__Delegate", this, num);
    SetDigits(playerVipNum1, playerVipNum2, num);
}
void Pad_ShoppingMall::SetVipNum(int num) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SetVipNum_Int32_Void__Delegate", this, num);
    SetDigits(VipNum1, VipNum2, num);
}

void Pad_ShoppingMall::OnClickChargeArrow() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickChargeArrow_Void__Delegate", this);
    UIButton* button = UIButton::current;
    // Any other button name, or no current button, steps up.
    const bool left = button && button->gameObject()->name() == "LeftArrow";
    const int level = _curshowlvl + (left ? -1 : 1);
    // Stops at the ends of the table. Should a row 0 exist, stepping left from 1 leads to 0, which
    // UpdateVipInfo turns back into 1.
    if (VipRow(level)) UpdateVipInfo(level);
    ClickSound();
}

void Pad_ShoppingMall::OnClickBuyReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickBuyReward_Void__Delegate", this);
    // The grey state set by UpdateVipInfo is the gate for buying; a grey button gives neither
    // dialog nor sound.
    if (ExtensionMethods::isGray(BuyRewardCostBtn)) return;
    // Copied so that the dialog's confirm buys the level it was opened for, even if _curshowlvl
    // has changed by then.
    const int level = _curshowlvl;
    const std::string text =
        common::StringFormat::Format(Text("shop", "buytips"), BuyRewardLab ? BuyRewardLab->text() : std::string(), 1,
                                     BuyRewardCost ? BuyRewardCost->text() : std::string());
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(text, [level] { CServicesVip::SendBuyVipBox(level); }, [] {});
    ClickSound();
}

void Pad_ShoppingMall::UpdateVipRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateVipRed_Void__Delegate", this);
    Pad_ShoppingMallData* shop = ShopData();
    const bool red = shop && shop->CheckVipRed();
    // This dot is tied to the recharge view and disappears while the VIP view is open; VipTogRed
    // shows the same result in either view.
    SetShown(VipRed, red && Charge && Charge->activeSelf());
    SetShown(VipTogRed, red);
}
