/*
 * Shows one activity row from its config record and today's count, then answers taps on it.
 * SetInfo is the entry: it stores the record in _baa, reads activeCount and runs SetLinkName,
 * SetBoxStatus and SetDoubleTimeDes, in an order that matters. SetBoxStatus also composes the two
 * texts that the tip and the map page show later, and sets linkLive_, which decides whether
 * OnClickLink reacts. The tap methods work only from this stored state, so they do nothing until
 * SetInfo has been given a record.
 */
#include "features/activity/panels/activeItem.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_npc.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActiveMapPanel.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/activity/panels/ActiveTips.h"
#include "features/activity/panels/Pad_Active.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadHost.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(activeItem, engine::Behaviour, Field("Parent", &activeItem::Parent), Field("bg", &activeItem::bg),
          Field("OverTexture", &activeItem::OverTexture), Field("ActiveIcon", &activeItem::ActiveIcon),
          Field("ActiveName", &activeItem::ActiveName), Field("ActiveNum", &activeItem::ActiveNum),
          Field("ActiveCount", &activeItem::ActiveCount), Field("ActiveOpenTime", &activeItem::ActiveOpenTime),
          Field("ButtonLinkName", &activeItem::ButtonLinkName),
          Field("ActiveOpenTimebg", &activeItem::ActiveOpenTimebg), Field("ActiveGoToBtn", &activeItem::ActiveGoToBtn),
          Field("DoubleTimeDes", &activeItem::DoubleTimeDes), Field("ButtonObj", &activeItem::ButtonObj),
          Field("ItemDesLab", &activeItem::ItemDesLab), Field("CountDesLab", &activeItem::CountDesLab),
          Field("ActiveTipsObj", &activeItem::ActiveTipsObj), Field("ActiveMapObj", &activeItem::ActiveMapObj),
          Method("OnClickShowTips", &activeItem::OnClickShowTips), Method("OnClickLink", &activeItem::OnClickLink));

namespace ap = activepanel;

namespace activerow {

// Links above this id open the activity's map page instead of leaving the panel.
constexpr int kMapLinkFloor = 899;
// The special activity (always "go" while running) and the VIP double-reward activity.
constexpr int kSpecialType = 230, kVipDoubleType = 207, kVipDoubleLevel = 10;
// A TIMES of 999 makes SetInfo show a fixed text in place of "count/limit". SetBoxStatus has no
// such exception and compares the count with 999 like any other limit.
constexpr int kNoCount = 999;
// The activity whose tip reward text may come from the general table.
constexpr int kBossTipActivity = 72;
constexpr std::string_view kBossTipKey = "zhushenhuanxiangzhanshi";

std::string Item(std::string_view key) { return ap::Text("activeitem", key); }

std::string HourMinute(int h, int m) { return ap::TwoDigits(h) + ":" + ap::TwoDigits(m); }

}  // namespace activerow

namespace ar = activerow;

void activeItem::Start() {
    CORV_HOTFIX_HOOK(void, "__activeItem__Start_Void__Delegate", this);
    // Only the picture is requested here; SetBoxStatus decides on each refresh whether the overlay
    // is visible.
    if (OverTexture)
        DynamicUIManager::LoadTexture("yicanjia", OverTexture, {}, true, {});
    ap::SetText(ItemDesLab, ar::Item("destext_2"));
    ap::SetText(CountDesLab, ar::Item("destext_4"));
}

// A null record clears _baa and leaves the labels as they were; the status refresh and the taps
// then return early on the null.
void activeItem::SetInfo(const T_base_daily_activity* data) {
    CORV_HOTFIX_HOOK(void, "__activeItem__SetInfo_T_base_daily_activity_Void__Delegate", this, data);
    _baa = data;
    if (!data) return;
    const Pad_ActiveData* d = ap::Data();
    activeId = data->ACTIVITY_ID;
    // Without activity data the entry is filled by hand as this id with count 0, so a refreshed
    // row can't keep the count of the record it showed before.
    if (d) _activeItemData = d->GetAwardStatus(data->ACTIVITY_ID, false, false);
    else {
        _activeItemData.set_key(data->ACTIVITY_ID);
        _activeItemData.set_value(0);
    }
    activeCount = _activeItemData.value();
    if (ActiveIcon) ActiveIcon->SetValue(GuiBagItem::Value(int32_t(data->ICON_GUILD)), false);
    ap::SetText(ActiveName, ap::Text("DailyActivityName", std::to_string(data->ACTIVITY_ID)));
    if (ActiveIcon) {
        // The tag's text key counts from 1 and its last argument from 0: MARK 2 gives "tag_2" and
        // 1. A MARK below 1 turns the tag off.
        if (data->MARK < 1) ActiveIcon->SetLable(false, "", -1);
        else ActiveIcon->SetLable(true, ar::Item("tag_" + std::to_string(data->MARK)), data->MARK - 1);
    }
    // Has to run before SetBoxStatus: for an ended activity that method replaces the button's link
    // name with the "OutOpenTime" text, and the reverse order would write the link name back over
    // it.
    SetLinkName(ExtensionMethods::ToInt(data->LINK));
    SetBoxStatus();
    SetDoubleTimeDes();
    ap::SetText(ActiveNum, std::to_string(data->ACTIVITY_VALUE));
    // The bracketed hex values are label colour codes, so the count and the limit get different
    // colours: 2 of 5 becomes "[198F4E]2[2E5B90]/5".
    ap::SetText(ActiveCount, data->TIMES == ar::kNoCount
                                 ? ar::Item("activedatacount")
                                 : "[198F4E]" + std::to_string(activeCount) + "[2E5B90]/" + std::to_string(data->TIMES));
}

// Picks the row's state by the first test that matches: wrong weekday, server not open long
// enough, level, before the hours, after them, running. It needs activeCount, which SetInfo sets
// beforehand.
void activeItem::SetBoxStatus() {
    CORV_HOTFIX_HOOK(void, "__activeItem__SetBoxStatus_Void__Delegate", this);
    if (!_baa) return;
    const T_base_daily_activity& row = *_baa;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    START_HOUR = row.START_HOUR;
    START_MIN = row.START_MIN;
    END_HOUR = row.END_HOUR;
    END_MIN = row.END_MIN;
    // Back to the neutral look first, because the branches below change only what differs from it.
    // Without this a row that was once grey as ended would stay grey when refreshed for another
    // state.
    if (ActiveOpenTimebg) ActiveOpenTimebg->SetActive(true);
    if (ActiveGoToBtn) ActiveGoToBtn->SetActive(false);
    if (ButtonObj) ExtensionMethods::SetGray(ButtonObj, false);
    if (ButtonLinkName) {
        ButtonLinkName->SetEffectStyle(UILabel::Effect::Outline8);
        ButtonLinkName->SetColor(engine::Color::white());
    }
    // Only the ended branch clears this, so OnClickLink still accepts a tap on a row that waits
    // for its weekday, open day or hour.
    linkLive_ = true;
    const RoleInfo* role = ap::Role();
    const int openDays = role ? role->OpenServiceDays : 0;
    if (!Pad_ActiveData::ListsWeekday(row, Pad_ActiveData::Weekday(now))) {
        std::string days;
        // DATE lists weekday numbers separated by commas, and ToWeekDay gets each number less 1:
        // "1,3" asks for 0 and 2, and the two names are joined with "、".
        for (const std::string& d : config::SplitKeep(row.DATE, ',')) {
            if (!days.empty()) days += "、";
            days += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
        }
        ap::SetText(ActiveOpenTime, common::StringFormat::Format(ap::Text("Pvp", "PvpMultipItemOpenTime"), days));
    } else if (!Pad_ActiveData::OpenDayReached(row)) {
        // The text gets the days still to wait: OPEN_DAY 7 on the fifth open day gives 2. Without
        // a role the open days count as 0.
        ap::SetText(ActiveOpenTime, common::StringFormat::Format(ar::Item("openday"), row.OPEN_DAY - openDays));
    } else if (!Pad_ActiveData::LevelFits(row)) {
        // A row that doesn't fit the role's level is hidden whole. The early return also skips the
        // done state and the tip texts below, which keep their earlier values.
        ap::SetText(ActiveOpenTime, common::StringFormat::Format(ar::Item("openlevel"), row.LEVEL));
        gameObject()->SetActive(false);
        return;
    } else {
        // Start, end and now are compared as seconds of the day. A negative start or end is
        // handled as not open yet, and both limits belong to the running time because the
        // comparisons are strict.
        const int start = Pad_ActiveData::DaySecond(row.START_HOUR, row.START_MIN, row.ACTIVITY_ID);
        const int end = Pad_ActiveData::DaySecond(row.END_HOUR, row.END_MIN, row.ACTIVITY_ID);
        const int second = Pad_ActiveData::NowSecond(now);
        if (start < 0 || end < 0 || second < start) {
            ap::SetText(ActiveOpenTime,
                        common::StringFormat::Format(ar::Item("opentime"), ar::HourMinute(row.START_HOUR, row.START_MIN)));
        } else if (second > end) {
            // After the end the go button is shown whatever the count, but grey and with the
            // "OutOpenTime" text, and linkLive_ turns its tap off.
            if (ActiveOpenTimebg) ActiveOpenTimebg->SetActive(false);
            if (ActiveGoToBtn) ActiveGoToBtn->SetActive(true);
            if (ButtonObj) ExtensionMethods::SetGray(ButtonObj, true);
            if (ButtonLinkName) {
                ButtonLinkName->SetEffectStyle(UILabel::Effect::None);
                ButtonLinkName->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
            }
            ap::SetText(ButtonLinkName, ar::Item("OutOpenTime"));
            linkLive_ = false;
        } else {
            if (ActiveOpenTimebg) ActiveOpenTimebg->SetActive(false);
            // While running, the button stays as long as entries are left: shown at 2 of 3, hidden
            // at 3 of 3. The special type ignores the count.
            if (ActiveGoToBtn) ActiveGoToBtn->SetActive(row.TYPE == ar::kSpecialType || activeCount < row.TIMES);
        }
    }
    // Goes by the count alone, so a finished row keeps its overlay and grey background before,
    // during and after its hours. A TIMES of 0 is done from the start.
    const bool done = activeCount >= row.TIMES;
    if (OverTexture) OverTexture->gameObject()->SetActive(done);
    if (bg) ExtensionMethods::SetGray(bg, done);

    const bool allDay = row.START_HOUR == 0 && row.START_MIN == 0 && row.END_HOUR == 23 && row.END_MIN == 59;
    const std::string timeText =
        allDay ? ar::Item("allDayOpen")
               : common::StringFormat::Format(ar::Item("opentime"), ar::HourMinute(row.START_HOUR, row.START_MIN) + "-" +
                                                                        ar::HourMinute(row.END_HOUR, row.END_MIN));
    const std::string teamText = ar::Item("teamtype_" + std::to_string(row.TEAM));
    // A REQUIREMENT below 1 earns nothing (the per-participation share would divide by it).
    const int earned =
        row.REQUIREMENT < 1 ? 0 : (row.ACTIVITY_VALUE / row.REQUIREMENT) * std::min(activeCount, row.REQUIREMENT);
    // Both texts share the level, time and team lines. The tip then adds earned value and
    // description, the map page the count. With ACTIVITY_VALUE 20, REQUIREMENT 4 and a count of 6,
    // the count is capped at 4 and the tip reads 5 * 4 = "20/20".
    const std::string head = std::to_string(row.LEVEL) + "\n" + timeText + "\n" + teamText + "\n";
    _activeDataStr = head + std::to_string(earned) + "/" + std::to_string(row.ACTIVITY_VALUE) + "\n" + row.DESC;
    _activeDataStrMap = head + std::to_string(activeCount) + "/" + std::to_string(row.TIMES);
}

void activeItem::SetDoubleTimeDes() {
    CORV_HOTFIX_HOOK(void, "__activeItem__SetDoubleTimeDes_Void__Delegate", this);
    if (!_baa) return;
    const Pad_ActiveData* d = ap::Data();
    _doubleTime = d ? d->GetDoubleTime(_baa->ACTIVITY_ID) : std::vector<std::vector<std::string>>{};
    // The note stays blank unless the record has DOUBLE_TIME set and there is a list of times;
    // otherwise the text depends on whether a double time is on now.
    if (_baa->DOUBLE_TIME == 0 || _doubleTime.empty()) ap::SetText(DoubleTimeDes, "");
    else ap::SetText(DoubleTimeDes, ar::Item(d && d->IsDoubleTime(_baa->ACTIVITY_ID) ? "doubletime" : "nodoubletime"));
    const RoleInfo* role = ap::Role();
    // Comes last so that it overrides the note above, even a blank one. The level has to exceed
    // 10, so it starts at 11.
    if (_baa->TYPE == ar::kVipDoubleType && role && role->viplvl > ar::kVipDoubleLevel)
        ap::SetText(DoubleTimeDes, ar::Item("doubletime"));
}

void activeItem::SetLinkName(int id) {
    CORV_HOTFIX_HOOK(void, "__activeItem__SetLinkName_Int32_Void__Delegate", this, id);
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* link = links ? links->Dic.Get(int32_t(id)) : nullptr;
    // linkId_ is stored only once the link's record is found. A new row with an unknown id
    // therefore keeps 0, and OnClickLink ignores its tap.
    if (!ButtonLinkName || !link) return;
    ButtonLinkName->SetText(ap::Text("LinkName", std::to_string(link->LINL_ID)) + link->LINK);
    linkId_ = id;
    // The handler is attached only if the button has none, so repeated refreshes don't replace it.
    // It needs no renewal, since OnClickLink reads linkId_ at the moment of the tap.
    if (ButtonObj && !UIEventListener::Get(engine::Ref<engine::GameObject>(ButtonObj->gameObject()))->onClick) {
        engine::Ref<activeItem> self(this);
        UIEventListener::Get(engine::Ref<engine::GameObject>(ButtonObj->gameObject()))->onClick =
            [self](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickLink();
            };
    }
}

void activeItem::OnClickLink() {
    CORV_HOTFIX_HOOK(void, "__activeItem__OnClickLink_Void__Delegate", this);
    // An ended activity's button does nothing.
    if (!_baa || !linkLive_ || linkId_ == 0) return;
    RoleInfo* role = PlayerManager::characterInfo;
    // Link 899 still leaves the panel, 900 opens the map page over it.
    if (linkId_ > ar::kMapLinkFloor) {
        OpenMapPanle(gameObject());
        if (role) role->AutoUseTreasureMap(false);
    } else {
        // The panel is hidden before the link or the walk starts. An NPC_ID of 1 or more takes
        // precedence: the walk to the NPC replaces the link, whose id then served only for the
        // checks above.
        if (Parent) Parent->ShowPad(false);
        if (role) role->AutoUseTreasureMap(false);
        if (_baa->NPC_ID < 1) ap::FollowLink(linkId_);
        else GoToNpc();
    }
    ap::ClickSound();
}

void activeItem::GoToNpc() {
    CORV_HOTFIX_HOOK(void, "__activeItem__GoToNpc_Void__Delegate", this);
    if (!_baa) return;
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* npc = npcs ? npcs->dict.Get(_baa->NPC_ID) : nullptr;
    // NPC 12 on map 3 gives "MoveToNpc_12_3"; an NPC that isn't in the table gets map 0. The
    // callback holds its own copy of the string, as it may run after this method has returned.
    const std::string url = "MoveToNpc_" + std::to_string(_baa->NPC_ID) + "_" + std::to_string(npc ? npc->MAP_ID : 0);
    // Through the NPC walk, which offers the quick transfer on the way; the action is the transfer's.
    UrlTrigger::StartMoveToNpcLinkfun(url, _baa->NPC_ID, [url] {
        UrlTrigger::Linkfun(url, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    });
}

void activeItem::OpenMapPanle(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__activeItem__OpenMapPanle_GameObject_Void__Delegate", this, go);
    // Checks the record's own LINK rather than linkId_, so a direct call obeys the same limit as a
    // tap. SetBoxStatus must have run before, since it composes the text passed to the page.
    if (!_baa || ExtensionMethods::ToInt(_baa->LINK) <= ar::kMapLinkFloor || !ActiveMapObj) return;
    if (engine::Ref<ActiveMapPanel> page = ActiveMapObj->GetComponent<ActiveMapPanel>())
        page->ShowPad(_baa, _activeDataStrMap);
}

void activeItem::OnClickShowTips() {
    CORV_HOTFIX_HOOK(void, "__activeItem__OnClickShowTips_Void__Delegate", this);
    if (!_baa) return;
    std::string reward = _baa->REWARD_INFO;
    // The record's REWARD_INFO stays in use when the general table has no entry for the key.
    if (_baa->ACTIVITY_ID == ar::kBossTipActivity)
        if (const T_base_general* g = LoadConfigManager::GetGeneralConfig(ar::kBossTipKey)) reward = g->VALUE;
    if (ActiveTipsObj)
        if (engine::Ref<ActiveTips> tips = ActiveTipsObj->GetComponent<ActiveTips>())
            tips->ShowPad(true, ap::Text("DailyActivityName", std::to_string(_baa->ACTIVITY_ID)), _baa->ICON_GUILD,
                          _activeDataStr, reward);
    ap::ClickSound();
}
