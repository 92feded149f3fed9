#pragma once
// The game server's side of the instances for the end-to-end tests and the demo (the instance
// rows of assets/config): the instance data (10101 cleared at 3 stars, type 1 entered once), a
// sweep's runs (drops 1006, 1001, 1006, the card flip 1001; 1200 experience and 300 gold each,
// credited and synced) followed by the new count, a bought entry; every request recorded with its bytes. Entering 10101 (3211) moves the
// player to map 3 in battle type 2; that map's around-data request gets the clock and the
// instance and 10101's first wave of monsters. 10101 is played as the server plays it: its waves
// are its scene-monster rows (kSpawns, as assets/config gives them: wave, row, spot, hit
// points); every skill release inside hits a monster of the wave (the one it names, else the
// first alive) for kBlow and answers with the hit; a monster out of hit points dies, the kill
// counts go out, a cleared wave brings the next one (its wave message and its monsters in view),
// and the last kill ends the run won: stars by the time taken against the row's limits (60, 120,
// 300 s), 1200 experience, 300 gold (both credited and synced), the drops. After it each card of the end page turned asks
// for the reward under it (the row's card rewards, by the card's place). Leaving (2015) sends the
// player back where it stood before (the map session told of each move). The tower's floors (27001 to 27010, 3211) are entered the same way (map
// 3, one wave of five 1102 counted, no monster spawned), without the end, and so are the boss
// panel's daily instances (20001, 20101, 20102). Releases outside 10101 go to the script
// installed before (the world's fight).
#include <array>
#include <cstdint>
#include <string>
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

    // One monster of 10101: its scene-monster row, its wave, its spot (server units) and hit points.
    struct Spawn {
        int32_t row, wave, posX, posY, hp;
    };
    static constexpr Spawn kSpawns[] = {
        {101011, 1, 525, 510, 30}, {101011, 1, 475, 510, 30}, {101012, 2, 525, 490, 30},
        {101012, 2, 475, 490, 30}, {101013, 3, 500, 525, 60},
    };
    static constexpr int32_t kBlow = 30, kExp = 1200, kGold = 300;
    // What one sweep run brings (its card flip is the first of kCardItems).
    static constexpr int32_t kSweepExp = 1200, kSweepGold = 300;
    // Star limits of 10101 (VAL_DATA): cleared within 60 s three stars, 120 s two, else one.
    static constexpr int32_t kStarLimits[] = {60, 120};
    // 10101's card rewards (CARD_REWARD), item and count by card place.
    static constexpr int32_t kCardItems[][2] = {{1001, 1}, {1006, 1}, {1003, 1}};
    static constexpr int32_t kReleaseSkill = 3002, kGetCardReward = 3227;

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
        // Where the player stood before the instance (map, x, y), where its quit takes it back.
        std::array<int32_t, 3> cameFrom{1, 1000, 1000};
        // 10101's run: the wave on, the hit points left of each of kSpawns, the start (ms), the
        // stars and time of the end sent, the card places asked.
        int32_t wave = 0;
        std::vector<int32_t> hp;
        int64_t startMs = 0;
        int32_t stars = 0, costSeconds = 0;
        std::vector<int32_t> cards;
    };

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock = {});
    // The fighter id of kSpawns[i] in the instance.
    static std::string SpawnFighter(size_t i) { return "im_" + std::to_string(i + 1); }
};

}  // namespace peers
