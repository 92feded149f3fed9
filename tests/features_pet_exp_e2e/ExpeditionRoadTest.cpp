// The built game_client's expedition tab against the login and pet sessions: map 1201 for an
// hour, the home pet 9 picked in the chooser and sent; the start answer shows the countdown, and
// the free completion at once ends the run; the pet book shows the demo type's tree.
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
#include "peers/gameserver/PetSessionExpedition.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/pet_home.pb.h"

namespace {

using e2e::Node;
using peers::PetSession;

class ExpeditionRoad : public e2e::PetClientRun {
protected:
    void Role(peers::LoginSession::RoleExtras& role) override {
        // The expedition tab opens at level 35; completion at once from VIP 12.
        role.level = 40;
        role.vipLevel = 12;
    }
    std::vector<Com::Message::C_PET_EXPEDITION> Expeditions() const {
        return Parsed<Com::Message::C_PET_EXPEDITION>(PetSession::kPetExpedition);
    }
};

TEST_F(ExpeditionRoad, SendAPetWatchTheCountdownThenCompleteItAtOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("expedition_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;

    // The chooser lists the home pet of kind 401 in its first cell.
    const std::string chooser = Node(Node(screens[0], "Pages"), "BagGrid");
    EXPECT_NE(Node(chooser, "31").find("sprite \"pet_401\""), std::string::npos) << chooser;
    // The recommended pet's quality frame is drawn from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string recommended = Node(Node(Node(screens[0], "Pages"), "BagObj"), "RecQualIcon");
    EXPECT_NE(recommended.find("sprite \""), std::string::npos) << Node(Node(screens[0], "Pages"), "BagObj");
    EXPECT_EQ(shipped_atlas::Undrawn(recommended, atlases), std::vector<std::string>{}) << recommended;

    // The start went out with the row of map 1201 for an hour and the picked pet; its answer
    // shows the running block with the countdown and the map's state.
    const auto sent = Expeditions();
    ASSERT_GE(sent.size(), 2u) << err;
    EXPECT_EQ(sent[0].type(), 1);
    EXPECT_EQ(sent[0].expeditionid(), 103);
    EXPECT_EQ(sent[0].putpetid(), PetSession::kHomePet);
    const std::string running = Node(screens[1], "Pages");
    EXPECT_NE(Node(running, "ExpeditioningLab").find("label \"远征中：00:59:5"), std::string::npos) << running;
    EXPECT_TRUE(Node(running, "ExpeditionBtn").empty()) << running;
    EXPECT_FALSE(Node(running, "VipCompleteBtn").empty()) << running;
    EXPECT_NE(Node(Node(running, "MapPop"), "1201").find("远征中"), std::string::npos) << running;
    // The sent pet shows in the pet slot, drawn from the atlas the package ships.
    const std::string slot = Node(Node(running, "PetSlot"), "SelectPetIcon");
    EXPECT_NE(slot.find("sprite \"pet_401\""), std::string::npos) << running;
    EXPECT_EQ(shipped_atlas::Undrawn(slot, atlases), std::vector<std::string>{}) << slot;

    // The free completion names the run the start answer gave; its answer ends the run.
    EXPECT_EQ(sent.back().type(), 5);
    EXPECT_EQ(sent.back().id(), peers::PetSessionExpedition::kFirstRun);
    const std::string& ended = screens[2];
    EXPECT_NE(ended.find("宠物远征已结束，奖励已发放"), std::string::npos) << ended;
    EXPECT_FALSE(Node(Node(ended, "Pages"), "ExpeditionBtn").empty()) << ended;
    EXPECT_TRUE(Node(Node(ended, "Pages"), "AddSpeedObj").empty()) << ended;

    // The book shows the demo type's tree, the fighting kind and the kinds it evolved from lit.
    const std::string book = Node(screens[3], "Pet_Book");
    EXPECT_NE(Node(book, "TitleLab").find("label \"灵兽\""), std::string::npos) << book;
    const std::pair<const char*, const char*> slots[] = {
        {"Grade1", "pet_101"}, {"Grade2", "pet_201"}, {"Grade3", "pet_301"}, {"Grade4", "pet_401"}};
    for (auto [slot, sprite] : slots) {
        EXPECT_NE(Node(book, slot).find(std::string("sprite \"") + sprite + "\""), std::string::npos) << slot << book;
        const std::string bg = Node(Node(book, slot), "Bg");
        EXPECT_EQ(shipped_atlas::Undrawn(bg, atlases), std::vector<std::string>{}) << slot << bg;
    }
    // The kind list's close button is drawn.
    const std::string typeClose = Node(Node(Node(book, "TypePop"), "Panel"), "CloseBtn");
    EXPECT_TRUE(e2e::DrawsFrom(typeClose, "关闭按钮", "Pad_Pet_Atlas")) << Node(book, "TypePop");
    EXPECT_EQ(shipped_atlas::Undrawn(typeClose, atlases), std::vector<std::string>{}) << typeClose;
    EXPECT_TRUE(Node(screens[4], "Pet_Book").empty()) << screens[4];
    EXPECT_TRUE(Node(screens[4], "SecondPanel").empty()) << screens[4];
}

}  // namespace
