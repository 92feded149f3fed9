#pragma once
// The game server's side of the bosses for the end-to-end tests and the demo (the boss rows of
// assets/config): the bosses' death times (the stone demon 1201 dead an hour ago), the world-boss
// data of the asked map (the wolf king 1102), the tower data, the last kill of a boss (three
// ranked players and two drops), the hunter bosses, the last finished auctions; the auction
// chain answered id by id. On cue (after the first death-time answer) it pushes an auction batch
// and a damage rank. Every request recorded with its bytes.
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
                             kRefreshHuangye = 3570, kShowHuangye = 3572;
    static constexpr int32_t kWildBoss = 1201, kWildBossDeadAgo = 3600, kWorldBoss = 1102;

    struct Options {
        // Pushed after the first death-time answer: a batch of these auctions (none: no batch),
        std::vector<int32_t> auctionIds;
        // and the damage rank of the world boss (rows 600 and 1; own rank 3 with 5).
        bool pushRank = false;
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
};

}  // namespace peers
