#pragma once
// A remote player's bed as scripts see it: the player's fighter id and the bed model in use.
// The client itself only makes it empty; downloaded scripts fill and read it.
#include <cstdint>
#include <string>

struct RemoterPlayerBedInfo {
    std::string FightId;
    int32_t UseBedModelId = 0;
};
