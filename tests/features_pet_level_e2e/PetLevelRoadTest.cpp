// The built game_client on map 1 against the login and pet sessions, with the fighting pet 7 of
// kind 401 at level 1: the pet panel's level-up tab shows its level, the one-level button asks
// for the rounded-up diamond cost, and only the dialog's confirmation sends the level request
// (pet 7, type 2, no item); the stand-in takes the diamonds and its answer shows level 2 on the
// page.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "features_pet_e2e/PetClientRun.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PetSessionGrow.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/pet.pb.h"

namespace {

using e2e::Node;
using peers::PetSession;
using peers::PetSessionGrow;

// The shops give the role its diamonds after the map entry (50, BagSession's record).
class PetLevelRoad : public e2e::PetClientRun {
protected:
    void SetUp() override {
        PetClientRun::SetUp();
        peers::ShopSession::Install(game);
    }
};

TEST_F(PetLevelRoad, OneLevelForDiamondsFromTheDialogToTheAnswerOnThePage) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_level.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    const std::string page = Node(Node(screens[0], "Pages"), "UpLevel");
    EXPECT_NE(Node(page, "CurLevel").find("等级：1"), std::string::npos) << page;
    // The attribute rows show their icons from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string atts = Node(page, "AttControl");
    EXPECT_NE(atts.find("sprite \"pro_"), std::string::npos) << atts;
    EXPECT_EQ(shipped_atlas::Undrawn(atts, atlases), std::vector<std::string>{}) << atts;
    // The dialog names the cost: 200 experience missing at 50 per thousand, rounded up to 10.
    EXPECT_NE(Node(screens[1], "ToolDialogTip").find("是否花费10钻石提升一级？"), std::string::npos) << screens[1];

    const auto levels = Requests(PetSessionGrow::kUpLevel);
    ASSERT_EQ(levels.size(), 1u) << err;
    Com::Message::C_PET_UPGRADE_LEVEL req;
    ASSERT_TRUE(req.ParseFromArray(levels[0].payload.data(), int(levels[0].payload.size())));
    EXPECT_EQ(req.id(), PetSession::kFightingPet);
    EXPECT_EQ(req.type(), 2);
    EXPECT_EQ(req.itemid(), 0);
    EXPECT_EQ(req.cnt(), 0);

    const std::string after = Node(Node(Node(screens[2], "Pages"), "UpLevel"), "CurLevel");
    EXPECT_NE(after.find("等级：2"), std::string::npos) << screens[2];

    // The level was paid: the server took the 10 diamonds the dialog named, and the money shown
    // is what it says (50 before, 40 after).
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyDiamonds), 40);
    EXPECT_NE(Node(screens[1], "YbLabel").find("\"50\""), std::string::npos) << screens[1];
    EXPECT_NE(Node(screens[2], "YbLabel").find("\"40\""), std::string::npos) << screens[2];
}

}  // namespace
