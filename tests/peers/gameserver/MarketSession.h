#pragma once
// The game server's side of the trade market, face-to-face trade and auction bids for the
// end-to-end tests and the demo (the role holds the shop session's diamonds): the own lists
// (8503) carry one own listing and one buying request; a list request (8501) answers a page of
// two listings with its Size, the first being trade 77 of player 2002 (item 1001 x 3 for 10), or
// for type 1 the other players' buying requests (trade 88 of player 2002: item 1001 x 2 for 40);
// sell, take-back, buy, profit, log, search, request and request-deal answer (8505, 8507, 8509,
// 8511, 8516, 8524, 8528, 8529); a buy also pushes the listing's state (8514) and the profit
// (8512). Trade: PushTradeRequest sends player 2002's request, and so does the nearby player
// (the world's 路人甲, the same id) the first time the main player picks him (4013, whose own
// answer stays the sessions' installed before); accept (8603), or the player's own request to
// that player (8601), creates the trade, in which the partner offers item 1002 (backpack 9001);
// a put (8610) puts the bag stack's count in, lock (8605) locks the own side and then the
// partner's, submit (8606) takes the offered stacks out of the bag, adds the partner's item and
// finishes; cancel (8607) ends it failed. A bid (3040) answers S_AUCTION_BID. Every request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "peers/gameserver/BagSession.h"

namespace peers {

class GameServerStandIn;

struct MarketSession {
    static constexpr int32_t kList = 8501, kListReply = 8502, kPlayerList = 8503, kPlayerListReply = 8504, kSell = 8505,
                             kSellReply = 8506, kGetBack = 8507, kGetBackReply = 8508, kBuy = 8509, kBuyReply = 8510,
                             kReceiveDiamond = 8511, kProfit = 8512, kUpdate = 8514, kLog = 8516, kLogReply = 8517,
                             kSearch = 8524, kSearchReply = 8525, kAsBuyer = 8528, kAsBuyerDeal = 8529,
                             kAsBuyerDealReply = 8530;
    static constexpr int32_t kTradeAsk = 8601, kTradeRequest = 8602, kTradeAccept = 8603, kTradeCreate = 8604, kTradeLock = 8605,
                             kTradeSubmit = 8606, kTradeCancel = 8607, kTradePutItem = 8610, kTradePutItemReply = 8611,
                             kTradeSynState = 8612, kTradeFinish = 8616, kTradeGetItem = 8619, kTradeGetItemReply = 8620;
    static constexpr int32_t kAuctionBid = 3040, kAuctionBidReply = 3041, kSelectBasePlayer = 4013;
    // The other player of the demo market and trade.
    static constexpr int32_t kSeller = 2002;
    // What the partner offers in every trade.
    static constexpr BagSession::Stack kPartnerStack{9001, 1002, 1};
    static constexpr int32_t kListedTrade = 77, kListedItem = 1001, kListedNum = 3, kListedTotal = 10;
    // The seller's gem listing (item 1311 x 2 for 24), a sellable item's price reference.
    static constexpr int32_t kGemTrade = 79, kGemItem = 1311, kGemNum = 2, kGemTotal = 24;
    // The seller's buying request (list type 1): item 1001 x 2 for 40; a deal for it ends it.
    static constexpr int32_t kAskedTrade = 88, kAskedNum = 2, kAskedTotal = 40;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    // S_TRADE_REQUEST from the demo seller.
    static void PushTradeRequest(GameServerStandIn& server);
};

}  // namespace peers
