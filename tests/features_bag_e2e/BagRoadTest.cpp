// The built game_client on map 1 on its virtual clock against the bag session. After the map
// entry the client asks for the bag list (6001) and the worn list (6201), both empty requests;
// the stand-in answers 60 open cells with the stack 301 of item 1001 x 3, and the sword 1002
// worn under 401 in slot 1 whose AvoidTime lies one second before the server's clock. The
// client asks every second for that item's expiry (6207, ids [401]). After the second request
// the stand-in raises 301 to 5 by a monster drop: the dump shows the item pop of 1001 with 2.
#include <gtest/gtest.h>

#include <fstream>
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
    std::shared_ptr<BagSession::Record> bag;
};

// The dump's item pop: its lines from the pop tip's node on.
std::string PopLines(const std::string& screen) {
    const size_t at = screen.find("PopTip");
    return at == std::string::npos ? std::string() : screen.substr(at, 600);
}

TEST_F(BagRoad, ListsAfterMapEntryExpiryEverySecondAndTheGainPop) {
    std::string out, err;
    EXPECT_EQ(RunClient("bag_road.txt", &out, &err), 0) << err;
    { std::ofstream("/tmp/baguse/out.txt") << out; std::ofstream("/tmp/baguse/err.txt") << err; }
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    // Both lists are asked for once, with empty payloads.
    const auto bagLists = Payloads(BagSession::kGetBackPackList);
    const auto wornLists = Payloads(BagSession::kGetEquipmentList);
    ASSERT_EQ(bagLists.size(), 1u);
    ASSERT_EQ(wornLists.size(), 1u);
    EXPECT_TRUE(bagLists[0].empty());
    EXPECT_TRUE(wornLists[0].empty());

    // About six seconds after the worn list: one expiry request per second, each for 401 only.
    const auto dues = Payloads(BagSession::kEquipmentDue);
    EXPECT_GE(dues.size(), 4u) << err;
    EXPECT_LE(dues.size(), 8u);
    for (const auto& p : dues) EXPECT_EQ(p, kDue401);

    // The monster drop's gain of 2 on item 1001 pops up.
    std::string pop;
    for (const std::string& s : screens)
        if (const std::string lines = PopLines(s); lines.find("小还丹") != std::string::npos) pop = lines;
    EXPECT_NE(pop.find("小还丹"), std::string::npos) << screens.back();
    EXPECT_NE(pop.find('2'), std::string::npos) << pop;
}

}  // namespace
