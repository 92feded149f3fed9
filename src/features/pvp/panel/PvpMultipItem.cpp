/*
 * Fills one mode's entry from its daily-activity row and the server clock, then switches it
 * between a start button and a running wait. SetData stores the row and runs initData, which for a
 * mode past its opening day decides _isActiveTime and hides both the button and the countdown.
 * SetButtonState has to follow to show one of them, and does so only while _isActiveTime holds.
 * SetRyjjBuff ends the fill because it reads that flag. Update rewrites the elapsed wait while
 * _startWait is set.
 */
#include "features/pvp/panel/PvpMultipItem.h"

#include <string>

#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_ryjj_buf.h"
#include "config/tables/T_base_skill_buff.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/screen/template_main_buff.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/controller/BuffState.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpMultipItem, engine::Behaviour, Field("titlename", &PvpMultipItem::titlename),
          Field("count", &PvpMultipItem::count), Field("LevelObj", &PvpMultipItem::LevelObj),
          Field("openlv", &PvpMultipItem::openlv), Field("opentime", &PvpMultipItem::opentime),
          Field("Button", &PvpMultipItem::Button), Field("ButtonName", &PvpMultipItem::ButtonName),
          Field("CountDownObj", &PvpMultipItem::CountDownObj), Field("CountDown", &PvpMultipItem::CountDown),
          Field("buffGrid", &PvpMultipItem::buffGrid), Field("buffLab", &PvpMultipItem::buffLab),
          Field("buffsObj", &PvpMultipItem::buffsObj));

namespace {

constexpr const char* kClosed = "[E74444]";

// Both parts are padded to two digits: Hm(9, 5) gives "09:05" and Hm(19, 30) gives "19:30".
std::string Hm(int h, int m) {
    auto two = [](int v) { return v >= 0 && v <= 9 ? "0" + std::to_string(v) : std::to_string(v); };
    return two(h) + ":" + two(m);
}

}  // namespace

void PvpMultipItem::SetData(const T_base_daily_activity* conf) {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__SetData_T_base_daily_activity_Void__Delegate", this, conf);
    // Only the pointer is kept, so the row must outlive the item. Null is accepted and makes
    // initData hide the item.
    _conf = conf;
    initData();
}

void PvpMultipItem::initData() {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__initData_Void__Delegate", this);
    initData(TimerManager::Main().GetServerTime());
}

void PvpMultipItem::initData(const common::DateTime& now) {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__initData_DateTime_Void__Delegate", this, &now);
    if (!_conf) {
        // Without its activity row the item stays hidden.
        engine::LogError(fmt::format("multi-player item {}: no daily-activity row", gameObject()->name()));
        gameObject()->SetActive(false);
        return;
    }
    const T_base_daily_activity& c = *_conf;
    const RoleInfo* role = Role();
    SetLabel(titlename, Text("Pvp", "activeid_" + std::to_string(c.ACTIVITY_ID)));
    SetLabel(ButtonName, Text("Pvp", "pvpbuttontext"));
    int plays = 0;
    // Each activity id has its own play counter. PvpMultiplayer::SendMsg reads the same three
    // counters for modes 1 to 3, so the two mappings have to stay in step. An unlisted id or a
    // missing role shows 0.
    if (role) plays = c.ACTIVITY_ID == 25   ? role->pvp2v2MultiplayerTimes
                      : c.ACTIVITY_ID == 26 ? role->pvp4v4MultiplayerTimes
                      : c.ACTIVITY_ID == 27 ? role->pvp4v4ChangeMultiplayerTimes
                                            : 0;
    SetLabel(count, std::to_string(plays));
    const int days = role ? role->OpenServiceDays : 0;
    // A missing role counts as day 0. With OPEN_DAY 7 on day 4 the label says 3 days remain, and
    // the level, hours and buffs below are not worked out.
    if (days < c.OPEN_DAY) {
        SetLabel(opentime, kClosed + common::StringFormat::Format(Text("activeitem", "openday"), c.OPEN_DAY - days));
        return;
    }
    const int level = role ? role->level : 0;
    // The limits are inclusive: with LEVEL 30 and LEVEL_MAX 60, levels 30 and 60 pass while 29 and
    // 61 fail. A negative LEVEL sets no lower limit.
    const bool levelOk = (c.LEVEL < 0 || level >= c.LEVEL) && c.LEVEL_MAX >= 0 && level <= c.LEVEL_MAX;
    SetVisible(LevelObj, !levelOk);
    if (!levelOk) SetLabel(openlv, kClosed + std::to_string(c.LEVEL) + Text("common", "level") + "[-]");
    START_HOUR = c.START_HOUR;
    START_MIN = c.START_MIN;
    END_HOUR = c.END_HOUR;
    END_MIN = c.END_MIN;
    SetVisible(Button, false);
    SetVisible(CountDownObj, false);
    // DATE numbers the days one above DayOfWeek(), so a DayOfWeek() of 3 looks for "4". The names
    // below take that one off again before ToWeekDay.
    const std::string today = std::to_string(now.DayOfWeek() + 1);
    const std::vector<std::string> dates = ExtensionMethods::StringSplit(c.DATE, ",");
    bool listed = false;
    for (const std::string& d : dates) listed = listed || d == today;
    if (!listed) {
        _isActiveTime = false;
        std::string names;
        for (const std::string& d : dates) names += (names.empty() ? "" : "、") + ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
        SetLabel(opentime, kClosed + common::StringFormat::Format(Text("Pvp", "PvpMultipItemOpenTime"), names));
    } else {
        const common::DateTime day = now.Date();
        // Both times are counted from today's midnight, 19:30 being 70200 seconds, and both ends
        // count as open. A row whose end lies before its start is therefore not open at any time.
        const common::DateTime start = day.AddSeconds(START_HOUR * 3600.0 + START_MIN * 60.0);
        const common::DateTime end = day.AddSeconds(END_HOUR * 3600.0 + END_MIN * 60.0);
        const std::string text = common::StringFormat::Format(Text("activeitem", "opentime"),
                                                              Hm(START_HOUR, START_MIN) + "-" + Hm(END_HOUR, END_MIN));
        _isActiveTime = start <= now && now <= end;
        SetLabel(opentime, _isActiveTime ? text : kClosed + text);
    }
    SetRyjjBuff();
}

void PvpMultipItem::SetRyjjBuff() {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__SetRyjjBuff_Void__Delegate", this);
    const bool ryjj = _conf && _conf->ACTIVITY_ID == kRyjjActivity;
    SetVisible(buffLab, ryjj);
    SetVisible(buffGrid, ryjj);
    if (!ryjj) return;
    SetLabel(buffLab, Text("Pvp", "ryjjBiff"));
    // While this mode is open its hours line is hidden; when it is closed the line returns. Other
    // modes leave above and keep the line.
    SetVisible(opentime, !_isActiveTime);
    const std::vector<int32_t>& buffs = PvpData::Instance().ryjjBuffs;
    const auto* rows = LoadConfigManager::RyjjBufContainer;
    const auto* skills = LoadConfigManager::SkillBuffContainer;
    for (size_t i = 0; i < buffsObj.size(); ++i) {
        const Ref<template_main_buff>& slot = buffsObj[i];
        if (!slot) continue;
        const T_base_skill_buff* skill = nullptr;
        // Slot i shows buff i only if the id is listed in the ryjj table and also has a skill-buff
        // row; otherwise skill stays null and the slot is hidden. With 2 buffs and 4 slots, slots
        // 2 and 3 are hidden.
        if (i < buffs.size() && rows && skills)
            for (const T_base_ryjj_buf& r : rows->list)
                if (r.BUFFID == buffs[i]) {
                    skill = skills->dict.Get(r.BUFFID);
                    break;
                }
        slot->gameObject()->SetActive(skill != nullptr);
        if (!skill) continue;
        BuffState state;
        state.BuffId = skill->BUFF_ID;
        state.EndTime = 0;
        state.BuffIcon = skill->ICON;
        slot->UpdateBuff(state);
        slot->isPvpBuff = true;
    }
}

void PvpMultipItem::SetButtonState(bool wait) {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__SetButtonState_Boolean_Void__Delegate", this, wait);
    if (!_isActiveTime) return;
    _startWait = wait;
    // The event goes out on each call with wait set, not only on a change, so a page refresh
    // during a wait raises it again.
    if (wait) GameEvents::TriggerEvent(eGameEventTypes::PvpStartWait);
    SetVisible(Button, !wait);
    SetVisible(CountDownObj, wait);
}

void PvpMultipItem::Update() {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__Update_Void__Delegate", this);
    if (!_startWait) return;
    // The wait counts up: a start at 1000 and a server time of 1075 show 75 seconds.
    SetLabel(CountDown, UtilityTools::ConvertIntToTimeFormat(
                            TimerManager::Main().GetServerSeconds() - PvpData::Instance().StartTime(), 1));
}
