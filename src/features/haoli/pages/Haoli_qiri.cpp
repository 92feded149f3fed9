/*
 * Drives the seven-day gift page from Pad_HaoliData and the role's total charge. Loading requests
 * the package info; enabling restarts the ball shake and calls UpdateSevenDay, which paints the
 * gift cells, the next box and the button. UpdateSevenDay also stores the next box's price in
 * _requestSevenDayMoney, and OnClickSevenChargeBtn later compares the total charge with that
 * stored price, so the page must have been refreshed before a click is judged. Update ticks the
 * time left inside the shared data once a second.
 */
#include "features/haoli/pages/Haoli_qiri.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimeData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pay_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "uikit/TweenPunchRotation.h"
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

CORV_TYPE(Haoli_qiri, PageBase, Field("SevenDayTitle", &Haoli_qiri::SevenDayTitle),
          Field("SevenDayValue", &Haoli_qiri::SevenDayValue), Field("SevenDayReward", &Haoli_qiri::SevenDayReward),
          Field("Balls", &Haoli_qiri::Balls), Field("SevenRewards", &Haoli_qiri::SevenRewards),
          Field("SevenHaveReceive", &Haoli_qiri::SevenHaveReceive), Field("SevenBtnLab", &Haoli_qiri::SevenBtnLab),
          Field("SevenPro", &Haoli_qiri::SevenPro), Field("CurBoxReward", &Haoli_qiri::CurBoxReward),
          Field("CurBox", &Haoli_qiri::CurBox), Field("SevenLeftTime", &Haoli_qiri::SevenLeftTime),
          Field("SevenBtn", &Haoli_qiri::SevenBtn), Method("OnClickSevenChargeBtn", &Haoli_qiri::OnClickSevenChargeBtn));

namespace {

// The amount a pay-reward row asks, 0 (logged) when the table lacks the row.
int32_t PayNum(int32_t id) {
    // The table is keyed by the id's decimal text, so the number is converted before the lookup.
    const auto* table = LoadConfigManager::PayRewardContainer;
    const T_base_pay_reward* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    if (!row) {
        engine::LogWarningF("Haoli_qiri: no pay-reward row {}", id);
        return 0;
    }
    return row->PAY_NUM;
}

}  // namespace

void Haoli_qiri::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__LoadResource_Action_Void__Delegate", this, act);
    // The caller's callback runs before the request goes out. The lambda holds act and not the
    // page, because nothing in it touches the page.
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendGetSevenPackageInfo();
    });
}

void Haoli_qiri::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__InitLanguage_Void__Delegate", this);
    SetLabel(SevenDayTitle, HaoliText("SevenDayTitle"));
    SetLabel(SevenDayValue, HaoliText("SevenDayValue"));
    // Text keys count from 1 while the labels count from 0: label 0 takes SevenDayReward1.
    for (size_t i = 0; i < SevenDayReward.size(); ++i)
        SetLabel(SevenDayReward[i], HaoliText("SevenDayReward" + std::to_string(i + 1)));
}

void Haoli_qiri::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_qiri> self(this);
    OnClick(SevenBtn, self, [](Haoli_qiri& p) { p.OnClickSevenChargeBtn(); });
}

void Haoli_qiri::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__OnEnable_Void__Delegate", this);
    // A run left over from an earlier enable is stopped first; two runs at once would both count
    // down the same _shakeEffectTime and spoil the stagger.
    StopCoroutine(_shakeRoutine);
    _shakeRoutine = StartCoroutine(ShakeAllSevenRewards(engine::Ref<Haoli_qiri>(this)));
    UpdateSevenDay();
}

void Haoli_qiri::UpdateSevenDay() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__UpdateSevenDay_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    data->SetSevenDayTime();
    // Cells are matched to the rewards by position, not by day, so they are filled when both
    // counts agree. Otherwise, for example while the data is still empty, the cells keep what they
    // show.
    if (data->SevenRewards.size() == SevenRewards.size()) {
        size_t i = 0;
        for (const auto& [day, item] : data->SevenRewards) {
            const engine::Ref<GuiBagItem>& cell = SevenRewards[i];
            if (cell && item) {
                cell->SetValue(GuiBagItem::Value(item), false);
                cell->SetSpecialNum(UIUtility::GetSuitBagItemNum(item->Num), false, false, false);
            }
            // The state is looked up by day, while the taken mark is picked by position; state 2
            // means the gift was already received.
            const int32_t* state = data->SevenRewardState.Find(day);
            if (i < SevenHaveReceive.size()) Show(SevenHaveReceive[i], state && *state == 2);
            // Advances even when a cell or item is null, so that later days keep their own cells.
            ++i;
        }
    }
    // A value below 1 means no box is left to take; the price then comes from row kAllTakenRow and
    // the box count reads 7. Otherwise the count is the boxes before the next one: next 3 gives 2.
    const int32_t next = data->GetNextReward();
    _requestSevenDayMoney = PayNum(next < 1 ? kAllTakenRow : next);
    SetLabel(CurBoxReward, std::to_string(_requestSevenDayMoney));
    SetLabel(CurBox, common::StringFormat::Format(HaoliText("CurBox"), next < 1 ? 7 : next - 1));
    const RoleInfo* role = Role();
    const int32_t paid = role ? role->totalPayDiamond : 0;
    SetLabel(SevenPro, std::to_string(paid) + "/" + std::to_string(_requestSevenDayMoney));
    const int32_t* nextState = data->SevenRewardState.Find(next);
    // Picks both the progress style and the button text. With 60 paid of 100 needed the progress
    // reads 60/100 in style a6 and the button says Charge; at 100 of 100 it turns to a10 and
    // Receive, unless that box's state is already 2.
    const bool charge = next < 1 || paid < _requestSevenDayMoney || (nextState && *nextState == 2);
    Style(SevenPro, charge ? "a6" : "a10");
    SetLabel(SevenBtnLab, HaoliText(charge ? "Charge" : "Receive"));
    ExtensionMethods::SetDefault(SevenBtn);
}

void Haoli_qiri::OnClickSevenChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__OnClickSevenChargeBtn_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    const RoleInfo* role = Role();
    // Without data the day becomes -1 and the state stays null, which leads to the recharge link
    // below. A day without a recorded state goes there too, even when enough was paid.
    const int32_t next = data ? data->GetNextReward() : -1;
    const int32_t* state = data ? data->SevenRewardState.Find(next) : nullptr;
    if ((role ? role->totalPayDiamond : 0) < _requestSevenDayMoney || !state)
        Link(kRechargeLink);
    else if (*state != 2)
        CServicesHaoli::SendGetSevenPackageReward(next);
    ClickSound();
}

// Static and given a counted reference instead of using this, since the page may go away while the
// routine is suspended. Start delay and duration offset each other: ball 0 starts at once and
// shakes 2.07 s, ball 6 starts nominally 0.06 s later and shakes 2.01 s, so they come to rest at
// about the same time.
engine::Routine Haoli_qiri::ShakeAllSevenRewards(engine::Ref<Haoli_qiri> self) {
    if (!self) co_return;
    self->_shakeEffectTime = kFirstShake;
    for (size_t i = 0; i < self->Balls.size(); ++i) {
        self->PlayShakeEffect(self->Balls[i], kShakeDegrees, self->_shakeEffectTime, 0);
        self->_shakeEffectTime -= kShakeStep;
        co_await engine::WaitForSeconds{kShakeStep};
        // The reference must be tested again after each wait, before Balls is read for the next
        // round.
        if (!self) co_return;
    }
}

void Haoli_qiri::PlayShakeEffect(const engine::Ref<engine::GameObject>& go, float degree, float time, float speed) {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__PlayShakeEffect_GameObject_Single_Single_Single_Void__Delegate", this, go,
                     degree, time, speed);
    engine::Ref<TweenPunchRotation> tween = TweenPunchRotation::Begin(go, engine::Vector3(0, 0, degree), time);
    // A speed, when given, sets the pace instead of the duration.
    if (tween && speed != 0) tween->duration = degree / speed;
}

void Haoli_qiri::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_qiri__Update_Void__Delegate", this);
    const float now = engine::Time().unscaledTime();
    if (now - _time < 1.0f) return;
    _time = now;
    Pad_HaoliData* data = Data();
    if (!data) return;
    TimeData& left = data->_sevenLeftTime;
    // The label is written before the subtraction: with 5 s left it shows 5 and stores 4. At zero
    // the text is cleared and nothing more is subtracted.
    if (left.ToSeconds() > 0) {
        SetLabel(SevenLeftTime, left.ToFormatString(4, true, true));
        left.MinusSec();
    } else {
        SetLabel(SevenLeftTime, "");
    }
}
