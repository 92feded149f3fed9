#pragma once
// The game server's side of the trials for the end-to-end tests and the demo (the trial rows of
// assets/config): the hero trial's state (type 1 cleared to floor 2, 15 points), its rank, buys,
// sweeps, floor entries (the floor's three waves, the end 95 seconds on) and achievements; the
// challenge tower's record (floor 1 cleared, floor 2 next), its entry (the player moved into
// the level's map, whose around-data request gets the level's entry), sweeps and purchases; the
// BBT tower's state (floor 27002 reached, floor 27001's reward waiting), its rewards and sweep;
// the war letters' rewards. Every trial request is recorded with its bytes. PushResult sends a
// battle result (the client knows from its instance whose result it is: a tower floor, a hero
// floor, a BBT floor, which then names the floor reached and the floors passed). Fuyin floor 1's
// entry is answered with its two living bosses, and bought stay time moves its end 300 s a
// purchase. The goddess defence's entry (2873) is the cue for its start (500 HP, wave 1, 1,800 s)
// and a three-player damage ranking; a guard-point submit answers 12 of a guild total of 40.
// The guild territory's entry (3512) is the cue for the feast (no one signed in, 123,456
// experience and 50 contribution gained); signing in adds the role; the feast ranking holds two
// guilds. The cross-server single match's ranking holds two players. Entering team instance
// 30101 (3211) is the cue for its entry (wave 1 of 3, five 1102, 600 s), its kills (5, 15,000
// experience) and wave 2; other instances keep the answer installed before. With `heroFights` set
// a hero floor is fought as the server plays it: the entry moves the player into the floor's
// battle map (kHeroMap, battle type kHeroBattleType), whose around-data request gets the floor's
// entry; the first position report inside ends the floor won (1200 experience, 300 gold, the
// floor's drop); each card of the end page turned gets the floor row's card reward (CARD_REWARD of
// t_base_hero) at the card's place, the second turn taking kFlipPrice bound diamonds.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class TrialSession {
public:
    using ServerClock = std::function<int64_t()>;
    static constexpr int32_t kInitHero = 3318, kInitHeroReply = 3319, kHeroRank = 3320, kHeroRankReply = 3321,
                             kBuyHero = 3322, kBuyHeroReply = 3323, kSweepHero = 3324, kSweepHeroReply = 3325,
                             kEnterHero = 3326, kEnterHeroReply = 3327, kExchange = 3329, kExchangeReply = 3330,
                             kHeroAwd = 3331, kHeroAwdReply = 3332;
    static constexpr int32_t kReqJct = 3301, kReqJctReply = 3302, kEnterJct = 3303, kEnterJctReply = 3304,
                             kSdJct = 3307, kSdJctReply = 3308, kBuyJct = 3316, kBuyJctReply = 3317;
    static constexpr int32_t kBbtInfo = 3341, kBbtInfoReply = 3342, kReceiveFloor = 3337, kBbtSweep = 3339,
                             kBbtSweepReply = 3340, kChallengeAwd = 11490, kChallengeAwdReply = 11491,
                             kBattleResult = 3008;
    // A Fuyin floor entered: floor 1 (two living bosses, the stay ending 3,000 s on); other
    // floors go to the answer installed before this session.
    static constexpr int32_t kEnterZldt = 3252, kEnterZldtReply = 3253, kFuyinFloor = 1, kFuyinStaySeconds = 3000;
    static constexpr int32_t kFuyinBosses[] = {1601, 1602};
    static constexpr int32_t kZldtBuyTime = 3255, kZldtBuyTimeReply = 3256, kBoughtSecondsEach = 300;
    static constexpr int32_t kEnterGoddess = 2873, kEnterGoddessReply = 2874, kGoddessRank = 2875, kSubmitGoddess = 2879,
                             kSubmitGoddessReply = 2880, kGoddessHp = 500, kGoddessSeconds = 1800, kGoddessPoints = 12,
                             kGoddessGuildPoints = 40;
    static constexpr int32_t kEnterFief = 3512, kSignFief = 3513, kSignFiefReply = 3514, kFiefRank = 3515,
                             kFiefRankReply = 3516, kEnterFiefReply = 3517, kFiefReward = 3518, kFeastExp = 123456,
                             kFeastPoint = 50;
    static constexpr int32_t kCrossSingleRank = 30021, kCrossSingleRankReply = 30022;
    static constexpr int32_t kEnterInstance = 3211, kEnterInstanceReply = 3212, kInsMonsSeq = 3215, kInsKillNum = 3217,
                             kTeamInstance = 30101, kTeamWaves = 3, kTeamMonster = 1102, kTeamMonsters = 5,
                             kTeamExp = 15000;
    // The role's standing at login.
    static constexpr int32_t kHeroType = 1, kHeroLastFloor = 2, kHeroPoints = 15, kWaves = 3, kFloorSeconds = 95;
    static constexpr int32_t kBbtFloor = 27002, kBbtRewardFloor = 27001;
    // The challenge tower's next level (JCT_ID 2), its map (MAP_ID of the row) and the battle
    // type of a tower map.
    static constexpr int32_t kJctNext = 2, kJctMap = 3, kJctBattleType = 4;
    // A fought hero floor: its battle map, its battle type, the map entry and its around-data
    // request, the position report that ends it, the card turn and its answer.
    static constexpr int32_t kHeroMap = 3, kHeroBattleType = 19, kEnterMap = 2012, kReqAroundData = 2013,
                             kSynPos = 2004, kGetHeroCard = 3333, kGetHeroCardReply = 3334;
    // The floors' card reward (every floor's CARD_REWARD "1,1001,1"), the floor's drop and the
    // price of a card turned after the first (common constant 1622), in bound diamonds.
    static constexpr int32_t kHeroCardItem = 1001, kHeroCardNum = 1, kHeroDropItem = 1006, kHeroDropNum = 2,
                             kFlipPrice = 10;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // Set before the client runs: hero floors are fought in their battle map.
        bool heroFights = false;
        // The floor entered and where its fight stands; the card places turned; the bound
        // diamonds the server holds (set with the login's).
        int32_t heroFloor = 0;
        bool heroEntering = false, heroInside = false, heroEnded = false;
        std::vector<int32_t> cardsTurned;
        int64_t boundDiamonds = 0;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
    static void PushResult(GameServerStandIn& server, bool win, int32_t bbtFloor = 0,
                           const std::vector<int32_t>& passedFloors = {});
};

}  // namespace peers
