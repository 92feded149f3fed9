// The built game_client on map 1 against the forging and signet sessions, wearing signets in
// slots 120, 121 and 126 with 30 ShengYuan points: the signet page's attributes tip sums the three
// signets' base and superior attributes and closes on its background; the strengthen page lists the
// worn signets and shows slot 120 at level 0 with the cost of level 1; its one-level button sends
// C_BLACKSMITH_STRONG for slot 120 (type 2, one level), which the signet session records, and the
// answer shows the new level with the cost of the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SignetSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::SignetSession;

constexpr int64_t kServerMs = 1767225600000LL;

class SignetStrengthenRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, SignetSession::BagLayout(), {});
        peers::ForgeSession::Install(game);
        signets = SignetSession::Install(game);
    }
    std::vector<SignetSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(signets->lock);
        std::vector<SignetSession::Request> out;
        for (const SignetSession::Request& r : signets->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<SignetSession::Record> signets;
};

// The dump's lines of one view of the signet page.
std::string PagePart(const std::string& screen, const char* view = "Strengthen") {
    const size_t at = screen.find("Pad_ShengZhuang/");
    if (at == std::string::npos) return {};
    return Node(Node(Node(screen.substr(at), "Pages"), "FuYin"), view);
}

TEST_F(SignetStrengthenRoad, OneLevelIsAskedForTheSlotAndTheAnswerShowsTheNewLevel) {
    std::string out, err;
    ASSERT_EQ(RunClient("signet_strengthen.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The tip: each worn signet gives 120 of attribute 1 and a superior 60 of attribute 2.
    const std::string tip = PagePart(screens[0], "AllProTip");
    ASSERT_FALSE(tip.empty()) << screens[0];
    for (const char* text : {"label \"极品属性\"", "label \"+180\"", "label \"基础属性\"", "label \"+360\""})
        EXPECT_NE(tip.find(text), std::string::npos) << text << "\n" << tip;
    EXPECT_TRUE(PagePart(screens[1], "AllProTip").empty()) << "closed by its background";

    const std::string before = PagePart(screens[1]);
    ASSERT_FALSE(before.empty()) << screens[1];
    // The three worn signets are listed; the first (slot 120) is selected at level 0.
    const std::string list = Node(before, "EqpList");
    for (const char* row : {"0", "1", "2"}) EXPECT_FALSE(Node(list, row).empty()) << row << "\n" << list;
    EXPECT_TRUE(Node(list, "3").empty()) << list;
    EXPECT_NE(Node(Node(list, "0"), "Level").find("label \"+0\""), std::string::npos) << list;
    EXPECT_NE(Node(before, "StarsLevel").find("label \"Lv.0\""), std::string::npos) << before;
    EXPECT_NE(Node(Node(before, "NextLevelObj"), "NextLevel").find("label \"Lv.1\""), std::string::npos) << before;

    // One level for slot 120: Pos 120, Type 2, StrongType 1.
    const auto asks = Requests(SignetSession::kStrong);
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].payload, (std::vector<uint8_t>{0x08, 0x78, 0x10, 0x02, 0x18, 0x01}));

    // The answer: level 1 on the page and the row, the cost of level 2.
    const std::string after = PagePart(screens[2]);
    EXPECT_NE(Node(after, "StarsLevel").find("label \"Lv.1\""), std::string::npos) << after;
    EXPECT_NE(Node(Node(after, "NextLevelObj"), "NextLevel").find("label \"Lv.2\""), std::string::npos) << after;
    EXPECT_NE(Node(Node(Node(after, "EqpList"), "0"), "Level").find("label \"+1\""), std::string::npos) << after;
}

// A finger on the second row selects it, so the one-level button asks for that row's slot (121).
TEST_F(SignetStrengthenRoad, ATapOnARowSelectsItsSlot) {
    std::string out, err;
    ASSERT_EQ(RunClient("signet_row_select.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string list = Node(PagePart(screens[0]), "EqpList");
    ASSERT_FALSE(list.empty()) << screens[0];
    // A row's own sprite is its selection background.
    EXPECT_NE(Node(list, "1").find("sprite \"道具底条-选中\""), std::string::npos) << list;
    EXPECT_EQ(Node(list, "0").find("sprite \"道具底条-选中\""), std::string::npos) << list;
    EXPECT_NE(Node(list, "0").find("sprite \"道具-底条未选中\""), std::string::npos) << list;

    const auto asks = Requests(SignetSession::kStrong);
    ASSERT_EQ(asks.size(), 1u) << err;
    ASSERT_GE(asks[0].payload.size(), 2u);
    EXPECT_EQ(asks[0].payload[0], 0x08);
    EXPECT_EQ(asks[0].payload[1], 0x79) << "Pos 121";
}

}  // namespace
