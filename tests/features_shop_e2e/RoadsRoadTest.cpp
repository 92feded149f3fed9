// The server's own roads to tips that only a message of the game server opens, each answered by a
// finger in the built game_client: the nearby player's trade request (asked when the main player
// picks him in the world), accepted into the exchange.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/trade.pb.h"

namespace {

using e2e::Node;
using peers::MarketSession;

constexpr int64_t kRoadsServerMs = 1767225600000LL;

class TradeRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kRoadsServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
        peers::BagSession::Install(game, [] { return kRoadsServerMs; }, {});
        peers::ShopSession::Install(game);
        market = MarketSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> PayloadsOf(int32_t id) const {
        std::lock_guard<std::mutex> g(market->lock);
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : market->requests)
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    std::shared_ptr<MarketSession::Record> market;
};

TEST_F(TradeRoad, TheNearbyPlayerPickedAsksForATradeAndTheAcceptButtonOpensTheExchange) {
    std::string out, err;
    ASSERT_EQ(RunClient("trade_nearby.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string ask = Node(Node(screens[0], "ToolDealPanel"), "DealAsk");
    ASSERT_FALSE(ask.empty()) << screens[0];
    EXPECT_NE(Node(ask, "AskerName").find(peers::WorldSession::kPlayer.name), std::string::npos) << ask;
    // The finger's accept names the asker to the server, whose answer opens the exchange with him.
    const auto accepts = PayloadsOf(MarketSession::kTradeAccept);
    ASSERT_EQ(accepts.size(), 1u) << err;
    Com::Message::C_TRADE_ACCEPT accept;
    ASSERT_TRUE(accept.ParseFromArray(accepts[0].data(), int(accepts[0].size())));
    EXPECT_EQ(accept.playerid(), MarketSession::kSeller);
    const std::string deal = Node(screens[1], "ToolDealPanel");
    EXPECT_TRUE(Node(deal, "DealAsk").empty()) << deal;
    EXPECT_NE(Node(Node(deal, "DealDetail"), "DetailName").find(peers::WorldSession::kPlayer.name), std::string::npos)
        << deal;
}

}  // namespace
