#pragma once
// The hooks the liveness panels' layer provides to the activity data below it, and the one its
// calendar reads of the operator activities' calendar row.
#include <functional>

#include "engine/object/Ref.h"

struct T_base_daily_activity;
namespace engine {
class GameObject;
}

void InstallActivityPanelLinks();

struct ActivityPanelLinks {
    // Fills one day row of the activity calendar (a copy of the calendar's "tempCalendarActive"
    // child) with an activity, marked as today's or not; set by the calendar row's home.
    std::function<void(engine::Ref<engine::GameObject> row, const T_base_daily_activity& data, bool isToday)>
        calendarRow;
    static ActivityPanelLinks& links();
};
