// The built game_client against the mail stand-in: the stand-in's new-mail notice makes the client ask
// for page 1 (the exact frame), then page 2; the main screen shows the mail notice, and the social
// panel's mail tab lists the three mails newest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionMail.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/social.pb.h"

namespace {

using e2e::Node;
using peers::SocialSessionMail;

constexpr int64_t kNowMs = 1767225600000LL;

class MailRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionMail::Install(game, [] { return kNowMs; });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(MailRoad, NewMailAsksForTheInboxAndTheMailTabListsItNewestFirst) {
    std::string out, err;
    ASSERT_EQ(RunClient("new_mail.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // Page 1 as the exact frame on the game socket, then page 2 (three mails, two a page), no more.
    const std::vector<uint8_t> raw = game.RawReceived();
    const std::vector<uint8_t> page1 = {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x20, 0x6E, 0x08, 0x01};
    EXPECT_NE(std::search(raw.begin(), raw.end(), page1.begin(), page1.end()), raw.end());
    std::vector<int> pages;
    for (const auto& f : game.Received())
        if (f.id == SocialSessionMail::kGetPage) {
            Com::Message::C_GET_INBOX_PAGE_LIST req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            pages.push_back(req.page());
        }
    // The start-up request and the notice each start at page 1 and go on to page 2, no further.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 2}));

    // The mail notice of the main screen.
    EXPECT_TRUE(Has(screens[0], "MailNotice/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "\"mailnotice\"")) << screens[0];

    // The mail tab: newest first (an hour, two days, three days ago).
    const std::string& tab = screens[1];
    const size_t a = tab.find("升级奖励"), b = tab.find("公会通知"), c = tab.find("欢迎来到大陆");
    ASSERT_NE(a, std::string::npos) << tab;
    ASSERT_NE(b, std::string::npos) << tab;
    ASSERT_NE(c, std::string::npos) << tab;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

// The mail's attachment taken by a finger: the server moves it into the role's bag and money.
class MailClaim : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kNowMs;
        role.money = int32_t(peers::BagSession::kGold);
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionMail::Install(game, [] { return kNowMs; });
        peers::BagSession::Install(game, [] { return kNowMs; }, {});
    }
};

TEST_F(MailClaim, TakingTheAttachmentMovesTheItemsAndGoldTheServerSays) {
    std::string out, err;
    ASSERT_EQ(RunClient("mail_claim.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // The mail shows what it carries: five roses, 500 gold and 300 experience; the role has 8888.
    const std::string awards = Node(Node(screens[1], "MailInfo"), "AwardGrid");
    for (const char* cell : {"icon_260301", "\"5\"", "icon_gold", "\"500\"", "icon_exp", "\"300\""})
        EXPECT_NE(awards.find(cell), std::string::npos) << cell << "\n" << awards;
    EXPECT_NE(Node(screens[1], "GoldLabel").find("\"8888\""), std::string::npos) << screens[1];

    // The take went out for mail 2 only.
    std::vector<int32_t> taken;
    for (const auto& f : game.Received())
        if (f.id == SocialSessionMail::kReceive) {
            Com::Message::C_RECEIVE_ATTACHMENT_BY_IDS req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            taken.assign(req.mailinboxids().begin(), req.mailinboxids().end());
        }
    EXPECT_EQ(taken, std::vector<int32_t>{SocialSessionMail::kInbox[1].id});

    // What came is said (the gold gained and the roses), and the money shown is the server's.
    const std::string pops = Node(screens[2], "ToolPopTip");
    EXPECT_NE(pops.find("获得金币×500"), std::string::npos) << pops;
    EXPECT_NE(pops.find("获得玫瑰花×5"), std::string::npos) << pops;
    EXPECT_NE(Node(screens[2], "GoldLabel").find("\"9388\""), std::string::npos) << screens[2];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), peers::BagSession::kGold + 500);
    int32_t roses = 0;
    {
        auto held = peers::BagSession::Of(game);
        std::lock_guard<std::mutex> g(held->lock);
        for (const auto& [id, e] : held->byId)
            if (e.itemId == 260301) roses += e.num;
    }
    EXPECT_EQ(roses, 5);
}

}  // namespace
