// The built game_client on map 1 against the transformation session: the role owns
// transformation 1 at star 0. The transformation panel opened by its opener asks for the
// proficiency values (11062, empty), lists the transformations in table order with the first
// selected, its star-up button asks to raise transformation 1 (11050 with 08 01), and the answer
// (star 1) redraws the cell's star.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TransformSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TransformSession;

constexpr int64_t kServerMs = 1767225600000LL;

class TransformPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.fillProperty = TransformSession::FillLoginData;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        // Star-up items for the owned transformation.
        peers::BagSession::Layout layout;
        layout.stacks = {{301, 1001, 10}};
        peers::BagSession::Install(game, [] { return kServerMs; }, layout, {});
        session = TransformSession::Install(game);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::lock_guard<std::mutex> g(session->lock);
        std::vector<std::string> out;
        for (const TransformSession::Request& r : session->requests)
            if (r.id == id) out.emplace_back(r.payload.begin(), r.payload.end());
        return out;
    }
    std::shared_ptr<TransformSession::Record> session;
};

TEST_F(TransformPanelRoad, ListsTheTransformationsAndRaisesTheOwnedOnesStar) {
    std::string out, err;
    ASSERT_EQ(RunClient("transform_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // The demo tables hold every row the panel reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("Trans") != std::string::npos) ADD_FAILURE() << line;

    // Opening asks for fresh proficiency values with an empty request.
    const std::vector<std::string> syn = Payloads(TransformSession::kSynShulian);
    ASSERT_GE(syn.size(), 1u) << err;
    EXPECT_EQ(syn[0], std::string());

    const std::string panel = Node(screens[0], "Pad_Transform");
    ASSERT_FALSE(panel.empty()) << screens[0];
    // The cells in table order (101, 1, 2), the first selected; the role owns only 1, at star 0.
    const std::string grid = Node(panel, "Grid");
    const size_t first = grid.find("\"Trans_101\""), second = grid.find("\"Trans_1\""),
                 third = grid.find("\"Trans_2\"");
    ASSERT_NE(first, std::string::npos) << grid;
    ASSERT_NE(second, std::string::npos) << grid;
    ASSERT_NE(third, std::string::npos) << grid;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // Every cell's icon, lock and frame is a picture of the atlas its sprite names, as shipped.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_EQ(shipped_atlas::Undrawn(grid, atlases), std::vector<std::string>{}) << grid;
    const std::string wolf = Node(grid, "2"), fox = Node(grid, "1"), turtle = Node(grid, "Item0");
    EXPECT_NE(wolf.find("Trans_101"), std::string::npos) << grid;
    EXPECT_NE(Node(wolf, "SelectObj"), "") << wolf;
    EXPECT_EQ(Node(fox, "SelectObj"), "") << fox;
    EXPECT_NE(Node(wolf, "LockObj"), "") << wolf;
    EXPECT_EQ(Node(fox, "LockObj"), "") << fox;
    EXPECT_NE(Node(turtle, "LockObj"), "") << turtle;
    EXPECT_NE(Node(fox, "StarLevel").find("\"0\""), std::string::npos) << fox;

    // The star-up tap asks to raise transformation 1; its answer redraws the cell's star.
    const std::vector<std::string> ups = Payloads(TransformSession::kUpLevel);
    ASSERT_EQ(ups.size(), 1u) << err;
    EXPECT_EQ(ups[0], std::string("\x08\x01", 2));
    const std::string after = Node(Node(Node(screens[1], "Pad_Transform"), "Grid"), "1");
    EXPECT_NE(Node(after, "StarLevel").find("\"1\""), std::string::npos) << after;
}

// A finger inside a talent pop-up keeps it; one beside it meets the pop-up's mask and closes it,
// the upgrade pop-up first and then the list under it.
TEST_F(TransformPanelRoad, AFingerInsideATalentPopupKeepsItAndOneBesideItClosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("transform_talent_popup.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;
    auto list = [&](size_t i) { return Node(Node(screens[i], "Popups"), "TalentList"); };
    auto upgrade = [&](size_t i) { return Node(Node(screens[i], "Popups"), "TalentSkillUp"); };
    ASSERT_NE(list(0), "") << screens[0];
    EXPECT_NE(list(1), "") << "a finger inside the list's body closed it\n" << screens[1];
    ASSERT_NE(upgrade(2), "") << screens[2];
    EXPECT_NE(upgrade(3), "") << "a finger inside the upgrade pop-up's body closed it\n" << screens[3];
    EXPECT_EQ(upgrade(4), "") << screens[4];
    EXPECT_NE(list(4), "") << "the finger beside the upgrade pop-up reached the list's mask too\n" << screens[4];
    EXPECT_EQ(list(5), "") << screens[5];
}

}  // namespace
