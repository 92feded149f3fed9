#pragma once
// The game server's side of the guild's home for the end-to-end tests and the demo: a request
// to enter the guild's instance moves the player into the guild map of assets/config (its map
// row and instance row are the same as below). Install() after MapSession.
#include <atomic>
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

    // Whether the role's guild was dissolved in this server's run (GameServerStandIn::Shared): the
    // guild home answers as for a role without a guild from then on.
    struct Dissolved {
        std::atomic<bool> gone{false};
    };

    static constexpr int32_t kGetInfo = 8101, kGetInfoReply = 8102, kTaskGetList = 8151, kDonateInfo = 8143,
                             kDeleteMember = 8122, kHeartBeat = 4021;
    // The role's guild as the membership answers give it: the guild information names the role
    // its chief; after the donation information is asked for, the next heartbeat brings the
    // role's own expulsion.
    struct Membership {
        int32_t guildId = 7;
        const char* guildName = "龙门";
        int64_t playerId = 0;
        bool expelOnCue = true;
    };
    static void InstallMembership(GameServerStandIn& server, Membership membership);
};

}  // namespace peers
