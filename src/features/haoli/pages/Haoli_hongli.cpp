/*
 * Sells the red card and hands out its daily reward. InitHongli fills the reward grid once the
 * page has loaded, and UpdateHongliFunBtnlab sets the buttons from the card's remaining time and
 * today's claim state. The main button serves for buying, claiming or nothing, and picks its
 * action from the text it shows, so that label is part of the page's state. Both buttons buy
 * through BuyRedCard.
 */
#include "features/haoli/pages/Haoli_hongli.h"

#include "common/StringFormat.h"
#include "common/UtilityTools.h"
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

CORV_TYPE(Haoli_hongli, PageBase, Field("tempBagItem", &Haoli_hongli::tempBagItem),
          Field("HongliGrid", &Haoli_hongli::HongliGrid), Field("HongliBuyBtn", &Haoli_hongli::HongliBuyBtn),
          Field("HongliBuyBtnLab", &Haoli_hongli::HongliBuyBtnLab),
          Field("HongliFunBtnLab", &Haoli_hongli::HongliFunBtnLab), Field("HongliFunBtn", &Haoli_hongli::HongliFunBtn),
          Field("HongliLeftTime", &Haoli_hongli::HongliLeftTime),
          Method("OnClickHongliFunBtn", &Haoli_hongli::OnClickHongliFunBtn),
          Method("OnClickHongliBuyBtn", &Haoli_hongli::OnClickHongliBuyBtn));

void Haoli_hongli::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_hongli> self(this);
    // The page is held by a reference that is checked before use, since loading may finish after
    // the page is gone; act runs either way.
    PageBase::LoadResource([act, self] {
        if (act) act();
        if (self) self->InitHongli();
    });
}

void Haoli_hongli::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__InitLanguage_Void__Delegate", this);
    SetLabel(HongliBuyBtnLab, HaoliText("HongliBuyBtnLab"));
}

void Haoli_hongli::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_hongli> self(this);
    OnClick(HongliFunBtn, self, [](Haoli_hongli& p) { p.OnClickHongliFunBtn(); });
    // HongliBuyBtn is passed as an object, not a widget, so it is bound through SetClick directly
    // and makes the check on self that OnClick would otherwise do.
    if (HongliBuyBtn) SetClick(HongliBuyBtn, [self] { if (self) self->OnClickHongliBuyBtn(); });
}

void Haoli_hongli::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__OnEnable_Void__Delegate", this);
    UpdateHongliFunBtnlab();
}

void Haoli_hongli::InitHongli() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__InitHongli_Void__Delegate", this);
    // Done first so that the buttons are right even when the reward row is missing and the method
    // returns early.
    UpdateHongliFunBtnlab();
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = rewards ? rewards->GetReward(kDailyReward) : nullptr;
    if (!row) engine::LogWarningF("Haoli_hongli: the red card's reward row {} is missing", kDailyReward);
    if (!row) return;
    UtilityTools::AddRewardToGrid(tempBagItem ? tempBagItem->gameObject() : engine::Ref<engine::GameObject>{}, row->REWARD,
                                  HongliGrid, true, false, "", false);
}

void Haoli_hongli::UpdateHongliFunBtnlab() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__UpdateHongliFunBtnlab_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return;
    const int32_t left = data->GetRedCardLeftTime();
    // The separate buy button appears only while a card is running, as the main button does the
    // selling when none is. With 5 left and today's reward taken, the buy button shows and the
    // main one reads "HaveReceive"; with 0 left it is hidden and the main one reads "HongliBuy".
    Show(HongliBuyBtn, left > 0);
    if (left < 1) SetLabel(HongliFunBtnLab, HaoliText("HongliBuy"));
    else SetLabel(HongliFunBtnLab, HaoliText(data->RedCardDailyState ? "HaveReceive" : "Receive"));
    SetLabel(HongliLeftTime, common::StringFormat::Format(HaoliText("HongliReceive"), left));
}

void Haoli_hongli::OnClickHongliFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__OnClickHongliFunBtn_Void__Delegate", this);
    // The button acts on the text it shows.
    const std::string shown = HongliFunBtnLab ? HongliFunBtnLab->text() : std::string();
    // The comparison needs the label to hold exactly one of the texts set by
    // UpdateHongliFunBtnlab, and those texts to differ from each other in every language. Setting
    // the label elsewhere, or adding a number to it, would leave the button without an action. The
    // "HaveReceive" text matches neither branch, so a claimed day sends nothing.
    if (shown == HaoliText("Receive")) CServicesHaoli::SendGetHongliReward();
    else if (shown == HaoliText("HongliBuy")) BuyRedCard();
}

void Haoli_hongli::OnClickHongliBuyBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__OnClickHongliBuyBtn_Void__Delegate", this);
    ClickSound();
    BuyRedCard();
}

void Haoli_hongli::BuyRedCard() {
    CORV_HOTFIX_HOOK(void, "__Haoli_hongli__BuyRedCard_Void__Delegate", this);
    // The product may be null, in which case Buy returns without doing anything.
    if (const Pad_HaoliData* data = Data()) Buy(data->GetRedCardData());
}
