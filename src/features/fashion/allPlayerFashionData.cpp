#include "features/fashion/allPlayerFashionData.h"

void allPlayerFashionData::Clear() {
    PFashion.clear();
    PFashionDic.Clear();
}

std::shared_ptr<playerFashionMsg> allPlayerFashionData::GetFashionData(int32_t playerFashionID) const {
    for (const auto& rec : PFashion)
        if (rec && rec->PlayerFashionID == playerFashionID) return rec;
    return {};
}
