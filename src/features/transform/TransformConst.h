#pragma once
// Fixed values the transformation cells, pages and red dots share.
#include <cstdint>

struct TransformConst {
    static constexpr const char* GREY_BG_NAME = "未选中底";
    static constexpr const char* LIGHT_BG_NAME = "选中底";
    static constexpr int32_t UNACTIVE = 0;
    static constexpr int32_t ACTIVE = 1;
    static constexpr int32_t ISEQUIP = 2;
    // Icon sprite of a transformation: this prefix and the id in decimal.
    static constexpr const char* TRANS_ICONNAME = "Trans_";
    // Key of the common constant holding the star-up substitute item.
    static constexpr const char* UP_START_SECOND_ITEM_INDEX = "1421";
};
