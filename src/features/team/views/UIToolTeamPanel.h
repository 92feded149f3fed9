#pragma once
// The nearby-teams panel of the tip layer: one row per team of the players in view.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "ui/tips/FeatureTipCalls.h"

class teamItem;
namespace engine {
class Transform;
}

class UIToolTeamPanel : public engine::Behaviour, public TipShowCalls {
public:
    engine::Ref<engine::Transform> listPos;
    engine::Ref<engine::GameObject> listItem, noLabel;
    static constexpr int _maxTeamMemberNum = 5;
    std::vector<team_info> teaminfoArr;
    // The team ids already taken, one row per team.
    std::vector<uint32_t> teamId;
    // The rows made so far, shown or hidden.
    std::vector<engine::Ref<teamItem>> items;

    void Show(bool isShow) override;
    bool IsShow() const;
    bool _shouldSetTeamPanel() const;
    void _getNearbyData();
    void RefreshNearTeambyData(const std::vector<team_info>* list);
    engine::Ref<teamItem> CreatTeamItem();
    void HideListPos();
    void OnClickClose();
};
