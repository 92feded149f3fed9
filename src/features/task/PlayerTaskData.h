#pragma once
// The state of one task the player holds. Partial: the task feature completes it.
#include <cstdint>

class PlayerTaskData {
public:
    // 1: the task waits to be handed in at its finish NPC; 2: nothing left to travel to.
    int32_t SubmitState = 0;
};
