#pragma once
// The pet session's growth answers: the level-up (by items, one level or up to the role's level
// for currency), the aptitude breakthrough and the star request change the stand-in's copy of
// the demo pets and answer with the reply the client's handler applies.
#include <cstdint>
#include <functional>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {

class PetSessionGrow {
public:
    static constexpr int32_t kUpLevel = 11456, kUpLevelReply = 11457, kUpZz = 11458, kUpZzReply = 11459,
                             kUpStar = 11460, kUpStarReply = 11461;
    // Experience per item used, the experience of a level, and the role's level (the login data's).
    static constexpr int32_t kItemExp = 50, kLevelExp = 100, kRoleLevel = 12;
    // A level bought for diamonds takes them from the role's money (BagSession::Charge); a role
    // short of them gets the error notice (the shops' "not enough diamonds").
    static constexpr int32_t kNoDiamonds = 7501;

    // Answers the three requests; note records every frame first.
    static void Install(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note);
};

}  // namespace peers
