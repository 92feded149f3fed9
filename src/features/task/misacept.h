#pragma once
// A record of one accepted mission with its kill and collect counts (the task lists do not use
// it). The flag-like fields start with every bit set.
#include <cstdint>
#include <optional>
#include <vector>

struct km {
    uint32_t monid = 0, cnt = 0;
};

struct colm {
    uint32_t monid = 0, cnt = 0;
};

struct misacept {
    uint32_t misid = 0, cntleft = 0;
    // Absent until filled; named like their record types, as the game names them.
    std::optional<std::vector<::km>> km;
    std::optional<std::vector<::colm>> colm;
    uint32_t kp = 4294967295u, pzkp = 4294967295u, pzckp = 4294967295u, fintm = 4294967295u, mis_skil = 4294967295u;
    uint32_t cnt = 0, monid = 0, colmid = 0;
};
