#pragma once
// The game server's side of the treasure hunt for the end-to-end tests and the demo: the hunt
// shop of NPCs 39001 (goods 6001 and 6002 on sale, 6003 sold) and 39002 (6004), a purchase of a
// hunt good through the general exchange (its clue then joins the hunt's bag), the hunt's own
// purchase and refresh, and the hunt's steps: ready (state 1), start (state 2, the readied item,
// its clues spent), the box, give-up and sweep (state 0), decoration (the item collected, decorated
// the expensive way). Every request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct TreasureHuntSession {
    static constexpr int32_t kShowShop = 2300, kShowShopReply = 2301, kBuy = 2302, kBuyReply = 2303;
    static constexpr int32_t kRefresh = 2304, kRefreshReply = 2305, kReady = 2306, kReadyReply = 2307;
    static constexpr int32_t kGiveUp = 2308, kGiveUpReply = 2309, kStart = 2310, kStartReply = 2311;
    static constexpr int32_t kBox = 2312, kBoxReply = 2313, kMount = 2314, kMountReply = 2315;
    static constexpr int32_t kSweep = 2316, kSweepReply = 2317;
    static constexpr int32_t kExchange = 8260, kExchangeReply = 8261;
    static constexpr int32_t kNpc = 39001, kOtherNpc = 39002;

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
