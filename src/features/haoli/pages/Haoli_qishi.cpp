/*
 * Shows and sells the week card and the month card and claims their daily rewards. Loading
 * requests the card info, and enabling runs UpdateCard, which paints everything from the states
 * and days left in Pad_HaoliData. The click handlers read the same data again when pressed, so
 * they act on the current state and not on the painted one. Purchases go through SendSDK with a
 * product looked up by its id, while claims go to the server with the card's number, 1 for week
 * and 2 for month.
 */
#include "features/haoli/pages/Haoli_qishi.h"

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_qishi, PageBase, Field("tempBagItem", &Haoli_qishi::tempBagItem), Field("AddTimeBtn", &Haoli_qishi::AddTimeBtn),
          Field("DiscountBtn", &Haoli_qishi::DiscountBtn), Field("NotDiscountBtn", &Haoli_qishi::NotDiscountBtn),
          Field("DiscountLab", &Haoli_qishi::DiscountLab), Field("WeekActive", &Haoli_qishi::WeekActive),
          Field("MonthActive", &Haoli_qishi::MonthActive), Field("WeekLeftTime", &Haoli_qishi::WeekLeftTime),
          Field("WeekBtnLab", &Haoli_qishi::WeekBtnLab), Field("WeekBtn", &Haoli_qishi::WeekBtn),
          Field("MonthLeftTime", &Haoli_qishi::MonthLeftTime), Field("MonthGrid", &Haoli_qishi::MonthGrid),
          Field("MonthBtnLab", &Haoli_qishi::MonthBtnLab), Field("MonthBtn", &Haoli_qishi::MonthBtn),
          Field("WeekTitle", &Haoli_qishi::WeekTitle), Field("WeekDes", &Haoli_qishi::WeekDes),
          Field("MonthTitle", &Haoli_qishi::MonthTitle), Field("MonthDes", &Haoli_qishi::MonthDes),
          Field("MonthAddBtnLab", &Haoli_qishi::MonthAddBtnLab), Field("DiscountBtnLab", &Haoli_qishi::DiscountBtnLab),
          Method("OnClickWeekFunBtn", &Haoli_qishi::OnClickWeekFunBtn),
          Method("OnClickMonthFunBtn", &Haoli_qishi::OnClickMonthFunBtn),
          Method("OnClickMonthDiscountBtn", &Haoli_qishi::OnClickMonthDiscountBtn),
          Method("OnCLickAddTimeBtn", &Haoli_qishi::OnCLickAddTimeBtn));

void Haoli_qishi::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__LoadResource_Action_Void__Delegate", this, act);
    // The caller's callback runs first, then the card request is sent. Until newer data arrives,
    // UpdateCard works with whatever Pad_HaoliData holds.
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendCardInfo();
    });
}

void Haoli_qishi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__InitLanguage_Void__Delegate", this);
    SetLabel(WeekTitle, HaoliText("WeekTitle"));
    SetLabel(WeekDes, HaoliText("WeekDes"));
    SetLabel(MonthTitle, HaoliText("MonthTitle"));
    SetLabel(MonthDes, HaoliText("MonthDes"));
    SetLabel(MonthAddBtnLab, HaoliText("MonthAddBtnLab"));
    SetLabel(DiscountBtnLab, HaoliText("DiscountBtnLab"));
}

void Haoli_qishi::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_qishi> self(this);
    OnClick(WeekBtn, self, [](Haoli_qishi& p) { p.OnClickWeekFunBtn(); });
    OnClick(MonthBtn, self, [](Haoli_qishi& p) { p.OnClickMonthFunBtn(); });
    // These two are plain game objects and not UIButton, so they are wired with SetClick, and the
    // lambda itself checks that the page still exists.
    if (DiscountBtn) SetClick(DiscountBtn, [self] { if (self) self->OnClickMonthDiscountBtn(); });
    if (AddTimeBtn) SetClick(AddTimeBtn, [self] { if (self) self->OnCLickAddTimeBtn(); });
}

void Haoli_qishi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__OnEnable_Void__Delegate", this);
    UpdateCard();
}

void Haoli_qishi::CardButton(const engine::Ref<UIButton>& btn, const engine::Ref<UILabel>& lab, int state,
                             std::string_view buyKey) {
    // A static method has no page to pass, so the hook gets nullptr as its instance.
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__CardButton_Object_Object_Int32_String_Void__Delegate", nullptr, btn, lab,
                     state, buyKey);
    // State 0 is for sale, 1 has a reward waiting and 2 is taken for now. States 0 and 1 share the
    // active look and differ in the text: buyKey for 0, "Receive" for 1. State 2 greys both the
    // button and its label.
    switch (state) {
        case 0:
        case 1:
            ExtensionMethods::SetDefault(btn);
            SetLabel(lab, HaoliText(state == 0 ? buyKey : "Receive"));
            Style(lab, "yellowbtn");
            break;
        case 2:
            ExtensionMethods::SetGray(btn);
            SetLabel(lab, HaoliText("HaveReceive"));
            Style(lab, "grey");
            break;
        default: break;
    }
}

void Haoli_qishi::UpdateCard() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__UpdateCard_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return;
    // The button follows the card's state, while the labels and markers below follow the days
    // left; the two are separate values and are not derived from each other here.
    CardButton(WeekBtn, WeekBtnLab, data->WeekCardState, "WeekBuy");
    CardButton(MonthBtn, MonthBtnLab, data->MonthCardState, "MonthBuy");
    // The arguments are the card numbers also used when claiming: 1 for the week card, 2 for the
    // month card.
    const int32_t w = data->GetLeftDay(1), m = data->GetLeftDay(2);
    const std::string leftFormat = HaoliText("CardLeftTime");
    // With 3 days left the time label is filled, the active mark shown and the title hidden; with
    // 0 the label is emptied, the mark hidden and the title shown. The month card follows the same
    // rule and also shows its extension button while days remain.
    SetLabel(WeekLeftTime, w >= 1 ? common::StringFormat::Format(leftFormat, w) : std::string());
    Show(WeekActive, w > 0);
    Show(WeekTitle, w < 1);
    SetLabel(MonthLeftTime, m >= 1 ? common::StringFormat::Format(leftFormat, m) : std::string());
    Show(AddTimeBtn, m >= 1);
    Show(MonthActive, m >= 1);
    Show(MonthTitle, m < 1);
    // Exactly one of the two objects is meant to be visible: the discount offer before the first
    // month card purchase, its counterpart afterwards. The discount text is set just for the
    // offer.
    const bool bought = data->HaveBuyMonthCard();
    Show(DiscountBtn, !bought);
    Show(NotDiscountBtn, bought);
    if (!bought) SetLabel(DiscountLab, HaoliText("discount"));
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = rewards ? rewards->GetReward(kMonthReward) : nullptr;
    if (!row) engine::LogWarningF("Haoli_qishi: the month card's reward row {} is missing", kMonthReward);
    // A missing row is passed on as an empty reward string, after the warning above, so the rest
    // of the refresh still runs. CardRewards is handed in as the page's own list of cells.
    FillRewardCells(tempBagItem, MonthGrid, CardRewards, row ? row->REWARD : std::string());
    if (WeekDes) WeekDes->ResizeCollider();  // its touch area follows its text
}

void Haoli_qishi::OnClickWeekFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__OnClickWeekFunBtn_Void__Delegate", this);
    if (const Pad_HaoliData* data = Data()) {
        // The week card is sold when its state is 0 and no day is left; state 0 with days
        // remaining sends nothing. State 1 claims the reward, and in other states the press just
        // makes the click sound.
        if (data->WeekCardState == 0 && data->GetLeftDay(1) < 1) SendSDK(ProductOf(kWeekCard));
        else if (data->WeekCardState == 1) CServicesHaoli::SendGetCardReward(1);
    }
    ClickSound();
}

void Haoli_qishi::OnClickMonthFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__OnClickMonthFunBtn_Void__Delegate", this);
    if (const Pad_HaoliData* data = Data()) {
        // Unlike the week card, the days left are not consulted here: state 0 starts a purchase
        // even while the card is running.
        if (data->MonthCardState == 0) SendSDK(ProductOf(kMonthCard));
        else if (data->MonthCardState == 1) CServicesHaoli::SendGetCardReward(2);
    }
    ClickSound();
}

void Haoli_qishi::OnClickMonthDiscountBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__OnClickMonthDiscountBtn_Void__Delegate", this);
    // Buys the first-purchase product, which differs from the regular month card, and does so in
    // state 0 alone.
    if (const Pad_HaoliData* data = Data(); data && data->MonthCardState == 0) SendSDK(ProductOf(kMonthCardFirst));
    ClickSound();
}

void Haoli_qishi::SendSDK(const Rechargeinfo* info) {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__SendSDK_Rechargeinfo_Void__Delegate", this, info);
    Buy(info);
}

void Haoli_qishi::OnCLickAddTimeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qishi__OnCLickAddTimeBtn_Void__Delegate", this);
    // Extending is a purchase of the regular month card. The card's state is not checked, so it
    // can be extended whether or not today's reward was taken; UpdateCard shows this button while
    // at least one day is left.
    SendSDK(ProductOf(kMonthCard));
    ClickSound();
}
