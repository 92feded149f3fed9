// The built game_client against the mail stand-in: the stand-in's new-mail notice makes the client ask
// for page 1 (the exact frame), then page 2; the main screen shows the mail notice, and the social
// panel's mail tab lists the three mails newest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionMail.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/social.pb.h"

namespace {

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

}  // namespace
