#pragma once
// The game server's side of the recharge-welfare hub for the end-to-end tests and the demo (the
// recharge rows of assets/config): after the map entry the role's event charge (property 220),
// its continuous and daily charge properties (235 to 238) and its charge totals (8852); answers to the hub's eight information
// requests, to the charge totals (8851), to the first-charge claim (8810), to the tier claims (9430: granted when the event's charge
// reaches the tier) and to the other claims and purchases of the pages; S_WEEKCARD_BUY and the
// level investment's S_REBATE_HALL_LEVEL_INVEST on cue (after a payment). Every hub request is recorded with its bytes.
// The role's VIP level follows its total charge (the demo's VIP rows: 60 for VIP 1, 300 for VIP 2) and
// goes out with the totals at the map entry (S_VIP_INFO, with the 60-diamond product bought once). A
// payment notice credits the order: the product's diamonds (and its first-purchase bonus) to the role
// through the shop session, the totals and the VIP information pushed again.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;
class ServicesStandIn;

struct HaoliSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kVipInfo = 8860;
    static constexpr int32_t kReceiveFirstPay = 8810, kReceiveFirstPayReply = 8811;
    // The role's extended flag once the first-charge gift is taken.
    static constexpr int32_t kFirstPayTakenFlag = 16;
    static constexpr int32_t kCountPanel = 3092, kWealthExt = 8851, kWealthExtReply = 8852, kWeekCardBuy = 8854,
                             kCardReward = 8856, kCardRewardReply = 8857, kCardInfo = 8858, kCardInfoReply = 8859,
                             kHongliReward = 8865, kHongliRewardReply = 8866, kInvestInfo = 9101,
                             kInvestInfoReply = 9102, kInvestBuy = 9104, kInvestReceive = 9105, kInvestReceiveReply = 9106,
                             kMorePayInfo = 9405, kMorePayInfoReply = 9406, kMorePayReward = 9407,
                             kMorePayRewardReply = 9408, kPayShopInfo = 9409, kPayShopInfoReply = 9410,
                             kBuyPayShop = 9411, kBuyPayShopReply = 9412, kBuyLoginShop = 9413,
                             kBuyLoginShopReply = 9414, kLoginShopInfo = 9415, kLoginShopInfoReply = 9416,
                             kSevenInfo = 9417, kSevenInfoReply = 9418, kSevenReward = 9419, kSevenRewardReply = 9420,
                             kNiudanInfo = 9421, kNiudanInfoReply = 9422, kNiudanReward = 9423,
                             kNiudanRewardReply = 9424, kLeiChongInfo = 9425, kLeiChongInfoReply = 9426,
                             kLeiChongReward = 9430, kLeiChongRewardReply = 9431;
    // The role's charge during the event, in total and today (before any payment), its VIP level
    // for that total, and its lucky-egg draws.
    static constexpr int32_t kActivityPay = 60, kTotalPay = 60, kTodayPay = 60, kVipLevel = 1, kEggs = 2;
    // The path of the payment notice on the operator's services.
    static constexpr const char* kPayPath = "/pay/notify";
    // The money box's reward row.
    static constexpr int32_t kBoxReward = 1211;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    // S_REBATE_HALL_LEVEL_INVEST after a paid investment plan: the plan bought, its levels up to
    // roleLevel claimable in the next information answer.
    static void PushLevelInvest(GameServerStandIn& server, int32_t type, int32_t diamond, int32_t roleLevel);
    // S_WEEKCARD_BUY: the week card bought, ending at endTime, today's reward claimable.
    static void PushWeekCardBuy(GameServerStandIn& server, int32_t endTime);
    // A paid order of money (the store's currency, ten diamonds each) credited and pushed;
    // false (nothing credited) for a sum that buys no recharge product.
    static bool Credit(GameServerStandIn& server, int32_t money);
    // The services' payment notices (kPayPath) credit their orders on this server.
    static void ServePayments(GameServerStandIn& server, ServicesStandIn& services);
    // The VIP level a total charge reaches.
    static int32_t VipLevelFor(int32_t totalPay);
};

}  // namespace peers
