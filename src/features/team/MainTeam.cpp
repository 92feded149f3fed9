#include "features/team/MainTeam.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(MainTeam, engine::Behaviour);

void MainTeam::UpDataTeamPlayerHp(const std::string& fgtid, int hp, int maxhp) {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpDataTeamPlayerHp_String_Int32_Int32_Void__Delegate", this, fgtid, hp, maxhp);
    memberHp[fgtid] = {hp, maxhp};
}

void MainTeam::UpDataFollowState() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpDataFollowState_Void__Delegate", this);
    ++followUpdates;
}

void MainTeam::UpdataItemsInfo() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpdataItemsInfo_Void__Delegate", this);
    ++itemUpdates;
}

void MainTeam::UpdateMatchingState() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpdateMatchingState_Void__Delegate", this);
    ++matchingUpdates;
}
