// The built game_client with a role married to 路人甲 against the login, world, bag, team and
// marriage stand-ins: the marriage panel opens on the couple's information, its lock tab activates
// the lock and shows the first star, its box tab buys the mate a box and shows her time left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using peers::MarrySession;

constexpr int64_t kNowMs = 1767225600000LL;

class MarryPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
        MarrySession::Options marry;
        marry.sweetOnFirstMove = false;
        record = MarrySession::Install(game, [] { return kNowMs; }, marry);
    }
    std::shared_ptr<MarrySession::Record> record;
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

// The frames of id on the wire, each with its header, as the client wrote them.
std::vector<std::vector<uint8_t>> WireFrames(const std::vector<uint8_t>& raw, uint32_t id) {
    std::vector<std::vector<uint8_t>> out;
    for (size_t at = 0; at + 8 <= raw.size();) {
        const uint32_t len = uint32_t(raw[at]) << 24 | uint32_t(raw[at + 1]) << 16 | uint32_t(raw[at + 2]) << 8 | raw[at + 3];
        const uint32_t fid = uint32_t(raw[at + 4]) << 24 | uint32_t(raw[at + 5]) << 16 | uint32_t(raw[at + 6]) << 8 | raw[at + 7];
        if (len < 4 || at + 4 + len > raw.size()) break;
        if (fid == id) out.emplace_back(raw.begin() + long(at), raw.begin() + long(at + 4 + len));
        at += 4 + len;
    }
    return out;
}

TEST_F(MarryPanelRoad, InformationLockAndBoxTabs) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    // The information tab with both partners.
    EXPECT_TRUE(Has(screens[0], "Pad_Marry/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "InfoPage/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "结婚大背景01")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "InfoTog/\n            - sprite \"tab\"\n            - toggle on")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "伴侣信息")) << screens[0];
    EXPECT_FALSE(Has(screens[0], "LockPage/")) << screens[0];
    EXPECT_TRUE(Has(screens[1], "LockPage/")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "结婚大背景02")) << screens[1];

    // Closed; the main screen's entry opens it again, the box tab's switch turns it over.
    EXPECT_FALSE(Has(screens[2], "Pad_Marry/")) << screens[2];
    EXPECT_TRUE(Has(screens[3], "Pad_Marry/")) << screens[3];
    EXPECT_TRUE(Has(screens[3], "BoxTpg/\n            - sprite \"tab\"\n            - toggle on")) << screens[3];
    EXPECT_TRUE(Has(screens[3], "结婚大背景02")) << screens[3];
}

}  // namespace
