#pragma once
// The tail data object (registry field "TailData"). Partial: the tail feature completes it;
// so far the model of a tail level and the level the server synchronises.
#include <cstdint>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

struct T_base_tail;

class Pad_TailData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // MODEL_ID of the tail row of that level; 0 without one.
    int32_t GetTailModel(int32_t taillvl);
    // The tail row of the current level; none without one (also before the tail is active).
    const T_base_tail* GetTailUplvlData() const;

    // The tail row of level 1 (the activation's cost); none without one.
    const T_base_tail* GetActiveTailData() const;
    // The bag panel lights its tail dots once at the first check after the tail opens.
    bool FirstCheckRed = true;
    int32_t TailLevel() const { return tailLevel; }

    // The tail's level; 0 means not activated.
    int32_t tailLevel = 0;
    // The level from the server's property sync: a new level whose tail row exists puts that
    // row's model on the main player.
    void SetTailLevel(int32_t level);
    // The main player's look takes a tail model (start-up sets it).
    static inline std::function<void(int32_t modelId)> UpdateMainPlayerTail;

    // Base skill id -> levels the worn tail adds to that skill, in the server's order.
    std::vector<std::pair<int32_t, int32_t>> CurSkills;
    // The tail's numbered properties.
    std::vector<std::pair<int32_t, int32_t>> NewSkills;
    std::vector<bool> blessActive;  // one per row of the tail blessing table
    int32_t EnchantLevel = 0, CurEnchantPoint = 0;
    std::vector<int32_t> fiveProPoint;
    void UpdateNewSkills(const std::string& value);
    void UpdateCurSkills(const std::string& value);
    // The blessing states from the bits of flag, lowest bit first (0 past the highest bit).
    void UpdateBlessActive(int32_t flag);
    void UpdateFiveProPoint(const std::string& value);
};
