/*
 * Runs the shop panel: main tabs, sub-tabs, a pooled grid of cards, the detail of the chosen card,
 * coupons, purchases and presents to friends. A toggle sets CurrentToggleIndex or
 * ChildCurToggleIndex, UpdateShopItem draws the rows stored under that pair, and selecting a card
 * fills the detail and the count limit. The labels hold the working numbers: the count, unit
 * price, total and final price are written as text and read back as integers by later steps. So
 * the count must be written before the total, and the total before the final price. Buying and
 * giving both end in CServicesShop::SendShopBuy, told apart by the friend id.
 */
#include "features/shop/panels/Pad_ShoppingMall.h"

#include <algorithm>
#include <charconv>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/RewardTypeConstant.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ShopDiscount.h"
#include "features/shop/panels/ShopItem.h"
#include "features/shop/panels/ShowModeTip.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "features/social/SocialData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkManager.h"
#include "ui/GUIManager.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIRoot.h"
#include "uikit/UIWidget.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Member;
using engine::Method;
using engine::Ref;
using namespace shoppanels;

CORV_STRUCT(UpTogManager, Member("UpTogs", &UpTogManager::UpTogs));

// The strings are the names the fields and handlers are registered under, apart from the C++
// names. Case matters: noVipTip and NoVipTip are two different fields, as are VipRed and
// VipTogRed, so a name must be copied exactly when an entry is added or moved.
CORV_TYPE(Pad_ShoppingMall, PadBase, Field("MallUpTog", &Pad_ShoppingMall::MallUpTog), Field("Bg", &Pad_ShoppingMall::Bg),
          Field("Mall", &Pad_ShoppingMall::Mall), Field("showModeTip", &Pad_ShoppingMall::showModeTip),
          Field("TempShopItem", &Pad_ShoppingMall::TempShopItem), Field("CenterGrid", &Pad_ShoppingMall::CenterGrid),
          Field("CenterScrollView", &Pad_ShoppingMall::CenterScrollView), Field("SelectBg", &Pad_ShoppingMall::SelectBg),
          Field("Detail", &Pad_ShoppingMall::Detail), Field("CostType", &Pad_ShoppingMall::CostType),
          Field("DetailTitle", &Pad_ShoppingMall::DetailTitle),
          Field("DetailScrollView", &Pad_ShoppingMall::DetailScrollView),
          Field("DetailContent", &Pad_ShoppingMall::DetailContent), Field("SingleCost", &Pad_ShoppingMall::SingleCost),
          Field("TotalCost", &Pad_ShoppingMall::TotalCost), Field("Discount", &Pad_ShoppingMall::Discount),
          Field("DiscountValue", &Pad_ShoppingMall::DiscountValue), Field("FinalPrice", &Pad_ShoppingMall::FinalPrice),
          Field("BuyBtn", &Pad_ShoppingMall::BuyBtn), Field("PresentBtn", &Pad_ShoppingMall::PresentBtn),
          Field("VipLimitLab", &Pad_ShoppingMall::VipLimitLab), Field("NumInput", &Pad_ShoppingMall::NumInput),
          Field("DiscountPanel", &Pad_ShoppingMall::DiscountPanel), Field("DiscountMask", &Pad_ShoppingMall::DiscountMask),
          Field("DiscountSv", &Pad_ShoppingMall::DiscountSv), Field("DiscountGrid", &Pad_ShoppingMall::DiscountGrid),
          Field("tempShopDiscount", &Pad_ShoppingMall::tempShopDiscount),
          Field("DiscountTip", &Pad_ShoppingMall::DiscountTip), Field("ConfirmPanel", &Pad_ShoppingMall::ConfirmPanel),
          Field("ConfirmPanelMoneyType", &Pad_ShoppingMall::ConfirmPanelMoneyType),
          Field("ConfirmPanelCost", &Pad_ShoppingMall::ConfirmPanelCost),
          Field("ConfirmPanelItemInfo", &Pad_ShoppingMall::ConfirmPanelItemInfo),
          Field("PresentPanel", &Pad_ShoppingMall::PresentPanel),
          Field("PresentChangePanel", &Pad_ShoppingMall::PresentChangePanel),
          Field("PresentGrid", &Pad_ShoppingMall::PresentGrid), Field("tempFriendName", &Pad_ShoppingMall::tempFriendName),
          Field("FriendName", &Pad_ShoppingMall::FriendName), Field("PresentSelectBg", &Pad_ShoppingMall::PresentSelectBg),
          Field("LeftTog", &Pad_ShoppingMall::LeftTog), Field("ShopMallTog", &Pad_ShoppingMall::ShopMallTog),
          Field("BangMallTog", &Pad_ShoppingMall::BangMallTog), Field("IntegralMallTog", &Pad_ShoppingMall::IntegralMallTog),
          Field("JinbiMallTog", &Pad_ShoppingMall::JinbiMallTog), Field("BuyNum", &Pad_ShoppingMall::BuyNum),
          Field("SingleCostLab", &Pad_ShoppingMall::SingleCostLab), Field("TotalCostLab", &Pad_ShoppingMall::TotalCostLab),
          Field("DiscountLab", &Pad_ShoppingMall::DiscountLab),
          Field("DiscountTitleLab", &Pad_ShoppingMall::DiscountTitleLab),
          Field("DiscountTipLab", &Pad_ShoppingMall::DiscountTipLab),
          Field("FinalPriceLab", &Pad_ShoppingMall::FinalPriceLab), Field("BuyBtnLab", &Pad_ShoppingMall::BuyBtnLab),
          Field("PresentBtnLab", &Pad_ShoppingMall::PresentBtnLab),
          Field("ConfirmPanelTitle", &Pad_ShoppingMall::ConfirmPanelTitle),
          Field("ConfirmPanelConfirmBtn", &Pad_ShoppingMall::ConfirmPanelConfirmBtn),
          Field("ConfirmPanelCancelBtn", &Pad_ShoppingMall::ConfirmPanelCancelBtn),
          Field("PresentTitle", &Pad_ShoppingMall::PresentTitle), Field("PresentChange", &Pad_ShoppingMall::PresentChange),
          Field("PresentConfirm", &Pad_ShoppingMall::PresentConfirm), Field("PresentTips", &Pad_ShoppingMall::PresentTips),
          Field("FriendTitle", &Pad_ShoppingMall::FriendTitle),
          Field("PresentChangeConfirm", &Pad_ShoppingMall::PresentChangeConfirm),
          Field("Add10Lab", &Pad_ShoppingMall::Add10Lab), Field("Minus10Lab", &Pad_ShoppingMall::Minus10Lab),
          Field("NumRow", &Pad_ShoppingMall::NumRow), Field("TotalRow", &Pad_ShoppingMall::TotalRow),
          Field("tempChargeItem", &Pad_ShoppingMall::tempChargeItem), Field("ChargeGrid", &Pad_ShoppingMall::ChargeGrid),
          Field("ChargeChildPanel", &Pad_ShoppingMall::ChargeChildPanel), Field("Charge", &Pad_ShoppingMall::Charge),
          Field("VipInfo", &Pad_ShoppingMall::VipInfo), Field("ProValue", &Pad_ShoppingMall::ProValue),
          Field("ProBar", &Pad_ShoppingMall::ProBar), Field("FunBtnLab", &Pad_ShoppingMall::FunBtnLab),
          Field("Privileges", &Pad_ShoppingMall::Privileges), Field("PrivilegeGrid", &Pad_ShoppingMall::PrivilegeGrid),
          Field("MailRewardGrid", &Pad_ShoppingMall::MailRewardGrid), Field("BuyRewardGrid", &Pad_ShoppingMall::BuyRewardGrid),
          Field("BuyRewardCostBtn", &Pad_ShoppingMall::BuyRewardCostBtn),
          Field("BuyRewardCostBtnRed", &Pad_ShoppingMall::BuyRewardCostBtnRed),
          Field("ArrowLeftRed", &Pad_ShoppingMall::ArrowLeftRed), Field("ArrowRightRed", &Pad_ShoppingMall::ArrowRightRed),
          Field("BuyRewardCost", &Pad_ShoppingMall::BuyRewardCost), Field("HaveVipTip", &Pad_ShoppingMall::HaveVipTip),
          Field("noVipTip", &Pad_ShoppingMall::noVipTip), Field("tempBagitem", &Pad_ShoppingMall::tempBagitem),
          Field("NextVipTips", &Pad_ShoppingMall::NextVipTips), Field("VipRed", &Pad_ShoppingMall::VipRed),
          Field("VipTogRed", &Pad_ShoppingMall::VipTogRed), Field("VipNum1", &Pad_ShoppingMall::VipNum1),
          Field("VipNum2", &Pad_ShoppingMall::VipNum2), Field("playerVipNum1", &Pad_ShoppingMall::playerVipNum1),
          Field("playerVipNum2", &Pad_ShoppingMall::playerVipNum2), Field("chargetog1", &Pad_ShoppingMall::chargetog1),
          Field("chargetog11", &Pad_ShoppingMall::chargetog11), Field("chargetog2", &Pad_ShoppingMall::chargetog2),
          Field("chargetog21", &Pad_ShoppingMall::chargetog21), Field("chargetog3", &Pad_ShoppingMall::chargetog3),
          Field("chargetog31", &Pad_ShoppingMall::chargetog31), Field("PrivilegeLab", &Pad_ShoppingMall::PrivilegeLab),
          Field("MailRewardLab", &Pad_ShoppingMall::MailRewardLab), Field("BuyRewardLab", &Pad_ShoppingMall::BuyRewardLab),
          Field("NoVipTip", &Pad_ShoppingMall::NoVipTip), Field("MailRewardTip", &Pad_ShoppingMall::MailRewardTip),
          Field("VipBuyBtnLab", &Pad_ShoppingMall::VipBuyBtnLab),
          Method("OnChangeToggleValueChange", &Pad_ShoppingMall::OnChangeToggleValueChange),
          Method("OnChangeChildToggleValue", &Pad_ShoppingMall::OnChangeChildToggleValue),
          Method("ChangeInputNum", &Pad_ShoppingMall::ChangeInputNum),
          Method("OnClickDiscount", &Pad_ShoppingMall::OnClickDiscount), Method("OnClickBuy", &Pad_ShoppingMall::OnClickBuy),
          Method("OnClickConfirmBuy", &Pad_ShoppingMall::OnClickConfirmBuy),
          Method("OnClickCancelBuy", &Pad_ShoppingMall::OnClickCancelBuy),
          Method("OnClickPresent", &Pad_ShoppingMall::OnClickPresent),
          Method("OnClickPresentChangeBtn", &Pad_ShoppingMall::OnClickPresentChangeBtn),
          Method("OnClickPresentChangeConfirmBtn", &Pad_ShoppingMall::OnClickPresentChangeConfirmBtn),
          Method("OnClickConfirmPresent", &Pad_ShoppingMall::OnClickConfirmPresent), Method("Close", &Pad_ShoppingMall::Close),
          Method("OnChangeChargeTog", &Pad_ShoppingMall::OnChangeChargeTog),
          Method("OnClickFunBtn", &Pad_ShoppingMall::OnClickFunBtn),
          Method("OnClickChargeArrow", &Pad_ShoppingMall::OnClickChargeArrow),
          Method("OnClickBuyReward", &Pad_ShoppingMall::OnClickBuyReward));

namespace {

Pad_ShoppingMallData* Data() { return Pad_ShoppingMallData::Instance(); }

// The tab numbers of the main toggles' names.
constexpr std::pair<const char*, int> kMainTabs[] = {
    {"hopemall", 0}, {"bangmall", 1}, {"integralmall", 2}, {"jinbimall", 3}};

// A missing label reads as 0. Callers that need a count of at least 1 go through Quantity instead.
int LabelNumber(const Ref<UILabel>& label) { return label ? ExtensionMethods::ToInt(label->text()) : 0; }

// Sets x and y and puts z back to 0; a missing transform is skipped.
void SetLocal(const Ref<engine::Transform>& t, float x, float y) {
    if (t) t->SetLocalPosition({x, y, 0});
}

}  // namespace

// Switches on the first toggle whose object is active and switches off the others, then returns
// its position. With three toggles of which the first is hidden, the second is set and 1 is
// returned. CheckUpTogs must set the visibility before this runs, because activeSelf decides the
// choice.
int UpTogManager::UpdateTogs() {
    // The hook stands first in the method so that a registered delegate can act before any state
    // is touched. Static methods pass nullptr where the others pass this.
    CORV_HOTFIX_HOOK(int, "__UpTogManager__UpdateTogs_Int32__Delegate", this);
    int found = -1;
    for (size_t i = 0; i < UpTogs.size(); ++i) {
        const Ref<UIToggle>& t = UpTogs[i];
        if (!t) continue;
        // Once found is set, first stays false for the rest of the loop, so at most one toggle
        // ends up on.
        const bool first = found < 0 && t->gameObject()->activeSelf();
        if (first) found = int(i);
        t->Set(first);
    }
    // When no toggle is active the result is 0, not -1, so callers can use it as a sub-tab key
    // without a check.
    return std::max(found, 0);
}

Pad_ShoppingMall* Pad_ShoppingMall::Instance() {
    CORV_HOTFIX_HOOK(Pad_ShoppingMall*, "__Pad_ShoppingMall__get_Instance_Object__Delegate", nullptr);
    // The cast gives null when the shop pad does not exist or is of another type, so callers have
    // to test the result.
    return dynamic_cast<Pad_ShoppingMall*>(GUIManager::pad_ShopMall().get());
}

// ---- lifecycle ----

void Pad_ShoppingMall::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__Awake_Void__Delegate", this);
    PadBase::Awake();
    if (DiscountMask)
        UIEventListener::Get(DiscountMask)->onClick = [this](Ref<engine::GameObject>) { SetShown(DiscountPanel, false); };
    needCallBackUrl = "openui_shop";
}

void Pad_ShoppingMall::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__Start_Void__Delegate", this);
    PadBase::Start();
    const auto roots = UIRoot::list();
    // The background is fitted against the first UI root, so nothing is done while no root is
    // registered.
    if (Bg && !roots.empty()) {
        std::vector<Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Pad_ShoppingMall::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadShopEvents>();
    CServicesShop::SendShopBuyLog();
    // Set again on each enable, so the charge page runs InitCharge anew the first time it is
    // picked after the panel is shown.
    _firstOpenCharge = true;
    // Indices above 3 lie past the four goods tabs, so there the VIP page is redrawn. On a goods
    // tab the card still selected from the last showing gets its detail redrawn, which also puts
    // the count back to 1.
    if (CurrentToggleIndex > 3) UpdateVipInfo(_curshowlvl);
    else if (CurSelectShopItem) UpdateDetail(*CurSelectShopItem);
    UpdateVipRed();
}

void Pad_ShoppingMall::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_ShoppingMall::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    const std::pair<const std::vector<Ref<UILabel>>*, const char*> pairs[] = {{&LeftTog, "LeftTog"},
                                                                                {&ShopMallTog, "ShopMallTog"},
                                                                                {&BangMallTog, "BangMallTog"},
                                                                                {&IntegralMallTog, "IntegralMallTog"},
                                                                                {&JinbiMallTog, "JinbiMallTog"}};
    // The labels of these lists come in pairs that share one text, hence i / 2 + 1: labels 0 and 1
    // take LeftTog1, labels 2 and 3 take LeftTog2. A list must keep its pairs next to each other,
    // or the captions after the break shift.
    for (const auto& [labels, name] : pairs)
        for (size_t i = 0; i < labels->size(); ++i)
            SetText((*labels)[i], Text("shop", std::string(name) + std::to_string(i / 2 + 1)));
    // Some keys serve two labels: both step captions use "ten", and chargetog1 and chargetog11
    // show the same text.
    const std::pair<const Ref<UILabel>*, const char*> shop[] = {
        {&BuyNum, "BuyNum"},           {&SingleCostLab, "SingleCost"},     {&TotalCostLab, "TotalCost"},
        {&DiscountLab, "DiscountLab"}, {&DiscountTitleLab, "DiscountTitleLab"}, {&DiscountTipLab, "DiscountTipLab"},
        {&FinalPriceLab, "FinalPriceLab"}, {&BuyBtnLab, "BuyBtnLab"},     {&PresentBtnLab, "PresentBtnLab"},
        {&ConfirmPanelTitle, "ConfirmPanelTitle"}, {&PresentTitle, "PresentTitle"}, {&PresentChange, "PresentChange"},
        {&PresentConfirm, "PresentConfirm"}, {&PresentTips, "PresentTips"}, {&FriendTitle, "FriendTitle"},
        {&Add10Lab, "ten"},            {&Minus10Lab, "ten"},               {&chargetog1, "chargetog1"},
        {&chargetog11, "chargetog1"},  {&chargetog2, "chargetog2"},        {&chargetog21, "chargetog2"},
        {&chargetog3, "chargetog3"},   {&chargetog31, "chargetog3"},       {&MailRewardLab, "MailRewardLab"},
        {&BuyRewardLab, "BuyRewardLab"}, {&NoVipTip, "NoVipTip"},          {&MailRewardTip, "MailRewardTip"}};
    for (const auto& [label, key] : shop) SetText(*label, Text("shop", key));
    SetText(ConfirmPanelConfirmBtn, Text("common", "confirm"));
    SetText(ConfirmPanelCancelBtn, Text("common", "cancel"));
    SetText(PresentChangeConfirm, Text("common", "confirm"));
    SetText(VipBuyBtnLab, Text("common", "buy"));
}

void Pad_ShoppingMall::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (PadShopEvents(msg.msgId)) {
        // A data refresh keeps the player's place: false means it does not jump to the first card,
        // while a card still waiting to be selected after a tab jump is passed along.
        case PadShopEvents::UpdateShopItem: UpdateShopItem(false, _selectAfterTogSet); break;
        case PadShopEvents::SetCurrentToggle:
            // The payload type is checked by the cast, so a message with this id but other
            // parameters is ignored. The -1 asks for no particular sub-tab.
            if (auto* m = dynamic_cast<MsgParams<int32_t>*>(&msg)) SetCurrentToggle(m->Data(), -1, 0);
            break;
        case PadShopEvents::SetCurrentToggleAndChild:
            if (auto* m = dynamic_cast<MsgParams<int32_t, int32_t>*>(&msg)) SetCurrentToggle(m->Data(), m->DataTwo(), 0);
            break;
        case PadShopEvents::SetCurrentToggleAndValues:
            if (auto* m = dynamic_cast<MsgParams<int32_t, int32_t, int32_t>*>(&msg))
                SetCurrentToggle(m->Data(), m->DataTwo(), m->DataThree());
            break;
        case PadShopEvents::UpdateCharge: UpdateCharge(); break;
        case PadShopEvents::UpdateVipInfo:
            if (auto* m = dynamic_cast<MsgParams<bool>*>(&msg)) UpdateVipInfo(m->Data());
            break;
        default: break;
    }
}

// ---- tabs ----

void Pad_ShoppingMall::SetCurrentToggle(int index, int child, int shopid) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SetCurrentToggle_Int32_Int32_Int32_Void__Delegate", this, index, child,
                     shopid);
    // Only a child above 0 stores a follow-up step. With 0 or less, CheckUpTogs picks the first
    // visible sub-tab itself and shopid is not used.
    if (child > 0) {
        // The step is stored and not run at once because the main tab has to change first.
        // CheckUpTogs runs it after it has set which sub-tabs are visible, in place of its own
        // choice of sub-tab. It captures plain values, so it does not depend on the message that
        // asked for it.
        DoAfterTogSet = [this, index, child, shopid] {
            if (index >= 0 && size_t(index) < MallUpTog.size())
                for (const Ref<UIToggle>& t : MallUpTog[size_t(index)].UpTogs)
                    if (t) t->Set(false);
            // The sub-tabs are all switched off first and the wanted one is switched on after a
            // delay, so that turning it on is a real change. That change reaches
            // OnChangeChildToggleValue, which draws the list. The bounds are tested again here
            // because this part runs later.
            DelayAction(3, [this, index, child] {
                if (index < 0 || size_t(index) >= MallUpTog.size()) return;
                const auto& togs = MallUpTog[size_t(index)].UpTogs;
                if (size_t(child) < togs.size() && togs[size_t(child)]) togs[size_t(child)]->Set(true);
            });
            ChildCurToggleIndex = child;
            // Remembered until UpdateShopItem has drawn the list and scrolled to this card, then
            // set back to 0.
            _selectAfterTogSet = shopid;
        };
    }
    PadBase::SetCurrentToggle(index);
}

void Pad_ShoppingMall::OnChangeToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnChangeToggleValueChange_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // Toggles report both going on and going off, so only the one now on is handled. The group
    // test keeps out toggles that do not belong to the main row.
    if (!toggle || !toggle->value() || toggle->group != kMainGroup) return;
    const std::string& name = toggle->gameObject()->name();
    for (const auto& [tabName, tab] : kMainTabs) {
        if (name != tabName) continue;
        // The index has to be set before CheckUpTogs, which uses it to find both the sub-tab row
        // and the goods.
        CurrentToggleIndex = tab;
        CheckUpTogs();
        if (tab == 0) PlatformSdkManager::SDKEventPoint("custom_recharge_check", "check_benefit", "1");
    }
    if (name == "charge") {
        // Charge and VIP share one index because both live on the same child page. What tells them
        // apart is which of the Charge and VipInfo objects is shown.
        CurrentToggleIndex = kRechargeTab;
        if (_firstOpenCharge) InitCharge();
        SetShown(Charge, true);
        SetShown(VipInfo, false);
        UpdateVipNum(1);
    } else if (name == "vip") {
        CurrentToggleIndex = kRechargeTab;
        SetShown(Charge, false);
        SetShown(VipInfo, true);
        UpdateVipInfo(true);
    }
    SetChildPanel(CurrentToggleIndex);
    SetShown(Mall, CurrentToggleIndex < kRechargeTab);
    SetShown(showModeTip, false);
    // A chosen coupon does not survive a change of tab: coupons are offered on tab 0 only, as
    // CheckDiscount decides. The value, label and tip are put back together so that no trace of
    // the old choice stays on screen.
    SelectDiscount = {};
    SetText(DiscountValue, Text("shop", "canusediscount"));
    SetShown(FinalPriceLab, false);
    SetText(DiscountTip, "");
    ClickSound();
}

// Decides which sub-tabs of the current main tab can be seen and which one is opened. It leaves
// early, with the list untouched, when the index has no toggle row, the row has fewer than three
// toggles, or the shop data has no entry for the tab.
void Pad_ShoppingMall::CheckUpTogs() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__CheckUpTogs_Void__Delegate", this);
    if (CurrentToggleIndex < 0 || size_t(CurrentToggleIndex) >= MallUpTog.size()) return;
    UpTogManager& togs = MallUpTog[size_t(CurrentToggleIndex)];
    if (togs.UpTogs.size() < 3) return;
    Pad_ShoppingMallData* data = Data();
    // Without data the iterator is only a placeholder. The next test checks data first, so the
    // placeholder is never compared.
    auto tab = data ? data->ShopItems.find(CurrentToggleIndex) : decltype(data->ShopItems)::iterator{};
    if (!data || tab == data->ShopItems.end())
        return engine::LogDebug("!PadDataManager._shopData.ShopItems.ContainsKey: " + std::to_string(CurrentToggleIndex));
    // A toggle's position in UpTogs is also its key in the goods map, so the toggles must stay in
    // key order. A sub-tab with no entry, or with an empty list, is hidden.
    for (size_t key = 0; key < togs.UpTogs.size(); ++key) {
        auto rows = tab->second.find(int32_t(key));
        SetShown(togs.UpTogs[key], rows != tab->second.end() && !rows->second.empty());
    }
    if (DoAfterTogSet) {
        // The step is moved out and the member cleared before it runs. A toggle event raised by
        // the step would otherwise find it still stored and run it again; the explicit nullptr is
        // needed because a moved-from std::function is not guaranteed to be empty.
        std::function<void()> step = std::move(DoAfterTogSet);
        DoAfterTogSet = nullptr;
        step();
        return;
    }
    // Takes the sub-tab found visible and then draws its list, in that order, because
    // UpdateShopItem reads ChildCurToggleIndex.
    ChildCurToggleIndex = togs.UpdateTogs();
    UpdateShopItem(true, _selectAfterTogSet);
}

void Pad_ShoppingMall::OnChangeChildToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnChangeChildToggleValue_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    if (!toggle || !toggle->value() || toggle->group < kFirstChildGroup || toggle->group > kLastChildGroup) return;
    // The object's name in the template is the sub-tab number, so renaming a toggle there changes
    // which goods it opens.
    ChildCurToggleIndex = ExtensionMethods::ToInt(toggle->gameObject()->name());
    UpdateShopItem(true, _selectAfterTogSet);
    SetShown(showModeTip, false);
    ClickSound();
}

// ---- the list ----

void Pad_ShoppingMall::UpdateShopItem(bool needselectfirst, int shopid) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateShopItem_Boolean_Int32_Void__Delegate", this, needselectfirst, shopid);
    Pad_ShoppingMallData* data = Data();
    if (!data || !TempShopItem || !CenterGrid) return;
    auto tab = data->ShopItems.find(CurrentToggleIndex);
    // A tab without goods falls back to tab 0, and below a missing sub-tab falls back to 0. The
    // members are changed too, so later steps agree with what is drawn. If the fallback has no
    // entry either, the old cards stay as they are.
    if (tab == data->ShopItems.end()) {
        CurrentToggleIndex = 0;
        tab = data->ShopItems.find(0);
        if (tab == data->ShopItems.end()) return;
    }
    auto sub = tab->second.find(ChildCurToggleIndex);
    if (sub == tab->second.end()) {
        ChildCurToggleIndex = 0;
        sub = tab->second.find(0);
        if (sub == tab->second.end()) return;
    }
    const std::vector<const T_base_shop*>& rows = sub->second;
    // The pool only grows: going from 12 rows to 5 creates nothing and leaves seven cards hidden.
    // The break is needed because a failed copy would not enlarge the list and the loop would
    // never end.
    while (CenterShopList.size() < rows.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(TempShopItem->gameObject(), CenterGrid->transform());
        if (!go) break;
        go->SetName(std::to_string(CenterShopList.size()));
        CenterShopList.push_back(go->GetComponent<ShopItem>());
    }
    const RoleInfo* role = Role();
    int shown = 0, rememberedRow = -1;
    for (size_t i = 0; i < CenterShopList.size(); ++i) {
        const Ref<ShopItem>& card = CenterShopList[i];
        if (!card) continue;
        // Each card is hidden first and shown again only after it passes all the tests below, so
        // surplus cards and refused rows need no handling of their own.
        SetShown(card, false);
        if (i >= rows.size()) continue;
        const T_base_shop& row = *rows[i];
        // Goods stay hidden until the player's level and the server's open days reach the row's
        // values. Without role data no goods are shown at all.
        if (!role || int32_t(role->level) < row.OPEN_LEVEL || role->OpenServiceDays < row.OPEN_DAY) continue;
        if (!card->SetInfo(row, CurrentToggleIndex == 1 || CurrentToggleIndex == 2)) continue;
        SetShown(card, true);
        if (row.SHOP_ID == shopid) {
            SelectShopItem(card, false);
            // The counter holds visible cards only, so it matches the places in the three-column
            // grid. The eighth visible card has shown == 7 and lies in row 7 / 3 = 2, counted from
            // 0; the pool index would be wrong whenever a row before it was skipped.
            rememberedRow = shown / 3;
            needselectfirst = false;
        }
        ++shown;
    }
    CenterGrid->Reposition();
    if (rememberedRow >= 0)
        DelayAction(3, [this, rememberedRow] {
            // Cleared only here and not at selection, so a refresh arriving during the delay still
            // finds the same card.
            _selectAfterTogSet = 0;
            if (CenterScrollView)
                SpringPanel::Begin(CenterScrollView->gameObject(), {0, float(rememberedRow) * 249.25f - 4.0f, 0}, 6.0f);
        });
    if (needselectfirst) {
        // The selection is made at once, but the scroll reset waits until the grid has had time to
        // settle in its new layout.
        SelectFirstShopItem();
        DelayAction(3, [this] {
            if (CenterScrollView) CenterScrollView->ResetPosition();
        });
    }
    // The selected card may have a new remaining limit after a refresh, so the cap, the count and
    // the totals are worked out again even when the selection did not change.
    UpdateInputData();
}

void Pad_ShoppingMall::SelectFirstShopItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SelectFirstShopItem_Void__Delegate", this);
    // Pool order is row order, so the first active card is the first goods item the player can
    // see. With no card visible the old selection stays.
    for (const Ref<ShopItem>& card : CenterShopList)
        if (card && card->gameObject()->activeSelf()) return SelectShopItem(card, false);
}

// Lets callers that hold a Ref use the raw pointer version; an empty Ref arrives there as null and
// is ignored.
void Pad_ShoppingMall::SelectShopItem(Ref<ShopItem> shopitem, bool needshowtip) { SelectShopItem(shopitem.get(), needshowtip); }

// Makes a card the current one and opens the preview tip if asked. Cards are compared by SHOP_ID
// and not by object, so selecting the current id again redraws no detail and keeps the entered
// count.
void Pad_ShoppingMall::SelectShopItem(ShopItem* shopitem, bool needshowtip) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SelectShopItem_ShopItem_Boolean_Void__Delegate", this, shopitem, needshowtip);
    if (!shopitem || !shopitem->Config) return;
    // A second tap on the selected card previews its row.
    const bool again = shopitem->Config->SHOP_ID == CurSelectShopID;
    if (!again) {
        // One highlight object serves all cards and is moved under the selected one, centred on
        // it.
        if (SelectBg) {
            SelectBg->transform()->SetParent(shopitem->transform(), false);
            SelectBg->transform()->SetLocalPosition({0, 0, 0});
        }
        UpdateDetail(*shopitem);
        // The old card has to be switched off before CurSelectShopItem is replaced, since that
        // reference is the only way back to it.
        if (CurSelectShopItem) CurSelectShopItem->SelectThis(false);
        CurSelectShopItem = Ref<ShopItem>(shopitem);
        shopitem->SelectThis(true);
        CurSelectShopID = shopitem->Config->SHOP_ID;
        // Must come after the assignment above, because the limit is read from CurSelectShopItem.
        UpdateInputData();
    }
    if (needshowtip) {
        Ref<ShowModeTip> tip = showModeTip ? showModeTip->GetComponent<ShowModeTip>() : Ref<ShowModeTip>();
        if (tip) tip->ShowPad(again, shopitem, this);
        else SetShown(showModeTip, false);
    }
    if (NumInput)
        UIEventListener::Get(NumInput->gameObject())->onClick = [this](Ref<engine::GameObject>) {
            // The limit is read when the field is tapped, so the keyboard gets the value of the
            // card selected at that moment. Entered numbers run through OnChangeInputNum, which
            // clamps them and updates the prices.
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (tips && tips->ToolNumKeyBoard)
                tips->ToolNumKeyBoard->Show(NumInput, 1, _curMaxBuyNum, [this] { OnChangeInputNum(); }, 442, 78);
        };
}

void Pad_ShoppingMall::UpdateDetail(ShopItem& card) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateDetail_ShopItem_Void__Delegate", this, &card);
    if (!card.Config || !card.Item) return;
    if (DetailScrollView) DetailScrollView->ResetPosition();
    // The template lists the four unit-price icons, then the four total icons, so a money kind's
    // total icon is four places on (the game's three would show the next kind's unit icon).
    for (size_t i = 0; i < CostType.size(); ++i)
        SetShown(CostType[i], int(i) == card.MoneyType || int(i) == card.MoneyType + 4);
    const std::string item = std::to_string(card.Item->ITEM_ID);
    SetText(DetailTitle, Text("ItemName", item));
    SetText(DetailContent, Text("ShopDesc", item));
    // The count goes back to 1 before the total is written, because Quantity reads this label. A
    // count left from the previous card would otherwise be multiplied into the new price.
    SetText(NumInput, "1");
    SetText(SingleCost, std::to_string(card.SingleCost));
    SetText(TotalCost, std::to_string(card.SingleCost * Quantity()));
    // The buy button moves 70 to the left to make room for the present button, and sits in the
    // middle when GIVE_AWAY is 0.
    if (BuyBtn) BuyBtn->transform()->SetLocalPosition({card.Config->GIVE_AWAY != 0 ? -70.0f : 0.0f, -210.0f, 0});
    SetShown(PresentBtn, card.Config->GIVE_AWAY == 1);
    CheckDiscount();
    // Needs the total written above, which it reads from the label.
    UpdateFinalPrice();
    if (VipLimitLab) {
        // The label's parent is switched, so whatever surrounds the text disappears with it for
        // goods without a limit.
        if (auto parent = VipLimitLab->transform()->parent()) parent->gameObject()->SetActive(card.Config->LIMIT_NUM > 0);
        VipLimitLab->SetText(Text("shop", "viplimitlab"));
    }
}

// ---- quantity ----

int Pad_ShoppingMall::Quantity() const {
    CORV_HOTFIX_HOOK(int, "__Pad_ShoppingMall__Quantity_Int32__Delegate", this);
    // Never below 1, so an empty or missing input still gives a valid count for prices and
    // requests.
    return std::max(1, LabelNumber(NumInput));
}

void Pad_ShoppingMall::UpdateInputData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateInputData_Void__Delegate", this);
    if (!CurSelectShopItem || !CurSelectShopItem->Config) return;
    // A LIMIT_NUM of 0 means no limit of its own, so kMaxBuy applies. Otherwise the card's
    // remaining number is the cap, raised to 1 when nothing remains, which keeps the range from 1
    // to the cap valid for clamping.
    _curMaxBuyNum = CurSelectShopItem->Config->LIMIT_NUM != 0 ? std::max(1, CurSelectShopItem->LimitBuyNum) : kMaxBuy;
    OnChangeInputNum();
}

// The one place where a count is checked and the prices follow it. Keyboard input, the step
// buttons and a change of card all end here, so a new way to change the count should call it as
// well.
void Pad_ShoppingMall::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnChangeInputNum_Void__Delegate", this);
    if (!NumInput) return;
    const std::string text = NumInput->text();
    int num = 1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), num);
    // The whole text has to be a number. For "12a" from_chars reads 12 without an error and stops
    // at the letter, so the end is compared too and the count becomes 1. Empty text and numbers
    // too large for an int also give 1.
    if (ec != std::errc() || end != text.data() + text.size()) num = 1;
    num = std::clamp(num, 1, std::max(1, _curMaxBuyNum));
    // Comes after the clamp because goods that may be owned only once are bought singly whatever
    // the limit allows.
    if (CurSelectShopItem && CurSelectShopItem->Config && CurSelectShopItem->Config->OWN_CAN_BUY == 1) num = 1;
    NumInput->SetText(std::to_string(num));
    // The unit price is taken from its label, so UpdateDetail must have filled SingleCost. A price
    // of 30 with a count of 4 writes 120, and the final price is then worked out from that text.
    SetText(TotalCost, std::to_string(LabelNumber(SingleCost) * num));
    UpdateFinalPrice();
}

void Pad_ShoppingMall::ChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__ChangeInputNum_Void__Delegate", this);
    UIButton* button = UIButton::current;
    const int cur = LabelNumber(NumInput);
    const std::string name = button ? button->gameObject()->name() : std::string();
    // The button's object name selects the step, so "Add10" and "Add" are matched as whole names.
    constexpr std::pair<const char*, int> kSteps[] = {{"Add", 1}, {"minus", -1}, {"Add10", 10}, {"minus10", -10}};
    for (const auto& [stepName, step] : kSteps)
        if (name == stepName) SetText(NumInput, std::to_string(std::clamp(cur + step, 1, kMaxBuy)));
    OnChangeInputNum();
    ClickSound();
}

// ---- coupons ----

void Pad_ShoppingMall::CheckDiscount() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__CheckDiscount_Void__Delegate", this);
    Pad_ShoppingMallData* data = Data();
    bool show = false;
    if (CurrentToggleIndex == 0 && data) {
        _discount = data->GetDiscountList();
        show = data->HaveDicount();
    }
    SetShown(Discount, show);
    // With the coupon row visible the count row sits 46 higher and the total row 20 higher than
    // without it, which opens the gap the coupon row needs.
    SetLocal(NumRow, -30, show ? -14.0f : -60.0f);
    SetLocal(TotalRow, 23, show ? -115.0f : -135.0f);
}

void Pad_ShoppingMall::OnClickDiscount() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickDiscount_Void__Delegate", this);
    OpenDiscount();
}

void Pad_ShoppingMall::OpenDiscount() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OpenDiscount_Void__Delegate", this);
    SetShown(DiscountPanel, true);
    // Draws from the list that CheckDiscount has already loaded; passing true would fetch it again
    // first.
    UpdateDiscount(false);
}

void Pad_ShoppingMall::UpdateDiscount(bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateDiscount_Boolean_Void__Delegate", this, refresh);
    if (refresh)
        if (Pad_ShoppingMallData* data = Data()) _discount = data->GetDiscountList();
    // The map of coupon kinds is flattened into one entry for each card. A kind with two coupons
    // and a kind with none give three entries, the last with a null coupon, so the player also
    // sees kinds not owned.
    _tempList.clear();
    for (const auto& [id, list] : _discount) {
        if (list.empty()) _tempList.emplace_back(id, nullptr);
        for (const BagItemPtr& coupon : list) _tempList.emplace_back(id, coupon);
    }
    if (!tempShopDiscount || !DiscountGrid) return;
    while (_shopDiscount.size() < _tempList.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(tempShopDiscount->gameObject(), DiscountGrid->transform());
        if (!go) break;
        Ref<ShopDiscount> card = go->GetComponent<ShopDiscount>();
        if (card) card->Parent = this;
        // The result is stored even when the component is missing, so the pool still grows and the
        // loop ends; the null entries are skipped below.
        _shopDiscount.push_back(card);
    }
    for (size_t i = 0; i < _shopDiscount.size(); ++i) {
        const Ref<ShopDiscount>& card = _shopDiscount[i];
        if (!card) continue;
        SetShown(card, i < _tempList.size());
        if (i >= _tempList.size()) continue;
        // An owned coupon is drawn from its bag item, a kind without one from its id alone.
        if (_tempList[i].second) card->SetInfo(_tempList[i].second);
        else card->SetInfo(_tempList[i].first);
    }
    // Soonest expiry first; coupon kinds the player lacks last.
    DiscountGrid->onCustomSort = [](engine::Transform* a, engine::Transform* b) {
        auto ca = a->gameObject()->GetComponent<ShopDiscount>(), cb = b->gameObject()->GetComponent<ShopDiscount>();
        return (ca ? ca->SortIndex : 0) - (cb ? cb->SortIndex : 0);
    };
    DiscountGrid->Reposition();
    DelayAction(3, [this] {
        if (DiscountSv) DiscountSv->ResetPosition();
    });
}

// Switches the choice to the given card. A null card or one without Config means no coupon: texts
// go back to their defaults and the list stays open, while a real choice closes it. In both cases
// the final price is worked out again.
void Pad_ShoppingMall::OnClickDiscountItem(ShopDiscount* sd) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickDiscountItem_ShopDiscount_Void__Delegate", this, sd);
    if (SelectDiscount) SelectDiscount->SelectThis(false);
    SelectDiscount = Ref<ShopDiscount>(sd);
    if (!sd || !sd->Config) {
        SelectDiscount = {};
        SetText(DiscountValue, Text("shop", "canusediscount"));
        SetShown(FinalPriceLab, false);
        SetText(DiscountTip, "");
    } else {
        // The bracketed prefix is a label colour code; the item name follows it.
        SetText(DiscountValue, "[2e5b90]" + Text("ItemName", std::to_string(sd->Config->ItemId)));
        sd->SelectThis(true);
        SetShown(DiscountPanel, false);
    }
    UpdateFinalPrice();
}

// Returns the chosen coupon's item only if the total reaches its minimum, EFFECT_VALUE1. With a
// minimum of 100, a total of 99 gives null and 100 gives the item. Null also covers no choice and
// an unknown item.
const T_base_item* Pad_ShoppingMall::UsableCoupon(int total) const {
    CORV_HOTFIX_HOOK(const T_base_item*, "__Pad_ShoppingMall__UsableCoupon_Int32_Object__Delegate", this, total);
    if (!SelectDiscount || !SelectDiscount->Config) return nullptr;
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(SelectDiscount->Config->ItemId));
    return item && total >= item->EFFECT_VALUE1 ? item : nullptr;
}

// Takes the coupon's EFFECT_VALUE off the total. For a value of 30 and a minimum of 100, a total
// of 120 shows 90; a total of 80 hides the final price label and shows the tip naming 100 instead.
// Call it after each change of the total or the coupon.
void Pad_ShoppingMall::UpdateFinalPrice() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__UpdateFinalPrice_Void__Delegate", this);
    if (!TotalCost || !FinalPrice || !DiscountTip || !FinalPriceLab) return;
    const int total = LabelNumber(TotalCost);
    const T_base_item* item = SelectDiscount && SelectDiscount->Config
                                  ? LoadConfigManager::GetItemBaseConfig(std::to_string(SelectDiscount->Config->ItemId))
                                  : nullptr;
    if (!item) {
        FinalPrice->SetText(std::to_string(total));
        SetShown(FinalPriceLab, false);
        DiscountTip->SetText("");
        return;
    }
    // Held at 0, so a coupon worth more than the goods does not give a negative price. The text is
    // written below the minimum as well, which is why BuyDialogOf asks UsableCoupon before it
    // reads it.
    FinalPrice->SetText(std::to_string(std::max(0, total - item->EFFECT_VALUE)));
    const bool reached = total >= item->EFFECT_VALUE1;
    SetShown(FinalPriceLab, reached);
    DiscountTip->SetText(reached ? "" : common::StringFormat::Format(Text("shop", "DiscountTip"), item->EFFECT_VALUE1));
}

// Clears the choice and its texts but not the final price number, so a caller that stays on the
// same goods must run UpdateFinalPrice afterwards.
void Pad_ShoppingMall::DropCoupon() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__DropCoupon_Void__Delegate", this);
    if (SelectDiscount) SelectDiscount->SelectThis(false);
    SelectDiscount = {};
    SetText(DiscountValue, Text("shop", "canusediscount"));
    SetShown(FinalPriceLab, false);
    SetText(DiscountTip, "");
}

// ---- buying ----

int Pad_ShoppingMall::MoneyCode(int moneyType, bool present) {
    CORV_HOTFIX_HOOK(int, "__Pad_ShoppingMall__MoneyCode_Int32_Boolean_Int32__Delegate", nullptr, moneyType, present);
    switch (moneyType) {
        case ShopItem::kBind: return RewardTypeConstant::BINDYB;
        case ShopItem::kDiamond: return RewardTypeConstant::YB;
        case ShopItem::kRed: return present ? RewardTypeConstant::MONEY : RewardTypeConstant::REDYB;
        default: return RewardTypeConstant::MONEY;
    }
}

void Pad_ShoppingMall::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickBuy_Void__Delegate", this);
    ClickSound();
    if (!CurSelectShopItem || !CurSelectShopItem->Config || !CurSelectShopItem->Item) return;
    ShopItem& card = *CurSelectShopItem;
    Pad_ShoppingMallData* data = Data();
    // Goods that can be owned only once are refused here, before any question is asked. Items of
    // TYPE 4000 are looked up as a package first and then like the others.
    if (card.Config->OWN_CAN_BUY == 1 && data) {
        const bool owned = (card.Item->TYPE == 4000 && data->HasOwnPackage(card.Item->ITEM_ID)) ||
                           data->HasOwn(card.Item->ITEM_ID);
        if (owned) return Pop(Text("shop", "hasOwn"));
    }
    for (size_t i = 0; i < ConfirmPanelMoneyType.size(); ++i) SetShown(ConfirmPanelMoneyType[i], int(i) == card.MoneyType);
    SetText(ConfirmPanelCost, std::to_string(LabelNumber(TotalCost)));
    BuyDialog dialog = BuyDialogOf(card);
    // Nothing is sent from this method: the request goes out only when the player accepts the
    // dialog. If the money does not suffice, the same button leads to the recharge page instead.
    std::function<void()> sure = [this] { OnClickConfirmBuy(); };
    if (dialog.toRecharge)
        sure = [] {
            if (PadHost::Linkfun) PadHost::Linkfun(kRechargeLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(dialog.text, dialog.ok, dialog.cancel, std::move(sure), [] {}, 0.0f, 0, true);  // the text's own colours
}

// Builds the question for a purchase without changing anything. Only goods priced in bound money
// are checked against the balance here; other kinds get the plain question.
Pad_ShoppingMall::BuyDialog Pad_ShoppingMall::BuyDialogOf(const ShopItem& card) const {
    CORV_HOTFIX_HOOK(Pad_ShoppingMall::BuyDialog, "__Pad_ShoppingMall__BuyDialogOf_Object_BuyDialog__Delegate", this,
                     &card);
    BuyDialog d;
    if (!card.Item) return d;
    const int total = LabelNumber(TotalCost);
    // The reduced price is named only for diamond goods with a coupon whose minimum is reached;
    // otherwise the question states the full total.
    const int price = card.MoneyType == ShopItem::kDiamond && UsableCoupon(total) ? LabelNumber(FinalPrice) : total;
    d.text = common::StringFormat::Format(
        Text("shop", "ConfirmTxt"),
        UIUtility::GetItemColorbyQual(card.Item->QUALITY) + Text("ItemName", std::to_string(card.Item->ITEM_ID)) + "[-]",
        std::to_string(Quantity()), "[198f4e]" + std::to_string(price) + "[-]",
        Text("shop", "MoneyType" + std::to_string(card.MoneyType)));
    d.ok = Text("common", "confirm");
    d.cancel = Text("common", "cancel");
    const RoleInfo* role = Role();
    // Enough bound money, another money kind or no role data leaves the plain question as it is.
    if (card.MoneyType != ShopItem::kBind || !role || role->bndyb >= total) return d;
    d.text = common::StringFormat::Format(Text("shop", "bndtip"), role->bndyb, total - role->bndyb);
    // Both balances are added to see whether the purchase is possible. For a total of 100 with 30
    // bound, 70 unbound is enough and the text names 30 and the missing 70; with 50 unbound the
    // sum is 80, so the dialog offers to recharge.
    if (role->bndyb + role->yb < total) {
        d.text = Text("shop", "diatip");
        d.ok = Text("shop", "gocharge");
        d.cancel = Text("shop", "aftersay");
        d.toRecharge = true;
    }
    return d;
}

// Sends the purchase for the card, count and coupon that are current when the dialog is accepted.
void Pad_ShoppingMall::OnClickConfirmBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickConfirmBuy_Void__Delegate", this);
    if (!CurSelectShopItem) return;
    const int code = MoneyCode(CurSelectShopItem->MoneyType, false);
    int coupon = 0;
    if (UsableCoupon(LabelNumber(TotalCost))) {
        // UsableCoupon has already made sure that SelectDiscount and its Config exist. The request
        // names the coupon by its bag id, and 0 means none.
        coupon = SelectDiscount->Config->PlayerBackpackID;
        // The bag keeps the answer's action past this panel, which the panel cache may unload.
        BagPacks::Instance()._buy_callback = [self = engine::Ref<Pad_ShoppingMall>(this)](int32_t) {
            if (self) self->AfterPurchase();
        };
    }
    // The 0 in the friend position marks a purchase for the player; SendPresent puts the friend's
    // id there and sends no coupon.
    CServicesShop::SendShopBuy(CurSelectShopID, Quantity(), code, 0, coupon);
    SetShown(ConfirmPanel, false);
}

// Runs when a purchase with a coupon has been answered. The choice is dropped before the list is
// read again, because that coupon may be gone; the final price then equals the total, and
// CheckDiscount hides the row if no coupons are left.
void Pad_ShoppingMall::AfterPurchase() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__AfterPurchase_Void__Delegate", this);
    DropCoupon();
    if (Pad_ShoppingMallData* data = Data()) _discount = data->GetDiscountList();
    UpdateFinalPrice();
    CheckDiscount();
}

void Pad_ShoppingMall::OnClickCancelBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickCancelBuy_Void__Delegate", this);
    SetShown(ConfirmPanel, false);
}

// ---- presents ----

void Pad_ShoppingMall::OnClickPresent() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickPresent_Void__Delegate", this);
    const RoleInfo* role = Role();
    // Giving needs level 35. Missing role data is treated like a level that is too low.
    if (!role || role->level <= 34) return Pop(Text("shop", "lvllimit"));
    CurSelectFriendName.clear();
    SetText(FriendName, "");
    const SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    const BuddyList friends = social ? social->GetOnlineFriends() : BuddyList{};
    if (tempFriendName && PresentGrid)
        while (FriendList.size() < friends.size()) {
            Ref<engine::GameObject> go = engine::Instantiate(tempFriendName->gameObject(), PresentGrid->transform());
            if (!go) break;
            FriendList.push_back(go->GetComponent<UILabel>());
        }
    SetShown(PresentSelectBg, false);
    bool picked = false;
    for (size_t i = 0; i < FriendList.size(); ++i) {
        const Ref<UILabel>& label = FriendList[i];
        if (!label) continue;
        SetShown(label, false);
        if (i >= friends.size() || !friends[i]) continue;
        const msg_buddy& buddy = *friends[i];
        // Friends below level 35, or with a friendship time under 2, are left out; their labels
        // stay hidden.
        if (buddy.lvl < 35 || buddy.GetMakeFriendTime() < 2) continue;
        label->SetText(buddy.name);
        FriendIDlist[buddy.name] = int32_t(buddy.fcid);
        SetShown(label, true);
        // The handler keeps its own copy of the name, because the friend list it comes from is
        // local to this call.
        const std::string name = buddy.name;
        UIEventListener::Get(label->gameObject())->onClick = [this, name](Ref<engine::GameObject> go) {
            OnClickFriend(go->transform(), name);
        };
        // The first friend who qualifies is marked in advance. The highlight stays hidden when
        // nobody qualifies.
        if (!picked) {
            picked = true;
            OnClickFriend(label->transform(), name);
            SetShown(PresentSelectBg, true);
        }
    }
    if (PresentGrid) PresentGrid->Reposition();
    SetShown(PresentPanel, true);
    SetShown(PresentChangePanel, false);
}

void Pad_ShoppingMall::OnClickFriend(Ref<engine::Transform> tran, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickFriend_Object_String_Void__Delegate", this, tran, name);
    CurSelectFriendName = name;
    if (PresentSelectBg && tran) {
        PresentSelectBg->transform()->SetParent(tran, false);
        PresentSelectBg->transform()->SetLocalPosition({0, 0, 0});
    }
}

void Pad_ShoppingMall::OnClickPresentChangeBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickPresentChangeBtn_Void__Delegate", this);
    if (PresentChangePanel) PresentChangePanel->SetActive(!PresentChangePanel->activeSelf());
}

void Pad_ShoppingMall::OnClickPresentChangeConfirmBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickPresentChangeConfirmBtn_Void__Delegate", this);
    // Only this step makes the marked friend the receiver; closing the list in another way leaves
    // FriendName as it was.
    SetText(FriendName, CurSelectFriendName);
    SetShown(PresentChangePanel, false);
}

void Pad_ShoppingMall::SendPresent(int friendId, int moneyCode) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__SendPresent_Int32_Int32_Void__Delegate", this, friendId, moneyCode);
    // Card and count are read at the time of sending, while friend and money code come from the
    // caller.
    CServicesShop::SendShopBuy(CurSelectShopID, Quantity(), moneyCode, friendId, 0);
}

// Checks the receiver and the bound money, then sends or asks first. An empty name only shows a
// message and leaves the panel open.
void Pad_ShoppingMall::OnClickConfirmPresent() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__OnClickConfirmPresent_Void__Delegate", this);
    const std::string name = FriendName ? FriendName->text() : std::string();
    if (name.empty()) return Pop(Text("shop", "nullstring"));
    auto it = FriendIDlist.find(name);
    const int friendId = it == FriendIDlist.end() ? 0 : it->second;
    const int code = MoneyCode(CurSelectShopItem ? CurSelectShopItem->MoneyType : ShopItem::kMoney, true);
    const RoleInfo* role = Role();
    const int total = LabelNumber(TotalCost);
    // With a total of 100 and 30 bound, the dialog names 30 and the missing 70 and sends only if
    // accepted. Other money codes are sent directly.
    if (code == RewardTypeConstant::BINDYB && role && role->bndyb < total) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(common::StringFormat::Format(Text("shop", "bndtip"), role->bndyb, total - role->bndyb),
                                [this, friendId, code] { SendPresent(friendId, code); }, [] {});
    } else {
        SendPresent(friendId, code);
    }
    // Closes the panel even while the question is still open, which is why the dialog's action
    // carries the friend id and money code with it.
    SetShown(PresentPanel, false);
}

void Pad_ShoppingMall::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMall__Close_Void__Delegate", this);
    ShowPad(false);
}
