#pragma once
// One record of the role's list of the same name (a count per id); the server's business, kept
// with the role.
#include <cstdint>

struct rmis_fin {
    uint32_t rid = 0;
    uint32_t fcnt = 0;
    bool operator==(const rmis_fin&) const = default;
};
