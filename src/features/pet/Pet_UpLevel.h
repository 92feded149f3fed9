#pragma once
// The level-up tab of the pet panel: the currency costs of one level and of every level the role
// allows, and the experience bar's text. The costs are worked out from the level rows in file
// order so the confirmation dialog names what the server will charge.
#include <cstdint>
#include <string>
#include <vector>

struct T_base_pet_level;

class Pet_UpLevel {
public:
    // Experience missing for one more level: 0 without the current row; the next row's need minus
    // the held experience, except past an aptitude gate once the held experience already covers it.
    static int32_t OneLevelExp(const T_base_pet_level* cur, const T_base_pet_level* next, int32_t curExp);
    // Experience missing for every level up to the role's level within the current aptitude gate,
    // plus the first level behind the gate when the walk was not stopped by the role's level.
    static int32_t MaxLevelExp(const std::vector<const T_base_pet_level*>& rows, int32_t baseId, int32_t petLevel,
                               int32_t roleLevel, int32_t curExp);
    // Currency for exp experience at rate per thousand, rounded up to a whole number.
    static int32_t CostOf(int32_t exp, int32_t rate);
    // The bar's text: "max" only when both values are 0.
    static std::string SliderText(int32_t cur, int32_t max);
    // The common constant holding the currency rate per thousand experience.
    static constexpr int32_t kYbRateConstant = 1415;
};
