#pragma once
// What the wash page shows of one pet: its wash level and experience against the level's
// need, the combat power of the saved and of the pending values, the attribute rows, the
// pending values with their qualities, and what a wash and a save cost.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/pet/PetAtt.h"
#include "features/pet/WashAttData.h"
#include "items/BaseItemInfo.h"

class PetWashInfo {
public:
    bool IsMax = false;  // the wash level is at its last step
    int32_t NeedPlayerLevel = 0;
    int32_t NeedPlayerZzLevel = 0;
    int32_t WashId = 0;
    int32_t WashLevel = 0;
    int32_t CurExp = 0;
    int32_t MaxExP = 0;
    int32_t CurCombpt = 0;
    int32_t WashCombpt = 0;
    int32_t WashNum = 0;
    std::optional<std::vector<BaseItemInfo>> NeedItems;  // absent: a wash costs nothing
    std::vector<WashAttData> PetWashAtts;
    std::optional<std::vector<PetAtt>> RightAtts;  // absent: no wash waits
    std::vector<int32_t> RightQuals;
    int32_t CoseYb = 0;
};
