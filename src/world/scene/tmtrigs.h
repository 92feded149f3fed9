#pragma once
// A record of the scene family: a show id with its time. Declared for the scene data; the
// client neither makes nor reads one.
#include <cstdint>

struct tmtrigs {
    uint32_t showid = 0;
    uint32_t tm = 0;
};
