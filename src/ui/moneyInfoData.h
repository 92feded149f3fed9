#pragma once
#include <string>

struct moneyInfoData {
    std::string info;
    int type = 0;
    float time = 0;
};

// A marker for types that keep their names as written: no fields, no behaviour.
struct DoNotObfuscateQorx {};
