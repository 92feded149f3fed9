/*
 * Splits a star request's cost so that held cost items are spent first and universal items fill
 * only the gap.
 */
#include "features/pet/Pet_UpStar.h"

#include "hotfix/Hook.h"

std::optional<Pet_UpStar::StarCounts> Pet_UpStar::RequestCounts(int32_t need, int32_t have, int32_t universalId,
                                                                int32_t universalHeld) {
    CORV_HOTFIX_HOOK(std::optional<StarCounts>, "__Pet_UpStar__RequestCounts_Int32_Int32_Int32_Int32_StarCounts__Delegate",
                     nullptr, need, have, universalId, universalHeld);
    if (have >= need) return StarCounts{need, 0};
    if (universalId < 1 || have + universalHeld < need) return std::nullopt;
    // Needing 10 with 7 held and 5 universal sends 7 and 3.
    return StarCounts{have, need - have};
}
