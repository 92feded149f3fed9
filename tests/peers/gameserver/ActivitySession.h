#pragma once
// The game server's side of the operator activities for the end-to-end tests and the demo: the
// activity list asked for after the map entry (a flash sale with a countdown and a link, the luck
// draw, a double drop, a festival login app that starts 30 s later and the golden eggs, each with
// its link), the flash sale's goods and
// purchases, the luck draw's wheel, shop and ranking, the festival login rewards; the festival
// listener push on cue (the first festival login request), and the rebate hall's gift flag after
// the first opening-activity request (answered by the session installed before, when one is).
// Every request is recorded with its bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct ActivitySession {
    static constexpr int32_t kGetAppTimes = 3074, kGetLuckDrawInfo = 3078, kGetLoginAwdInfo = 3093,
                             kGetBuyItemInfo = 3230, kBuyItemAwd = 3232, kFestivalListener = 3108;
    static constexpr int32_t kFlashSaleApp = 17, kFlashSaleLink = 17017, kFlashSaleIcon = 17;
    // The links the other icons open (rows of the demo link table): the luck draw's wheel, the
    // golden eggs, and the festival panel for the festival login and the double drop.
    static constexpr int32_t kLuckDrawLink = 17001, kLuckyEggLink = 17003, kFestivalLink = 17005, kDoubleDropLink = 17028;
    // The golden eggs run for two days from an hour before the list.
    static constexpr int32_t kLuckyEggApp = 3, kLuckyEggIcon = 3;
    // The flash sale's two goods: the first open to every level, the second from level 1.
    static constexpr int32_t kGoodA = 231, kGoodB = 232;
    // The flash sale runs this long after the list is sent; the festival app starts this late.
    static constexpr int32_t kFlashSaleLeft = 3725, kFestivalDelay = 30;
    // The double drop covers these instance types.
    static constexpr const char* kDoubleDropTypes = "1;2";
    // The listener push's cumulative recharge (app 7).
    static constexpr int32_t kListenerRecharge = 680;
    static constexpr int32_t kGetOpenActData = 4401, kThlbFlag = 9403;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // nowMs: the server's clock (the list's windows are drawn from it).
    static std::shared_ptr<Record> Install(GameServerStandIn& server, std::function<int64_t()> nowMs);
};

}  // namespace peers
