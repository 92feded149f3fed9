#pragma once
// Two buttons that create a team or look for one, each guarded by the team menu's availability.
#include "engine/object/Behaviour.h"

class TeamShow : public engine::Behaviour {
public:
    static constexpr int kTeamMenu = 195;

    void CreatTeam();
    void FindTeam();
    void _yes();
};
