#pragma once
// The game server's side of the pet skills and the pet wash for the end-to-end tests and the
// demo: learning (types 1 and 2) and upgrading (type 3) a pet skill, placing a learned skill in a
// slot and taking it out, and washing, saving and opening a wash row of a pet. The answers follow
// the demo rows: a skill's level rows are consecutive ids, a kind opens kBaseRows wash rows, a wash
// gives kWashExp and every kLevelExp make one wash level.
#include <cstdint>
#include <functional>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {

class PetSessionSkill {
public:
    static constexpr int32_t kRecombine = 11471, kRecombineReply = 11472, kSkillUpgrade = 11473,
                             kSkillUpgradeReply = 11474, kSkillInfo = 11475, kSkillInfoReply = 11476;
    // The pet skill rows the server knows (level rows of one skill are consecutive).
    static constexpr int32_t kSkillRows[] = {900101, 900102, 900201, 900202, 900301, 900302};
    static constexpr int32_t kBaseRows = 2, kWashExp = 50, kLevelExp = 100;

    // Records each request through `note` (the pet session's record) and answers it.
    static void Install(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note);
};

}  // namespace peers
