// The built game_client on map 1 against the login, world and recharge sessions: the map entry
// sends the hub's eight information requests (level investment first); the hub opens and its
// charge-reward tab, selected by its message, asks for the tiers of type 1; with 60 diamonds
// charged during the event the 60-diamond tier (11) is claimable and listed first; its claim goes
// out with the tier's id, the server's answer shows the reward tip and moves the tier last with
// its received mark; the tab selected three times in all is reported once on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/HaoliSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"
#include "peers/services/ServicesStandIn.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::HaoliSession;

constexpr int64_t kServerMs = 1767225600000LL;

class HaoliRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        haoli = HaoliSession::Install(game);
    }
    std::vector<HaoliSession::Request> Requests() const {
        std::lock_guard<std::mutex> g(haoli->lock);
        return haoli->requests;
    }
    std::shared_ptr<HaoliSession::Record> haoli;
};

TEST_F(HaoliRoad, TheChargeTierIsClaimedAndTheTabCountReportedOnClosing) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_charge.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("Haoli") != std::string::npos || line.find("haoli") != std::string::npos))
            ADD_FAILURE() << line;
    // Without a web-service address the hub's card fetches are not sent: one warning at start-up,
    // no failed request.
    size_t warnings = 0;
    std::istringstream log(err);
    for (std::string line; std::getline(log, line);) {
        if (line.find("web service: no address") != std::string::npos) ++warnings;
        if (line.find("unsupported URL scheme") != std::string::npos) ADD_FAILURE() << line;
    }
    EXPECT_EQ(warnings, 1u);

    const std::vector<HaoliSession::Request> got = Requests();
    // The map entry's first red-dot run asks for the hub's eight lists, level investment first.
    const std::vector<int32_t> eight{HaoliSession::kInvestInfo,  HaoliSession::kMorePayInfo, HaoliSession::kPayShopInfo,
                                     HaoliSession::kLoginShopInfo, HaoliSession::kSevenInfo, HaoliSession::kLeiChongInfo,
                                     HaoliSession::kCardInfo,    HaoliSession::kNiudanInfo};
    size_t investAt = got.size();
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].id == HaoliSession::kInvestInfo) {
            investAt = i;
            break;
        }
    ASSERT_LT(investAt, got.size()) << "no level-investment request reached the stand-in";
    EXPECT_EQ(Wire(got[investAt]), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x23, 0x8D}));
    std::vector<int32_t> run;
    for (size_t i = investAt; i < got.size() && run.size() < eight.size(); ++i)
        if (got[i].id != HaoliSession::kWealthExt) run.push_back(got[i].id);
    EXPECT_EQ(run, eight);

    // The tab's page asks for the tiers of type 1.
    const Bytes info{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x24, 0xD1, 0x08, 0x01};
    size_t infos = 0;
    for (const auto& r : got)
        if (r.id == HaoliSession::kLeiChongInfo && Wire(r) == info) ++infos;
    EXPECT_GE(infos, 2u) << "the initial lists and the tab's page each ask";

    const std::string page = Node(Node(screens[0], "Pages"), "chongzhi");
    ASSERT_FALSE(page.empty()) << screens[0];
    const std::string grid = Node(page, "ChargeGrid");
    const std::string first = Node(grid, "0");
    EXPECT_NE(first.find("累计充值60钻石"), std::string::npos) << grid;
    EXPECT_NE(Node(first, "BtnLab").find("领取"), std::string::npos) << first;
    EXPECT_NE(Node(page, "CurChargeValue").find("\"60\""), std::string::npos) << page;

    // The claim carries the tier's id.
    bool claimed = false;
    for (const auto& r : got)
        if (r.id == HaoliSession::kLeiChongReward &&
            Wire(r) == Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x24, 0xD6, 0x08, 0x0B})
            claimed = true;
    EXPECT_TRUE(claimed);
    // The reward tip holds the tier's reward row (1301: two of item 1001, one of 1003).
    const std::string tip = Node(screens[1], "ToolShowReward");
    EXPECT_NE(tip.find("icon_1001"), std::string::npos) << screens[1];
    EXPECT_NE(tip.find("label \"2\""), std::string::npos) << tip;
    const std::string after = Node(Node(Node(screens[1], "Pages"), "chongzhi"), "ChargeGrid");
    // Received tiers go behind the others: the rows refill as 300, 980, then 60 with its mark.
    EXPECT_NE(Node(after, "0").find("累计充值300钻石"), std::string::npos) << after;
    const std::string last = Node(after, "2");
    EXPECT_NE(last.find("累计充值60钻石"), std::string::npos) << after;
    EXPECT_NE(Node(last, "HaveReceive"), "") << last;
    EXPECT_EQ(Node(last, "FunBtn"), "") << last;

    // Three selections of the charge tab, one report on closing.
    size_t reports = 0;
    for (const auto& r : got)
        if (r.id == HaoliSession::kCountPanel) {
            ++reports;
            EXPECT_EQ(Wire(r), (Bytes{0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x0C, 0x14, 0x08, 0xFE, 0x01, 0x10, 0xC8, 0xA7,
                                      0x18, 0x03}));
        }
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(Node(screens[2], "Pad_Haoli"), "") << screens[2];
}

// The later pages: the lucky egg's draw asks for the prize only once the 5 s shake has ended, and
// the answer shows the prize and one draw left; the first-charge panel, with a charge above 0,
// reads "领取" and its tap claims the gift, whose answer turns the button to "已领取".
TEST_F(HaoliRoad, TheLuckyEggDrawsAfterItsShakeAndTheFirstChargeGiftIsClaimed) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_pages.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("aoli") != std::string::npos || line.find("FirstCharge") != std::string::npos))
            ADD_FAILURE() << line;

    const std::string egg = Node(Node(screens[0], "Pages"), "lunpan");
    ASSERT_FALSE(egg.empty()) << screens[0];
    EXPECT_NE(Node(egg, "EggLeftTime").find("剩余次数：2"), std::string::npos) << egg;
    const std::vector<HaoliSession::Request> got = Requests();
    size_t infos = 0, draws = 0;
    for (const auto& r : got) {
        if (r.id == HaoliSession::kNiudanInfo) {
            ++infos;
            EXPECT_EQ(Wire(r), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x24, 0xCD}));
        }
        if (r.id == HaoliSession::kNiudanReward) {
            ++draws;
            EXPECT_EQ(Wire(r), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x24, 0xCF}));
        }
    }
    EXPECT_GE(infos, 2u) << "the map entry's lists and the page each ask";
    EXPECT_EQ(draws, 1u);
    // The prize (item 1001) in the reward tip; one draw left.
    EXPECT_NE(Node(screens[1], "ToolShowReward").find("icon_1001"), std::string::npos) << screens[1];
    EXPECT_NE(Node(Node(Node(screens[1], "Pages"), "lunpan"), "EggLeftTime").find("剩余次数：1"), std::string::npos)
        << screens[1];

    const std::string first = Node(screens[2], "Pad_FirstCharge");
    ASSERT_FALSE(first.empty()) << screens[2];
    EXPECT_NE(Node(first, "FunBtnLab").find("领取"), std::string::npos) << first;
    bool claimed = false;
    for (const auto& r : got)
        if (r.id == HaoliSession::kReceiveFirstPay && Wire(r) == Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x22, 0x6A})
            claimed = true;
    EXPECT_TRUE(claimed);
    EXPECT_NE(Node(Node(screens[3], "Pad_FirstCharge"), "FunBtnLab").find("已领取"), std::string::npos) << screens[3];
}

// The hub's showing starts the card activities' fetch through the web service: the three totals,
// then the self-defined and since-opening tiers that only the totals' answers ask for
// (so they prove the answers were read), each form carrying the server and role ids.
class CardWebRoad : public HaoliRoad {
protected:
    void SetUp() override {
        HaoliRoad::SetUp();
        ASSERT_TRUE(services.ServeTls(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE));
    }
    peers::ServicesStandIn services;
};

TEST_F(CardWebRoad, TheHubsShowingFetchesTheTotalsAndTheTiersTheyLeadTo) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_cards.txt", &out, &err, "--web-service-url " + services.TlsUrl("/web/api.php")), 0)
        << err << "\n" << out;
    ASSERT_GE(e2e::Screens(out).size(), 1u) << err << "\n" << out;
    ASSERT_TRUE(services.WaitFor(5)) << err;
    std::vector<std::string> forms;
    std::string all;
    for (const auto& r : services.Requests()) {
        all += r.method + " " + r.path + "\n";
        if (r.path != "/web/api.php" || r.query.empty() || r.query[0].first != "paycard")
            continue;
        EXPECT_EQ(r.method, "POST");
        EXPECT_NE(r.Form("sid"), "") << "no server id";
        EXPECT_NE(r.Form("uid"), "") << "no role id";
        forms.push_back(r.form.empty() ? std::string() : r.form[0].first + "=" + r.form[0].second);
    }
    // Each post travels on its own connection, so only the set is fixed, not the arrival order.
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(forms, (std::vector<std::string>{"cust=1", "cust=3", "tcyb=1", "tcyb=2", "tcyb=3"})) << all;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("web service") != std::string::npos)
            ADD_FAILURE() << line;
}

// The forms carry the role's ids: to a plain-http web service nothing is posted, and the log says
// why.
TEST_F(CardWebRoad, APlainHttpWebServiceGetsNoForm) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_cards.txt", &out, &err, "--web-service-url " + services.Url("/web/api.php")), 0)
        << err << "\n" << out;
    ASSERT_GE(e2e::Screens(out).size(), 1u) << err << "\n" << out;
    for (const auto& r : services.Requests()) EXPECT_NE(r.method, "POST") << r.path;
    EXPECT_NE(err.find("web service: refused to post \"paycard\" to a non-https address"), std::string::npos) << err;
}

// A recharge in the mall: the 6-yuan product's payment reaches the payment callback (the
// operator's services), whose notice credits the order on the game server; the pushed diamonds,
// totals and VIP information show on the VIP view. The role starts at 60 paid and VIP 1, the
// 60-diamond product bought once (its bonus taken), with 50 diamonds.
class PayRoad : public HaoliRoad {
protected:
    void SetUp() override {
        HaoliRoad::SetUp();
        shop = peers::ShopSession::Install(game);
        HaoliSession::ServePayments(game, services);
    }
    peers::ServicesStandIn services;
    std::shared_ptr<peers::ShopSession::Record> shop;
};

TEST_F(PayRoad, TheSixYuanRechargeIsCreditedAndTheVipViewShowsTheNewTotals) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_pay.txt", &out, &err,
                        "--setting PayCallBack_url=" + services.Url(HaoliSession::kPayPath)),
              0)
        << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    EXPECT_NE(Node(Node(screens[0], "TitleShow"), "YbLabel").find("label \"50\""), std::string::npos) << screens[0];
    // The SDK's result posted to the callback: the account, the price and its diamonds.
    std::vector<peers::ServicesStandIn::Request> notices;
    for (const auto& r : services.Requests())
        if (r.path == HaoliSession::kPayPath) notices.push_back(r);
    ASSERT_EQ(notices.size(), 1u) << err;
    EXPECT_EQ(notices[0].method, "POST");
    EXPECT_EQ(notices[0].Form("uid"), "player01");
    EXPECT_EQ(notices[0].Form("money"), "6");
    EXPECT_EQ(notices[0].Form("coin"), "60");
    // 50 + 60 diamonds (the product's first-purchase bonus was taken before); 120 paid of the 300
    // that VIP 2 needs.
    const std::string& last = screens.back();
    EXPECT_NE(Node(Node(last, "TitleShow"), "YbLabel").find("label \"110\""), std::string::npos) << last;
    const std::string vip = Node(Node(last, "Pad_ShoppingMall"), "VipHead");
    ASSERT_FALSE(vip.empty()) << last;
    EXPECT_NE(Node(vip, "ProValue").find("label \"120/300\""), std::string::npos) << vip;
    EXPECT_NE(Node(vip, "NextVipTips").find("再充值180钻石即可成为贵族2"), std::string::npos) << vip;
    EXPECT_NE(Node(vip, "playerVipNum1").find("V_1"), std::string::npos) << vip;
}


// The card tab as a finger meets it: the week card's button and, before any month card, the
// discounted first month card's button each start their card's purchase, whose payment (30 each)
// reaches the payment callback.
TEST_F(PayRoad, TheCardTabsButtonsBuyTheWeekCardAndTheFirstMonthCard) {
    std::string out, err;
    ASSERT_EQ(RunClient("haoli_card_buy.txt", &out, &err, "--setting PayCallBack_url=" + services.Url(HaoliSession::kPayPath)),
              0)
        << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string cards = Node(Node(screens[0], "Pages"), "qishi");
    ASSERT_FALSE(Node(cards, "WeekBtn").empty()) << screens[0];
    ASSERT_FALSE(Node(cards, "DiscountBtn").empty()) << cards;
    std::vector<std::string> paid;
    for (const auto& r : services.Requests())
        if (r.path == HaoliSession::kPayPath) paid.push_back(r.Form("money"));
    EXPECT_EQ(paid, (std::vector<std::string>{"30", "30"})) << err;
}


// The hub as a finger meets it on its investment tab: a finger where the skill pad's normal attack
// lies under the hub reaches the hub (the player does not strike); plan 1's six level rows are
// more than the list's clip shows, and a finger's drag up over a row brings the last (level 50)
// into view and takes the first out; the last row's button then takes a finger.
TEST_F(HaoliRoad, AFingerDragsTheInvestmentListAndNeverReachesTheMainScreenUnderTheHub) {
    std::string out, err;
    ASSERT_EQ(RunClient("hub_finger.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos) ADD_FAILURE() << line;

    auto grid = [&](size_t screen) { return Node(Node(Node(screens[screen], "Pages"), "touzi"), "InvestGrid"); };
    const std::string first = grid(0);
    ASSERT_FALSE(first.empty()) << screens[0];
    EXPECT_NE(Node(first, "0").find("投资即可领取"), std::string::npos) << first;
    EXPECT_NE(Node(first, "3").find("25级可领取"), std::string::npos) << first;
    EXPECT_EQ(Node(first, "5"), "") << "the last row lies past the clip";
    EXPECT_EQ(e2e::PlayerState(screens[0]), "ready");
    EXPECT_EQ(e2e::PlayerState(screens[1]), "ready") << "the normal attack under the hub struck";
    EXPECT_FALSE(Node(screens[1], "Pad_Haoli").empty());

    const std::string dragged = grid(2);
    EXPECT_NE(Node(dragged, "5").find("50级可领取"), std::string::npos) << dragged;
    EXPECT_EQ(Node(dragged, "0"), "") << "the first row went up out of the clip";
}

}  // namespace
