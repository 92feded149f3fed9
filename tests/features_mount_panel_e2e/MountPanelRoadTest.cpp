// The built game_client on map 1 against the login and growth sessions, the role riding mount 2
// of the demo mounts (1 and 2 owned, 3 not) with the rider on its seat: the mount panel opens on
// the ridden mount's slot with its ridden marker; the first mount selected, the ride button asks
// to ride it; the panel's star-up button opens the star-up page on it, whose button (the demo
// bag's 1001 and the role's money cover star 2) asks for the next star; the server takes its cost
// and the answer shows it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/mount.pb.h"

namespace {

using e2e::Node;
using peers::GrowthSession;

constexpr int64_t kServerMs = 1767225600000LL;

class MountPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.useMountId = 2;
        role.money = 1000;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        growth = GrowthSession::Install(game);
    }
    template <class Message>
    std::vector<Message> Sent(int32_t id) const {
        std::lock_guard<std::mutex> g(growth->lock);
        std::vector<Message> out;
        for (const GrowthSession::Request& r : growth->requests) {
            if (r.id != id) continue;
            Message m;
            EXPECT_TRUE(m.ParseFromArray(r.payload.data(), int(r.payload.size())));
            out.push_back(m);
        }
        return out;
    }
    std::shared_ptr<GrowthSession::Record> growth;
};

TEST_F(MountPanelRoad, OpensOnTheRiddenMountAndRidesAnotherOwnedOne) {
    std::string out, err;
    ASSERT_EQ(RunClient("mount_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    const std::string panel = Node(screens[0], "Pad_Mount");
    ASSERT_FALSE(panel.empty()) << screens[0];
    const std::string grid = Node(panel, "MountTransfromGird");
    ASSERT_FALSE(grid.empty()) << panel;
    // Slot 1 (mount 2) carries the selection frame and the ridden marker; slot 0 neither.
    const std::string first = Node(grid, "0"), second = Node(grid, "1"), third = Node(grid, "2");
    ASSERT_FALSE(second.empty()) << grid;
    ASSERT_FALSE(third.empty()) << grid;
    EXPECT_FALSE(Node(second, "SelectSp").empty()) << second;
    EXPECT_FALSE(Node(second, "EqpTexture").empty()) << second;
    EXPECT_TRUE(Node(first, "SelectSp").empty()) << first;
    EXPECT_TRUE(Node(first, "EqpTexture").empty()) << first;
    // Mount 3 is not owned: locked.
    EXPECT_FALSE(Node(third, "MountLock").empty()) << third;
    EXPECT_TRUE(Node(third, "MountStar").empty()) << third;
    // An owned mount is shown: the ride button, no activation cost.
    EXPECT_FALSE(Node(panel, "MountWearBtn").empty()) << panel;
    // Its attribute rows show their icons from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string atts = Node(Node(panel, "Info"), "AttGrid");
    EXPECT_NE(atts.find("sprite \"pro_"), std::string::npos) << atts;
    EXPECT_EQ(shipped_atlas::Undrawn(atts, atlases), std::vector<std::string>{}) << atts;
    EXPECT_TRUE(Node(panel, "CostObj").empty()) << panel;

    // Mount 1 selected and ridden.
    const std::string after = Node(screens[1], "Pad_Mount");
    EXPECT_FALSE(Node(Node(Node(after, "MountTransfromGird"), "0"), "SelectSp").empty()) << after;
    const auto rides = Sent<Com::Message::C_MOUNT_USED>(GrowthSession::kMountUsed);
    ASSERT_EQ(rides.size(), 1u);
    EXPECT_EQ(rides[0].mountid(), 1);

    // The star-up page of mount 1 at star 1, then star 2 after the answer.
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    const std::string page = Node(Node(screens[2], "SecondPanelObj"), "MountUpStar");
    ASSERT_FALSE(page.empty()) << screens[2];
    const std::string before = Node(page, "StarLevel");
    const std::string starAtts = Node(page, "AttGrid");
    EXPECT_NE(starAtts.find("sprite \"pro_"), std::string::npos) << starAtts;
    EXPECT_EQ(shipped_atlas::Undrawn(starAtts, atlases), std::vector<std::string>{}) << starAtts;
    const std::string raised = Node(Node(Node(screens[3], "SecondPanelObj"), "MountUpStar"), "StarLevel");
    const auto stars = Sent<Com::Message::C_MOUNT_UPGRADE_STAR>(GrowthSession::kMountUpStar);
    ASSERT_EQ(stars.size(), 1u) << err;
    EXPECT_EQ(stars[0].mountid(), 1);
    EXPECT_NE(before.find("label \"1\""), std::string::npos) << before;
    EXPECT_NE(raised.find("label \"2\""), std::string::npos) << raised;
    // Star 2 cost two of item 1001 (five held) and 200 gold (1000 held): the server took them, so
    // star 3's cost shows three held of three, and the gold is 800.
    EXPECT_NE(page.find("5/2"), std::string::npos) << page;
    const std::string star3 = Node(Node(screens[3], "SecondPanelObj"), "MountUpStar");
    EXPECT_NE(star3.find("3/3"), std::string::npos) << star3;
    EXPECT_NE(Node(screens[2], "GoldLabel").find("\"1000\""), std::string::npos) << screens[2];
    EXPECT_NE(Node(screens[3], "GoldLabel").find("\"800\""), std::string::npos) << screens[3];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), 800);

    // The ridden mount is shown with the rider on its seat (the model's bind point).
    const std::string ridden = Node(screens[0], "mount_f_9001");
    EXPECT_FALSE(Node(Node(screens[0], "MountParent"), "mount_f_9001").empty())
        << "the mount lives under the map scene's mount holder\n"
        << screens[0];
    EXPECT_NE(Node(Node(ridden, "Seat"), "Player").find("role_1_0"), std::string::npos) << screens[0];
    EXPECT_EQ(err.find("has no bind point"), std::string::npos) << err;
}

}  // namespace

namespace mount_upstar_layout {

// The star-up page opened by a finger on its button, filled for mount 1 at star 1: every
// attribute row shows its current value, then the arrow, then the next star's gain, each clear
// of the others and inside the page's backdrop.
TEST_F(MountPanelRoad, TheStarUpRowsShowTheValueTheArrowAndTheGainSideBySide) {
    std::string out, err;
    ASSERT_EQ(RunClient("mount_upstar_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::vector<e2e::CaptionSpot> spots = e2e::CaptionSpots(screens[0], "MountUpStar", true);
    const e2e::CaptionSpot* backdrop = nullptr;
    for (const e2e::CaptionSpot& s : spots)
        if (s.path == "MountUpStar/Bg") backdrop = &s;
    ASSERT_NE(backdrop, nullptr) << screens[0];
    int rows = 0;
    for (const e2e::CaptionSpot& value : spots) {
        if (!value.path.ends_with("/AttValue")) continue;
        const std::string row = value.path.substr(0, value.path.size() - std::string("AttValue").size());
        const e2e::CaptionSpot *arrow = nullptr, *gain = nullptr;
        for (const e2e::CaptionSpot& s : spots) {
            if (s.path == row + "NextAdd") arrow = &s;
            if (s.path == row + "NextAdd/NextAddAtt") gain = &s;
        }
        if (!gain) continue;  // a row without a next gain
        ++rows;
        ASSERT_NE(arrow, nullptr) << row << "\n" << screens[0];
        EXPECT_FALSE(e2e::Overlap(value, *gain)) << row << ": \"" << value.text << "\" at x " << value.x << " on \""
                                            << gain->text << "\" at x " << gain->x;
        EXPECT_FALSE(e2e::Overlap(value, *arrow)) << row << ": \"" << value.text << "\" at x " << value.x
                                             << " on the arrow at x " << arrow->x;
        EXPECT_LE(gain->x + gain->w / 2, backdrop->x + backdrop->w / 2) << row << ": the gain runs past the page";
    }
    EXPECT_GE(rows, 1) << "the star-up page of a mount below its top star shows next gains\n" << screens[0];
}

}  // namespace mount_upstar_layout
