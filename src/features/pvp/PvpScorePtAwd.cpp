/*
 * Works out whether one arena award is claimed or claimable and ranks it for display. Check
 * refreshes both states, and GetStatePriority then reads them.
 */
#include "features/pvp/PvpScorePtAwd.h"

#include <algorithm>

#include "config/tables/T_base_arena_pt.h"
#include "hotfix/Hook.h"

void PvpScorePtAwd::Check(int32_t pt, const std::vector<int32_t>& arenaPtAwdFlagList) {
    CORV_HOTFIX_HOOK(void, "__PvpScorePtAwd__Check_Int32_List_Void__Delegate", this, pt, arenaPtAwdFlagList);
    if (!PtAwdData) return;
    ReachState = false;
    // IsGet also refreshes GetState, so it has to stay first: behind the points test,
    // short-circuiting would leave GetState stale below the threshold.
    if (!IsGet(PtAwdData->PT_ID, arenaPtAwdFlagList) && pt >= PtAwdData->NEED_ARENA_PT) ReachState = true;
}

bool PvpScorePtAwd::IsGet(int32_t id, const std::vector<int32_t>& arenaPtAwdFlagList) {
    CORV_HOTFIX_HOOK(bool, "__PvpScorePtAwd__IsGet_Int32_List_Boolean__Delegate", this, id, arenaPtAwdFlagList);
    GetState = std::find(arenaPtAwdFlagList.begin(), arenaPtAwdFlagList.end(), id) != arenaPtAwdFlagList.end();
    return GetState;
}

int32_t PvpScorePtAwd::GetStatePriority() const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpScorePtAwd__GetStatePriority_Int32__Delegate", this);
    if (GetState) return 1;
    return ReachState ? 3 : 2;
}
