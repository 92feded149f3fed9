// The built game_client on map 1 against the forging session, wearing the sword 1002 in slot 1
// and the clothes 1005 in slot 2:
// the forging panel opened by its opener asks for the slot records again; its upgrade page shows
// slot 1's cell with the sword at level 2 and the gold of level 3; the one-step upgrade sends
// C_BLACK_SMITH_LEVELUP for slot 1 (type 2), and the answer shows level 3 with the success
// effect hidden, shown again 300 ms later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

using peers::ForgeSession;

constexpr int64_t kServerMs = 1767225600000LL;

class ForgeRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = 10000;
        role.energy = 100;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        forge = ForgeSession::Install(game);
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

// The dump's lines of the forging panel.
std::string PanelPart(const std::string& screen) {
    const size_t at = screen.find("Pad_BuildEquip/");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(ForgeRoad, TheUpgradePageShowsTheSwordAndItsUpgradeAnswerShowsTheNewLevel) {
    std::string out, err;
    ASSERT_EQ(RunClient("forge_upgrade.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The open asked for the slot records again (an empty request).
    const auto asks = Requests(ForgeSession::kGetPlayerPosInfo);
    ASSERT_FALSE(asks.empty()) << err;
    EXPECT_TRUE(asks.back().payload.empty());

    const std::string before = PanelPart(screens[0]);
    ASSERT_FALSE(before.empty()) << screens[0];
    // Slot 1's cell: the sword at its slot level 2; the clothes' slot 2 at level 1; the leg guard's
    // empty slot shows its picture.
    const std::string slot1 = Node(Node(before, "LeftEquip"), "0");
    EXPECT_NE(slot1.find("sprite \"icon_1002\""), std::string::npos) << slot1;
    EXPECT_NE(Node(slot1, "EquipLevel").find("label \"2\""), std::string::npos) << slot1;
    EXPECT_NE(Node(Node(Node(before, "LeftEquip"), "1"), "EquipLevel").find("label \"1\""), std::string::npos) << before;
    EXPECT_NE(Node(Node(before, "LeftEquip"), "2").find("sprite \"pos_4\""), std::string::npos) << before;
    // The upgrade page: level 2 to 3 and the gold of level 3, which the player can pay.
    const std::string page = Node(Node(before, "Pages"), "shengji");
    EXPECT_NE(Node(Node(page, "Props"), "0").find("label \"2\""), std::string::npos) << page;
    // The level and combat-power rows show their icons from the panel's atlas.
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(page, "Props"), "0"), "属性标志/pro_29", "Pad_BuildEquip_Atlas")) << page;
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(page, "Props"), "1"), "属性标志/pro_123", "Pad_BuildEquip_Atlas")) << page;
    EXPECT_NE(Node(page, "NeedGold").find("label \"[198F4E]300\""), std::string::npos) << page;

    // One one-step upgrade of slot 1: Pos 1, Type 2.
    const auto ups = Requests(ForgeSession::kLevelUp);
    ASSERT_EQ(ups.size(), 1u) << err;
    EXPECT_EQ(ups[0].payload, (std::vector<uint8_t>{0x08, 0x01, 0x10, 0x02}));

    // The answer: level 3 on the cell and the page, the cost of level 4; the effect is hidden,
    // then shown 300 ms later.
    const std::string after = PanelPart(screens[1]);
    const std::string cellAfter = Node(Node(after, "LeftEquip"), "0");
    EXPECT_NE(Node(cellAfter, "EquipLevel").find("label \"3\""), std::string::npos) << cellAfter;
    const std::string pageAfter = Node(Node(after, "Pages"), "shengji");
    EXPECT_NE(Node(Node(pageAfter, "Props"), "0").find("label \"3\""), std::string::npos) << pageAfter;
    EXPECT_NE(Node(pageAfter, "NeedGold").find("label \"[198F4E]400\""), std::string::npos) << pageAfter;
    EXPECT_TRUE(Node(Node(pageAfter, "NowBagItem"), "ui_bao(Clone)").empty()) << pageAfter;
    const std::string later = Node(Node(PanelPart(screens[2]), "Pages"), "shengji");
    EXPECT_NE(Node(Node(later, "NowBagItem"), "ui_bao(Clone)").find("particles playing"), std::string::npos) << later;
}

}  // namespace
