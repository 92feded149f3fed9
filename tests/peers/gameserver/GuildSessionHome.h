#pragma once
// The game server's side of the guild home and the guild list for the end-to-end tests and the
// demo. With a guild: the guild information (level 3, 9 of 30 members, the role its chief),
// the member pages of 8 members (the first page starts with offline members) and the notice
// echoed back as the guild's new notice. Without one: an empty guild information and a list of
// 8 guilds on offer; join applications are only recorded.
#include <cstdint>
#include <string>

namespace peers {

class GameServerStandIn;

class GuildSessionHome {
public:
    static constexpr int32_t kGetInfo = 8101, kGetInfoReply = 8102, kGetGuildList = 8103, kGetGuildListReply = 8104,
                             kJoin = 8107, kGetMembers = 8109, kGetMembersReply = 8110, kUpdateNotice = 8125,
                             kUpdateNoticeReply = 8126;
    static constexpr int32_t kLevel = 3, kPopulation = 9, kPopulationMax = 30, kPageSize = 8;
    static constexpr int32_t kGuildCount = 8, kFirstListedGuild = 101;

    struct Options {
        bool inGuild = true;
        int32_t guildId = 7;
        const char* guildName = "龙门";
        int64_t playerId = 0;  // the role: the chief, online
    };
    static void Install(GameServerStandIn& server);
    static void Install(GameServerStandIn& server, Options options);
};

}  // namespace peers
