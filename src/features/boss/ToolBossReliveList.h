#pragma once
// The boss revival list, opened by a boss-revive item: the wild bosses the player can reach, or
// the underground or Shenji bosses of the current map. The tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "features/boss/Pad_BossData.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolBossReliveList : public engine::Behaviour, public BossReliveListCalls {
public:
    void Show(bool isShow) override;
    // Opens the list for a boss type (asks the death times and shows those already known).
    void ShowBoss(int bossType) override;
    void UpdateBossReliveList() override;
    // The rows of datas the player can reach (wild bosses far below the player's level left out).
    const std::vector<const T_base_scene_monster*>& GetNeedShowBoss(const Pad_BossData::RowList& datas, BossType bossType);

    // Asks the server for the bosses' death times (the battle requests set it).
    static inline std::function<void()> SendGetMonsterDeadTime;

    bool shown = false;
    int bossType = 0;
    std::vector<const T_base_scene_monster*> _ShowBossList;
};
