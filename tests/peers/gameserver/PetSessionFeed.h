#pragma once
// The pet session's answers to feeding and evolution (C_PET_UPGRADE): type 1 adds the foods'
// experience to the pet's grade experience (the demo food's value per piece), type 3 turns the
// pet into the named evolved form with its experience at 0, type 4 converts the pet into
// materials (the pet is gone). Each answer is the feed reply
// S_PET_UPGRADE with the pet's new state; a request for an unknown pet is recorded and left
// unanswered, as the server would refuse it.
#include <cstdint>
#include <functional>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {

class PetSessionFeed {
public:
    static constexpr int32_t kPetUpgrade = 11452, kPetUpgradeReply = 11453;
    // The demo food (sub type 5005) and its experience value (EFFECT_VALUE of its item row).
    static constexpr int32_t kFoodItem = 500501, kFoodExp = 10;

    using Note = std::function<void(const GameServerStandIn::Frame&)>;
    static void Install(GameServerStandIn& server, Note note);
};

}  // namespace peers
