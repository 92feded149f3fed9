#pragma once
// The recharge-welfare hub's fifteen tabs and the UI messages its data object posts to the open
// panel. The tab name is also its red-dot key, its first-visit flag and its page template suffix.
#include <array>
#include <cstdint>
#include <string_view>

enum class HaoliType : int32_t {
    qishi = 0,
    touzi = 1,
    chongzhi = 2,
    baoxiang = 3,
    qiri = 4,
    lunpan = 5,
    liulang = 6,
    maxituan = 7,
    hongli = 8,
    lianxuchongzhi = 9,
    chaozhilibao = 10,
    leichongA = 11,
    leichongB = 12,
    shouchong = 13,
    xiaohao = 14,
};

inline constexpr std::array<std::string_view, 15> kHaoliTabNames = {
    "qishi",  "touzi",          "chongzhi",     "baoxiang",  "qiri",      "lunpan",    "liulang", "maxituan",
    "hongli", "lianxuchongzhi", "chaozhilibao", "leichongA", "leichongB", "shouchong", "xiaohao",
};

// The tab of a name; -1 for a name outside the table.
inline constexpr int32_t HaoliTypeOf(std::string_view name) {
    for (size_t i = 0; i < kHaoliTabNames.size(); ++i)
        if (kHaoliTabNames[i] == name) return int32_t(i);
    return -1;
}

enum class PadHaoliEvents : uint16_t {
    Initial = 39991,
    UpdateBaoxiang = 39992,
    UpdateInvest = 39993,
    UpdateRove = 39994,
    UpdateCircus = 39995,
    UpdateSevenDay = 39996,
    UpdateCharge = 39997,
    UpdateCost = 39998,
    UpdateCard = 39999,
    UpdateEgg = 40000,
    SetToggleEnable = 40001,
    SetToggle = 40002,  // one int: the tab index
    UpdateLastCharge = 40003,
    UpdateGiftPack = 40004,
    UpdateRed = 40005,
    UpdateTotalCharge = 40006,
    UpdateFirstCharge = 40007,
    UpdateHongliFunBtnlab = 40008,
    MaxValue = 40018,
};
