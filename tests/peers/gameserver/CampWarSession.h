#pragma once
// The game server's side of the camp war for the end-to-end tests and the demo: the entry request
// moves the player into the camp war's map (kWarMap); once the map's surroundings are asked it
// answers with the war's entry (own place and points, both camps' points, kFirstRows ranking rows
// and an end time kWarSeconds after the server clock) and a ranking refresh of kFirstRows rows.
// Inside, the player's first position report is the cue for a refresh of kLaterRows rows, the
// second for the act-over (camp 1 won). Every camp war request is recorded with its bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct CampWarSession {
    static constexpr int32_t kEnterWar = 3432, kEnterWarReply = 3433, kRefreshRank = 3434, kActOver = 3435;
    static constexpr int32_t kWarMap = 3, kWarSeconds = 3725, kFirstRows = 8, kLaterRows = 5;
    static constexpr int32_t kMyRank = 4, kMyPoint = 320, kCamp0Point = 1500, kCamp1Point = 1800, kResult = 1,
                             kExp = 6000, kMoney = 3000;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        bool entering = false, inside = false;
        int32_t cues = 0;  // position reports inside: the first refreshes, the second ends the war
        bool overSent = false;
    };
    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock = nullptr);
};

}  // namespace peers
