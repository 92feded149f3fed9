#pragma once
// One line of the new-server charge ranking: the badge and rank, the head, name and charged
// amount, or the empty line. The ranking panel fills ranks 1, 2, ... and its own-rank line.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class HeadControl;
class UILabel;
namespace Com::Message {
class RankMsg;
}
namespace engine {
class GameObject;
}

class TempChargeRank : public engine::Behaviour {
public:
    // The ranking whose first place's amount is hidden on the other players' lines.
    static constexpr int32_t kHiddenFirstRankType = 170;
    // The player details opened from a line.
    static constexpr int kSelectFrom = 102;

    TempChargeRank();
    ~TempChargeRank() override;

    void Awake() override;
    // The line of rank index from the new-server ranking.
    void SetInfo(int32_t index, bool isLocal);
    // The line of a rank record; none changes nothing but the stored state.
    void SetInfo(const Com::Message::RankMsg* data, bool isLocal);
    void UpdateRank(int32_t rank);
    void OnClickLine();

    engine::Ref<UILabel> Rank;
    engine::Ref<HeadControl> Head;
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UILabel> ChargeValue;
    engine::Ref<engine::GameObject> HaveRank;
    engine::Ref<engine::GameObject> NoRank;
    engine::Ref<UILabel> NoRankTip;
    bool _isLocal = false;
    // A copy: the ranking's records are replaced whenever the server sends the ranking again.
    std::unique_ptr<Com::Message::RankMsg> _rankdata;
};
