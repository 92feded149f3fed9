#pragma once
// One row of a wild boss's kill rank: the bar by rank parity, the rank as a sprite (first three)
// or a number, the player's name, damage and career, and up to the grid's cells of rewards.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class WorldBossDmgRankMsg;
class IntIntMapMsg;
}  // namespace Com::Message
namespace engine {
class GameObject;
}
class UIGrid;
class UILabel;
class UISprite;

class WildRankItem : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UISprite> Bg, RankNumSp, CarrSp;
    engine::Ref<UILabel> RankNumLab, PlayerName, PlayerAtk;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> TempBagItem;

    // A row's reward list is at least this many cells; rewards beyond the cells are not shown.
    static constexpr int kMinRewardCells = 6;

    void SetData(const Com::Message::WorldBossDmgRankMsg* data, const std::vector<Com::Message::IntIntMapMsg>& reward);

    // Fills a grid with item cells copied from the template until it holds `cells` children: the
    // first min(cells, rewards) cells show an item and its count, the others hide; every cell is
    // drawn at 0.7 scale.
    static void FillRewardCells(const engine::Ref<UIGrid>& grid, const engine::Ref<engine::GameObject>& tempItem,
                                const std::vector<Com::Message::IntIntMapMsg>& rewards, int cells);
};
