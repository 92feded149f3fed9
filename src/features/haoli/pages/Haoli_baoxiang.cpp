/*
 * Shows the money box, decides whether it can be claimed and counts down to midnight. Loading
 * fetches the required amount from the config and asks the server for the box's state;
 * UpdateBaoxiang then paints the rewards, progress and button from the hub's data and the role.
 * Reached is the one test shared by the painting and the click, so the button's text and its
 * action follow the same rule. Update only ticks the time that UpdateBaoxiang worked out.
 */
#include "features/haoli/pages/Haoli_baoxiang.h"

#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pay_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

// BoxLefttime and BoxLeftTime differ by one letter's case and are two labels: the first holds the
// fixed caption, the second the running countdown.
CORV_TYPE(Haoli_baoxiang, PageBase, Field("BoxTitle", &Haoli_baoxiang::BoxTitle),
          Field("BoxLefttime", &Haoli_baoxiang::BoxLefttime), Field("BoxLeftTime", &Haoli_baoxiang::BoxLeftTime),
          Field("BoxRewards", &Haoli_baoxiang::BoxRewards), Field("BoxPro", &Haoli_baoxiang::BoxPro),
          Field("BoxBtn", &Haoli_baoxiang::BoxBtn), Field("BoxBtnLab", &Haoli_baoxiang::BoxBtnLab),
          Method("OnClickBoxChargeBtn", &Haoli_baoxiang::OnClickBoxChargeBtn));

void Haoli_baoxiang::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_baoxiang> self(this);
    // act runs before _requestMoney is set, so it cannot rely on the amount. The request is sent
    // whether or not the page still exists; just the write to the member needs self.
    PageBase::LoadResource([act, self] {
        if (act) act();
        CServicesHaoli::SendMorePayInfo();
        const auto* pays = LoadConfigManager::PayRewardContainer;
        const T_base_pay_reward* box = pays ? pays->dict.Get("1") : nullptr;
        if (!box) engine::LogError("Haoli_baoxiang: the money box's pay-reward row 1 is missing");
        if (self) self->_requestMoney = box ? box->PAY_NUM : 0;
    });
}

void Haoli_baoxiang::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__InitLanguage_Void__Delegate", this);
    SetLabel(BoxTitle, HaoliText("BoxTitle"));
    SetLabel(BoxLefttime, HaoliText("BoxLefttime"));
}

void Haoli_baoxiang::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_baoxiang> self(this);
    OnClick(BoxBtn, self, [](Haoli_baoxiang& p) { p.OnClickBoxChargeBtn(); });
}

void Haoli_baoxiang::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__OnEnable_Void__Delegate", this);
    UpdateBaoxiang();
}

bool Haoli_baoxiang::Reached() const {
    CORV_HOTFIX_HOOK(bool, "__Haoli_baoxiang__Reached_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    // The exact amount is enough: 100 of 100 counts as reached, 99 does not. Without a role
    // nothing is reached.
    return role && role->TodayPayDiamond >= _requestMoney;
}

void Haoli_baoxiang::UpdateBaoxiang() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__UpdateBaoxiang_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return;
    // The server clock counts from the hub's start time, so adding the two gives the current date
    // and time. At 22:30 the countdown starts from 5400 seconds.
    const common::DateTime now = data->starttime.AddMilliseconds(TimerManager::Main().GetServerMilliseconds());
    _boxLeftTime = Pad_HaoliData::GetMidTime(now, now.AddDays(1).Date());
    // Cells and rewards are matched by index, and only when their counts are equal: three rewards
    // against four cells leave every cell as it was.
    if (data->BoxRewards.size() == BoxRewards.size()) {
        for (size_t i = 0; i < BoxRewards.size(); ++i) {
            if (!BoxRewards[i] || !data->BoxRewards[i]) continue;
            BoxRewards[i]->SetValue(GuiBagItem::Value(data->BoxRewards[i]), false);
            BoxRewards[i]->SetNumText(UIUtility::GetSuitBagItemNum(data->BoxRewards[i]->Num));
        }
    }
    const RoleInfo* role = Role();
    SetLabel(BoxPro, std::to_string(role ? role->TodayPayDiamond : 0) + "/" + std::to_string(_requestMoney));
    // The claimed flag matters only past this point; below the amount the button leads to
    // recharging whatever the flag says.
    if (!Reached()) {
        ExtensionMethods::SetDefault(BoxBtn);
        Style(BoxPro, "a6");
        SetLabel(BoxBtnLab, HaoliText("Charge"));
        return;
    }
    Style(BoxPro, "a10");
    if (data->HaveReceiveBoxReward) {
        ExtensionMethods::SetGray(BoxBtn);
        SetLabel(BoxBtnLab, HaoliText("HaveReceive"));
    } else {
        ExtensionMethods::SetDefault(BoxBtn);
        SetLabel(BoxBtnLab, HaoliText("Receive"));
    }
}

void Haoli_baoxiang::OnClickBoxChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__OnClickBoxChargeBtn_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    // This follows the same three states as the painting: below the amount the recharge page
    // opens, a reached box is requested, and a claimed one just makes the click sound. The flag is
    // not changed here, so the button keeps its text until UpdateBaoxiang runs on updated data.
    if (!Reached()) Link(kRechargeLink);
    else if (data && !data->HaveReceiveBoxReward) CServicesHaoli::SendGetMorePayReward();
    ClickSound();
}

void Haoli_baoxiang::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_baoxiang__Update_Void__Delegate", this);
    const float now = engine::Time().unscaledTime();
    // Each pass takes off one second however long the gap since the last one was; UpdateBaoxiang
    // sets the value afresh from the server clock, for example when the page is enabled.
    if (now - _time < 1.0f) return;
    _time = now;
    if (_boxLeftTime.ToSeconds() > 0) {
        SetLabel(BoxLeftTime, _boxLeftTime.ToFormatString(3, false, true));
        _boxLeftTime.MinusSec();
    } else {
        SetLabel(BoxLeftTime, "00:00:00");
    }
}
