// The built game_client on map 1 on its virtual clock against the bag session. After the map
// entry the client asks for the bag list (6001) and the worn list (6201), both empty requests;
// the stand-in answers 60 open cells with the stack 301 of item 1001 x 3, and the sword 1002
// worn under 401 in slot 1 whose AvoidTime lies one second before the server's clock. The
// client asks every second for that item's expiry (6207, ids [401]). After the second request
// the stand-in raises 301 to 5 by a monster drop: the item pop shows 1001 with 2; after the
// third, a use answer's reward shows in the reward tip.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;
// C_EQUIPMENT_DUE of the worn 401: field 1, packed, one varint.
const std::vector<uint8_t> kDue401 = {0x0A, 0x02, 0x91, 0x03};

class BagRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        bag = BagSession::Install(game, [] { return kServerMs; });
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    // Runs the road once for the test's assertions.
    void Run() {
        std::string out;
        ASSERT_EQ(RunClient("bag_road.txt", &out, &err), 0) << err;
        screens = e2e::Screens(out);
        ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    }
    std::shared_ptr<BagSession::Record> bag;
    std::string err;
    std::vector<std::string> screens;
};

// A tip's lines of the tips layer, up to the next tip at its depth.
std::string TipLines(const std::string& screen, const std::string& tip) {
    const size_t at = screen.find("      " + tip + "/\n");
    if (at == std::string::npos) return {};
    size_t end = at + 1;
    while ((end = screen.find("\n      ", end)) != std::string::npos && screen.compare(end + 7, 1, " ") == 0) ++end;
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(BagRoad, ListsAfterMapEntryThenAnExpiryRequestEverySecond) {
    Run();
    // Both lists are asked for once, with empty payloads.
    const auto bagLists = Payloads(BagSession::kGetBackPackList);
    const auto wornLists = Payloads(BagSession::kGetEquipmentList);
    ASSERT_EQ(bagLists.size(), 1u);
    ASSERT_EQ(wornLists.size(), 1u);
    EXPECT_TRUE(bagLists[0].empty());
    EXPECT_TRUE(wornLists[0].empty());
    // The five dumps a second apart follow the worn list by about a second: one expiry request
    // per second in between, each for 401 only, the bytes of the expiry request.
    const auto dues = Payloads(BagSession::kEquipmentDue);
    EXPECT_GE(dues.size(), 4u) << err;
    EXPECT_LE(dues.size(), 7u) << err;
    for (const auto& p : dues) EXPECT_EQ(p, kDue401);
    // The use answer's reward tip opens.
    bool reward = false;
    for (const std::string& s : screens) reward = reward || !TipLines(s, "ToolShowReward").empty();
    EXPECT_TRUE(reward) << screens.back();
}

TEST_F(BagRoad, TheWornSwordHangsInTheMainPlayersRightHand) {
    // The worn list arrives before the model: the model's first look takes the sword (model 11
    // of the demo rows) onto the right hand's anchor.
    std::string out;
    ASSERT_EQ(RunClient("worn_look.txt", &out, &err, "--screen-all"), 0) << err;
    const size_t player = out.find("\n  Player/\n");
    ASSERT_NE(player, std::string::npos) << out;
    const size_t hand = out.find("RightHand/\n", player);
    ASSERT_NE(hand, std::string::npos) << out.substr(player, 2000);
    EXPECT_TRUE(std::regex_search(out.substr(hand, 200), std::regex("^RightHand/\n +sword01\\(Clone\\)/\n")))
        << out.substr(hand, 400);
}

TEST_F(BagRoad, TheDropsGainPopsUpWithItsCount) {
    Run();
    // The pop's flying cell: the item's icon and the gain as its count.
    bool shown = false;
    for (const std::string& s : screens) {
        const std::string pop = TipLines(s, "ToolPopTip");
        const size_t cell = pop.find("template_bagitem(Clone)/");
        if (cell == std::string::npos) continue;
        const size_t count = pop.find("Count/\n", cell);
        shown = shown || (pop.find("- sprite \"icon_1001\"", cell) != std::string::npos && count != std::string::npos &&
                          pop.find("- label \"2\"", count) == pop.find("- label", count));
    }
    EXPECT_TRUE(shown) << TipLines(screens[1], "ToolPopTip") << "\n" << TipLines(screens[2], "ToolPopTip");
}

}  // namespace
