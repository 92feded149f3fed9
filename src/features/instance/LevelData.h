#pragma once
// Instance-level state of the current role. Partial: the instance feature completes it.
#include <cstdint>

class LevelData {
public:
    // The client is inside an instance level.
    bool InLevel = false;
    int32_t flag = 0;
    int32_t BuyJctTimes = 0;
    // The instance the role is in as the login data gives it.
    int32_t JctId = 0;
};
