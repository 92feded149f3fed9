/*
 * Empties both views of the owned fashions together and finds records by player fashion id.
 */
#include "features/fashion/allPlayerFashionData.h"
#include "hotfix/Hook.h"

void allPlayerFashionData::Clear() {
    CORV_HOTFIX_HOOK(void, "__allPlayerFashionData__Clear_Void__Delegate", this);
    PFashion.clear();
    PFashionDic.Clear();
}

std::shared_ptr<playerFashionMsg> allPlayerFashionData::GetFashionData(int32_t playerFashionID) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<playerFashionMsg>, "__allPlayerFashionData__GetFashionData_Int32_Object__Delegate",
                     this, playerFashionID);
    // A linear walk, because PFashionDic is keyed by fashion id, not player fashion id; null
    // entries are skipped.
    for (const auto& rec : PFashion)
        if (rec && rec->PlayerFashionID == playerFashionID) return rec;
    return {};
}
