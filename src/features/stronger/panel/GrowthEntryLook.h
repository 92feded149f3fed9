#pragma once
// What the be-stronger guide's entries and rows share: the click sound and the name colours.
#include <cstdint>

#include "engine/math/Color.h"

class GrowthEntryLook {
public:
    static void PlayClick();
    // A colour of 0..255 channels.
    static engine::Color Rgb(int32_t r, int32_t g, int32_t b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};
