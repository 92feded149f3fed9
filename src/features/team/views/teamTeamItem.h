#pragma once
// A row of the team list in the team panel's no-team view: leader, member count against the
// target's size with a fill bar, target, level range, head and a join button with a 10 s cooldown.
#include <cstdint>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"

class HeadControl;
class UILabel;
class UIProgressBar;
class UISprite;

class teamTeamItem : public engine::Behaviour {
public:
    engine::Ref<HeadControl> headIcon;
    engine::Ref<UISprite> bg;
    engine::Ref<UILabel> teamName, teamNum, teamMuBiao, lableLevel;
    engine::Ref<engine::GameObject> addBtn;
    engine::Ref<UIProgressBar> slider;
    engine::Ref<UILabel> srcLevelLab;
    engine::Ref<UILabel> buttonName;
    std::optional<team_info> _data;
    uint32_t TPlayerId = 0;
    uint32_t ltpid = 0;
    int32_t applyTime = 0;
    float tempTime = 0;

    void Awake() override;
    void Update() override;
    void SetData(const team_info* data, int index);
    void joinTeam(engine::Ref<engine::GameObject> go);
    void OperateFunction();
    void _setLevel(int32_t level);
};
