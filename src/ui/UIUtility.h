#pragma once
// Quality colours and names of items. Header-only so that the config tables, which the UI
// layer sits above, can use it without linking against this layer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/GameTexts.h"

class UIUtility {
public:
    // Colour markup of quality 1..7; "" for any other quality.
    static std::string GetItemTipsColorbyQual(int32_t qual) {
        static constexpr std::array<std::string_view, 7> kColours = {
            "[ffffff]", "[76ff39]", "[3fb0ff]", "[d07eff]", "[ff9936]", "[ff4b4b]", "[ff7391]"};
        if (qual < 1 || qual > static_cast<int32_t>(kColours.size())) return {};
        return std::string(kColours[static_cast<size_t>(qual - 1)]);
    }
    // The language text "qual_<quality>" of group "common".
    static std::string GetQualLab(int32_t qual) {
        return common::GameTexts::Language("common", "qual_" + std::to_string(qual));
    }
};
