// The built game_client on map 1 against the login, world, bag, shop and market sessions: the
// market opens and asks for the own lists; the stand-in's listing (trade 77 of player 2002, item
// 1001 x 3 for 10) shows its unit price "<4" and total 10; bought on the confirmation, its reply
// removes the row. The request list tab shows player 2002's buying request, which a sale from the
// bag ends. The log tab cues player 2002's trade request: the accept button counts from
// "(5)"; accepting sends the asker's id and the server's S_TRADE_CREATE shows the exchange.
// The boss stand-in's auction opens the main screen's auction panel; its bid button bids the
// starting price and the answer shows the player as the top bidder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/trade_market.pb.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::MarketSession;

constexpr int64_t kMarketServerMs = 1767225600000LL;

// The login road to map 1, the server's clock at kMarketServerMs.
void InstallRoadTo(peers::GameServerStandIn& game) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    peers::LoginSession::Install(game, [] { return kMarketServerMs; }, role);
    peers::WorldSession::Install(game);
}

class MarketRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallRoadTo(game);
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
    // The plain payloads (before the wire's scramble).
    std::vector<Bytes> PayloadsOf(int32_t id) const {
        std::lock_guard<std::mutex> g(market->lock);
        std::vector<Bytes> out;
        for (const auto& r : market->requests)
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    bool AskedForRequests() const {
        std::lock_guard<std::mutex> g(market->lock);
        for (const auto& r : market->requests) {
            Com::Message::C_TRADE_MARKET_LIST req;
            if (r.id == MarketSession::kList && req.ParseFromArray(r.payload.data(), int(r.payload.size())) &&
                req.type() == 1 && req.page() == 1)
                return true;
        }
        return false;
    }
    std::shared_ptr<MarketSession::Record> market;
};

TEST_F(MarketRoad, AListingIsBoughtOnTheConfirmationAndATradeRequestIsAccepted) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_road.txt", &out, &err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/ToolTipsManager/ToolDealPanel"), "")
        << "the trade dialog: controls a finger cannot use";
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 7u) << err << "\n" << out;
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

    // The buy dialog lies over the listing's item tip: its buy button takes the first finger.
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Market/BuyPage/SellBuyPanel/BuyBtn"), std::vector<std::string>{"reached"}) << err;
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Market/OtherAskBuyPage/SellBuyPanel/SellBtn"), std::vector<std::string>{"reached"})
        << err;
    const std::string dialog = Node(screens[1], "ToolDialogTip");
    EXPECT_NE(dialog.find("小还丹"), std::string::npos) << dialog;
    const std::vector<Bytes> buys = WiresOf(MarketSession::kBuy);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys.front(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x21, 0x3D, 0x08, 0x4D}));
    const std::string after = Node(Node(screens[2], "Pad_Market"), "SmallSellGrid");
    EXPECT_EQ(after.find("小还丹"), std::string::npos) << "the bought listing's row is gone\n" << after;

    // The request list tab asks for all requests (type 1, page 1) and shows the seller's request;
    // selling to it picks 2 of the bag's stack 301 and, answered, the row goes.
    EXPECT_TRUE(AskedForRequests()) << "no list request of type 1 for page 1";
    const std::string requests = Node(Node(screens[3], "OtherAskBuyPage"), "OtherAskBuySellGrid");
    const std::string request = Node(requests, "tempOtherAskBuySellItem(Clone)");
    ASSERT_FALSE(request.empty()) << screens[3];
    EXPECT_NE(request.find("小还丹"), std::string::npos) << request;
    EXPECT_NE(Node(request, "AskBuyName").find("商人"), std::string::npos) << request;
    EXPECT_NE(Node(request, "SingleCost").find("\"20\""), std::string::npos) << request;
    EXPECT_NE(Node(request, "TotalCost").find("\"40\""), std::string::npos) << request;
    const std::vector<Bytes> deals = PayloadsOf(MarketSession::kAsBuyerDeal);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals.front(), (Bytes{0x08, 0x58, 0x12, 0x05, '3', '0', '1', ',', '2'})) << "trade 88, \"301,2\"";
    const std::string left = Node(Node(screens[4], "OtherAskBuyPage"), "OtherAskBuySellGrid");
    EXPECT_EQ(left.find("小还丹"), std::string::npos) << "the request sold to is gone\n" << left;

    const std::string ask = Node(Node(screens[5], "ToolDealPanel"), "DealAsk");
    ASSERT_FALSE(ask.empty()) << screens[5];
    EXPECT_NE(Node(ask, "AcceptBtnLab").find("(5)"), std::string::npos) << ask;
    EXPECT_NE(Node(ask, "AskerName").find("商人"), std::string::npos) << ask;
    const std::vector<Bytes> accepts = WiresOf(MarketSession::kTradeAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts.front(), (Bytes{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x21, 0x9B, 0x08, 0xD2, 0x0F}));
    const std::string detail = Node(Node(screens[6], "ToolDealPanel"), "DealDetail");
    ASSERT_FALSE(detail.empty()) << screens[6];
    EXPECT_NE(Node(detail, "DetailName").find("商人"), std::string::npos) << detail;
}

// The market's pages as they ship and as a finger meets them: the buy page's captions each on a
// place of its own and nothing of the main screen behind it taking a finger; a finger on a listing
// row's middle opens the buy dialog beside the item's tip and over it (its buy button, not the
// tip's mask, takes the finger; the tabs and the main screen behind it take none), and a tap beside
// both closes the two. The stand-in's booth holds one listing: the sale page shows its row and no
// empty-booth text. The log page's column titles stand apart.
TEST_F(MarketRoad, TheBuyDialogLiesOverTheItemTipAndTheSalePageTellsAnEmptyBoothOnlyWhenEmpty) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    const std::string buyPage = Node(screens[0], "Pad_Market");
    ASSERT_FALSE(Node(buyPage, "tempSmallSellItem(Clone)").empty()) << buyPage;
    EXPECT_EQ(e2e::PiledCaptions(screens[0], "Pad_Market"), "") << buyPage;
    EXPECT_NE(Node(buyPage, "Title").find("label \"市场\""), std::string::npos) << buyPage;

    EXPECT_FALSE(Node(screens[1], "SellBuyPanel").empty()) << screens[1];
    EXPECT_FALSE(Node(screens[1], "ToolTipItem").empty()) << "the listing's item tip beside the dialog\n" << screens[1];
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Market/BuyPage/SellBuyPanel/BuyBtn"), std::vector<std::string>{"reached"}) << err;
    const std::vector<std::string> tab = e2e::Aims(err, "UI Root/Pad_Market/Tabs/Sell");
    ASSERT_EQ(tab.size(), 1u) << err;
    EXPECT_NE(tab[0].find("SellBuyMask"), std::string::npos) << tab[0];
    const std::string none = "letthrough: UI Root/Pad_Market: 0 controls behind it take a finger";
    const size_t first = err.find(none);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_NE(err.find(none, first + 1), std::string::npos) << "with the dialog open\n" << err;
    EXPECT_TRUE(Node(screens[2], "SellBuyPanel").empty()) << screens[2];
    EXPECT_TRUE(Node(screens[2], "ToolTipItem").empty()) << "a tap beside the dialog closes the tip too\n" << screens[2];

    const std::string sale = Node(screens[3], "SellPage");
    ASSERT_FALSE(sale.empty()) << screens[3];
    EXPECT_FALSE(Node(Node(sale, "SoldGrid"), "tempsoldItem(Clone)").empty()) << "the booth's own listing\n" << sale;
    EXPECT_EQ(sale.find("摊位空空如也"), std::string::npos) << sale;
    EXPECT_EQ(e2e::PiledCaptions(screens[3], "Pad_Market"), "") << sale;

    const std::string log = Node(screens[4], "LogPage");
    ASSERT_FALSE(log.empty()) << screens[4];
    EXPECT_NE(log.find("label \"时间\""), std::string::npos) << log;
    EXPECT_EQ(e2e::PiledCaptions(screens[4], "Pad_Market"), "") << log;
}

// The bag holds a sellable gem (item 1311 x 2 in stack 302) beside the demo stack; the market's
// sell tab offers it, and choosing it asks for its listings.
class MarketSellRoad : public MarketRoad {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<>::SetUp();
        InstallRoadTo(game);
        peers::BagSession::Layout bag;
        bag.stacks.push_back({302, MarketSession::kGemItem, 2});
        peers::BagSession::Install(game, [] { return kMarketServerMs; }, bag, peers::BagSession::DemoScript());
        peers::ShopSession::Install(game);
        market = MarketSession::Install(game);
    }
};

// The sell tab's price reference of the gem shows the stand-in's gem listing (trade 79, 2 for 24);
// a tap on it opens the one-listing buy confirmation with the item, its count and its total, and
// its buy button sends C_TRADE_MARKET_BUY for trade 79 and closes it.
TEST_F(MarketSellRoad, APriceReferenceRowOpensTheQuickBuyWhichBuysTheListing) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_quickbuy.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string refRow = Node(Node(screens[0], "ItemDetailGrid"), "tempotherSoldItem(Clone)");
    ASSERT_FALSE(refRow.empty()) << screens[0];
    EXPECT_NE(refRow.find("红宝石"), std::string::npos) << refRow;
    EXPECT_NE(Node(refRow, "CostValue").find("\"12\""), std::string::npos) << "the seller's unit price\n" << refRow;

    const std::string buy = Node(screens[1], "UIToolMarketBuy");
    ASSERT_FALSE(buy.empty()) << screens[1];
    EXPECT_NE(Node(buy, "labName").find("红宝石"), std::string::npos) << buy;
    EXPECT_NE(Node(buy, "labCnt").find("\"2\""), std::string::npos) << buy;
    EXPECT_NE(Node(buy, "labPrice").find("\"24\""), std::string::npos) << buy;
    const std::vector<Bytes> buys = WiresOf(MarketSession::kBuy);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys.front(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x21, 0x3D, 0x08, 0x4F})) << "trade 79";
    EXPECT_TRUE(Node(screens[2], "UIToolMarketBuy").empty()) << "the confirmation closed\n" << screens[2];
}

// With nothing earned, the collect button takes no tap: no collection reaches the server. The
// sell dialog's plus buttons step the count (the untouched default price follows) and the price.
TEST_F(MarketSellRoad, TheSellDialogsPlusButtonsStepTheirInputsAndAnEmptyProfitCollectsNothing) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_sellsteps.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    EXPECT_TRUE(WiresOf(MarketSession::kReceiveDiamond).empty()) << "a collection of 0 went out";
    EXPECT_NE(Node(screens[0], "MyProfitValue").find("\"0\""), std::string::npos) << screens[0];
    const std::string before = Node(screens[0], "ItemDetailPanel");
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_NE(Node(before, "ItemDetailNumInput").find("\"1\""), std::string::npos) << before;
    EXPECT_NE(Node(before, "ItemDetailSingleInput").find("\"20\""), std::string::npos) << before;
    const std::string after = Node(screens[1], "ItemDetailPanel");
    EXPECT_NE(Node(after, "ItemDetailNumInput").find("\"2\""), std::string::npos) << after;
    EXPECT_NE(Node(after, "ItemDetailSingleInput").find("\"41\""), std::string::npos) << after;
    // The sell dialog's own controls lie above its mask: a finger on its confirm confirms.
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_Market/SellPage/ItemDetailPanel"), "")
        << "the sell dialog: controls a finger cannot use";
    EXPECT_NE(err.find("aim: UI Root/Pad_Market/SellPage/ItemDetailPanel/ItemDetailConfirm: reached"), std::string::npos)
        << err;
}

// The auction stand-in's clock runs a minute ahead of the login's, so the auction's bid window is
// still whole when the panel opens, however long the road to the map took.
class AuctionRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallRoadTo(game);
        peers::BossSession::Options options;
        options.auctionIds = {7};
        options.standingBid = StandingBid();
        bosses = peers::BossSession::Install(game, [] { return kMarketServerMs + 60000; }, options);
        market = MarketSession::Install(game);
    }
    // The bid standing on the auction when it is fetched (0: none).
    virtual int32_t StandingBid() const { return 0; }
    std::shared_ptr<peers::BossSession::Record> bosses;
    std::shared_ptr<MarketSession::Record> market;
};

TEST_F(AuctionRoad, TheAuctionPanelBidsTheStartingPriceAndShowsTheAnswer) {
    std::string out, err;
    ASSERT_EQ(RunClient("auction_bid.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string sale = Node(screens[0], "ToolPublicSale");
    ASSERT_FALSE(sale.empty()) << screens[0];
    // No bid yet: the bid starts at the item's base price 10; the recommended bid is its lowest
    // auction price 50, times 1.1.
    EXPECT_NE(Node(sale, "CurBid").find("\"10\""), std::string::npos) << sale;
    EXPECT_NE(Node(sale, "CommondBid").find("\"55\""), std::string::npos) << sale;
    EXPECT_NE(Node(sale, "SaleLeftTime").find("剩余"), std::string::npos) << "the bid window runs\n" << sale;
    EXPECT_NE(sale.find("icon_1001"), std::string::npos) << sale;

    const std::vector<Bytes> bids = e2e::WireFrames(game.RawReceived(), MarketSession::kAuctionBid);
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids.front(), (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0B, 0xE0, 0x08, 0x07, 0x10, 0x0A}));
    const std::string after = Node(screens[1], "ToolPublicSale");
    ASSERT_FALSE(after.empty()) << screens[1];
    EXPECT_NE(Node(after, "MostBid").find("\"10\""), std::string::npos) << after;
    EXPECT_NE(Node(after, "MostBidPlayer").find("英雄"), std::string::npos) << after;
    EXPECT_NE(Node(after, "CommondBid").find("\"11\""), std::string::npos) << "a top bid of 10 recommends 11\n" << after;
}

// An auction fetched with a standing bid: the player's bid outbids it. The log holds the bids seen
// since the auction was fetched but the latest, which the panel shows as the top bid: it stays
// empty, its background of no lines.
class OutbidRoad : public AuctionRoad {
protected:
    int32_t StandingBid() const override { return 20; }
};

TEST_F(OutbidRoad, TheOutbidStandingBidStaysOutOfTheLog) {
    std::string out, err;
    ASSERT_EQ(RunClient("auction_outbid.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string before = Node(screens[0], "ToolPublicSale");
    EXPECT_NE(Node(before, "MostBidPlayer").find("路人甲"), std::string::npos) << before;
    EXPECT_NE(Node(before, "MostBid").find("\"20\""), std::string::npos) << before;
    const std::vector<Bytes> bids = e2e::WireFrames(game.RawReceived(), MarketSession::kAuctionBid);
    ASSERT_EQ(bids.size(), 1u) << err;
    EXPECT_EQ(bids.front(), (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0B, 0xE0, 0x08, 0x07, 0x10, 0x3C})) << "bid 60";
    const std::string after = Node(screens[1], "ToolPublicSale");
    EXPECT_NE(Node(after, "MostBidPlayer").find("英雄"), std::string::npos) << after;
    EXPECT_NE(Node(after, "MostBid").find("\"60\""), std::string::npos) << after;
    EXPECT_NE(Node(after, "LogName").find("label \"\""), std::string::npos) << after;
    EXPECT_NE(Node(after, "LogPrice").find("label \"\""), std::string::npos) << after;
    // The background's height stays at a widget's least (2): no line to lie under.
    std::string bg = Node(after, "OutTexture");
    while (!bg.empty() && bg.back() == '\n') bg.pop_back();
    EXPECT_TRUE(bg.size() > 10 && bg.compare(bg.size() - 10, 10, "size=300x2") == 0) << bg;
}

// The market's first opening asks for page 1 as often as building it and its first tab do: once
// for each of the three filter lists (setting a list's first value is a change), with no
// sub-category chosen yet; then, once the sub-category toggles start, for the first title's first
// sub-category (trade row 1, filtered); and for the "Buy" tab's toggle switching on. Five in all.
TEST_F(MarketRoad, TheFirstOpeningAsksForPageOneForTheFiltersTheFirstSubCategoryAndTheBuyTab) {
    std::string out, err;
    ASSERT_EQ(RunClient("market_open.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_GE(e2e::Screens(out).size(), 1u) << err << "\n" << out;
    std::vector<std::string> lists;
    for (const auto& f : game.Received()) {
        if (f.id != MarketSession::kList) continue;
        Com::Message::C_TRADE_MARKET_LIST m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(m.page(), 1);
        lists.push_back(std::to_string(m.basetradeid()) + " " + m.level() + " " + std::to_string(m.isfilter()));
    }
    EXPECT_EQ(lists, (std::vector<std::string>{"0 0 0", "0 0 0", "0 0 0", "1 0,9999 1", "1 0,9999 1"}));
}

}  // namespace
