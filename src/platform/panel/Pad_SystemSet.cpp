/*
 * Runs the settings panel and its lines for push notices. Enabling the panel copies the stored
 * settings and the role's data into toggles, sliders and labels; afterwards the widgets' change
 * handlers write the player's choices back through Pad_SystemSetData and pass graphics, sound and
 * shown-player changes to the settings controller. Handlers learn which widget spoke from
 * UIToggle::current or UIProgressBar::current and choose the setting by its object name, so those
 * names are part of the logic. Messages refresh single parts while the panel is open. Dialog and
 * click callbacks run later and find the panel or manager again instead of holding a pointer.
 */
#include "platform/panel/Pad_SystemSet.h"
#include "platform/panel/SystemSetUi.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadSelectPicture.h"
#include "features/login/Notice.h"
#include "items/GuiBagItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/ExtensionMethods.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "config/tables/T_base_shop.h"
#include "session/GameSteps.h"
#include "session/LoadingScreen.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "platform/panel/PadSystemEvents.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "session/GameServices.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"
#include "uikit/UIEventListener.h"

using engine::Field;
using engine::Method;

// OnClickCheck has to stay registered under this spelling, because UpdateNotice names it as text
// when it wires the switch of a copied line.
CORV_TYPE(template_notice_line, engine::Behaviour, Field("name", &template_notice_line::name),
          Field("day", &template_notice_line::day), Field("time", &template_notice_line::time),
          Field("check", &template_notice_line::check), Field("bg", &template_notice_line::bg),
          Method("OnClickCheck", &template_notice_line::OnClickCheck));

// Names registered here are text, so the compiler does not notice when one no longer matches what
// refers to it; rename a member and its entry together with those users.
CORV_TYPE(Pad_SystemSet, PadBase, Field("TitleName", &Pad_SystemSet::TitleName),
          Field("SettingPanel", &Pad_SystemSet::SettingPanel),
          Field("SettingChildPanel", &Pad_SystemSet::SettingChildPanel), Field("ShowLevel", &Pad_SystemSet::ShowLevel),
          Field("AutoTeamAsk", &Pad_SystemSet::AutoTeamAsk), Field("AutoTransform", &Pad_SystemSet::AutoTransform),
          Field("AutoGuaji", &Pad_SystemSet::AutoGuaji), Field("AutoSell", &Pad_SystemSet::AutoSell),
          Field("HideTitleTog", &Pad_SystemSet::HideTitleTog), Field("HideFlowerTog", &Pad_SystemSet::HideFlowerTog),
          Field("OfflineAutoSell", &Pad_SystemSet::OfflineAutoSell), Field("autoHp", &Pad_SystemSet::autoHp),
          Field("autoRespawn", &Pad_SystemSet::autoRespawn), Field("GameEffect", &Pad_SystemSet::GameEffect),
          Field("GameView", &Pad_SystemSet::GameView), Field("autoHpValue", &Pad_SystemSet::autoHpValue),
          Field("musicValue", &Pad_SystemSet::musicValue), Field("soundValue", &Pad_SystemSet::soundValue),
          Field("showPlayerNum", &Pad_SystemSet::showPlayerNum),
          Field("showPlayerLabel", &Pad_SystemSet::showPlayerLabel),
          Field("characterName", &Pad_SystemSet::characterName), Field("ItemText", &Pad_SystemSet::ItemText),
          Field("OfflineTime", &Pad_SystemSet::OfflineTime), Field("OfflineSellEqp", &Pad_SystemSet::OfflineSellEqp),
          Field("NoticeGrid", &Pad_SystemSet::NoticeGrid), Field("TempNotice", &Pad_SystemSet::TempNotice),
          Field("NoticePanel", &Pad_SystemSet::NoticePanel), Field("AutoState", &Pad_SystemSet::AutoState), Field("btnUser", &Pad_SystemSet::btnUser),
          Field("changeLogin", &Pad_SystemSet::changeLogin), Field("btnLab", &Pad_SystemSet::btnLab),
          Field("HeadRed", &Pad_SystemSet::HeadRed), Field("IconBg", &Pad_SystemSet::IconBg),
          Field("SystemHead", &Pad_SystemSet::SystemHead), Field("Captions", &Pad_SystemSet::Captions),
          Field("HeadShowPanel", &Pad_SystemSet::HeadShowPanel), Field("HeadTogLab", &Pad_SystemSet::HeadTogLab),
          Field("HeadGrid", &Pad_SystemSet::HeadGrid), Field("TempHead", &Pad_SystemSet::TempHead),
          Field("Select", &Pad_SystemSet::Select), Field("ConfirmBtn", &Pad_SystemSet::ConfirmBtn),
          Field("UploadBtn", &Pad_SystemSet::UploadBtn), Field("ShowHeadIcon", &Pad_SystemSet::ShowHeadIcon),
          Field("ShowHeadFrame", &Pad_SystemSet::ShowHeadFrame), Field("ShowHeadTex", &Pad_SystemSet::ShowHeadTex),
          Field("HeadName", &Pad_SystemSet::HeadName), Field("HeadDes", &Pad_SystemSet::HeadDes),
          Field("HeadDes2", &Pad_SystemSet::HeadDes2), Field("HeadPro", &Pad_SystemSet::HeadPro),
          Field("ShowHeadPanel", &Pad_SystemSet::ShowHeadPanel), Field("UploadPanel", &Pad_SystemSet::UploadPanel),
          Field("UploadFunBtn", &Pad_SystemSet::UploadFunBtn), Field("UseTipPanel", &Pad_SystemSet::UseTipPanel),
          Field("UploadItem", &Pad_SystemSet::UploadItem), Field("UploadItemName", &Pad_SystemSet::UploadItemName),
          Field("UploadItemNum", &Pad_SystemSet::UploadItemNum), Field("headSelect", &Pad_SystemSet::headSelect),
          Field("HeadUploadTitle", &Pad_SystemSet::HeadUploadTitle),
          Field("HeadUploadDes1", &Pad_SystemSet::HeadUploadDes1),
          Field("HeadUploadDes2", &Pad_SystemSet::HeadUploadDes2),
          Field("ChangeNamePanel", &Pad_SystemSet::ChangeNamePanel), Field("CurName", &Pad_SystemSet::CurName),
          Field("CostItem", &Pad_SystemSet::CostItem), Field("NewName", &Pad_SystemSet::NewName),
          Method("OnChangeSettingValue", &Pad_SystemSet::OnChangeSettingValue),
          Method("OnChangeGraphicQuality", &Pad_SystemSet::OnChangeGraphicQuality),
          Method("OnClickSingleSwitch", &Pad_SystemSet::OnClickSingleSwitch),
          Method("OnChangeSlider", &Pad_SystemSet::OnChangeSlider),
          Method("OnClickCloseBtn", &Pad_SystemSet::OnClickCloseBtn),
          Method("OnClickLeaveDelay", &Pad_SystemSet::OnClickLeaveDelay),
          Method("OnClickGameNotice", &Pad_SystemSet::OnClickGameNotice),
          Method("CloseNoticePanel", &Pad_SystemSet::CloseNoticePanel),
          Method("OnClickChangeRole", &Pad_SystemSet::OnClickChangeRole),
          Method("OnClickChangeLogin", &Pad_SystemSet::OnClickChangeLogin),
          Method("OnClickUserCenter", &Pad_SystemSet::OnClickUserCenter),
          Method("BuyReviveItem", &Pad_SystemSet::BuyReviveItem),
          Method("OnClickAddOfflineTime", &Pad_SystemSet::OnClickAddOfflineTime),
          Method("InitSystemSetting", &Pad_SystemSet::InitSystemSetting),
          Method("OpenHeadShow", &Pad_SystemSet::OpenHeadShow), Method("CloseHeadShow", &Pad_SystemSet::CloseHeadShow),
          Method("OnChangeHeadTog", &Pad_SystemSet::OnChangeHeadTog),
          Method("OnClickSubmit", &Pad_SystemSet::OnClickSubmit),
          Method("OnClickUploadFun", &Pad_SystemSet::OnClickUploadFun),
          Method("OnClickUploadCancel", &Pad_SystemSet::OnClickUploadCancel),
          Method("OnClickUpload", &Pad_SystemSet::OnClickUpload),
          Method("CloseUseTipPanel", &Pad_SystemSet::CloseUseTipPanel),
          Method("OnClickChangeName", &Pad_SystemSet::OnClickChangeName),
          Method("OnClickConfirmCNBtn", &Pad_SystemSet::OnClickConfirmCNBtn),
          Method("OnClickCancelCNBtn", &Pad_SystemSet::OnClickCancelCNBtn),
          Method("BuyChangeNameItem", &Pad_SystemSet::BuyChangeNameItem));

namespace {

// Set in Awake and cleared in OnDestroy. Click handlers reach the panel through it, so a click
// arriving when there is no panel finds null and does nothing.
engine::Ref<Pad_SystemSet> s_panel;

// The item whose bag count UpdateItemNum shows when it is not handed a number.
constexpr int32_t kReviveItem = 145010;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Replaces the first {0} and leaves later ones alone; a text without the placeholder comes back
// unchanged. For example, "VIP {0}" with "5" gives "VIP 5".
std::string Format0(std::string f, const std::string& v) {
    if (size_t at = f.find("{0}"); at != std::string::npos) f.replace(at, 3, v);
    return f;
}

using namespace systemset_ui;

// Reads the leading number and ignores what follows, so "12abc" gives 12. Empty text, a leading
// space or plus sign, and a number too large for 32 bits all give 0, which callers cannot tell
// from a real 0.
int32_t ParseInt(std::string_view s) {
    int32_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}
// Follows the same rules as ParseInt: unreadable text becomes 0. The decimal separator is a point
// whatever the device's locale is.
float ParseFloat(std::string_view s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0.0f;
}

// The text form in which OnChangeSlider stores a slider's value.
std::string FloatText(float v) { return common::NumberFormat::ToString(v); }

// Null while no role is loaded, so users of it here test the pointer before reading a member.
RoleInfo* Role() { return PlayerManager::characterInfo; }

// Every caption label of the panel with the language key it shows ("setting" unless the
// group is given).
struct Caption {
    // Views do not own their text; a row has to be built from literals or other text that lives as
    // long as the table.
    std::string_view field, group, key;
};
// Lists the labels whose object name differs from their language key, or whose text is in another
// group. InitLanguage uses the object name itself as a "setting" key for a label without a row, so
// such a label needs none.
constexpr Caption kCaptions[] = {
    {"UpTogBase1", "setting", "UpTogBase"}, {"UpTogGuaji1", "setting", "UpTogGuaji"},
    {"UpTogNotice1", "setting", "UpTogNotice"}, {"ChangeNameBuyBtn", "setting", "BuyBtn"},
    {"pushcheck", "setting", "push1"}, {"pushday", "setting", "push2"}, {"pushname", "setting", "push3"},
    {"pushtime", "setting", "push4"}, {"OfflineSellEqp", "setting", "AutoSellLab2"},
    {"ChangeNamConfirmBtn", "common", "confirm"}, {"HeadUseTipConfirmBtnLab", "common", "confirm"},
    {"HeadUploadConfirmBtnLab", "common", "confirm"}, {"ChangeNamCancelBtn", "common", "cancel"},
    {"HeadUploadCancelBtnLab", "common", "cancel"},
};

}  // namespace

// ---- notice-push line ----

std::string template_notice_line::DayText(const std::vector<std::string>& week) {
    // Named days are appended to the prefix with commas between them, so two days read as prefix,
    // first day, comma, second day. An "everyday" or empty entry throws away what was collected so
    // far and puts the daily text in its place.
    CORV_HOTFIX_HOOK(std::string, "__template_notice_line__DayText_List_String__Delegate", nullptr, week);
    std::string text = "周";
    for (size_t i = 0; i < week.size(); ++i) {
        if (week[i] == "everyday" || week[i].empty()) {
            text = "每日";
            continue;
        }
        // The day names are the language table's, as everywhere a week day is shown.
        text += ExtensionMethods::ToWeekDay(week[i]);
        // The index test keeps a comma from trailing after the last named day.
        if (i + 1 < week.size()) text += ",";
    }
    return text;
}

void template_notice_line::SetData(const PushMesInfor& data) {
    CORV_HOTFIX_HOOK(void, "__template_notice_line__SetData_Object_Void__Delegate", this, &data);
    // The entry and hasData are stored before the switch is set, because setting it can report a
    // change to OnClickCheck, which needs the entry's id to build its key.
    _data = data;
    hasData = true;
    SetText(name, data.title);
    SetText(time, std::to_string(data.hour) + ":" + std::to_string(data.minutes) + ":" + std::to_string(data.seconds));
    SetText(day, DayText(data.week));
    // The choice is kept per entry id, for example under "pushcondition7" for id 7. An entry
    // without a stored value counts as switched on; stored text other than "true" means off.
    const std::string stored = engine::Settings::GetString("pushcondition" + std::to_string(data.id));
    if (check) check->Set(stored.empty() || stored == "true", true);
    // The stripe follows the entry's id rather than its row: odd ids get the dark background and
    // even ids the light one, so rows alternate when the ids are consecutive.
    if (bg) bg->SetSpriteName(data.id % 2 != 0 ? "底条深（细）" : "底条浅（细）");
}

// Stores the line's switch under its entry id. The reporting toggle comes from UIToggle::current,
// so a call made outside a toggle's change does nothing.
void template_notice_line::OnClickCheck() {
    CORV_HOTFIX_HOOK(void, "__template_notice_line__OnClickCheck_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !check) return;
    const bool on = t->value();
    // If another toggle reported the change, its state is copied to the line's own switch without
    // notification, so the copy does not start this handler again.
    if (check.get() != t) check->Set(on, false);
    // Before SetData there is no entry id, and therefore no key to store the choice under.
    if (!hasData) return;
    Pad_SystemSetData::Instance().SetData("pushcondition" + std::to_string(_data.id), on ? "true" : "false");
}

// ---- panel ----

Pad_SystemSet* Pad_SystemSet::Instance() {
    CORV_HOTFIX_HOOK(Pad_SystemSet*, "__Pad_SystemSet__get_Instance_Object__Delegate", nullptr);
    return s_panel.get();
}

void Pad_SystemSet::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__Awake_Void__Delegate", this);
    // Set ahead of the base call, so Instance() already answers while PadBase::Awake runs.
    s_panel = engine::Ref<Pad_SystemSet>(this);
    PadBase::Awake();
    needCallBackUrl = "openui_systemset";
}

void Pad_SystemSet::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnDestroy_Void__Delegate", this);
    // Clears the slot just when it still refers to this object. If a newer panel has already run
    // Awake, its registration stays intact.
    if (s_panel.get() == this) s_panel = {};
    PadBase::OnDestroy();
}

// Runs at each opening, so the widgets are refilled from the current settings and role rather than
// keeping what they showed last time. Message ids are registered here too, after the base class
// has done its own enabling.
void Pad_SystemSet::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadSystemEvents>();
    InitSystemData();
    LoadTextrue("shezhititle", TitleName, true);
    Show(HeadRed, Pad_SystemSetData::Instance().CheckHeadRedPoint());
}

void Pad_SystemSet::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    GUIManager* ui = GUIManager::Instance();
    // Textures are dropped on closing just when the GUI manager's ChangeCacheMaxCount is set;
    // otherwise they stay cached for the next opening.
    if (ui && ui->ChangeCacheMaxCount) ui->ClearAllTextureCache();
}

void Pad_SystemSet::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

// Captions finds its texts by object name: a label named "pushcheck" has a row in kCaptions and
// shows setting/push1, while a name without a row is looked up directly in the "setting" group.
// The two button labels come from btnLab by position, user centre first and login change second,
// and a shorter list is accepted.
void Pad_SystemSet::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__InitLanguage_Void__Delegate", this);
    for (const auto& label : Captions) {
        if (!label) continue;
        const std::string& field = label->gameObject()->name();
        std::string_view group = "setting", key = field;
        for (const Caption& c : kCaptions)
            if (c.field == field) {
                group = c.group;
                key = c.key;
            }
        label->SetText(Text(group, key));
    }
    if (btnLab.size() > 0) SetText(btnLab[0], Text("setting", "UserScene"));
    if (btnLab.size() > 1) SetText(btnLab[1], Text("setting", "ChangeLogin"));
}

void Pad_SystemSet::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__InitUiEvents_Void__Delegate", this);
    if (btnUser) {
        // The handler captures nothing and asks Instance() at click time, so it holds no pointer
        // that could outlive the panel.
        UIEventListener::Get(btnUser)->onClick = [](engine::Ref<engine::GameObject>) {
            if (auto* p = Pad_SystemSet::Instance()) p->OnClickUserCenter();
        };
        // The button is wired first and then hidden, so its handler is already in place if the
        // object is activated later.
        btnUser->SetActive(false);
    }
    if (changeLogin)
        UIEventListener::Get(changeLogin)->onClick = [](engine::Ref<engine::GameObject>) {
            if (auto* p = Pad_SystemSet::Instance()) p->OnClickChangeLogin();
        };
}

// Lets messages through unconditionally; a false answer would make ProcessEvent drop the message
// before dispatch.
bool Pad_SystemSet::OnBeforeProcessEvent(CorvEventFrame::MsgBase& arg0) {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSet__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &arg0);
    return true;
}

// Refreshes the part of the panel that a message names. The payload type is checked by
// dynamic_cast, so a message with an unexpected payload is ignored or handled as if it carried
// none, rather than being misread.
void Pad_SystemSet::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (PadSystemEvents(msg.msgId)) {
        case PadSystemEvents::Test:
            if (auto* m = dynamic_cast<MsgThreeParam<float, float, float>*>(&msg); m && ShowHeadFrame)
                ShowHeadFrame->transform()->SetLocalPosition({m->Data(), m->DataTwo(), m->DataThree()});
            break;
        case PadSystemEvents::SetSystemHead: SetSystemHead(); break;
        case PadSystemEvents::UpdateHeadData:
            UpdateHeadData(CurHeadTogIndex);
            SetHeadShow();
            break;
        case PadSystemEvents::UpdateOfflineSellEqp: UpdateOffSellEqp(); break;
        case PadSystemEvents::UpdateReliveItem: {
            // Senders may pass the count as int or int64_t, and both are accepted. With neither,
            // the -1 remains and UpdateItemNum counts the bag itself.
            int64_t count = -1;
            if (auto* m = dynamic_cast<MsgOneParam<int>*>(&msg)) count = m->Data();
            else if (auto* m64 = dynamic_cast<MsgOneParam<int64_t>*>(&msg)) count = m64->Data();
            UpdateItemNum(count);
            break;
        }
        case PadSystemEvents::UpdateCharacterName: UpdateCharacterName(); break;
        case PadSystemEvents::ChangeCharacterNameSuccessed: ChangeCharacterNameRes(); break;
        case PadSystemEvents::UpdateOfflineTime: UpdateOfflineTime(); break;
        case PadSystemEvents::OpenHeadShow: OpenHeadShow(nullptr); break;
        case PadSystemEvents::OpenChangeName: OnClickChangeName(); break;
        default: break;
    }
}

// Sets the toggle with notification, so its change handler runs as it would for a tap. A toggle
// that is not assigned is skipped.
void Pad_SystemSet::SetToggle(const engine::Ref<UIToggle>& t, bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__SetToggle_Object_Boolean_Void__Delegate", this, t, on);
    if (t) t->Set(on, true);
}

// Fills the panel from Pad_SystemSetData and the role. Toggles are set with notification and can
// therefore run their handlers during the fill, while sliders are set silently.
void Pad_SystemSet::InitSystemData() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__InitSystemData_Void__Delegate", this);
    Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    // OnChangeSlider ignores reports while this is set. It is cleared on the last line, so an
    // early return added in between would leave the sliders without effect; the toggle handlers do
    // not look at it.
    filling_ = true;
    SetSystemHead();
    if (IconBg)
        UIEventListener::Get(IconBg)->onClick = [](engine::Ref<engine::GameObject> go) {
            if (auto* p = Pad_SystemSet::Instance()) p->OpenHeadShow(go);
        };
    {
        const PlayController* player = PlayController::Instance();
        // Without a player controller the automatic-play mark is hidden, just as when automatic
        // play is off.
        Show(AutoState, player && player->IsAutoGame());
    }
    SetToggle(AutoTeamAsk, d.AutoTeamAsk);
    SetToggle(AutoTransform, d.AutoTransform);
    SetToggle(AutoGuaji, d.AutoGuaji);
    SetToggle(AutoSell, d.AutoSell);
    SetToggle(HideTitleTog, d.HideTitle);
    SetToggle(HideFlowerTog, d.HideFlower);
    SetToggle(autoHp, d.AutoHp);
    SetToggle(autoRespawn, d.AutoRespawn);
    // This switch shows the role's own flag, not a value of the settings data, and is off while
    // there is no role.
    SetToggle(OfflineAutoSell, Role() && Role()->OfflineSellEqp);
    if (GameEffect) GameEffect->SetValueSilently(d.GameEffect);
    if (autoHpValue) autoHpValue->SetValueSilently(d.AutoHpValue);
    if (musicValue) musicValue->SetValueSilently(d.MusicValue);
    if (soundValue) soundValue->SetValueSilently(d.SoundValue);
    if (GameView) GameView->SetValueSilently(ParseFloat(d.GetData("GameView").value_or("0")));
    // A negative number asks for a fresh count from the bag.
    UpdateItemNum(-1);
    // The quality of the stored level (2 when none is stored).
    const auto level = d.GetData("ShowLevel");
    // The clamp keeps the index within the three levels: a stored "7" selects 2 and "-1" selects
    // 0. Text that is not a number parses as 0 and selects the lowest level, unlike a missing
    // value.
    const int shown = level ? std::clamp(ParseInt(*level), 0, 2) : 2;
    if (size_t(shown) < ShowLevel.size()) SetToggle(ShowLevel[size_t(shown)], true);
    if (showPlayerNum) {
        // Inverse of the mapping in OnChangeSlider: 5 is the lowest count and sits at slider
        // position 0. With a span of 40, a stored 25 gives (25 - 5) / 40 = 0.5. A span of 0 is
        // caught before the division.
        const float span = d.DefaultShowPlayerNum;
        const float v = (d.ShowPlayerNum == 5 || span == 0) ? 0.0f : float(d.ShowPlayerNum - 5) / span;
        showPlayerNum->SetValueSilently(v);
    }
    SetText(showPlayerLabel, std::to_string(d.ShowPlayerNum));
    UpdateCharacterName();
    UpdateOfflineTime();
    SetText(OfflineSellEqp, Text("setting", "AutoSellLab2"));
    d.PotionListInit();
    UpdateNotice();
    filling_ = false;
}

// Shows the page at the given index and hides the others; an index outside the list hides them
// all.
void Pad_SystemSet::SetSettingChildPanel(int tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__SetSettingChildPanel_Int32_Void__Delegate", this, tab);
    for (size_t i = 0; i < SettingChildPanel.size(); ++i) Show(SettingChildPanel[i], int(i) == tab);
}

void Pad_SystemSet::OnChangeSettingValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnChangeSettingValue_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A switch within a group also reports the toggle that goes off, so just the one that is now
    // on chooses the page. Group 2 is the page tabs; group 3 belongs to OnChangeGraphicQuality.
    if (!t || !t->value() || t->group != 2) return;
    Click();
    const std::string& n = t->gameObject()->name();
    // The tab's object name picks the page: "Guaji" opens 1, "NoticePush" opens 2, and another
    // name falls back to the base page 0.
    SetSettingChildPanel(n == "Guaji" ? 1 : n == "NoticePush" ? 2 : 0);
}

void Pad_SystemSet::OnChangeGraphicQuality() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnChangeGraphicQuality_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != 3) return;
    Click();
    std::string level = t->gameObject()->name();
    // The level is the rest of the object name after the nine letters of "ShowLevel", so
    // "ShowLevel2" gives "2". A name without that prefix is used whole.
    if (level.rfind("ShowLevel", 0) == 0) level = level.substr(9);
    Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    // Filling the panel can report the stored level back here. Stopping when nothing changed
    // avoids storing it again and making the controller apply the whole quality level a second
    // time.
    if (d.GetData("ShowLevel").value_or("") == level) return;
    d.SetData("ShowLevel", level);
    if (GameServices::settingController) GameServices::settingController->UpdateSettingInfo(ParseInt(level));
}

// Shared by the single on/off switches: the object name is the settings key, and the value is
// stored as "True" or "False". Switching on can then have a further effect, which depends on the
// name.
void Pad_SystemSet::OnClickSingleSwitch() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickSingleSwitch_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t) return;
    // Values set while filling the panel report here too, as a player's change would.
    Click();
    // Copied rather than referenced, since the name is used again after the toggle has been
    // changed below.
    const std::string name = t->gameObject()->name();
    const bool on = t->value();
    Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    d.SetSystemSet(name, on ? "True" : "False");
    if (!on) return;
    if (name == "AutoTransform") {
        // VIP level 5 is the first that passes, as the tip says; level 4 is refused, and so is a
        // missing role. By now "True" has already been stored, so a refusal has to undo both the
        // switch and the stored value.
        if (!Role() || Role()->viplvl <= 4) {
            PopTip(Format0(Text("setting", "viplimit"), "5"));
            t->Set(false, true);
            // Switched off inside its own change, the toggle tells no one: the refusal is stored here.
            d.SetSystemSet(name, "False");
        }
    } else if (name == "AutoSell") {
        d.CheckSell();
    }
}

void Pad_SystemSet::OnChangeSlider() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnChangeSlider_Void__Delegate", this);
    UIProgressBar* s = UIProgressBar::current;
    if (!s || filling_) return;
    const std::string name = s->gameObject()->name();
    const float value = s->value();
    Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    if (name == "ShowPlayerNum") {
        // Position 0 gives the minimum of 5, and the fraction is cut off rather than rounded. With
        // a span of 40, 0.5 gives 20 + 5 = 25, 0.99 gives 39 + 5 = 44, and the top value 45 needs
        // the slider at its end.
        const int n = value == 0 ? 5 : int(value * std::trunc(d.DefaultShowPlayerNum)) + 5;
        d.ShowPlayerNum = n;
        // The limit is applied to the world at once, so the player sees the result while dragging;
        // the same number is then stored and shown in the label.
        if (GameServices::settingController) GameServices::settingController->OnMaxSettingShowChange(n);
        d.SetData("ShowPlayerNum", std::to_string(n));
        SetText(showPlayerLabel, std::to_string(n));
        return;
    }
    // Volume changes go to the settings controller immediately, and the call at the end stores
    // them. Without a controller the value is still stored and just not heard yet.
    if (d.SystemSet.count(name)) {
        if (name == "autoHpValue") d.AutoHpValue = value;
        if (GameServices::settingController) {
            if (name == "musicValue") GameServices::settingController->ControlMusicVolome(value);
            if (name == "soundValue") GameServices::settingController->ControlSoundVolome(value);
        }
    }
    if (name == "GameView") {
        if (FreeLookCam* cam = FreeLookCam::Instance()) {
            cam->CameraSceneDraw(value);
            // The camera distance is saved as ViewDist just in the HideMount state, so a distance
            // reached in another mount state does not replace it.
            PlayController* pc = PlayController::Instance();
            if (pc && pc->MountState == eMountState::HideMount)
                engine::Settings::SetFloat("ViewDist", cam->CurCameraDist);
        }
    }
    d.SetSystemSet(name, FloatText(value));
}

void Pad_SystemSet::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickCloseBtn_Void__Delegate", this);
    Click();
    // The settings data is initialised again before the panel closes. Closing goes through the GUI
    // manager when there is one and hides the panel directly otherwise.
    Pad_SystemSetData::Instance().InitData();
    if (GUIManager* ui = GUIManager::Instance()) ui->ShowPad_SystemSet(false);
    else ShowPad(false);
}

void Pad_SystemSet::OnClickLeaveDelay() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickLeaveDelay_Void__Delegate", this);
    Click();
    Dialog(Text("setting", "leavedelay"), [] {
        // Runs on confirmation, when the map may already be changing; then no request is sent and
        // the panel just closes. In a copy map the position check is requested, elsewhere a
        // transfer to the map the player is already in.
        if (!LoginSession::IsChangingMap) {
            MapManager* mm = MapManager::Instance();
            if (mm && mm->IsCopyMap()) CServicesMap::SendCheckPos();
            else if (mm && Role()) CServicesMap::Transfer(mm->currentId, 1, 0, 0, 0, true);
        }
        if (GUIManager* ui = GUIManager::Instance()) ui->ShowPad_SystemSet(false);
    });
}

void Pad_SystemSet::OnClickGameNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickGameNotice_Void__Delegate", this);
    Click();
    OpenNoticePanel();
}

// The notice page and the settings page take turns: opening one hides the other, and
// CloseNoticePanel reverses both. The page is activated before its board is asked to fetch.
void Pad_SystemSet::OpenNoticePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OpenNoticePanel_Void__Delegate", this);
    Show(NoticePanel, true);
    Show(SettingPanel, false);
    // The board fetches the announcement list each time it opens; type 0 is the game's.
    engine::Ref<Notice> board = NoticePanel ? NoticePanel->GetComponentInChildren<Notice>(true) : engine::Ref<Notice>();
    if (board) board->ShowNotice(0);
    else engine::LogError("Pad_SystemSet: the announcement page has no announcement board");
}

void Pad_SystemSet::CloseNoticePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__CloseNoticePanel_Void__Delegate", this);
    Show(NoticePanel, false);
    Show(SettingPanel, true);
}

void Pad_SystemSet::OnClickChangeRole() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickChangeRole_Void__Delegate", this);
    Click();
    // Nothing changes until the player confirms. The loading screen is updated before the game
    // step switches to CharBuilder, and a missing screen or step is skipped without stopping the
    // rest.
    Dialog(Text("setting", "changerole"), [] {
        if (LoadingScreen* screen = LoadingScreen::Current()) screen->UpadteStep(1, 5, false);
        if (GameSteps* step = GameSteps::Current()) step->ChangeGameStep(eGameStep::CharBuilder);
        SvrMapConfig::Instance().ReleaseBlockConfigID();
    });
}

void Pad_SystemSet::OnClickChangeLogin() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickChangeLogin_Void__Delegate", this);
    Click();
    // Logging out is left to the platform SDK; without its manager, confirming does nothing.
    Dialog(Text("setting", "changelogin"), [] {
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance()) sdk->OnClickLogout();
    });
}

void Pad_SystemSet::OnClickUserCenter() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickUserCenter_Void__Delegate", this);
    Click();
    if (PlatformSdkManager* sdk = PlatformSdkManager::Instance()) sdk->OnClickUserCenter();
}

void Pad_SystemSet::BuyReviveItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__BuyReviveItem_Void__Delegate", this);
    Click();
    const int32_t shopId = LoadConfigManager::GetCommonConstant(2025);
    const auto* shops = LoadConfigManager::ShopContainer;
    // The shop row supplies the price and the item for the question. If the configuration is not
    // loaded or has no such row, the purchase is logged and dropped before a dialog appears.
    const T_base_shop* row = shops ? shops->dict.Get(std::to_string(shopId)) : nullptr;
    if (!row) {
        engine::LogError("Pad_SystemSet: no shop row " + std::to_string(shopId) + " for the revival item");
        return;
    }
    std::string title = Text("common", "shopbuy2");
    title = Format0(title, std::to_string(row->BIND_DIAMOND));
    if (size_t at = title.find("{1}"); at != std::string::npos) title.replace(at, 3, Text("ItemName", row->ITEM_ID));
    // The shop id is captured by value because the player confirms after this method has returned
    // and its locals are gone.
    Dialog(title, [shopId] { CServicesShop::SendShopBuy(shopId, 1, 14, 0, 0); });
}

// Uses one matching item from the bag, and opens the buy tip for that item id when the bag holds
// none.
void Pad_SystemSet::OnClickAddOfflineTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickAddOfflineTime_Void__Delegate", this);
    Click();
    const int32_t itemId = LoadConfigManager::GetCommonConstant(2024);
    BagPacks& packs = BagPacks::Instance();
    for (const auto& [backpackId, item] : packs.BagItemPackIndexs)
        if (item->ItemId == itemId) {
            // Through the bag's own use: it refuses the card once the offline time is at its cap.
            packs.UseItem(item, 1, 0);
            // Leaving at once limits the click to one item and keeps the loop from continuing over
            // a bag that the use may have changed.
            return;
        }
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, itemId, true);
}

// Zero is a real count and is shown as such; just a negative number triggers the bag lookup.
void Pad_SystemSet::UpdateItemNum(int64_t num) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateItemNum_Int64_Void__Delegate", this, num);
    if (num < 0) num = BagPacks::Instance().GetItemCount(kReviveItem);
    SetText(ItemText, Format0(Text("setting", "autorevive"), std::to_string(num)));
}

int32_t Pad_SystemSet::OfflineHours(int64_t seconds, int64_t maxSeconds) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_SystemSet__OfflineHours_Int64_Int64_Int32__Delegate", nullptr, seconds,
                     maxSeconds);
    // Negative time counts as 0 and time above the cap as the cap. The inner max keeps the upper
    // bound from falling below 0, since std::clamp requires ordered bounds.
    const int64_t s = std::clamp<int64_t>(seconds, 0, std::max<int64_t>(0, maxSeconds));
    // Adding 0.5 before the cut rounds to the nearest hour: 5400 seconds are 1.5 hours and show as
    // 2, while 5399 show as 1.
    return int32_t(double(s) / 3600.0 + 0.5);
}

void Pad_SystemSet::UpdateOfflineTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateOfflineTime_Void__Delegate", this);
    // Without a role the label reads 0 hours. The cap is common constant 2200, taken in seconds
    // like the role's time.
    const int64_t seconds = Role() ? Role()->OfflineTime : 0;
    SetText(OfflineTime, std::to_string(OfflineHours(seconds, LoadConfigManager::GetCommonConstant(2200))) +
                             Text("common", "Hour"));
}

void Pad_SystemSet::UpdateOffSellEqp() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateOffSellEqp_Void__Delegate", this);
    SetToggle(OfflineAutoSell, Role() && Role()->OfflineSellEqp);
}

void Pad_SystemSet::UpdateCharacterName() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateCharacterName_Void__Delegate", this);
    SetText(characterName, Role() ? Role()->name : std::string());
}

void Pad_SystemSet::SetSystemHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__SetSystemHead_Void__Delegate", this);
    // The own role's head: its worn frame and icon, or its uploaded picture.
    if (!SystemHead || !Role()) return;
    SystemHead->SetIcon(Role()->HaveCustomHead, -1, -1, -1, -1, -1);
}

// Keeps a pool of lines that grows to the number of push entries and is reused at each opening.
// Lines are hidden first and then shown again for the current entries, so a shorter list leaves no
// old line visible.
void Pad_SystemSet::UpdateNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateNotice_Void__Delegate", this);
    PushMesManager* push = PushMesManager::Instance();
    const std::vector<PushMesInfor> none;
    // Without a push manager the empty list is used, and the lines already made are simply hidden.
    const auto& entries = push ? push->arr_pushMesInfor : none;
    while (NoticeList.size() < entries.size()) {
        // Without a template or grid no line can be made; leaving the loop here keeps it from
        // running forever, as the list would not grow.
        if (!TempNotice || !NoticeGrid) break;
        auto go = engine::Instantiate(TempNotice->gameObject(), NoticeGrid->transform());
        go->SetName("notice_" + std::to_string(NoticeList.size()));
        auto line = go->GetComponent<template_notice_line>();
        // Each copy's switch reports to its own line.
        if (line && line->check) EventDelegate::Set(line->check->onChange, EventDelegate(line, "OnClickCheck"));
        // Added even when the copy has no line component: the loop counts list entries, so
        // skipping a null would make it create copies without end. Later loops test for null.
        NoticeList.push_back(line);
    }
    for (auto& line : NoticeList)
        if (line) line->gameObject()->SetActive(false);
    for (size_t i = 0; i < entries.size() && i < NoticeList.size(); ++i)
        if (NoticeList[i]) {
            // The line is activated before it is filled, so its switch is set on an active object.
            NoticeList[i]->gameObject()->SetActive(true);
            NoticeList[i]->SetData(entries[i]);
        }
    if (NoticeGrid)
        if (auto grid = NoticeGrid->GetComponent<UIGrid>()) grid->Reposition();
}
