// The built game_client with a role married to 路人甲 against the login, world, bag, team and
// marriage stand-ins: the marriage panel opens on the couple's information, its lock tab activates
// the lock and shows the first star, its box tab buys the mate a box and shows her time left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionBox.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using peers::MarrySession;

constexpr int64_t kNowMs = 1767225600000LL;

class MarryPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        MarrySession::Options marry;
        marry.sweetOnFirstMove = false;
        record = MarrySession::Install(game, [] { return kNowMs; }, marry);
        peers::MarrySessionBox::Install(game, [] { return kNowMs; });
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

// The label line right under the node named name ("" when the node is not shown).
std::string LabelOf(const std::string& screen, const std::string& name) {
    const size_t at = screen.find(" " + name + "/\n");
    if (at == std::string::npos) return {};
    const size_t line = screen.find("- label ", at);
    if (line == std::string::npos) return {};
    return screen.substr(line + 8, screen.find('\n', line) - line - 8);
}

TEST_F(MarryPanelRoad, InformationLockAndBoxTabs) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;

    if (std::getenv("MARRY_E2E_DUMP")) for (const auto& s : screens) std::fprintf(stderr, "%s\n", s.c_str());
    // The information tab with both partners and their models.
    const std::string& info = screens[0];
    EXPECT_TRUE(Has(info, "InfoTog/\n            - sprite \"tab\"\n            - toggle on")) << info;
    EXPECT_TRUE(Has(info, "伴侣信息")) << info;
    EXPECT_TRUE(Has(info, "结婚大背景01")) << info;
    EXPECT_TRUE(Has(info, "InfoPage/")) << info;
    EXPECT_TRUE(Has(info, "英雄")) << info;
    EXPECT_TRUE(Has(info, "路人甲")) << info;
    EXPECT_TRUE(Has(info, "FemaleModel/\n          role_1_1(Clone)/")) << info;
    EXPECT_TRUE(Has(info, "MaleModel/\n          role_1_0(Clone)/")) << info;
    EXPECT_FALSE(Has(info, "LockPage/")) << info;

    // The lock tab.
    EXPECT_TRUE(Has(screens[1], "LockPage/")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "结婚大背景02")) << screens[1];
    EXPECT_FALSE(Has(screens[1], "InfoPage/")) << screens[1];

    // The box tab: buying the mate a box sends the bare request; her time left shows after the reply.
    EXPECT_TRUE(Has(screens[2], "BoxPage/")) << screens[2];
    const std::string before = LabelOf(screens[2], "OtherTimerLeft");
    EXPECT_TRUE(Has(before, "剩余时间：0天")) << screens[2];
    const std::vector<std::vector<uint8_t>> buys = WireFrames(game.RawReceived(), MarrySession::kBuyBox);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x22, 0xF1}));
    const std::string after = LabelOf(screens[3], "OtherTimerLeft");
    EXPECT_TRUE(Has(after, "剩余时间：")) << screens[3];
    EXPECT_FALSE(Has(after, "剩余时间：0天")) << screens[3];

    // Closed; the main screen's entry opens it again, the box tab's switch turns it over.
    EXPECT_FALSE(Has(screens[4], "Pad_Marry/")) << screens[4];
    EXPECT_TRUE(Has(screens[5], "BoxTpg/\n            - sprite \"tab\"\n            - toggle on")) << screens[5];
    EXPECT_TRUE(Has(screens[5], "BoxPage/")) << screens[5];
    EXPECT_TRUE(Has(screens[5], "结婚大背景02")) << screens[5];
}

}  // namespace
