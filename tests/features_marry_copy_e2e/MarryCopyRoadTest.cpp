// The built game_client with a role married to 路人甲 against the login, world and marriage
// stand-ins: the marriage panel's couple instance tab shows the entries left and the rewards, and
// buying an entry after the price dialog puts the purchase on the socket and shows one more entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionCopy.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kNowMs = 1767225600000LL;

class MarryCopyRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
        peers::MarrySession::Options marry;
        marry.sweetOnFirstMove = false;
        peers::MarrySession::Install(game, [] { return kNowMs; }, marry);
        peers::MarrySessionCopy::Install(game, [] { return kNowMs; });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

bool HasBytes(const std::vector<uint8_t>& raw, const std::vector<uint8_t>& bytes) {
    return std::search(raw.begin(), raw.end(), bytes.begin(), bytes.end()) != raw.end();
}

TEST_F(MarryCopyRoad, BuyingAnEntryOnTheInstanceTab) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_copy.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    const std::string page = e2e::Node(screens[0], "CopyMapPage");
    EXPECT_TRUE(Has(page, "今日剩余次数：1")) << screens[0];
    EXPECT_TRUE(Has(page, "情缘副本")) << page;
    EXPECT_TRUE(Has(page, "进入副本")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "BuyCntBtn"), "购买次数")) << page;
    EXPECT_FALSE(Has(screens[0], "InfoPage/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "结婚大背景01")) << screens[0];

    // The price dialog: 200 diamonds, one purchase left.
    EXPECT_TRUE(Has(e2e::Node(screens[1], "ToolMarryTip"), "是否花费200钻石购买1次情缘副本次数？（还可购买1次）"))
        << screens[1];

    // C_MARRY_INS_BUY with type 1 and one entry, as the client wrote it.
    EXPECT_TRUE(HasBytes(game.RawReceived(), {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x22, 0xF8, 0x08, 0x01, 0x10, 0x01}));
    EXPECT_TRUE(Has(e2e::Node(screens[2], "CopyMapPage"), "今日剩余次数：2")) << screens[2];
}

}  // namespace
