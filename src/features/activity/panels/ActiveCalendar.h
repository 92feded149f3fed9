#pragma once
// The activity calendar of the liveness panel: one column per weekday of this week (Sunday to
// Saturday, today's green) with that day's calendar activities, and a detail box with the
// activity's map and NPCs.
#include <cstdint>
#include <vector>

#include "common/DateTime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIGrid;
class UILabel;
class UISprite;
struct T_base_daily_activity;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ActiveCalendar : public engine::Behaviour {
public:
    class CalendarDay {
    public:
        CalendarDay(engine::Ref<engine::GameObject> go, int week, engine::Ref<engine::GameObject> rowTemplate);
        void SetDate();
        void UpdateActivity();

        int _weekIndex = 0;
        bool _isToday = false;
        common::DateTime _serverTime;
        common::DateTime _showTime;
        engine::Ref<UISprite> Title;
        engine::Ref<UILabel> TitleDate;
        engine::Ref<UILabel> TitleWeek;
        engine::Ref<UIGrid> Grid;
        std::vector<engine::Ref<engine::GameObject>> _activeList;
        engine::Ref<engine::GameObject> rowTemplate_;
    };

    void OnEnable() override;
    void InitData();
    void UpdateData();
    void OpenDetailPanel(const T_base_daily_activity& row);

    // The row template: the child named "tempCalendarActive", found at the first build.
    engine::Ref<engine::GameObject> TempCalendarActive;
    engine::Ref<UILabel> Title;
    engine::Ref<engine::Transform> CalendarDayParent;
    engine::Ref<engine::GameObject> Mask;
    std::vector<CalendarDay> _calendarDayList;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<UILabel> Map;
    engine::Ref<UILabel> NPC;
    engine::Ref<UILabel> NPC2;
    engine::Ref<engine::GameObject> DetailMask;
};
