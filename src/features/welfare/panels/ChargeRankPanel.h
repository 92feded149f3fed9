#pragma once
// The new-server panel's recharge-ranking pop-up: one line per rank (the row count of the
// general value "newserverrank_<type>") and the player's own line; lines are only ever added.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class TempChargeRank;
class UIGrid;
class UILabel;
class UIScrollView;
namespace Com::Message {
class S_GET_RANK;
}
namespace engine {
class GameObject;
}

class ChargeRankPanel : public engine::Behaviour {
public:
    void Awake() override;
    void Show(const Com::Message::S_GET_RANK& data);
    // The row count of a rank type; 0 when the value is missing or not a number.
    static int32_t RowCount(int32_t type);

    engine::Ref<UILabel> Title;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<TempChargeRank> tempItem;
    engine::Ref<UIGrid> Grid;
    engine::Ref<TempChargeRank> MyRank;
    engine::Ref<UIScrollView> ScrollView;
    std::vector<engine::Ref<TempChargeRank>> _rankList;
};
