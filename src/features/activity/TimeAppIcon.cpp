/*
 * Drives one activity icon from an AppTimesMsg entry. SetData attaches the tap handler, keeps the
 * shared entry, and fills sprite, atlas, name and timer visibility from it; the timer text, the
 * tap and the visibility check then read the kept entry and do nothing, or answer false, without
 * one. Clear undoes this so that the icon can take another entry. The caller supplies the current
 * time to SetTimer, as the icon keeps no clock.
 */
#include "features/activity/TimeAppIcon.h"

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackstageAppManager.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

// The strings are the names the fields are registered under, so renaming a member does not by
// itself change its registered name. The entry and the three flags are run-time state and are not
// registered.
CORV_TYPE(TimeAppIcon, engine::Behaviour, Field("Father", &TimeAppIcon::Father), Field("Icon", &TimeAppIcon::Icon),
          Field("IconTxt", &TimeAppIcon::IconTxt), Field("TimeTxt", &TimeAppIcon::TimeTxt), Field("Btn", &TimeAppIcon::Btn),
          Field("Red", &TimeAppIcon::Red));

namespace {
constexpr const char* kGroup = "BackStageApp";

// Both ranges include their ends, and 17 to 20 lie outside: app 16 is in the group, app 17 is not.
bool FestivalGroup(int32_t app) { return (app >= 5 && app <= 16) || (app >= 21 && app <= 34); }

// The first atlas of that name among the main screen's, or none.
std::shared_ptr<UIAtlas> MainScreenAtlas(std::string_view name) {
    const Pad_MainGUI* gui = Pad_MainGUI::Instance();
    if (!gui) return nullptr;
    for (const auto& a : gui->allAtlas)
        if (a && a->name() == name) return a;
    return nullptr;
}
}  // namespace

void TimeAppIcon::Init() {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__Init_Void__Delegate", this);
    // SetData calls this each time, so the flag keeps a second tap handler from being added, which
    // would open the link twice on one tap.
    if (!first) return;
    first = false;
    if (Btn) Btn->onClick.push_back(EventDelegate([this] { OnClickFun(); }, this));
}

void TimeAppIcon::SetData(std::shared_ptr<const Com::Message::AppTimesMsg> data) {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__SetData_AppTimesMsg_Void__Delegate", this, data.get());
    // Runs before the null test, so even an empty call attaches the tap; OnClickFun ignores taps
    // until an entry is kept.
    Init();
    if (!data) return;
    Data = std::move(data);
    // The sprite name has to be set before SetUIAtlas, which looks up that very name in the
    // current atlas.
    if (Icon) Icon->SetSpriteName(GetAppIcon(Data->icon()));
    SetUIAtlas();
    if (IconTxt) IconTxt->SetText(GetAppTxt(Data->appid()));
    SetTimerTog(Data->value());
}

std::string TimeAppIcon::GetAppIcon(int32_t icon) {
    CORV_HOTFIX_HOOK(std::string, "__TimeAppIcon__GetAppIcon_Int32_String__Delegate", nullptr, icon);
    return common::GameTexts::Language(kGroup, "IconSpName" + std::to_string(icon));
}

std::string TimeAppIcon::GetAppTxt(int32_t appId) {
    CORV_HOTFIX_HOOK(std::string, "__TimeAppIcon__GetAppTxt_Int32_String__Delegate", nullptr, appId);
    // Grouped apps share one caption: app 12 reads the key IconName5, while app 18 reads
    // IconName18.
    return common::GameTexts::Language(kGroup, FestivalGroup(appId) ? std::string("IconName5") : "IconName" + std::to_string(appId));
}

void TimeAppIcon::SetUIAtlas() {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__SetUIAtlas_Void__Delegate", this);
    if (!Icon) return;
    const std::shared_ptr<UIAtlas> current = Icon->atlas();
    // An atlas that already holds the sprite is left alone. Otherwise the two named atlases stand
    // in for each other, and the swap happens only if the other one really has the sprite; in any
    // other case the icon keeps its atlas.
    if (!current || current->GetSprite(Icon->spriteName())) return;
    std::shared_ptr<UIAtlas> other;
    if (current->name() == "HeadIcon_Atlas") other = MainScreenAtlas("MainGUIApp_Atlas");
    else if (current->name() == "MainGUIApp_Atlas") other = MainScreenAtlas("HeadIcon_Atlas");
    if (other && other->GetSprite(Icon->spriteName())) Icon->SetAtlas(other);
}

void TimeAppIcon::SetTimerTog(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__SetTimerTog_Int32_Void__Delegate", this, value);
    // Only the value 2 turns the countdown on; any other value hides its label.
    _showTimer = value == 2;
    if (TimeTxt) TimeTxt->gameObject()->SetActive(_showTimer);
}

void TimeAppIcon::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__Show_Boolean_Void__Delegate", this, isShow);
    // An unchanged state ends here, so the repeated request below runs only when the icon goes
    // from hidden to shown, not on every call with true.
    if (gameObject()->activeSelf() == isShow) return;
    gameObject()->SetActive(isShow);
    if (isShow && needReReqMsg && Data) {
        if (BackStageAppData* data = BackStageAppData::Get()) data->InitMsg(*Data);
        needReReqMsg = false;
    }
}

void TimeAppIcon::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__SetRed_Boolean_Void__Delegate", this, show);
    if (Red) Red->SetActive(show);
}

bool TimeAppIcon::CanShow() const {
    CORV_HOTFIX_HOOK(bool, "__TimeAppIcon__CanShow_Boolean__Delegate", this);
    return Data && BackStageAppData::CanShow(*Data);
}

void TimeAppIcon::SetTimer(int32_t curTm) {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__SetTimer_Int32_Void__Delegate", this, curTm);
    // The clamp must come before the unsigned cast: with end 100 and curTm 130 the difference is
    // -30, which shows as 0 seconds, whereas the bare cast would give 4294967266.
    if (TimeTxt && Data) TimeTxt->SetText(UIUtility::get_time(uint32_t(std::max(0, Data->end() - curTm))));
}

void TimeAppIcon::OnClickFun() {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__OnClickFun_Void__Delegate", this);
    if (!Data) return;
    PadHost::Linkfun(int(Data->link()), nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void TimeAppIcon::Clear() {
    CORV_HOTFIX_HOOK(void, "__TimeAppIcon__Clear_Void__Delegate", this);
    // Emptying the list and resetting the flag belong together: the next SetData then attaches
    // exactly one handler. This drops every handler on the button, not just the icon's own.
    if (Btn) Btn->onClick.clear();
    first = true;
    Data.reset();
    if (IconTxt) IconTxt->SetText("");
    if (TimeTxt) TimeTxt->SetText("");
}
