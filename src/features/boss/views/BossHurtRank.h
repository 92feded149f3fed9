#pragma once
// The live damage ranking of a boss fight on the main screen: the top rows (rows below 0.2 % of
// the boss's hit points hidden), the player's own rank line, the damage the next reward tier
// still needs and the boss kind's description. Each ranking redraws it whole.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/boss/BossHurtRankCalls.h"

namespace engine {
class GameObject;
}
class UIGrid;
class UILabel;
class GuiBagItem;

class BossHurtRank : public engine::Behaviour, public BossHurtRankCalls {
public:
    // --- bound in the template ---
    engine::Ref<UIGrid> banggrid;
    // Row template; each row carries a BangItem.
    engine::Ref<engine::GameObject> tempbang;
    engine::Ref<UILabel> WorldBossJoinRewardDes;
    engine::Ref<GuiBagItem> WorldBossJoinReward;
    engine::Ref<UILabel> bangrank;
    engine::Ref<UILabel> WorldBossDes;

    void ShowPad(bool isShow) override;
    void UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg) override;

    // The hit points the ranking is measured against: the HP of the monster the scene-monster row
    // shows at the player's world level, 0 when the tables do not know it.
    static int32_t BossHp(int32_t sceneMonsterId, int32_t worldlvl);
};
