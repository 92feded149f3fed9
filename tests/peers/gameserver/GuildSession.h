#pragma once
// The game server's side of the guild's home for the end-to-end tests and the demo: a request
// to enter the guild's instance moves the player into the guild map of assets/config (its map
// row and instance row are the same as below). Install() after MapSession.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSession {
public:
    static constexpr int32_t kGuildInstanceId = 23000;
    static constexpr int32_t kGuildMapId = 5, kSpawnX = 375, kSpawnY = 375;
    // The guild's fief: the battle type the server gives the guild map.
    static constexpr int32_t kBattleType = 15;

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
