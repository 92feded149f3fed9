#pragma once
// One gem as the server lists it. A plain holder of the gem feature.
#include <cstdint>

struct StoneInfo {
    uint32_t id = 0;
    uint32_t tpid = 0;
    uint32_t idx = 0;
    uint32_t grade = 0;
    bool bnd = false;
    bool is_active = false;
};
