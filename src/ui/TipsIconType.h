#pragma once
// The kinds of the main screen's bottom tip icons (low in the graph, beside AppType, so that
// every sender of a tip event can name them).
#include <cstdint>

enum class TipsIconType : int32_t {
    None = 0,
    Mail = 1,
    Team = 2,
    Team1 = 3,
    Yi = 4,
    Shi = 5,
    Bang = 6,
    Bang1 = 7,
    Bang2 = 8,
    JiJia = 9,
    Gai = 10,
    Skill = 11,
    Wu = 12,
    Ti = 13,
    Qiang = 14,
    Xi = 15,
    Bao = 16,
    Jin = 17,
    Friend = 18,
    Fashion = 19,
};
