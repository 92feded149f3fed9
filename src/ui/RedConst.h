#pragma once
// Features whose lit dot also lights the head icon's dot, and the up-right button's dot.
#include <array>

#include "ui/AppType.h"

struct RedConst {
    static constexpr std::array<int, 14> HEAD_RED_POINTS = {11, 13, 15, 21, 22, 36, 9, 37, 18, 9, 20, 12, 19, 8};
    static constexpr std::array<int, 14> UPRIGHT_RED_POINTS = {1, 8, 2, 0, 14, 5, 29, 32, 3, 28, 34, 7, 25, 39};
};
