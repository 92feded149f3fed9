/*
 * Shows the player's own booking as a notice and offers to send the invitations. The first show
 * makes the reward cells and sets the texts and handlers; every show reads the booking again and
 * passes it to SetInfo, which fills the icons, the time and the rewards one after another. Each of
 * these parts copes alone with missing data, so one absent record does not blank the others. Both
 * buttons end in OnClickClose, which hides the page and then the whole panel.
 */
#include "features/marry/pages/SelectedSuccessPage.h"

#include "common/DebugTrace.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_schedule.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(SelectedSuccessPage, PageBase, Field("Father", &SelectedSuccessPage::Father),
          Field("Title", &SelectedSuccessPage::Title), Field("CloseBtn", &SelectedSuccessPage::CloseBtn),
          Field("SelfIcon", &SelectedSuccessPage::SelfIcon), Field("OtherIcon", &SelectedSuccessPage::OtherIcon),
          Field("ContentLab", &SelectedSuccessPage::ContentLab), Field("InviteLab", &SelectedSuccessPage::InviteLab),
          Field("GiftLab", &SelectedSuccessPage::GiftLab), Field("TemplateItem", &SelectedSuccessPage::TemplateItem),
          Field("Grid", &SelectedSuccessPage::Grid), Field("InviteBtn", &SelectedSuccessPage::InviteBtn),
          Field("InviteBtnLab", &SelectedSuccessPage::InviteBtnLab));

using namespace marrypage;

void SelectedSuccessPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__InitPage_Void__Delegate", this);
    // One-time setup: later shows reuse the cells and handlers and only refresh the data through
    // SetInfo.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void SelectedSuccessPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__InitGameObject_Void__Delegate", this);
    if (!Grid || !TemplateItem) return;
    UIUtility::GeneratePrefabs(kRewardSlots, TemplateItem, Grid->transform(), false, 0);
    // The cells are collected after the copies are made, or the list would miss them. The true
    // asks for inactive cells as well, since a cell may be hidden at this moment.
    _showItems = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void SelectedSuccessPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__InitLanguage_Void__Delegate", this);
    SetLabel(Title, MarryText("AppointSuccessTitle"));
    SetLabel(InviteLab, std::string(kFontC24) + MarryText("InviteLab"));
    SetLabel(GiftLab, std::string(kFontC6) + MarryText("MarryAwd"));
    SetLabel(InviteBtnLab, MarryText("SendMarryMsg"));
}

void SelectedSuccessPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<SelectedSuccessPage> self(this);
    OnClick(InviteBtn, self, [](SelectedSuccessPage& p, auto) { p.OnClickInvite(); });
    OnClick(CloseBtn, self, [](SelectedSuccessPage& p, auto) { p.OnClickClose(); });
}

void SelectedSuccessPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    const MarryData* marry = Marry();
    // The booking is fetched anew on each show, so a booking made since the last show appears. It
    // may be null, which SetInfo handles.
    SetInfo(marry ? marry->MyMarryScheduleInfo.get() : nullptr);
    if (Father) Father->ShowWhiteBg(false);
}

void SelectedSuccessPage::SetInfo(const Com::Message::MarryScheduleMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__SetInfo_MarryScheduleMsg_Void__Delegate", this, msg);
    const MarryData* marry = Marry();
    const Com::Message::BasePlayerMsg* mate = marry ? marry->MateBasePlayerMsg.get() : nullptr;
    // The icons are set before the booking is tested, so the couple is shown even when no booking
    // came. Each icon depends only on its own record and widget.
    if (const RoleInfo* role = Role(); role && SelfIcon) UIUtility::SetIcon(*SelfIcon, int32_t(role->sex), role->CAREER);
    if (mate && OtherIcon) UIUtility::SetIcon(*OtherIcon, mate->gender(), mate->career());
    // Without a booking the text and the reward cells keep whatever they showed before.
    if (!msg) {
        engine::LogWarning("the booked-wedding notice opened without a booking");
        return;
    }
    const auto* times = LoadConfigManager::MarryScheduleTimeContainer;
    // An unknown slot id costs only the time text; the rewards below are still filled, because
    // they hang on the schedule id instead.
    if (const T_base_marry_schedule_time* tm = times ? times->GetScheduleTmData(msg->marryscheduletimeid()) : nullptr) {
        // A start at 19:30 becomes 19, the hour word, 30 and the minute word, with no padding: a
        // start at 19:05 gives 19 and 5.
        const std::string start = std::to_string(tm->START_HOUR) + Text("common", "Hour") + std::to_string(tm->START_MIN) +
                                  Text("common", "Min");
        // The text takes the mate's name first and the start time second. An unknown mate leaves
        // the name empty rather than dropping the sentence.
        SetLabel(ContentLab, DebugTrace::Printf(MarryText("AppointLab"), mate ? mate->name() : std::string(), start));
    } else {
        engine::LogWarningF("the booked slot {} is not in the schedule times", msg->marryscheduletimeid());
    }
    const auto* schedules = LoadConfigManager::MarryScheduleContainer;
    const T_base_marry_schedule* schedule = schedules ? schedules->GetScheduleData(msg->scheduleid()) : nullptr;
    if (!schedule) return;
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(schedule->REWARD_INFO);
    // Cells and rewards are paired by position. With four cells and two rewards, cells 0 and 1 are
    // filled and cells 2 and 3 hidden; rewards beyond the last cell are not shown. Hiding matters
    // on a later show, when a cell may still hold an earlier reward.
    for (size_t k = 0; k < _showItems.size(); ++k) {
        GuiBagItem* cell = _showItems[k].get();
        if (!cell) continue;
        const bool on = k < items.size();
        cell->gameObject()->SetActive(on);
        if (on) cell->SetValue(GuiBagItem::Value(items[k]), false);
    }
}

void SelectedSuccessPage::OnClickInvite() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__OnClickInvite_Void__Delegate", this);
    // The invitation is sent before closing, and closing does not wait for an answer.
    CServicesMarry::SendInviationMarryMsg();
    OnClickClose();
}

void SelectedSuccessPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__SelectedSuccessPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
