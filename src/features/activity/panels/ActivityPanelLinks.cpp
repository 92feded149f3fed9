// The liveness data reads the activity-points data's target reward statuses.
#include "features/activity/panels/ActivityPanelLinks.h"

#include "engine/object/GameObject.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/tempCalendarActive.h"
#include "features/tutorial/DMissionData.h"
#include "hotfix/Hook.h"

// The function-local static is built at the first call and shared by later ones, so a hook
// installed through this reference is seen by whoever asks for the links afterwards.
ActivityPanelLinks& ActivityPanelLinks::links() {
    CORV_HOTFIX_HOOK(ActivityPanelLinks&, "__ActivityPanelLinks__links_ActivityPanelLinks__Delegate", nullptr);
    static ActivityPanelLinks l;
    return l;
}

void InstallActivityPanelLinks() {
    // Hands out the address of the live map, not a copy, and null while there is no points data.
    // Pad_Active::GetActiveState then falls back to the target table.
    Pad_ActiveData::AwardStatus = []() -> const Pad_ActiveData::ActiveMap* {
        DMissionData* points = DMissionData::Current ? DMissionData::Current() : nullptr;
        return points ? &points->awardStatus : nullptr;
    };
    ActivityPanelLinks::links().calendarRow = [](engine::Ref<engine::GameObject> row, const T_base_daily_activity& data, bool isToday) {
        if (auto cell = row ? row->GetComponent<tempCalendarActive>() : engine::Ref<tempCalendarActive>())
            cell->SetInfo(data, isToday);
    };
}
