#pragma once
// The game server's side of the instances for the end-to-end tests and the demo (the instance
// rows of assets/config): the instance data (10101 cleared at 3 stars, type 1 entered once), a
// sweep's runs (drops 1006, 1001, 1006; 1200 experience and 300 gold each) followed by the new
// count, a bought entry; every request recorded with its bytes. Entering 10101 (3211) moves the
// player to map 3 in battle type 2; that map's around-data request gets the clock and the
// instance (three waves, the first of five 1102); the next instance-data request is the cue for
// the five kills and the won result (3 stars, 75 s, 1200 experience, 300 gold); leaving (2015)
// sends the player back to map 1. The tower's floors (27001 to 27010, 3211) are entered the same
// way (map 3, one wave of five 1102), without the end, and so are the boss panel's daily
// instances (20001, 20101, 20102).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct InstanceSession {
    static constexpr int32_t kReqInstanceData = 3201, kBuyInsTimes = 3220, kInstanceSweep = 3225;
    static constexpr int32_t kClearedInstance = 10101, kClearedStars = 3, kType = 1, kTimes = 3;
    static constexpr int32_t kEnterInstance = 3211, kInstanceMap = 3, kInstanceBattleType = 2, kWaveMonster = 1102,
                             kWaveMonsters = 5, kWaves = 3, kQuitMap = 2015;
    static constexpr int32_t kFirstTowerFloor = 27001, kLastTowerFloor = 27010;
    // The boss panel's daily instances (experience, gold easy and hard).
    static constexpr int32_t kDailyInstances[] = {20001, 20101, 20102};
    // The boss panel's personal boss (the tree demon's own instance, one wave).
    static constexpr int32_t kPersonalBossInstance = 47001;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // The entries of type 1 used and bought so far.
        int32_t used = 1, bought = 0;
        // The instance entered and whether its end was pushed.
        bool entering = false, inside = false, ended = false;
        int32_t entered = 0;
    };

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock = {});
};

}  // namespace peers
