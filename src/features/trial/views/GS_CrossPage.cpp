/*
 * Works out when today's activity ends and keeps a clock to that moment for the pages derived from
 * it. Awake has to set startTime before OnEnable calls ReadActivity, because an override fills
 * _endTime through EndOfToday, which subtracts startTime. A derived Update then calls TickClock
 * and reads the _timeOffset it leaves behind to decide what ShowHorn displays. The rest is shared
 * handling of the tabs, the info block and the exit button.
 */
#include "features/trial/views/GS_CrossPage.h"

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/TypeRegistry.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

CORV_TYPE(GS_CrossPage, PageBase, Field("LeftTogWgt", &GS_CrossPage::LeftTogWgt), Field("Info", &GS_CrossPage::Info),
          Field("TimeLab", &GS_CrossPage::TimeLab), Field("Horn", &GS_CrossPage::Horn), Field("HornCont", &GS_CrossPage::HornCont),
          Field("TogGo1", &GS_CrossPage::TogGo1), Field("TogGo2", &GS_CrossPage::TogGo2), Field("TogLab1", &GS_CrossPage::TogLab1),
          Field("TogLab2", &GS_CrossPage::TogLab2), Method("OnClickExit", &GS_CrossPage::OnClickExit),
          Method("OnChangeToggleValue", &GS_CrossPage::OnChangeToggleValue));

void GS_CrossPage::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__Awake_Void__Delegate", this);
    PageBase::Awake();
    // The epoch on the device's clock: an activity end less this is the Unix time the server counts.
    startTime = common::DateTime::LocalFromUtcMillis(0);
    _timeData.SetTime(0);
}

void GS_CrossPage::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__Start_Void__Delegate", this);
    // A notched screen moves the left tabs once.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        // The shift is added to the current anchor, so a second pass would move the tabs another
        // 100; movedForNotch prevents that.
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
}

void GS_CrossPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__OnEnable_Void__Delegate", this);
    ReadActivity();
}

const T_base_daily_activity* GS_CrossPage::Activity(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_daily_activity*, "__GS_CrossPage__Activity_Int32_Object__Delegate", nullptr, id);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    return table ? table->dict.Get(id) : nullptr;
}

int32_t GS_CrossPage::EndOfToday(int32_t hour, int32_t minute) const {
    CORV_HOTFIX_HOOK(int32_t, "__GS_CrossPage__EndOfToday_Int32_Int32_Int32__Delegate", this, hour, minute);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // Midnight of the server's date is the base and the time is added as seconds: 21:30 becomes
    // 75600 + 1800 = 77400 seconds after it, and an hour of 24 lands on the next midnight. If no
    // date can be formed the previous _endTime is returned, so the clock keeps its old target.
    const std::optional<common::DateTime> end = common::DateTime::FromCivil(now.Year(), now.Month(), now.Day(), 0, 0, 0);
    if (!end) return _endTime;
    const common::DateTime at = end->AddSeconds(double(hour) * 3600 + double(minute) * 60);
    // The difference of two DateTime values is in milliseconds, hence the division.
    return int32_t((at - startTime) / 1000);
}

void GS_CrossPage::TickClock() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__TickClock_Void__Delegate", this);
    _timeOffset = _endTime - TimerManager::Main().GetServerSeconds();
    // An _endTime still at 0 gives a large negative offset and ends up here too, so a page whose
    // activity row was never found reads 00:00.
    if (_timeOffset < 1) {
        trialviews::SetText(TimeLab, "00:00");
    } else {
        _timeData.SetTime(_timeOffset);
        trialviews::SetText(TimeLab, _timeData.ToFormatString(2, false, true));
    }
}

void GS_CrossPage::ShowHorn(bool isshow, const std::string& content) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__ShowHorn_Boolean_String_Void__Delegate", this, isshow, content);
    // A page's Update may call this every frame, so the object is switched only on a change; the
    // text is set either way.
    if (Horn && Horn->activeSelf() != isshow) Horn->SetActive(isshow);
    trialviews::SetText(HornCont, content);
}

void GS_CrossPage::SetDiable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__SetDiable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(Info, !dis);
}

void GS_CrossPage::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__OnClickExit_Void__Delegate", this);
    // Quitting waits for the dialog's callback; without a tip manager the click does nothing.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmap"), [] { CServicesMap::SendQuitMap(); }, nullptr,
                            false, false);
}

void GS_CrossPage::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossPage__OnChangeToggleValue_Void__Delegate", this);
    trialviews::SwitchTabs(kTabGroup, TogGo1, TogGo2, TogLab1, TogLab2);
}
