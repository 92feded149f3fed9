#pragma once
// One entry of the bottom-right notice tip's list.
#include <string>

struct SisterNoticeData {
    std::string label;
    std::string desc;
    std::string actiontp;
    std::string type;
};
