#pragma once
// The team block of the main screen. Partial: the team feature completes its rows; so far it
// keeps the members' hit points and the follow and matching states it was told.
#include <map>
#include <string>
#include <utility>

#include "engine/object/Behaviour.h"

class MainTeam : public engine::Behaviour {
public:
    void UpDataTeamPlayerHp(const std::string& fgtid, int hp, int maxhp);
    void UpDataFollowState();
    void UpdataItemsInfo();
    void UpdateMatchingState();

    std::map<std::string, std::pair<int, int>> memberHp;  // fighter id -> (hp, max hp)
    int followUpdates = 0, itemUpdates = 0, matchingUpdates = 0;
};
