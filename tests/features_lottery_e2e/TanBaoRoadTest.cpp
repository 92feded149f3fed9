// The built game_client at level 20 on map 1 against the login, world and treasure-hunt sessions:
// the hunt shop asks for its offer when opened and draws the first NPC's goods; the buy button's
// exchange of good 6001 comes back as the clue held; the shop's way to the hunt opens the hunt
// panel, whose clue list readies that clue (C_READY_TANBAO of item 3401); the ready page's start
// runs its effect and sends the start, and the hunt of 藏宝图残片 shows under way; the confirmed
// give-up (no hunt task yet: task 0) brings the clue list back with the clue spent.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TreasureHuntSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TreasureHuntSession;

class TanBaoRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 20;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        hunt = TreasureHuntSession::Install(game);
    }
    std::vector<int32_t> RequestIds() const {
        std::lock_guard<std::mutex> g(hunt->lock);
        std::vector<int32_t> out;
        for (const TreasureHuntSession::Request& r : hunt->requests) out.push_back(r.id);
        return out;
    }
    std::shared_ptr<TreasureHuntSession::Record> hunt;
};

TEST_F(TanBaoRoad, TheShopsClueIsBoughtReadiedStartedAndGivenUp) {
    std::string out, err;
    ASSERT_EQ(RunClient("treasure_hunt.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The shop's report, the exchange of good 6001, the ready of item 3401, then the start.
    EXPECT_NE(wire.find("00 00 00 04 00 00 08 FC "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 09 00 00 20 44 08 F1 2E 10 01 "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 07 00 00 09 02 08 C9 1A "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 04 00 00 09 06 "), std::string::npos) << wire;
    // The give-up with no hunt task: task 0, an empty payload.
    EXPECT_NE(wire.find("00 00 00 04 00 00 09 04 "), std::string::npos) << wire;
    EXPECT_EQ(RequestIds(), (std::vector<int32_t>{TreasureHuntSession::kShowShop, TreasureHuntSession::kExchange,
                                                  TreasureHuntSession::kReady, TreasureHuntSession::kStart,
                                                  TreasureHuntSession::kGiveUp}));

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;
    // The shop: the first NPC's three goods, 6003 sold; then 6001 bought.
    const std::string shop = Node(screens[0], "Pad_TanBaoShop");
    ASSERT_FALSE(shop.empty()) << screens[0];
    EXPECT_NE(Node(shop, "NpcName").find("寻宝商人"), std::string::npos) << shop;
    EXPECT_NE(Node(Node(shop, "ShopItemGrid"), "0").find("已有线索：0/1"), std::string::npos) << shop;
    EXPECT_FALSE(Node(Node(Node(shop, "ShopItemGrid"), "0"), "FunBtn").empty()) << shop;
    EXPECT_FALSE(Node(Node(Node(shop, "ShopItemGrid"), "2"), "Mask").empty()) << "6003 sold\n" << shop;
    const std::string bought = Node(Node(Node(screens[1], "Pad_TanBaoShop"), "ShopItemGrid"), "0");
    EXPECT_FALSE(Node(bought, "Mask").empty()) << bought;
    EXPECT_TRUE(Node(bought, "FunBtn").empty()) << bought;
    // The clue list: the bought clue first and full; the level-80 clue hidden.
    const std::string clue = Node(screens[2], "Pad_TanBao");
    ASSERT_FALSE(clue.empty()) << screens[2];
    EXPECT_NE(Node(Node(clue, "ItemGrid"), "0").find("\"1/1\""), std::string::npos) << clue;
    EXPECT_NE(Node(Node(clue, "ItemGrid"), "1").find("\"0/3\""), std::string::npos) << clue;
    EXPECT_TRUE(Node(Node(clue, "ItemGrid"), "2").empty()) << clue;
    EXPECT_NE(Node(clue, "ItemName").find("藏宝图残片"), std::string::npos) << clue;
    // The ready page, then the hunt under way with no task yet: 100 % and the box open.
    EXPECT_FALSE(Node(Node(screens[3], "Pad_TanBao"), "Ready").empty()) << screens[3];
    const std::string hunting = Node(screens[4], "Pad_TanBao");
    EXPECT_NE(Node(hunting, "CurItem").find("藏宝图残片"), std::string::npos) << hunting;
    EXPECT_NE(Node(hunting, "BoxBtn").find("box_open"), std::string::npos) << hunting;
    EXPECT_TRUE(Node(hunting, "Ready").empty()) << hunting;
    // Given up: the clue list again, the clue spent by the start.
    const std::string again = Node(screens[5], "Pad_TanBao");
    EXPECT_TRUE(Node(again, "Hunt").empty()) << again;
    EXPECT_NE(Node(Node(again, "ItemGrid"), "0").find("\"0/1\""), std::string::npos) << again;
}

}  // namespace
