#pragma once
// The game server's side of the shops for the end-to-end tests and the demo (the shop rows of
// assets/config): after the map entry the role gets 100 bound and 50 diamonds; the day's purchase
// log (7551) answers with the counts bought so far; a purchase (7553) of a known row is charged
// in its money, its item goes into the bag (stack 301), the log counts it and S_SHOP_BUY answers;
// a purchase refused (money short, over the day's limit, sold out, not on sale; tested in that
// order) gets the error notice of its reason;
// the buy-gold (7555) and counted-resource (7557) purchases, the exchange (8260) of NPC and
// cross-server rows, the VIP box (8861), the exchange logs of types 8 and 11 and the cross-server
// shop's limits (30023) answer too; S_VIP_INFO is pushed on cue. Every shop request is recorded
// with its bytes.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct ShopSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynProperty = 4002;
    static constexpr int32_t kBuyLog = 7551, kBuyLogReply = 7552, kBuy = 7553, kBuyReply = 7554, kBuyMoney = 7555,
                             kBuyMoneyReply = 7556, kBuyConstant = 7557, kBuyConstantReply = 7558,
                             kExchangeLog = 8201, kExchangeLogReply = 8202, kExchange = 8260, kExchangeReply = 8261,
                             kVipInfo = 8860, kBuyVipBox = 8861, kBuyVipBoxReply = 8862, kCrossShop = 30023,
                             kCrossShopReply = 30024;
    static constexpr int32_t kBoundDiamonds = 100, kDiamonds = 50;
    // The role's gold as the server holds it (the demo role's, RoleSession::kMoney).
    static constexpr int64_t kGold = 8888;
    // The error notices of a refused purchase (texts in the client's error-code table).
    static constexpr int32_t kNoDiamonds = 7501, kNoGold = 7502, kNoBoundDiamonds = 7503, kSoldOut = 7504,
                             kOverDayLimit = 7505, kNotOnSale = 7506;
    // The revival stones (shop row 120, for bound diamonds or diamonds) the server sells a day.
    static constexpr int32_t kReviveStock = 3;
    // The bag stack the bought items land in (the bag session's stack of item 1001).
    static constexpr int32_t kStackId = 301, kStackItem = 1001, kStackStart = 3;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // vipLevel: the role's VIP level, which sets how many gold purchases the day allows.
    static std::shared_ptr<Record> Install(GameServerStandIn& server, int32_t vipLevel = 0);
    // S_VIP_INFO: the role's VIP level and its recharge counts (product diamonds -> times).
    static void PushVipInfo(GameServerStandIn& server, int32_t vipLevel, const std::map<int32_t, int32_t>& counts);
    // A credited payment: the diamonds added to the role's and the money pushed (S_SYN_PROPERTY);
    // false when the server has no shop session.
    static bool AddDiamonds(GameServerStandIn& server, int32_t diamonds);
};

}  // namespace peers
