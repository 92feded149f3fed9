// The built game_client on map 1 against the login, world, bag, shop and market sessions: the
// market opens and asks for the own lists; the stand-in's listing (trade 77 of player 2002, item
// 1001 x 3 for 10) shows its unit price "<4" and total 10; bought on the confirmation, its reply
// removes the row. The log tab cues player 2002's trade request: the accept button counts from
// "(5)"; accepting sends the asker's id and the server's S_TRADE_CREATE shows the exchange.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::MarketSession;

constexpr int64_t kMarketServerMs = 1767225600000LL;

class MarketRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kMarketServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kMarketServerMs; }, {});
        peers::ShopSession::Install(game);
        market = MarketSession::Install(game);
        // The log request is the cue for the trade request, once.
        peers::GameServerStandIn::Script log = game.ScriptOf(MarketSession::kLog);
        auto pushed = std::make_shared<bool>(false);
        game.OnFrame(MarketSession::kLog, [log, pushed](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            if (log) log(s, f);
            if (*pushed) return;
            *pushed = true;
            MarketSession::PushTradeRequest(s);
        });
    }
    std::vector<Bytes> WiresOf(int32_t id) const {
        std::lock_guard<std::mutex> g(market->lock);
        std::vector<Bytes> out;
        for (const auto& r : market->requests)
            if (r.id == id) out.push_back(Wire(r));
        return out;
    }
    std::shared_ptr<MarketSession::Record> market;
};

TEST_F(MarketRoad, AListingIsBoughtOnTheConfirmationAndATradeRequestIsAccepted) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    // The demo tables hold every row and text the market and the trade read.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("market") != std::string::npos || line.find("trade") != std::string::npos))
            ADD_FAILURE() << line;

    // Opening: the own lists asked for with no fields.
    const std::vector<Bytes> own = WiresOf(MarketSession::kPlayerList);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front(), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x21, 0x37}));

    const std::string grid = Node(Node(screens[0], "Pad_Market"), "SmallSellGrid");
    ASSERT_FALSE(grid.empty()) << screens[0];
    const std::string row = Node(grid, "tempSmallSellItem(Clone)");
    EXPECT_NE(row.find("小还丹"), std::string::npos) << row;
    EXPECT_NE(Node(row, "SingleCost").find("\"<4\""), std::string::npos) << row;
    EXPECT_NE(Node(row, "TotalCost").find("\"10\""), std::string::npos) << row;

    const std::string dialog = Node(screens[1], "ToolDialogTip");
    EXPECT_NE(dialog.find("小还丹"), std::string::npos) << dialog;
    const std::vector<Bytes> buys = WiresOf(MarketSession::kBuy);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys.front(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x21, 0x3D, 0x08, 0x4D}));
    const std::string after = Node(Node(screens[2], "Pad_Market"), "SmallSellGrid");
    EXPECT_EQ(after.find("小还丹"), std::string::npos) << "the bought listing's row is gone\n" << after;

    const std::string ask = Node(Node(screens[3], "ToolDealPanel"), "DealAsk");
    ASSERT_FALSE(ask.empty()) << screens[3];
    EXPECT_NE(Node(ask, "AcceptBtnLab").find("(5)"), std::string::npos) << ask;
    EXPECT_NE(Node(ask, "AskerName").find("商人"), std::string::npos) << ask;
    const std::vector<Bytes> accepts = WiresOf(MarketSession::kTradeAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts.front(), (Bytes{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x21, 0x9B, 0x08, 0xD2, 0x0F}));
    const std::string detail = Node(Node(screens[4], "ToolDealPanel"), "DealDetail");
    ASSERT_FALSE(detail.empty()) << screens[4];
    EXPECT_NE(Node(detail, "DetailName").find("商人"), std::string::npos) << detail;
}

}  // namespace
