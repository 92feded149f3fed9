// The built game_client on map 1 against the sets and forging sessions, wearing holy-suit pieces
// in slots 40 and 42 with gold enough: the holy-suit tab shows both worn pieces; its strengthen
// view lists them with slot 40 selected at level 0 and the cost of level 1; the strengthen
// button sends C_BLACKSMITH_STRONG for slot 40 with Type 1, and the answer shows level 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SetsSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::ForgeSession;
using peers::SetsSession;

constexpr int64_t kServerMs = 1767225600000LL;

class HolySuitStrengthenRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = 5000;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, SetsSession::BagLayout(), {});
        forge = ForgeSession::Install(game);
        SetsSession::Install(game);
    }
    std::vector<ForgeSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(forge->lock);
        std::vector<ForgeSession::Request> out;
        for (const ForgeSession::Request& r : forge->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<ForgeSession::Record> forge;
};

std::string PagePart(const std::string& screen, const char* view) {
    const size_t at = screen.find("Pad_ShengZhuang/");
    if (at == std::string::npos) return {};
    return Node(Node(Node(screen.substr(at), "Pages"), "ShengZhuang"), view);
}

TEST_F(HolySuitStrengthenRoad, TheStrengthenButtonAsksForTheSelectedSlotWithTypeOne) {
    std::string out, err;
    ASSERT_EQ(RunClient("holysuit_strengthen.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    const std::string main = PagePart(screens[0], "MainEquip");
    ASSERT_FALSE(main.empty()) << screens[0];
    EXPECT_NE(main.find("战力："), std::string::npos) << main;
    // Showing the panel gives its close button the shared close background.
    const std::string close = Node(Node(screens[0].substr(screens[0].find("Pad_ShengZhuang/")), "BtnClose"), "CloseTexture");
    EXPECT_NE(close.find("texture \"closebg\""), std::string::npos) << screens[0];

    const std::string before = PagePart(screens[1], "Strengthen");
    ASSERT_FALSE(before.empty()) << screens[1];
    const std::string list = Node(before, "EqpList");
    for (const char* row : {"0", "1"}) EXPECT_FALSE(Node(list, row).empty()) << row << "\n" << list;
    EXPECT_TRUE(Node(list, "2").empty()) << list;
    EXPECT_NE(Node(before, "StarsLevel").find("label \"Lv.0\""), std::string::npos) << before;
    EXPECT_NE(Node(before, "OddsLab").find("成功率：85%"), std::string::npos) << before;
    // The combat-power row's icon draws from the page's atlas.
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(before, "Props"), "0"), "属性标志/pro_123", "Pad_ShengZhuang_Atlas")) << before;

    // Slot 40, Type 1, StrongType 0.
    const auto asks = Requests(ForgeSession::kStrong);
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].payload, (std::vector<uint8_t>{0x08, 0x28, 0x10, 0x01}));

    const std::string after = PagePart(screens[2], "Strengthen");
    EXPECT_NE(Node(after, "StarsLevel").find("label \"Lv.1\""), std::string::npos) << after;
    EXPECT_NE(Node(Node(Node(after, "EqpList"), "0"), "Level").find("label \"+1\""), std::string::npos) << after;
}

}  // namespace
