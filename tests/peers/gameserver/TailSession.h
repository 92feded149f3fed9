#pragma once
// The game server's side of the tail for the end-to-end tests and the demo (the tail rows of
// assets/config): after the first around-data request (once the world session has sent its own
// tail level) the numbered property sync gives the role's tail, keys 36 to 42: level 1, the
// saved refined skills, no lit heart, enchant step 1 with its free element points, no point
// spent. Every tail request is answered as a server that accepts it would (the level-up up to
// the top demo level, the refine's preview and save, a heart lit, an enchant step, a bought
// point, a point spent or all points reset), and every one is recorded with its bytes.
// Installed after the bag session, whose record of the level-up request it keeps.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class TailSession {
public:
    static constexpr int32_t kReqAroundData = 2013, kSynPropertyNew = 4004;
    static constexpr int32_t kUpgrade = 5301, kUpgradeReply = 5302, kXilian = 5303, kXilianReply = 5304,
                             kXilianConfirm = 5305, kXilianConfirmReply = 5306, kBless = 5307, kBlessReply = 5308,
                             kFumo = 5309, kFumoReply = 5310, kBuyPoint = 5311, kBuyPointReply = 5312,
                             kAddPoint = 5313, kAddPointReply = 5314;
    // The role's tail at login.
    static constexpr int32_t kTailLevel = 1, kTopLevel = 3, kEnchantLevel = 1, kWxPoint = 2;
    static constexpr const char* kCurSkills = "1001,1";
    // What every refine offers: skill base id and level.
    static constexpr int32_t kRefinedSkill = 1001, kRefinedLevel = 2;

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
