#pragma once
// The game server's side of the server lottery for the end-to-end tests and the demo (the
// lottery rows of assets/config): the state (12 draws done, the free draw offered, the count
// reward of 10 unclaimed), draws by type (the free and the single draw one result, ten draws
// ten, each drawing the next slot of a fixed order starting at slot 1), count-reward claims and
// exchanges with the left count; the lucky bag's discount draw (7 tenths, running kBagSeconds
// past the server's clock)
// and its purchase; every request recorded with its bytes. The operator lottery's requests
// (info and draw) are recorded only: this server lists no operator activity, so it answers none.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct LotterySession {
    static constexpr int32_t kGetInfo = 3270, kDoDraw = 3272;
    static constexpr int32_t kGetAppInfo = 3078, kDoAppDraw = 3080;
    static constexpr int32_t kDrawsDone = 12;
    static constexpr int32_t kGetBagDiscount = 8276, kBuyBag = 8278, kBagDiscount = 7;
    static constexpr int64_t kBagSeconds = 7 * 86400;
    // The draws land on the demo wheel's slots in this order (IDX, from 1), round and round.
    static constexpr int32_t kOrder[] = {1, 9, 4, 15, 22, 7, 12, 3, 18, 10};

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
