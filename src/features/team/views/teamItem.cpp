/*
 * Shows one team and applies to join it when the add button is clicked. Awake ties the button to
 * joinTeam, and SetData supplies the playerId that joinTeam sends; until then the id is 0 and a
 * click has no effect.
 */
#include "features/team/views/teamItem.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using namespace teamviews;

CORV_TYPE(teamItem, engine::Behaviour, Field("lableCarr", &teamItem::lableCarr), Field("headIcon", &teamItem::headIcon),
          Field("teamName", &teamItem::teamName), Field("teamNum", &teamItem::teamNum),
          Field("teamMuBiao", &teamItem::teamMuBiao), Field("lableLevel", &teamItem::lableLevel),
          Field("addBtn", &teamItem::addBtn));

namespace {
// The empty first entry lets careers 1 to 4 be used as the index directly, so 2 gives jian.
constexpr const char* kCareerNames[] = {"", "dao", "jian", "qiang", "yi"};
}  // namespace

void teamItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__teamItem__Awake_Void__Delegate", this);
    // The handler tests this reference on each click, so nothing is called on a row whose
    // reference has become empty.
    engine::Ref<teamItem> self(this);
    if (addBtn)
        UIEventListener::Get(addBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->joinTeam(go);
        };
}

void teamItem::SetData(const team_info* data) {
    CORV_HOTFIX_HOOK(void, "__teamItem__SetData_team_info_Void__Delegate", this, data);
    // A null record leaves the old team, playerId included, in place.
    if (!data) return;
    ltpid = data->ltpid;
    carr = data->lcarr;
    sex = data->lsex;
    playerId = data->PlayerId;
    SetLabel(teamName, data->lname + " [5bff2f]的队伍[-]");
    SetLabel(teamNum, std::string("队伍人数：") + (data->curcnt < 5 ? "[f90808]" : "") + std::to_string(data->curcnt) +
                          "[-]/5");
    if (data->ltpid == 0) SetLabel(teamMuBiao, "目标：[e9c793]无[-]");
    // Careers outside 1 to 4 get an empty label and never reach the array.
    SetLabel(lableCarr, carr >= 1 && carr <= 4 ? kCareerNames[carr] : "");
    SetLabel(lableLevel, std::to_string(data->llevel));
    SetSprite(headIcon, "head_" + std::to_string(carr) + "_" + std::to_string(sex) + "_c");
}

void teamItem::joinTeam(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__teamItem__joinTeam_GameObject_Void__Delegate", this, go);
    if (playerId == 0) return;
    CServicesTeam::SendApplyJoinTeam(playerId);
    PlayClick();
}
