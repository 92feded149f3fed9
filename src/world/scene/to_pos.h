#pragma once
// A record of the scene family: the destination point of a crossing record. Declared for the
// scene data; the client neither makes nor reads one.
#include <cstdint>

struct to_pos {
    uint32_t x = 0;
    uint32_t y = 0;
};
