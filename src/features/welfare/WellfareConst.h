#pragma once
// The welfare hall's fixed values: the common-reward types of its config lists, the positions
// and font presets its pages place by, and the day text of the login-days slots.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"

struct WellfareConst {
    static constexpr std::array<int32_t, 4> VIP_SIGN_DAY{5, 10, 15, 20};
    static constexpr engine::Vector3 SIMPLE_MONTH_POS{-106.5f, 269.0f, 0.0f};
    static constexpr engine::Vector3 DOUBLE_MONTH_POS{-112.7f, 269.0f, 0.0f};
    static constexpr engine::Vector3 SIMPLE_DAY_POS{253.5f, 4.5f, 0.0f};
    static constexpr engine::Vector3 DOUBLE_DAY_POS{237.7f, 4.5f, 0.0f};
    static constexpr int32_t ONLINE_AWD_TYPE = 14;
    static constexpr int32_t REGISTER_AWD_TYPE = 3;
    static constexpr int32_t REGISTER_ALL_AWD_TYPE = 16;
    static constexpr int32_t LEVEL_AWD_TYPE = 121;
    static constexpr int32_t LOGIN_AWD_TYPE = 120;
    static constexpr int32_t LEVEL_AWD_MAX_CNT = 999;
    static constexpr std::string_view DAY_BG_NAME = "第%s天";
    static constexpr std::array<std::string_view, 7> DAY_COLORS{"A16", "A17", "A18", "A19", "A20", "A21", "A22"};
};

// The two common-reward types that belong to the login gift.
struct LoginGiftConst {
    static constexpr int32_t REWARD_TYPE_LV = 122;
    static constexpr int32_t REWARD_TYPE_DAY = 123;
};
