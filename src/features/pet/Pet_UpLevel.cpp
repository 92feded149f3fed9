/*
 * Computes missing experience, its cost and the progress text from the values passed in, keeping
 * no state.
 */
#include "features/pet/Pet_UpLevel.h"

#include <cmath>

#include "config/tables/T_base_pet_level.h"
#include "hotfix/Hook.h"

int32_t Pet_UpLevel::OneLevelExp(const T_base_pet_level* cur, const T_base_pet_level* next, int32_t curExp) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__OneLevelExp_T_base_pet_level_T_base_pet_level_Int32_Int32__Delegate", nullptr,
                     cur, next, curExp);
    if (!cur || !next) return 0;
    // Within one NEED_PET_ZZ the plain difference is returned. Where it changes, surplus counts as
    // nothing missing: need 100 with 120 held gives 0.
    if (cur->NEED_PET_ZZ == next->NEED_PET_ZZ) return next->NEED_EXP - curExp;
    return curExp < next->NEED_EXP ? next->NEED_EXP - curExp : 0;
}

int32_t Pet_UpLevel::MaxLevelExp(const std::vector<const T_base_pet_level*>& rows, int32_t baseId, int32_t petLevel,
                                 int32_t roleLevel, int32_t curExp) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__MaxLevelExp_T_base_pet_level[]_Int32_Int32_Int32_Int32_Int32__Delegate",
                     nullptr, rows, baseId, petLevel, roleLevel, curExp);
    const T_base_pet_level* cur = nullptr;
    for (const T_base_pet_level* r : rows)
        if (r && r->PET_BASE_ID == baseId && r->LEVEL == petLevel) { cur = r; break; }
    if (!cur) return 0;
    int64_t sum = 0;
    int32_t last = petLevel;
    bool capped = false;
    for (const T_base_pet_level* r : rows) {
        if (!r || r->PET_BASE_ID != baseId || r->LEVEL <= petLevel || r->NEED_PET_ZZ != cur->NEED_PET_ZZ) continue;
        sum += r->NEED_EXP;
        // The first row above the player's level is still added before the loop stops, so rows
        // must rise by level. Pet level 3, player level 5, needs 100, 200 and 300 for levels 4 to
        // 6 and 50 held give 550.
        if (r->LEVEL > roleLevel) { capped = true; break; }
        last = r->LEVEL;
    }
    // When the player's level did not stop the loop, the level after the last one counted is added
    // too, whatever its NEED_PET_ZZ.
    if (!capped)
        for (const T_base_pet_level* r : rows)
            if (r && r->PET_BASE_ID == baseId && r->LEVEL == last + 1) { sum += r->NEED_EXP; break; }
    return static_cast<int32_t>(sum - curExp);
}

int32_t Pet_UpLevel::CostOf(int32_t exp, int32_t rate) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_UpLevel__CostOf_Int32_Int32_Int32__Delegate", nullptr, exp, rate);
    // Rounds up: 1500 experience at rate 3 is 4.5 and costs 5.
    return static_cast<int32_t>(std::ceil(static_cast<double>(exp) / 1000.0 * rate));
}

std::string Pet_UpLevel::SliderText(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(std::string, "__Pet_UpLevel__SliderText_Int32_Int32_String__Delegate", nullptr, cur, max);
    if (cur == 0 && max == 0) return "max";
    return std::to_string(cur) + "/" + std::to_string(max);
}
