#pragma once
// The game server's side of the team for the end-to-end tests and the demo: after map entry the
// demo's other player (player id 2002, "路人甲", level 11) invites the player (a refusal is only
// recorded, as the inviter is told it; the next map entry brings a new invitation); on acceptance the
// join reply, on the team data request the team of both with him leading; the all-teams request
// is the cue for his call to follow, and the player's follow request is answered with the follow
// state and a few leader positions. Create, leave, all-teams, application, ready-check and robot
// requests are answered; switching automatic agreement off brings an application of 路人乙
// (player id 2003); every team request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;

struct TeamSession {
    static constexpr int32_t kReqEnterMap = 2001;
    static constexpr int32_t kLeaderId = 2002, kLeaderLevel = 11, kTeamId = 88, kSrcId = 1001;
    static constexpr const char* kLeaderName = "路人甲";
    static constexpr const char* kLeaderFighter = "p_2002";  // the world's other player
    static constexpr int32_t kApplicantId = 2003;
    static constexpr const char* kApplicantName = "路人乙";
    // The leader's position sent after the player follows (map units; a world unit is 25).
    static constexpr int32_t kMapId = 1, kLeaderPosX = 950, kLeaderPosY = 1050;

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
