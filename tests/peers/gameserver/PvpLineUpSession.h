#pragma once
// The game server's answers to the PvP line-ups for the end-to-end tests and the demo: a saved
// arena pet team (the defence team and the attack pets) and a saved transformation order come
// back as stored. Installed after the PvP session, whose record still notes the pet request.
#include <cstdint>

namespace peers {

class GameServerStandIn;

struct PvpLineUpSession {
    static constexpr int32_t kArenaPet = 11479, kSaveTransformOrder = 3806;
    static void Install(GameServerStandIn& server);
};

}  // namespace peers
