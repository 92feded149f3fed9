#pragma once
// One cross-server boss: its scene-monster row, model, name and its three reward lists.
#include <cstdint>
#include <string>
#include <vector>

#include "common/RewardCell.h"

struct T_base_scene_monster;

class CrossServerBossData {
public:
    explicit CrossServerBossData(int32_t id);

    int32_t SceneMonID = 0;
    std::string MonName;
    int32_t ModelID = 0;
    const T_base_scene_monster* MonConfig = nullptr;
    std::vector<RewardItem> SpecialRwd, DropRwd, RareRwd;

    // Part 0 refills the special rewards, part 1 the drops, part 2 the rare ones; a missing part
    // leaves its list as it was.
    void UpdateRewardInfo(const std::vector<std::string>& value);
};
