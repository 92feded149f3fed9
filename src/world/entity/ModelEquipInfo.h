#pragma once
// What a character model wears: job, sex and the model-show ids of its parts (0 = none).
#include <cstdint>

struct ModelEquipInfo {
    int32_t Job = 0;
    int32_t Sex = 0;
    int32_t ClothStyle = 0;
    int32_t LeftWeaponStyle = 0;
    int32_t RightWeaponStyle = 0;
    int32_t WingsStyle = 0;
    int32_t ToufaStyle = 0;
    int32_t MountStyle = 0;
    int32_t ElfStyle = 0;
    int32_t StarEquipStyle = 0;
    int32_t TailStyle = 0;
    int32_t GloveStyle = 0;
    int32_t WarSoul = 0;
    int32_t Shadow = 0;  // shadow radius
};
