/*
 * Gathers the nine separate AI id fields into one list on first use and returns copies of it.
 */
#include "features/guild/panels/Goddess.h"

#include "hotfix/Hook.h"

std::vector<int32_t> Goddess::GetAiList() {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__Goddess__GetAiList_List_Void__Delegate", this);
    if (!aiBuilt_) {
        ailist = {AIId1, AIId2, AIId3, AIId4, AIId5, AIId6, AIId7, AIId8, AIId9};
        aiBuilt_ = true;
    }
    return ailist;
}
