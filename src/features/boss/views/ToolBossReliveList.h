#pragma once
// The boss revival list, opened by a boss-revive item: one row per wild boss the player can
// reach, or per underground or Shenji boss of the current map, each with its countdown and its
// revive or go-to button. The tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/boss/Pad_BossData.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class GameObject;
}
class UIGrid;
class UILabel;

class ToolBossReliveList : public engine::Behaviour, public BossReliveListCalls {
public:
    // --- bound in the template ---
    engine::Ref<UIGrid> BossGrid;
    // Row template; each row carries a TempBossTimeItem.
    engine::Ref<engine::GameObject> TempBossItem;
    engine::Ref<engine::GameObject> CloseBg;
    std::vector<engine::Ref<UILabel>> TextDesLab;

    void Start() override;
    void Show(bool isShow) override;
    // Opens the list for a boss type (asks the death times and shows those already known).
    void ShowBoss(int bossType) override;
    void UpdateBossReliveList() override;
    // The rows of datas the player can reach (wild bosses far below the player's level left out).
    const std::vector<const T_base_scene_monster*>& GetNeedShowBoss(const Pad_BossData::RowList& datas, BossType bossType);

    BossType _bossType = BossType::WorldBoss;
    std::vector<const T_base_scene_monster*> _ShowBossList;
};
