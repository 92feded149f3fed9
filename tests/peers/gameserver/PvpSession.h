#pragma once
// The game server's side of the PvP features for the end-to-end tests and the demo (the PvP rows
// of assets/config): the ladder arena's full info (opponents at ranks 100, 105 and 110, the one
// at 110 an arena monster; the own record at rank 120 with 3 challenges used and one defence
// pet) and new opponents, ladder pages of 20, the fight log, claimed point awards, the shop info,
// the player's war band (none) and its applications, the corps battle info; the matched modes'
// rankings (20 rows and the own entry at rank 50), their matching (the mate reply, then the match
// made in room 7, six players for the three-player modes), clear, box, purchase and merit
// requests; a mode's enter request moves the player into the battle map (kBattleMap, the mode's
// battle type) and, once the map's surroundings are asked, sends the mode's entry (a 180 s fight,
// the own player at 800 of 1000 HP against full opponents); inside, the player's first position
// report is the cue for the won result and the 1v1 points risen into the next stage (property
// 221). With `arenaFights` set, an arena challenge moves the player into the arena instance
// (kArenaInstance on kBattleMap), where the challenged opponent (kFoes) stands as the arena's
// copy of a player (monster row kArenaMonsterId, scene-monster row kArenaSceneMonster, its look
// and hit points): every skill release inside hits it for kArenaBlow and it strikes back with its
// own blow; its last hit point ends the fight won (its death, then the result moving the own rank
// to the opponent's), the player's last one ends it lost at the own rank, and so does a give-up
// (11489, also sent when the client's countdown ends); otherwise the challenge is only recorded.
// The entry of another map after the arena gives the player its full hit points back
// (S_SYN_FIGHTER_HP); the battle maps' entries tell the map session where the player is.
// Releases outside the arena go to the script installed before. An arena fight result can also be
// pushed by hand; every request recorded with its bytes (the shop logs 8201 are the guild shop
// session's, recorded here too).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct PvpSession {
    static constexpr int32_t kArenaInfo = 11477, kArenaPet = 11479, kArenaLog = 11481, kArenaPtAwd = 11484,
                             kArenaRank = 11486, kEnterArena = 11488, kLoseArena = 11489, kShopInfo = 8280,
                             kShopLog = 8201, kGetWarBand = 6426, kWarBandAppList = 6416, kCorpsInfo = 3825,
                             kGetPvpRank = 4380, kMateSuccess = 3614, kReceivePvpReward = 3615, kBuyPvpNum = 3617,
                             kReceiveGongxunReward = 3619, kReceiveGongxunNum = 3621;
    // The room of every match made: the own side and the room id the enter request carries.
    static constexpr int32_t kMateOpt = 1, kMateRoom = 7;
    // The battle of a matched mode: its map, its length, the HP of both sides, the 1v1 points
    // before and after the won result.
    static constexpr int32_t kArenaInstance = 16001;
    static constexpr int32_t kBattleMap = 3, kFightSeconds = 180, kSelfHp = 800, kMaxHp = 1000, kPointBefore = 900,
                             kPointAfter = 1050;
    static constexpr int32_t kSelfIdx = 120, kArenaCnt = 3, kDefencePet = 9001, kMonster = 1;
    // An arena fight's award (its result's award map: gold under key 1, experience under key 14),
    // credited to the role as it goes out.
    static constexpr int32_t kAwardExpKey = 14, kWonGold = 500, kLostGold = 200, kWonExp = 300, kLostExp = 100;
    static constexpr int32_t kOpponents[3] = {100, 105, 110};
    // The arena's copy of an opponent: the monster row every copy takes, the arena map's
    // scene-monster row, the player's blow on it and the skill it strikes back with.
    static constexpr int32_t kArenaMonsterId = 50000, kArenaSceneMonster = 160011, kArenaBlow = 200,
                             kFoeSkill = 90001, kPlayerHp = 500;
    // The offered opponents as the arena fights them: the arena monster at 110 falls to three
    // blows and hurts little; the players above it outlast the player and take all its hit
    // points in three strikes.
    struct Foe {
        int32_t idx, hp, blow;
        const char* name;
        int32_t career;
    };
    static constexpr Foe kFoes[] = {{110, 600, 40, "石像守卫", 1}, {105, 3000, 200, "对手105", 1},
                                    {100, 3000, 200, "对手100", 2}};

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // When set, an arena entry moves the player into the arena instance (kArenaInstance),
        // whose first position report inside is the cue for the won fight.
        bool arenaFights = false;
        bool arenaEntering = false, arenaInside = false;
        // The player entered another map after an arena stay (its hit points given back full).
        bool arenaLeft = false;
        // The opponent challenged (its rank) and both sides' hit points in the arena.
        int32_t arenaFoe = 0, foeHp = 0, playerHp = 0;
        // Each arena fight's end as it went out: true won.
        std::vector<bool> arenaResults;
        int32_t entering = 0;  // the mode whose battle map is loading; 0 none
        int32_t fighting = 0;  // the mode fought in the battle map; 0 none
        bool resultSent = false;
    };
    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch

    // Installed after the world session: the battle map's surroundings and the position reports
    // reach the world's answers first.
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock = {});
    // The full arena info (S_PLAYER_ARENA_INFO of type 1) pushed unasked, as the long-played
    // role's feeder sends it.
    static void SendFullArenaInfo(GameServerStandIn& server);
    // The end of an arena fight (S_PLAYER_ARENA_WIN_OR_LOSE): won moves the own rank to newIdx
    // (when above it), and the page of the ranks and the arena info answer that rank from then on;
    // the award's gold and experience are credited to the role and synced.
    static void PushFightResult(GameServerStandIn& server, bool won, int32_t newIdx);
};

}  // namespace peers
