#pragma once
// Constants of the pet user interface.
#include <cstdint>

struct PetConst {
    // The pet atlas's question mark, shown in place of a random evolution result.
    static constexpr const char* QUESTION_ICON_NAME = "技能问号icon";
    static constexpr const char* PET_ATLAS_NAME = "Pad_Pet_Atlas";
    // The two special backgrounds of the pet panel.
    static constexpr const char* PLANT_NAME = "plant.jpg";
    static constexpr const char* ANIMAL_NAME = "animal.jpg";
    // Item sub types of pet items and of pet food.
    static constexpr int32_t SBTYPE_PET = 1801;
    static constexpr int32_t SBTYPE_FEED = 5005;
    // The three level-up foods.
    static constexpr int32_t UPLEVEL_FEED1 = 500417;
    static constexpr int32_t UPLEVEL_FEED2 = 500418;
    static constexpr int32_t UPLEVEL_FEED3 = 500419;
};
