// The face-to-face trade walked to its end by finger in the built game_client against the
// stand-in, which plays the partner 路人甲 as a server would: the picked player asks, the accept
// opens the exchange (his own item offered at once), the bag's stack goes in through the
// selection marker, both sides lock, the confirm's dialog is answered and the trade is done with
// the exchange carried out in the bag. Every control of the exchange lies on a spot of its own
// and nothing behind the trade window takes a finger.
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

constexpr int64_t kTradeServerMs = 1767225600000LL;

class TradeToTheEnd : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kTradeServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
        peers::BagSession::Install(game, [] { return kTradeServerMs; }, {});
        peers::ShopSession::Install(game);
        market = MarketSession::Install(game);
    }
    // The trade requests the stand-in received, in order (ids 8601 to 8619).
    std::vector<MarketSession::Request> TradeRequests() const {
        std::lock_guard<std::mutex> g(market->lock);
        std::vector<MarketSession::Request> out;
        for (const auto& r : market->requests)
            if (r.id >= 8601 && r.id <= 8619) out.push_back(r);
        return out;
    }
    std::shared_ptr<MarketSession::Record> market;
};

TEST_F(TradeToTheEnd, AcceptPutLockConfirmAndTheTradeIsDone) {
    std::string out, err;
    ASSERT_EQ(RunClient("trade_to_the_end.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;

    // The exchange: the partner's name and state over his column with his offered item, the
    // player's column, the bag, lock and cancel, each where a finger can tell it apart.
    const std::string detail = Node(Node(screens[0], "ToolDealPanel"), "DealDetail");
    ASSERT_FALSE(detail.empty()) << screens[0];
    EXPECT_NE(Node(detail, "DetailName").find(peers::WorldSession::kPlayer.name), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "DealState").find("未锁定"), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "I").find("我"), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "MyBagLab").find("我的背包"), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "SubmitBtn").find("锁定"), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "CancelBtn").find("取消"), std::string::npos) << detail;
    EXPECT_FALSE(Node(detail, "OtherDealGrid").empty()) << detail;
    // The partner's offer shows in his column.
    EXPECT_NE(Node(detail, "OtherDealGrid").find("icon_1002"), std::string::npos) << detail;
    // A finger on lock, on cancel and on the bag's first cell takes each of them, not what lay
    // on one spot with them before.
    for (const char* control : {"DealDetail/SubmitBtn", "DealDetail/CancelBtn", "DealDetail/MyBagScroll/MyBagGrid/tempBagItem(Clone)"})
        EXPECT_EQ(e2e::Aims(err, std::string("UI Root/ToolTipsManager/ToolDealPanel/") + control),
                  std::vector<std::string>{"reached"})
            << control;
    EXPECT_NE(err.find("letthrough: UI Root/ToolTipsManager/ToolDealPanel: 0 controls behind it take a finger"),
              std::string::npos)
        << err;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/ToolTipsManager/ToolDealPanel"), "") << "the exchange's controls";

    // The stack of three is put in through the marker; locked, the confirm replaces the lock.
    EXPECT_FALSE(Node(Node(screens[1], "DealDetail"), "BagSelect").empty()) << screens[1];
    EXPECT_FALSE(Node(Node(screens[2], "DealDetail"), "MyDealGrid").empty()) << screens[2];
    const std::string locked = Node(screens[3], "DealDetail");
    EXPECT_NE(Node(locked, "DealState").find("已锁定"), std::string::npos) << locked;
    EXPECT_TRUE(Node(locked, "SubmitBtn").empty()) << locked;
    EXPECT_NE(Node(locked, "ConfirmBtn").find("确定"), std::string::npos) << locked;
    // The confirm asks over the trade window, and its dialog lets nothing through.
    EXPECT_NE(Node(screens[4], "ToolDialogTip").find("确定完成交易吗？"), std::string::npos) << screens[4];
    EXPECT_NE(err.find("letthrough: UI Root/ToolTipsManager/ToolDialogTip: 0 controls behind it take a finger"),
              std::string::npos)
        << err;
    // Done: the window is gone and the game says so.
    EXPECT_TRUE(Node(screens[5], "ToolDealPanel").empty()) << screens[5];
    EXPECT_NE(screens[5].find("交易成功"), std::string::npos) << screens[5];

    // What the stand-in received: accept of 路人甲, the stack put in, the lock, the confirm, and
    // nothing from the taps beside the window.
    const auto reqs = TradeRequests();
    std::vector<int32_t> ids;
    for (const auto& r : reqs) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{MarketSession::kTradeAccept, 8610, MarketSession::kTradeLock,
                                          MarketSession::kTradeSubmit}))
        << err;
    ASSERT_EQ(reqs.size(), 4u);
    Com::Message::C_TRADE_ACCEPT accept;
    ASSERT_TRUE(accept.ParseFromArray(reqs[0].payload.data(), int(reqs[0].payload.size())));
    EXPECT_EQ(accept.playerid(), MarketSession::kSeller);
    Com::Message::C_TRADE_PUT_ITEM put;
    ASSERT_TRUE(put.ParseFromArray(reqs[1].payload.data(), int(reqs[1].payload.size())));
    EXPECT_EQ(put.playerbackpackid(), peers::BagSession::kStacks[0].backpackId);
    EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
}

// The bag of the exchange below: the stack of three the first test puts in, and a rod (one piece)
// under a bag id the stand-in's own stack list does not name.
constexpr peers::BagSession::Stack kRod{811, 1011, 1};
// A stack of baits that stays in the bag beside the marker.
constexpr peers::BagSession::Stack kBait{812, 2011, 5};

class TradeBothSides : public TradeToTheEnd {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<>::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kTradeServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
        peers::BagSession::Layout bag;
        bag.stacks.push_back(kRod);
        bag.stacks.push_back(kBait);
        peers::BagSession::Install(game, [] { return kTradeServerMs; }, bag, {});
        peers::ShopSession::Install(game);
        market = MarketSession::Install(game);
    }
};

TEST_F(TradeBothSides, TheMarkerLiesBesideItsCellAndWhatIsPutInShowsOnBothSides) {
    std::string out, err;
    ASSERT_EQ(RunClient("trade_both_sides.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The marker of the stack: its two buttons with their words, each taking its own finger, and
    // no cell of the bag lying under them.
    const std::string marker = Node(Node(screens[0], "DealDetail"), "BagSelect");
    ASSERT_FALSE(marker.empty()) << screens[0];
    EXPECT_NE(Node(marker, "PutBtn").find("放入"), std::string::npos) << marker;
    EXPECT_NE(Node(marker, "SplitBtn").find("拆分"), std::string::npos) << marker;
    const std::string buttons = "UI Root/ToolTipsManager/ToolDealPanel/DealDetail/MyBagScroll/MyBagGrid/tempBagItem(Clone)/BagSelect/";
    for (const char* button : {"PutBtn", "SplitBtn"})
        EXPECT_EQ(e2e::Aims(err, buttons + button), std::vector<std::string>{"reached"}) << button;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/ToolTipsManager/ToolDealPanel"), "") << "the exchange with the marker open";

    // Both pieces put in show in the player's column (the stack's and the rod's icons), the
    // partner's offer in his; no record came without its item.
    const std::string detail = Node(screens[1], "DealDetail");
    const std::string mine = Node(detail, "MyDealGrid");
    EXPECT_NE(mine.find("icon_1001"), std::string::npos) << mine;
    EXPECT_NE(mine.find("icon_1010"), std::string::npos) << mine;
    EXPECT_NE(Node(detail, "OtherDealGrid").find("icon_1002"), std::string::npos) << detail;
    EXPECT_EQ(err.find("has no item row"), std::string::npos) << err;

    // The stand-in got both puts, the rod's and the stack's bag ids.
    std::vector<int32_t> put;
    for (const auto& r : TradeRequests())
        if (r.id == 8610) {
            Com::Message::C_TRADE_PUT_ITEM req;
            ASSERT_TRUE(req.ParseFromArray(r.payload.data(), int(r.payload.size())));
            put.push_back(req.playerbackpackid());
        }
    EXPECT_EQ(put, (std::vector<int32_t>{kRod.backpackId, peers::BagSession::kStacks[0].backpackId}));

    // Done: the game says so, and the server's bag holds the partner's piece in place of the two.
    EXPECT_TRUE(Node(screens[2], "ToolDealPanel").empty()) << screens[2];
    EXPECT_NE(screens[2].find("交易成功"), std::string::npos) << screens[2];
    EXPECT_FALSE(peers::BagSession::Find(game, kRod.backpackId).has_value());
    EXPECT_FALSE(peers::BagSession::Find(game, peers::BagSession::kStacks[0].backpackId).has_value());
    EXPECT_TRUE(peers::BagSession::Find(game, MarketSession::kPartnerStack.backpackId).has_value());
    EXPECT_TRUE(peers::BagSession::Find(game, kBait.backpackId).has_value());
}

}  // namespace
