// The liveness data reads the activity-points data's target reward statuses.
#include "features/activity/panels/ActivityPanelLinks.h"

#include "features/activity/Pad_ActiveData.h"
#include "features/tutorial/DMissionData.h"

ActivityPanelLinks& ActivityPanelLinks::links() {
    static ActivityPanelLinks l;
    return l;
}

void InstallActivityPanelLinks() {
    Pad_ActiveData::AwardStatus = []() -> const Pad_ActiveData::ActiveMap* {
        DMissionData* points = DMissionData::Current ? DMissionData::Current() : nullptr;
        return points ? &points->awardStatus : nullptr;
    };
}
