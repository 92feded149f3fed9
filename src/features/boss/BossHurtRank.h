#pragma once
// The damage-rank list of world-boss maps on the main screen. Partial: the boss feature
// completes its rows; so far it keeps the last ranking it was given.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Com::Message {
class S_REFRESH_BOSS_DMG_RANK;
}

class BossHurtRank : public engine::Behaviour {
public:
    struct Row {
        int rank = 0, dmg = 0;
        std::string name;
    };
    void UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg);

    std::vector<Row> rows;
    int myRank = 0, myDmg = 0;
};
