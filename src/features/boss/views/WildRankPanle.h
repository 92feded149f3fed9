#pragma once
// The last kill of a wild boss on the boss panel: who dealt the killing blow, the boss's drops
// and the ten best damage dealers with their rewards, read from the boss data each time it shows.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class UIGrid;
class UILabel;

class WildRankPanle : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> KillPlayerName;
    engine::Ref<UIGrid> KillRewardGrid;
    engine::Ref<engine::GameObject> TempBagItem;
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<engine::GameObject> TempWildRankItem;
    engine::Ref<engine::GameObject> HelpBtn;
    std::vector<engine::Ref<UILabel>> TextDes;
    std::string helpTip;

    void Start() override;
    void Show();
    void InitData();
    void InitKillPlayerInfo();
    void OnClickClose();
    void OnClickHelp(engine::Ref<engine::GameObject> go);
};
