#pragma once
// The game server's side of the cross-server activities for the end-to-end tests and the demo:
// the boss rooms' player counts (four rooms), the single challenge's first place (a player of
// server 1), and the room entries, which are only recorded. Every cross request is recorded with
// its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct CrossSession {
    static constexpr int32_t kEnter = 30001, kBossPlayerNum = 30012, kBossPlayerNumReply = 30013,
                             kSingleFirst = 30027, kSingleFirstReply = 30028;
    static constexpr int32_t kRoomCounts[4] = {12, 7, 3, 0};
    static constexpr int32_t kFirstPlayer = 100077;  // server 1, player 77
    static constexpr const char* kFirstName = "跨服王";

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
