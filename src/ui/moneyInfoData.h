#pragma once
#include <string>

struct moneyInfoData {
    std::string info;
    int type = 0;
    float time = 0;
};
