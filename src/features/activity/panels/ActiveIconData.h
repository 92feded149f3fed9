#pragma once
// A task's icon kind on the activity side; kept for the scripts that name it.
#include <cstdint>

struct ActiveIconData {
    int32_t TaskID = 0;
    int32_t IconType = 0;
};
