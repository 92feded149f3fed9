// The built game_client on map 1 against the login and pet sessions: the pet panel's loft tab
// shows home 1 (two open boxes, the locked box after them) holding pet 9; its take-off button
// sends C_PET_PUTON_HOME (2, 9, 601), whose bag part sync 118 empties the home; the plus box
// opens the pet bag listing the pet's item, and a tap on it sends (1, 9, 601), whose sync 117
// puts the pet back. The handbook button shows pet 7's link with kind 101 (row 101) ready to be
// activated; its button sends C_PET_HANDBOOK (1, 101), and the answer shows the level-up button.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "features_pet_e2e/PetClientRun.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PetSessionLoft.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::PetSession;
using peers::PetSessionLoft;

// The loft page of a screen (the tab toggle shares its name).
std::string LoftPage(const std::string& screen) { return Node(Node(Node(screen, "Pad_Pet"), "Pages"), "Loft"); }

class PetLoftRoad : public e2e::PetClientRun {
protected:
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const PetSession::Request& r : Requests(id)) out.push_back(r.payload);
        return out;
    }
};

TEST_F(PetLoftRoad, TakeOffAndPlaceAgainThroughTheBagSyncs) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_loft.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;

    // The loft tab: pet 9 (kind 401) in box 0, a plus box, the locked box; its entry on the left.
    const std::string loft = LoftPage(screens[0]);
    ASSERT_FALSE(loft.empty()) << screens[0];
    const std::string boxes = Node(loft, "RightGrid");
    EXPECT_NE(Node(boxes, "0").find("sprite \"pet_401\""), std::string::npos) << boxes;
    EXPECT_TRUE(e2e::DrawsFrom(Node(boxes, "1"), "加号按钮", "Common_Atlas")) << boxes;
    EXPECT_FALSE(Node(boxes, "2").empty()) << boxes;
    EXPECT_TRUE(Node(boxes, "3").empty()) << boxes;
    EXPECT_NE(Node(loft, "LeftGrid").find("天狐"), std::string::npos) << loft;
    // The home's attribute totals show their icons from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string totals = Node(loft, "AttPanel");
    EXPECT_NE(totals.find("sprite \"pro_"), std::string::npos) << totals;
    EXPECT_EQ(shipped_atlas::Undrawn(totals, atlases), std::vector<std::string>{}) << totals;

    // Taken off: the home is empty and says so.
    const std::string empty = LoftPage(screens[1]);
    EXPECT_NE(empty.find("家园中还没有宠物"), std::string::npos) << empty;
    // The plus box opens the bag with the pet's item.
    const std::string bag = Node(LoftPage(screens[2]), "BagPanel");
    ASSERT_FALSE(bag.empty()) << screens[2];
    EXPECT_NE(Node(bag, "BagGrid").find("pet_401"), std::string::npos) << bag;
    // Placed again.
    const std::string back = LoftPage(screens[3]);
    EXPECT_NE(Node(Node(back, "RightGrid"), "0").find("sprite \"pet_401\""), std::string::npos) << back;

    // The handbook: one link, partner 101 owned, ready to be activated; then raised.
    const std::string book = Node(Node(Node(screens[4], "Pad_Pet"), "Pages"), "HandBookList");
    ASSERT_FALSE(book.empty()) << screens[4];
    const std::string entry = Node(Node(book, "BookGrid"), "0");
    EXPECT_NE(Node(entry, "PetName").find("灵狐"), std::string::npos) << entry;
    EXPECT_NE(Node(entry, "LinkLab").find("label \"激活\""), std::string::npos) << entry;
    EXPECT_TRUE(Node(Node(book, "BookGrid"), "1").empty()) << book;
    // The chosen link carries the selection frame; the link's attributes show their icons from
    // the atlas the package ships.
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(entry, "SelectPos"), "SelectBg"), "select_frame", "Pad_Pet_Atlas")) << entry;
    const std::string atts = Node(Node(book, "Father"), "Atts");
    EXPECT_NE(atts.find("sprite \"pro_"), std::string::npos) << book;
    EXPECT_EQ(shipped_atlas::Undrawn(atts, atlases), std::vector<std::string>{}) << atts;
    const std::string raised = Node(Node(Node(Node(screens[5], "Pad_Pet"), "Pages"), "HandBookList"), "BookGrid");
    EXPECT_NE(Node(Node(raised, "0"), "LinkLab").find("label \"升级\""), std::string::npos) << raised;
    EXPECT_EQ(Payloads(PetSessionLoft::kHandBook), (std::vector<std::vector<uint8_t>>{{0x08, 0x01, 0x10, 0x65}}));

    // Type, pet id and bag id 601 (0xD9 0x04) of both requests.
    EXPECT_EQ(Payloads(PetSessionLoft::kPutOnHome),
              (std::vector<std::vector<uint8_t>>{{0x08, 0x02, 0x10, 0x09, 0x18, 0xD9, 0x04},
                                                 {0x08, 0x01, 0x10, 0x09, 0x18, 0xD9, 0x04}}));
}

}  // namespace
