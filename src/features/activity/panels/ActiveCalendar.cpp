/*
 * Shows a week of daily activities, one column per weekday, with a detail panel for a single
 * activity. The first OnEnable builds the columns from the children of CalendarDayParent, and
 * later ones refresh them with a new server time. A column works out its date and today mark, then
 * fills a reusable set of rows through the calendarRow link. OpenDetailPanel fills the map and NPC
 * lines for the activity it is given.
 */
#include "features/activity/panels/ActiveCalendar.h"

#include <string>

#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/activity/panels/ActivityPanelLinks.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ActiveCalendar, engine::Behaviour, Field("Title", &ActiveCalendar::Title),
          Field("CalendarDayParent", &ActiveCalendar::CalendarDayParent), Field("Mask", &ActiveCalendar::Mask),
          Field("DetailPanel", &ActiveCalendar::DetailPanel), Field("Map", &ActiveCalendar::Map),
          Field("NPC", &ActiveCalendar::NPC), Field("NPC2", &ActiveCalendar::NPC2),
          Field("DetailMask", &ActiveCalendar::DetailMask));

namespace ap = activepanel;

namespace activecalendar {

// Reserve sizes, not limits: a longer list still grows.
constexpr int kRowCapacity = 20, kDayCapacity = 10;

template <class C>
engine::Ref<C> ChildOf(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    // A missing object, child or component gives an empty Ref, so an incomplete layout loses that
    // element instead of failing here.
    engine::Ref<engine::Transform> t = go ? go->transformRef().Find(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject()->GetComponent<C>() : engine::Ref<C>();
}

void Style(const engine::Ref<UILabel>& l, std::string_view style) {
    if (l) UIUtility::ChangeFontStyle(*l, style);
}

// The detail line of an NPC: its name when the NPC table has it, else the "none" text.
std::string NpcText(std::string_view pattern, int npcId) {
    const auto* npcs = LoadConfigManager::NpcContainer;
    const bool found = npcs && npcs->dict.Get(int32_t(npcId));
    return common::StringFormat::Format(ap::Text("active", pattern),
                                        found ? ap::Text("NpcName", std::to_string(npcId)) : ap::Text("active", "nonpc"));
}

}  // namespace activecalendar

namespace ac = activecalendar;

ActiveCalendar::CalendarDay::CalendarDay(engine::Ref<engine::GameObject> go, int week,
                                         engine::Ref<engine::GameObject> rowTemplate)
    : _weekIndex(week), rowTemplate_(rowTemplate) {
    _activeList.reserve(ac::kRowCapacity);
    Title = go ? go->GetComponent<UISprite>() : engine::Ref<UISprite>();
    TitleDate = ac::ChildOf<UILabel>(go, "date");
    TitleWeek = ac::ChildOf<UILabel>(go, "week");
    Grid = ac::ChildOf<UIGrid>(go, "grid");
    // SetDate reads this time and sets _isToday, which UpdateActivity passes to the rows, so the
    // three steps must stay in this order.
    _serverTime = TimerManager::Main().GetServerTime();
    SetDate();
    UpdateActivity();
}

void ActiveCalendar::CalendarDay::SetDate() {
    const int d = _serverTime.DayOfWeek();
    // Columns count from 1 and DayOfWeek from 0. With d = 3, column 4 is today, column 6 is dated
    // 6 - 3 - 1 = 2 days ahead and column 1 three days back.
    _isToday = d + 1 == _weekIndex;
    ap::SetText(TitleWeek, ap::Text("active", "week" + std::to_string(_weekIndex)));
    const std::string_view style = _isToday ? "a10" : "a4";
    _showTime = _isToday ? _serverTime : _serverTime.AddDays(_weekIndex - d - 1);
    if (Title) Title->SetSpriteName(_isToday ? "星期标题绿" : "星期标题黄");
    ac::Style(TitleDate, style);
    ac::Style(TitleWeek, style);
    ap::SetText(TitleDate, std::to_string(_showTime.Month()) + ap::Text("common", "Month") +
                               std::to_string(_showTime.Day()) + ap::Text("common", "Day2"));
}

void ActiveCalendar::CalendarDay::UpdateActivity() {
    Pad_ActiveData* d = ap::Data();
    // Without the data object or an entry for this weekday, the column keeps the rows it has.
    if (!d || !d->CalendarData.Find(_weekIndex)) return;
    const std::vector<const T_base_daily_activity*> list = d->GetSortCalendarData(_weekIndex);
    // Rows are only added, never destroyed, and get reused on later refreshes. The break matters:
    // if a clone fails, the list stops growing and the loop would not end.
    while (_activeList.size() < list.size() && Grid && rowTemplate_) {
        engine::Ref<engine::GameObject> row = engine::Instantiate(rowTemplate_, Grid->transform());
        if (!row) break;
        _activeList.push_back(row);
    }
    const auto& fill = ActivityPanelLinks::links().calendarRow;
    for (size_t i = 0; i < _activeList.size(); ++i) {
        if (!_activeList[i]) continue;
        // With five rows built and three activities, rows 0 to 2 are shown and filled while 3 and
        // 4 are hidden. The bound is the number of rows, so a failed clone leaves the last
        // activities out.
        const bool used = i < list.size();
        _activeList[i]->SetActive(used);
        if (used && fill) fill(_activeList[i], *list[i], _isToday);
    }
    if (Grid) Grid->Reposition();
}

void ActiveCalendar::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ActiveCalendar__OnEnable_Void__Delegate", this);
    // An empty list means nothing has been built yet; building already fills the columns, so no
    // refresh is needed that time.
    if (_calendarDayList.empty()) InitData();
    else UpdateData();
}

void ActiveCalendar::InitData() {
    CORV_HOTFIX_HOOK(void, "__ActiveCalendar__InitData_Void__Delegate", this);
    // The template has to be found before the columns are made, because their constructors clone
    // rows from it straight away.
    if (engine::Ref<engine::Transform> t = owner()->transformRef().Find("tempCalendarActive"))
        TempCalendarActive = t->gameObject();
    // The click handlers capture Refs to the objects and test them, rather than capturing this, so
    // a late click on a destroyed panel does nothing.
    engine::Ref<engine::GameObject> self = gameObject();
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->SetActive(false);
        };
    engine::Ref<engine::GameObject> detail = DetailPanel;
    if (DetailMask)
        UIEventListener::Get(DetailMask)->onClick = [detail](engine::Ref<engine::GameObject>) {
            if (detail) detail->SetActive(false);
        };
    ap::SetText(Title, ap::Text("active", "calendartitle"));
    _calendarDayList.clear();
    _calendarDayList.reserve(ac::kDayCapacity);
    if (!CalendarDayParent) return;
    // Child order decides the weekday: the first child becomes column 1, the second column 2.
    for (int i = 0; i < CalendarDayParent->childCount(); ++i)
        _calendarDayList.emplace_back(CalendarDayParent->GetChild(i)->gameObject(), i + 1, TempCalendarActive);
}

void ActiveCalendar::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__ActiveCalendar__UpdateData_Void__Delegate", this);
    for (CalendarDay& day : _calendarDayList) {
        // The time is renewed before SetDate, so a calendar reopened on another day moves its
        // today mark and dates.
        day._serverTime = TimerManager::Main().GetServerTime();
        day.SetDate();
        day.UpdateActivity();
    }
}

void ActiveCalendar::OpenDetailPanel(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(void, "__ActiveCalendar__OpenDetailPanel_T_base_daily_activity_Void__Delegate", this, &row);
    if (DetailPanel) DetailPanel->SetActive(true);
    const auto* maps = LoadConfigManager::MapContainer;
    // The map's name is looked up only when the map table has the row: MAP_ID 12 reads "mapid_12",
    // while an unknown id shows the "nomap" text.
    const bool hasMap = maps && maps->dict.Get(row.MAP_ID);
    ap::SetText(Map, common::StringFormat::Format(ap::Text("active", "map"),
                                                  hasMap ? ap::Text("mapname", "mapid_" + std::to_string(row.MAP_ID))
                                                         : ap::Text("active", "nomap")));
    ap::SetText(NPC, ac::NpcText("npc", row.NPC_ID));
    ap::SetText(NPC2, ac::NpcText("npc2", row.EXCHANGENPC_ID));
}
