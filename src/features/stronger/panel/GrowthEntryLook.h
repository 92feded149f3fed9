#pragma once
// What the be-stronger guide's entries and rows share: the click sound and the name colours.
#include <cstdint>

#include "engine/math/Color.h"
#include "hotfix/Hook.h"

class GrowthEntryLook {
public:
    static void PlayClick();
    // A colour of 0..255 channels.
    static engine::Color Rgb(int32_t r, int32_t g, int32_t b) {
        CORV_HOTFIX_HOOK(engine::Color, "__GrowthEntryLook__Rgb_Int32_Int32_Int32_Color__Delegate", nullptr, r, g, b);
        return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    }
};
