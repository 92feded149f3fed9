#pragma once
// The game server's side of the bosses for the end-to-end tests and the demo (the boss rows of
// assets/config): the bosses' death times (the stone demon 1201 dead an hour ago), the world-boss
// data of the asked map (the wolf king 1102), the tower data, the last kill of a boss (three
// ranked players and two drops), the hunter bosses, the last finished auctions; the auction
// chain answered id by id. On cue (after the first death-time answer) it pushes an auction batch
// and a damage rank. The Shenji tower: an entry (3252) of floor 3 is answered with the floor's two
// bosses and its living saintess; a transfer reset (2031), a player lookup (4013) and a purchase
// (7553) are answered plainly; on cue after an entry it pushes a boss's death on the floor (3346),
// a bought extension (3256) and the floor's battle result (3008). Every request recorded with its bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace peers {

class GameServerStandIn;

struct BossSession {
    static constexpr int32_t kMonsterDeadTime = 3007, kGetAuction = 3038, kAuctionLast15 = 3043,
                             kReqZldtData = 3250, kReqWorldBossData = 3260, kKillBossPlayers = 3532,
                             kRefreshHuangye = 3570, kShowHuangye = 3572, kEnterZldt = 3252, kResetTransfer = 2031,
                             kSelectBasePlayer = 4013, kShopBuy = 7553;
    // The Shenji floor 3: bosses 1501 and 1503 (1501 dead ten minutes ago) and the saintess 1502.
    static constexpr int32_t kShenjiFloor = 3, kShenjiStaySeconds = 600;
    static constexpr int32_t kWildBoss = 1201, kWildBossDeadAgo = 3600, kWorldBoss = 1102;

    struct Options {
        // Pushed after the first death-time answer: a batch of these auctions (none: no batch),
        std::vector<int32_t> auctionIds;
        // and the damage rank of the world boss (rows 600 and 1; own rank 3 with 5).
        bool pushRank = false;
        // Pushed after each Shenji entry answer: 3346, 3256 and 3008.
        bool pushZldtAfterEntry = false;
        // A bid standing on each fetched auction before the player's (price 0: none), by 路人甲.
        int32_t standingBid = 0;
    };
    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        bool cued = false;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, std::function<int64_t()> nowMs,
                                           Options options);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, std::function<int64_t()> nowMs) {
        return Install(server, std::move(nowMs), Options());
    }
    // The batch announcement (S_BOSS_AUCTIONID_LIST), the damage rank (S_REFRESH_BOSS_DMG_RANK),
    // a bid (S_AUCTION_BID) and a state change (S_AUCTION_STATE), pushed unasked.
    static void PushAuctionIds(GameServerStandIn& server, const std::vector<int32_t>& ids);
    static void PushDamageRank(GameServerStandIn& server);
    static void PushAuctionBid(GameServerStandIn& server, int32_t auctionId, int32_t price, int32_t biderId,
                               int32_t nowS);
    static void PushAuctionState(GameServerStandIn& server, int32_t auctionId, int32_t state, int32_t nowS);
    // A boss of the floor died (S_SYN_ZLDT_BOSS_DATA), time bought (S_ZLDT_BUY_TIME) and the
    // floor's result (S_BATTLE_RESULT).
    static void PushZldtBossDead(GameServerStandIn& server, int32_t bossId, int32_t nowS);
    static void PushZldtBuyTime(GameServerStandIn& server, int32_t endTime);
    static void PushBattleResult(GameServerStandIn& server, bool win);
};

}  // namespace peers
