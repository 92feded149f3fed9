#pragma once
// The game server's side of the guild and timed event instances for the end-to-end tests and the
// demo, chained onto the sessions installed before it. Entering the fund boss (3830) is the cue
// for an entry on the server clock: 400 s of its 900 already spent (so the rating stands at two
// stars), the boss 30 s away. Entering the Yuangu boss (3837) answers row 1 with 600 s left.
// Entering the corps battle (3820) answers the entry and a ranking of three guilds. Entering the
// Mszc waiting room (3493) answers home 10000; entering a room (3490) answers home 8 at step 1
// with 6 players and 4 monsters, the step ending 60 s on. Every handled request is recorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class GuildEventSession {
public:
    using ServerClock = std::function<int64_t()>;
    static constexpr int32_t kEnterFundBoss = 3830, kEnterFundBossReply = 3831, kFundBossId = 9102,
                             kFundBossSpent = 400, kFundBossSeconds = 900, kFundBossSpawnIn = 30;
    static constexpr int32_t kEnterYuanGu = 3837, kEnterYuanGuReply = 3838, kYuanGuRow = 1, kYuanGuSeconds = 600;
    static constexpr int32_t kEnterCorps = 3820, kEnterCorpsReply = 3821, kCorpsRank = 3827;
    static constexpr int32_t kEnterWaitRoom = 3493, kEnterWaitRoomReply = 3494, kWaitRoom = 10000, kEnterRoom = 3490,
                             kEnterRoomReply = 3491, kRoom = 8, kRoomPlayers = 6, kRoomMonsters = 4, kStepSeconds = 60;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
