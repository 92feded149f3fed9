/*
 * Drives one notice entry: its owner gives it an id, a picture and texts, and a tap either follows
 * the link in that id's daily activity row or runs the stored action. SetDes and OnClick look the
 * row up from actID_ at the moment they run, so the id has to be set before them. Hiding wipes the
 * entry, so the next notice must fill it again.
 */
#include "features/activity/tempActiveTip.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"

CORV_TYPE(tempActiveTip, engine::Behaviour, engine::Field("icon", &tempActiveTip::icon),
          engine::Field("actName", &tempActiveTip::actName), engine::Field("actLable", &tempActiveTip::actLable), engine::Field("actBtn", &tempActiveTip::actBtn),
          engine::Field("TimeGo", &tempActiveTip::TimeGo), engine::Field("Tween", &tempActiveTip::Tween),
          engine::Field("Widget", &tempActiveTip::Widget), engine::Method("OnClick", &tempActiveTip::OnClick));

namespace {
// The main screen lays out its lower icon row again.
constexpr auto kResetDownIconTable = MainGuiEvents::ResetDownIconTable;

// Null while the table is not loaded as well as for an id without a row; callers treat both alike.
const T_base_daily_activity* NoticeActivity(int id) {
    const auto* table = LoadConfigManager::DailyActivityContainer;
    return table ? table->dict.Get(int32_t(id)) : nullptr;
}
}  // namespace

void tempActiveTip::setIsShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__setIsShow_Boolean_Void__Delegate", this, show);
    // Stored before SetTween runs, because SetTween reads it: hiding must take the branch that
    // restores alpha and turns TimeGo on.
    isShow_ = show;
    if (!show) {
        actID_ = 0;
        SetPicture("");
        if (actName) actName->SetText("");
        if (actLable) actLable->SetText("");
        Act = nullptr;
        SetTween(false);
    }
    // Shown or hidden first: the main screen's lower row asks whether any notice shows.
    gameObject()->SetActive(show);
    PostUi(kResetDownIconTable);
}

void tempActiveTip::SetIcon(const std::string& iconName, const std::string& actname) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetIcon_String_String_Void__Delegate", this, iconName, actname);
    SetPicture(iconName);
    if (actName) actName->SetText(actname);
}

void tempActiveTip::SetPicture(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetPicture_String_Void__Delegate", this, name);
    if (actBtn) actBtn->SetNormalSprite(name);
    if (icon) icon->SetSpriteName(name);
}

// The row's TIPSPRITE replaces a picture set earlier, but without a row for actID_ the current
// picture stays and only the text changes.
void tempActiveTip::SetDes(const std::string& des, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetDes_String_Boolean_Void__Delegate", this, des, isOpen);
    if (const T_base_daily_activity* row = NoticeActivity(actID_)) SetPicture(row->TIPSPRITE);
    if (actLable) actLable->SetText(des);
}

void tempActiveTip::SetData(int id, const std::string& iconName, const std::string& des, bool isCount) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetData_Int32_String_String_Boolean_Void__Delegate", this, id, iconName,
                     des, isCount);
    actID_ = id;
    SetPicture(iconName);
    if (actLable) actLable->SetText(des);
}

// The argument switches only the tween, while TimeGo follows isShow_: SetTween(true) on a hidden
// entry starts the tween and still turns TimeGo on.
void tempActiveTip::SetTween(bool show) {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetTween_Boolean_Void__Delegate", this, show);
    if (Tween) Tween->SetEnabled(show);
    if (isShow_) {
        if (TimeGo) TimeGo->SetActive(false);
    } else {
        // A tween stopped midway can leave the widget partly faded.
        if (Widget) Widget->SetAlpha(1);
        if (TimeGo) TimeGo->SetActive(true);
    }
}

void tempActiveTip::OnClick() {
    CORV_HOTFIX_HOOK(void, "__tempActiveTip__OnClick_Void__Delegate", this);
    const T_base_daily_activity* row = NoticeActivity(actID_);
    // Act is only a fallback: when the id has a row, the link is used even if an action is set.
    if (!row) {
        if (Act) Act();
        return;
    }
    if (PadHost::Linkfun)
        PadHost::Linkfun(ExtensionMethods::ToInt(row->LINK), {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
