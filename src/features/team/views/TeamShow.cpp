/*
 * Opens the create-team dialog, sends the create request and floats the reason when the team menu
 * is closed. A create tap does nothing for a player who already has a team; the dialog's confirm
 * and the find button both run the same menu check.
 */
#include "features/team/views/TeamShow.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"

using engine::Method;
using namespace teamviews;

CORV_TYPE(TeamShow, engine::Behaviour, Method("CreatTeam", &TeamShow::CreatTeam), Method("FindTeam", &TeamShow::FindTeam),
          Method("_yes", &TeamShow::_yes));

namespace {
// A closed team menu gives its reason as a floating message.
void ReportClosedMenu() {
    // With no hook installed the answer is "-1", the value that means there is nothing to report.
    const std::string answer = BagPacksHooks::IsMenuAuthorityOpened ? BagPacksHooks::IsMenuAuthorityOpened(TeamShow::kTeamMenu) : "-1";
    if (answer != "-1") Float(answer);
}
}  // namespace

void TeamShow::CreatTeam() {
    CORV_HOTFIX_HOOK(void, "__TeamShow__CreatTeam_Void__Delegate", this);
    if (Data().SelfHasTeam()) return;
    engine::Ref<TeamShow> self(this);
    // The callback keeps its own Ref and tests it, since it may run after this method has
    // returned.
    Dialog("成功创建队伍，是否前往队伍活动,[ffff00]设置活动目标？[-]", [self] {
        if (self) self->_yes();
    });
    CServicesTeam::SendCreateTeam(Pad_TeamData::kDefaultSrc, 0);
}

void TeamShow::FindTeam() {
    CORV_HOTFIX_HOOK(void, "__TeamShow__FindTeam_Void__Delegate", this);
    ReportClosedMenu();
}

void TeamShow::_yes() {
    CORV_HOTFIX_HOOK(void, "__TeamShow___yes_Void__Delegate", this);
    ReportClosedMenu();
}
