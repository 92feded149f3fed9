#pragma once
// A three-label team row: leader name, leader level, member count out of 5.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"

class UILabel;

class nearteamprefab : public engine::Behaviour {
public:
    engine::Ref<UILabel> teamName, teamCaplevel, teamNumber;
    uint32_t Tid = 0;

    void SetData(const team_info* data);
    void joinTeam();
};
