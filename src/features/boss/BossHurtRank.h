#pragma once
// The damage-rank list of world-boss maps on the main screen: one row per ranked player (rank,
// name, damage), made from the row template as needed and hidden when surplus, and the
// player's own rank and damage below.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class S_REFRESH_BOSS_DMG_RANK;
}
namespace engine {
class GameObject;
}
class UIGrid;
class UILabel;

class BossHurtRank : public engine::Behaviour {
public:
    struct Row {
        int rank = 0, dmg = 0;
        std::string name;
    };
    void UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg);
    // Shows or hides the list and lays its rows out again.
    void ShowPad(bool isShow);

    // Bound in the template: the row grid, the row template (labels "Rank", "Name", "Dmg") and
    // the own line.
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<engine::GameObject> RowTemplate;
    engine::Ref<UILabel> MyRankLab, MyDmgLab;

    std::vector<Row> rows;
    int myRank = 0, myDmg = 0;
    std::vector<engine::Ref<engine::GameObject>> rowObjects;

private:
    void ShowRows();
};
