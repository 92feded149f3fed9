// The built game_client on map 1 against the login, world, bag and shop sessions: the mall opens
// and asks for the day's purchase log; its bound-diamond tab selects row 101 (item 1001, 20 bound
// diamonds, 5 a day); two of it are bought on the confirmation dialog; the stand-in receives the
// purchase, charges 40 bound diamonds, puts the items into the bag and answers; the bag asks for
// the log again, whose answer (1001 bought twice) leaves 3 on the card; one more piece bought for
// diamonds lowers the money bar's diamonds; the bag shows the 6 pieces. A finger on the first
// tab's revival stone row shows the stone's shop description in the detail.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/shop.pb.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::ShopSession;

constexpr int64_t kServerMs = 1767225600000LL;

class MallRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, {});
        shop = ShopSession::Install(game);
    }
    // The cue: the mall's first purchase-log request, answered by the session, then a VIP push
    // of level 2 with its first gift taken.
    void PushVipOnTheFirstLogRequest() {
        auto pushed = std::make_shared<bool>(false);
        peers::GameServerStandIn::Script log = game.ScriptOf(ShopSession::kBuyLog);
        game.OnFrame(ShopSession::kBuyLog,
                     [log, pushed](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
                         if (log) log(s, f);
                         if (*pushed) return;
                         *pushed = true;
                         ShopSession::PushVipInfo(s, 2, {{60, 1}});
                     });
    }
    std::vector<ShopSession::Request> Requests() const {
        std::lock_guard<std::mutex> g(shop->lock);
        return shop->requests;
    }
    std::shared_ptr<ShopSession::Record> shop;
};

TEST_F(MallRoad, ABoundDiamondRowBoughtTwiceReachesTheBagAndTheLimit) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_buy.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    // The demo tables hold every row and text the mall reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("shop") != std::string::npos || line.find("Shop") != std::string::npos))
            ADD_FAILURE() << line;

    const std::string mall = Node(screens[0], "Pad_ShoppingMall");
    ASSERT_FALSE(mall.empty()) << screens[0];
    const std::string first = Node(Node(mall, "CenterGrid"), "0");
    EXPECT_NE(first.find("小还丹"), std::string::npos) << first;
    EXPECT_NE(first.find("今日限购5次"), std::string::npos) << first;
    EXPECT_NE(Node(mall, "SingleCost").find("\"20\""), std::string::npos) << mall;
    // A bound-diamond row: the bound-diamond icon by the unit price and by the total, no other.
    const std::string icons = Node(mall, "CostType");
    EXPECT_FALSE(Node(icons, "Bind").empty()) << icons;
    EXPECT_FALSE(Node(icons, "TotalBind").empty()) << icons;
    for (const char* other : {"Red", "Diamond", "Money", "TotalRed", "TotalDiamond", "TotalMoney"})
        EXPECT_TRUE(Node(icons, other).empty()) << other << "\n" << icons;

    const std::string dialog = Node(screens[1], "ToolDialogTip");
    EXPECT_NE(dialog.find("40"), std::string::npos) << dialog;

    const std::vector<ShopSession::Request> got = Requests();
    size_t buyAt = got.size(), logsBefore = 0, logsAfter = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].id == ShopSession::kBuy && buyAt == got.size()) buyAt = i;
        if (got[i].id == ShopSession::kBuyLog) (buyAt == got.size() ? logsBefore : logsAfter)++;
    }
    ASSERT_LT(buyAt, got.size()) << "no purchase reached the stand-in";
    EXPECT_GE(logsBefore, 1u);
    EXPECT_GE(logsAfter, 1u) << "the bag asks for the log again after the purchase";
    bool opened = false;
    for (const auto& r : got)
        if (r.id == ShopSession::kBuyLog && Wire(r) == Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x1D, 0x7F}) opened = true;
    EXPECT_TRUE(opened);
    EXPECT_EQ(Wire(got[buyAt]), (Bytes{0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x1D, 0x81, 0x08, 0xF1, 0x10, 0x02, 0x18, 0x65}));

    const std::string after = Node(Node(screens[2], "Pad_ShoppingMall"), "CenterGrid");
    EXPECT_NE(Node(after, "0").find("今日限购3次"), std::string::npos) << after;

    // A diamond row: the money bar's diamonds follow the server's charge (50 - 10).
    EXPECT_NE(Node(Node(screens[2], "TitleShow"), "YbLabel").find("\"50\""), std::string::npos) << screens[2];
    EXPECT_NE(Node(Node(screens[3], "TitleShow"), "YbLabel").find("\"40\""), std::string::npos) << screens[3];

    const std::string bag = Node(screens[4], "Pad_Bag");
    ASSERT_FALSE(bag.empty()) << screens[4];
    EXPECT_NE(Node(Node(bag, "Items"), "0").find("label \"6\""), std::string::npos) << Node(bag, "Items");
}

// A finger at a card's centre selects the card (its item cell lies above the centre), so the
// detail turns to it and no item tip opens; each tab shows one caption, the chosen tab its on one.
TEST_F(MallRoad, AFingerOnACardsCentreSelectsItAndEachTabShowsOneCaption) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_card.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string tabs = Node(Node(screens[0], "Pad_ShoppingMall"), "Tabs");
    ASSERT_FALSE(tabs.empty()) << screens[0];
    for (const char* tab : {"hopemall", "bangmall", "integralmall", "jinbimall"}) {
        const std::string t = Node(tabs, tab);
        ASSERT_FALSE(t.empty()) << tab << "\n" << tabs;
        const bool chosen = std::string(tab) == "bangmall";
        EXPECT_EQ(t.find(" LabelOn/\n") != std::string::npos, chosen) << t;
        EXPECT_EQ(t.find(" Label/\n") != std::string::npos, !chosen) << t;
    }
    EXPECT_NE(err.find("aim: UI Root/Pad_ShoppingMall/Mall/CenterScrollView/CenterGrid/1: reached"), std::string::npos)
        << err;
    const std::string mall = Node(screens[1], "Pad_ShoppingMall");
    ASSERT_FALSE(mall.empty()) << screens[1];
    EXPECT_TRUE(Node(screens[1], "ToolTipItem").empty()) << "the item tip opened\n" << screens[1];
    // The detail names the second card's item, not the first's.
    const std::string second = Node(Node(Node(screens[0], "Pad_ShoppingMall"), "CenterGrid"), "1");
    const size_t q = second.find("label \"", second.find(" Name/"));
    ASSERT_NE(q, std::string::npos) << second;
    const std::string name = second.substr(q + 7, second.find('"', q + 7) - q - 7);
    ASSERT_FALSE(name.empty()) << second;
    EXPECT_NE(Node(mall, "DetailTitle").find(name), std::string::npos) << name << "\n" << Node(mall, "Detail");
    // Every card of the tab draws its item's icon from the item atlas (the gift's too).
    for (const char* card : {"0", "1"}) {
        const std::string icon = Node(Node(Node(Node(screens[0], "Pad_ShoppingMall"), "CenterGrid"), card), "Icon");
        EXPECT_NE(icon.find("atlas=AllIcon_Atlas"), std::string::npos) << card << "\n" << icon;
        EXPECT_EQ(icon.find("sprite \"\""), std::string::npos) << card << "\n" << icon;
    }
}

TEST_F(MallRoad, TheCrossShopListsTheServersEntryAndBuysOneOnTheConfirmation) {
    std::string out, err;
    ASSERT_EQ(RunClient("cross_shop.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string row = Node(Node(Node(screens[0], "Pad_CrossShop"), "Grid"), "tempShopItem(Clone)");
    ASSERT_FALSE(row.empty()) << screens[0];
    EXPECT_NE(row.find("剩余2件"), std::string::npos) << row;
    EXPECT_NE(row.find("个人限购2次"), std::string::npos) << row;
    EXPECT_NE(row.find("\"30\""), std::string::npos) << row;
    EXPECT_NE(row.find("8折"), std::string::npos) << row;
    EXPECT_NE(Node(screens[1], "ToolDialogTip").find("30绑钻"), std::string::npos) << screens[1];
    const std::string after = Node(Node(Node(screens[2], "Pad_CrossShop"), "Grid"), "tempShopItem(Clone)");
    EXPECT_NE(after.find("剩余1件"), std::string::npos) << after;
    EXPECT_NE(after.find("个人限购1次"), std::string::npos) << after;

    const std::vector<ShopSession::Request> got = Requests();
    // From the panel's opening on: 30023 with no fields, the exchange log of type 11, then the
    // exchange of 2101 once (the logs asked after the map entry come before).
    std::vector<Bytes> wires;
    for (const auto& r : got) {
        const bool mine = r.id == ShopSession::kCrossShop || r.id == ShopSession::kExchangeLog || r.id == ShopSession::kExchange;
        if (mine && (!wires.empty() || r.id == ShopSession::kCrossShop)) wires.push_back(Wire(r));
    }
    const std::vector<Bytes> expected = {
        {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x75, 0x47},
        {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x20, 0x09, 0x08, 0x0B},
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x20, 0x44, 0x08, 0xB5, 0x10, 0x10, 0x01}};
    EXPECT_EQ(wires, expected);
}

TEST_F(MallRoad, AFingerOnTheNpcRowAndItsExchangeButtonExchangesOnceAndTheRowCountsIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("npc_exchange.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    const std::string list = Node(screens[0], "Pad_Exchange");
    ASSERT_FALSE(list.empty()) << screens[0];
    const std::string npc = Node(Node(list, "NpcItems"), "TempItem(Clone)");
    EXPECT_NE(npc.find("兑换商人"), std::string::npos) << list;
    EXPECT_NE(npc.find("杂货兑换"), std::string::npos) << list;
    EXPECT_TRUE(Node(list, "ShopInfo").empty()) << list;

    // The row tap shows the NPC's rows under its shop's title, none used yet.
    const std::string shop = Node(screens[1], "Pad_Exchange");
    EXPECT_NE(Node(shop, "TitleName").find("杂货兑换"), std::string::npos) << shop;
    EXPECT_TRUE(Node(shop, "NpcInfo").empty()) << shop;
    // The second row of the NPC (2001: limit 3); the first (2) has a limit of 0 and takes no tap.
    const auto second = [](const std::string& page) {
        const std::string rows = Node(page, "ChangeItems");
        const std::string first = Node(rows, "TempChangeItem(Clone)");
        return Node(rows, "TempChangeItem(Clone)", rows.find(first) + first.size());
    };
    const std::string row = second(shop);
    ASSERT_FALSE(row.empty()) << shop;
    EXPECT_NE(row.find("label \"0/3\""), std::string::npos) << row;
    EXPECT_NE(second(Node(screens[2], "Pad_Exchange")).find("label \"1/3\""), std::string::npos) << screens[2];

    // Back shows the NPC list under the shops' title; close hides the panel.
    const std::string back = Node(screens[3], "Pad_Exchange");
    EXPECT_NE(Node(back, "TitleName").find("兑换商店"), std::string::npos) << back;
    EXPECT_FALSE(Node(back, "NpcItems").empty()) << back;
    EXPECT_TRUE(Node(screens[4], "Pad_Exchange").empty()) << screens[4];

    // The exchange asked once for row 2001, one at a time; the panel's log of type 8 came before it.
    std::vector<std::vector<uint8_t>> exchanges;
    bool logFirst = false;
    for (const auto& r : Requests()) {
        if (r.id == ShopSession::kExchangeLog && r.payload == Bytes{0x08, 0x08} && exchanges.empty()) logFirst = true;
        if (r.id == ShopSession::kExchange) exchanges.push_back(r.payload);
    }
    EXPECT_TRUE(logFirst);
    EXPECT_EQ(exchanges, (std::vector<Bytes>{{0x08, 0xD1, 0x0F, 0x10, 0x01}}));
}

TEST_F(MallRoad, TheVipPushOnTheMallsLogRequestShowsTheNewLevelOnTheVipView) {
    PushVipOnTheFirstLogRequest();
    std::string out, err;
    ASSERT_EQ(RunClient("mall_vip.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // Opened, the mall stands on its first shop tab with that tab's cards.
    const std::string opened = Node(screens[0], "Pad_ShoppingMall");
    EXPECT_NE(Node(Node(opened, "Tabs"), "hopemall").find("toggle on"), std::string::npos) << opened;
    EXPECT_FALSE(Node(Node(opened, "CenterGrid"), "0").empty()) << opened;
    const std::string vip = Node(Node(screens[1], "Pad_ShoppingMall"), "VipInfo");
    ASSERT_FALSE(vip.empty()) << screens[1];
    // The VIP head both views share shows the player's level.
    const std::string head = Node(Node(screens[1], "Pad_ShoppingMall"), "VipHead");
    EXPECT_NE(Node(head, "playerVipNum1").find("V_2"), std::string::npos) << head;
    // The view's button carries its caption.
    EXPECT_NE(Node(Node(screens[1], "Pad_ShoppingMall"), "FunBtnLab").find("\""), std::string::npos);
    EXPECT_EQ(Node(Node(screens[1], "Pad_ShoppingMall"), "FunBtnLab").find("\"\""), std::string::npos)
        << Node(screens[1], "Pad_ShoppingMall");
}

// The recharge view shows the VIP number and the progress as the VIP view does: the player's level
// pushed on the mall's log request (2), the shown-level digits 1, the progress towards level 3
// (1000 diamonds) and its hint.
TEST_F(MallRoad, TheRechargeViewShowsTheVipNumberAndTheProgress) {
    PushVipOnTheFirstLogRequest();
    std::string out, err;
    ASSERT_EQ(RunClient("mall_charge_vip.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string mall = Node(screens[0], "Pad_ShoppingMall");
    ASSERT_FALSE(Node(mall, "Charge").empty()) << "the recharge view is up\n" << mall;
    EXPECT_TRUE(Node(mall, "VipInfo").empty()) << "the VIP view is not\n" << mall;
    const std::string head = Node(mall, "VipHead");
    ASSERT_FALSE(head.empty()) << mall;
    EXPECT_NE(Node(head, "playerVipNum1").find("V_2"), std::string::npos) << head;
    EXPECT_NE(Node(head, "VipNum1").find("V_1"), std::string::npos) << head;
    EXPECT_NE(Node(head, "ProValue").find("/1000\""), std::string::npos) << head;
    EXPECT_FALSE(Node(head, "ProBar").empty()) << head;
    EXPECT_NE(Node(head, "NextVipTips").find("即可成为贵族3"), std::string::npos) << head;
}

// The revival stone bought from the settings' auto page: its question names the price its shop row
// gives in bound diamonds (20, not 0) in bound diamonds' words; confirming asks for shop row 120,
// one, with money type 14, which the server sells for 20 of the role's 100 bound diamonds.
TEST_F(MallRoad, TheRevivalStoneAsksItsBoundDiamondPriceAndBuysWithBoundDiamonds) {
    std::string out, err;
    ASSERT_EQ(RunClient("revive_buy.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    EXPECT_FALSE(Node(Node(screens[0], "Pad_SystemSet"), "BuyReviveBtn").empty()) << screens[0];
    const std::string dialog = Node(screens[1], "ToolDialogTip");
    EXPECT_NE(dialog.find("是否花费20绑钻购买复活石？"), std::string::npos) << dialog;
    bool asked = false;
    for (const ShopSession::Request& r : Requests())
        if (r.id == 7553) asked = r.payload == std::vector<uint8_t>{0x08, 0x78, 0x10, 0x01, 0x18, 0x0E};
    EXPECT_TRUE(asked) << "C_SHOP_BUY of row 120, one, money type 14";
    EXPECT_EQ(peers::BagSession::Money(game, 14), ShopSession::kBoundDiamonds - 20);
    for (const char* refused : {"该商品暂不出售", "该商品已售罄", "绑钻不足"})
        EXPECT_EQ(screens[2].find(refused), std::string::npos) << screens[2];
}

// The silver-coin buy panel's count is typed: a finger selects the field, the keyboard replaces
// its 1 by 4, the total follows (4 x 5000) and the purchase carries that count.
TEST_F(MallRoad, ACountTypedIntoTheSilverCoinBuyPanelIsPricedAndBought) {
    std::string out, err;
    ASSERT_EQ(RunClient("silver_count.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string buy = Node(screens[0], "buyPanel");
    ASSERT_FALSE(buy.empty()) << screens[0];
    EXPECT_NE(Node(Node(buy, "Input"), "Label").find("\"4\""), std::string::npos) << buy;
    EXPECT_NE(Node(buy, "pricedesc").find("总价：20000"), std::string::npos) << buy;

    std::vector<Com::Message::C_SHOP_BUY> buys;
    for (const auto& r : Requests())
        if (r.id == ShopSession::kBuy) {
            Com::Message::C_SHOP_BUY b;
            ASSERT_TRUE(b.ParseFromArray(r.payload.data(), int(r.payload.size())));
            buys.push_back(b);
        }
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].shopid(), 106);
    EXPECT_EQ(buys[0].num(), 4);
    EXPECT_EQ(buys[0].type(), 1);
}

// The quantity row: each of its four buttons carries its caption, − and + for one, −10 and +10
// for ten (the sign beside the "10" both share), none on another.
TEST_F(MallRoad, TheQuantityButtonsEachCarryTheirSign) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_numrow.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string row = Node(screens[0], "NumRow");
    ASSERT_FALSE(row.empty()) << screens[0];
    const struct {
        const char* button;
        std::vector<std::string> captions;
    } kButtons[] = {{"minus10", {"-", "10"}}, {"minus", {"-"}}, {"Add", {"+"}}, {"Add10", {"+", "10"}}};
    std::vector<std::string> parts = {"BuyNum", "NumInput"};
    for (const auto& b : kButtons) {
        const std::string button = Node(row, b.button);
        std::string shown;
        for (size_t at = button.find("- label \""); at != std::string::npos; at = button.find("- label \"", at + 1))
            shown += (shown.empty() ? "" : " ") + button.substr(at + 9, button.find('"', at + 9) - at - 9);
        std::string want;
        for (const std::string& c : b.captions) want += (want.empty() ? "" : " ") + c;
        EXPECT_EQ(shown, want) << button;
        parts.push_back(b.button);
    }
    parts.insert(parts.end(), {"minus10/Sign", "minus10/Minus10Lab", "Add10/Sign", "Add10/Add10Lab"});
    std::string missing;
    std::string over = e2e::Overlapping(screens[0], {"Pad_ShoppingMall", "Mall", "Detail", "NumRow"}, parts, &missing);
    // A caption lies on its own button, as meant.
    std::string faults;
    std::istringstream lines(over);
    for (std::string line; std::getline(lines, line);) {
        const size_t sep = line.find(" over ");
        const std::string a = line.substr(4, sep - 4), b = line.substr(sep + 6);
        if (b.rfind(a + "/", 0) != 0) faults += line + "\n";
    }
    EXPECT_EQ(faults, "") << row;
    EXPECT_EQ(missing, "") << row;
}

TEST_F(MallRoad, AFingerOnTheRevivalStonesRowShowsItsDescription) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_hope_desc.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string sword = Node(Node(screens[0], "Pad_ShoppingMall"), "Detail");
    EXPECT_NE(Node(sword, "DetailTitle").find("label \"铁剑\""), std::string::npos) << sword;
    EXPECT_EQ(sword.find("倒下后可原地复活的宝石"), std::string::npos) << sword;
    // The stone's shop description (ShopDesc 145010) in the detail's text.
    const std::string stone = Node(Node(screens[1], "Pad_ShoppingMall"), "Detail");
    EXPECT_NE(Node(stone, "DetailTitle").find("label \"复活石\""), std::string::npos) << stone;
    EXPECT_NE(Node(stone, "DetailContent").find("label \"倒下后可原地复活的宝石\""), std::string::npos) << stone;
}

}  // namespace
