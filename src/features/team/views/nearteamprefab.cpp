/*
 * Shows one team in three labels and keeps its id in Tid, which is 0 until SetData has been given
 * a record; joinTeam does nothing while it is 0.
 */
#include "features/team/views/nearteamprefab.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(nearteamprefab, engine::Behaviour, Field("teamName", &nearteamprefab::teamName),
          Field("teamCaplevel", &nearteamprefab::teamCaplevel), Field("teamNumber", &nearteamprefab::teamNumber),
          Method("joinTeam", &nearteamprefab::joinTeam));

void nearteamprefab::SetData(const team_info* data) {
    CORV_HOTFIX_HOOK(void, "__nearteamprefab__SetData_team_info_Void__Delegate", this, data);
    // Without a record the row keeps its earlier texts and Tid.
    if (!data) return;
    Tid = data->tid;
    SetLabel(teamName, data->lname);
    SetLabel(teamCaplevel, std::to_string(data->llevel));
    // With 3 members the text is [f90808]3[-]/5, so the count is coloured while there is room.
    SetLabel(teamNumber, (data->curcnt < 5 ? "[f90808]" : "") + std::to_string(data->curcnt) + "[-]/5");
}

void nearteamprefab::joinTeam() {
    CORV_HOTFIX_HOOK(void, "__nearteamprefab__joinTeam_Void__Delegate", this);
    if (Tid != 0) PlayClick();
}
