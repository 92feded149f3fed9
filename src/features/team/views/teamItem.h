#pragma once
// A row of the nearby-team list: leader name, member count out of 5, career, level, head and a
// join button.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"

class UILabel;
class UISprite;

class teamItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> lableCarr;
    engine::Ref<UISprite> headIcon;
    engine::Ref<UILabel> teamName, teamNum, teamMuBiao, lableLevel;
    engine::Ref<engine::GameObject> addBtn;
    int32_t playerId = 0;
    uint32_t ltpid = 0, carr = 0, sex = 0;

    void Awake() override;
    void SetData(const team_info* data);
    void joinTeam(engine::Ref<engine::GameObject> go);
};
