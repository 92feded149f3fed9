// The built game_client on map 1 against the login, world and growth sessions with the panel's
// fashions (cloth 21 worn, hair 22 and cloth 24 owned, wardrobe slot 1 empty): opening the
// fashion panel asks for the list again; the clothes tab lists the worn cloth first with its
// badge; the hair tab chooses the owned hair, whose put-on button asks to wear it, and the
// server's answer marks it worn. The stage button opens the show stage beside the panel, whose
// model the choices dress, and closes it again.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/GrowthSessionFashion.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/fashion.pb.h"

namespace {

using e2e::Node;
using peers::GrowthFashion;

constexpr int64_t kServerMs = 1767225600000LL;

class FashionPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        record = std::make_shared<peers::GrowthSession::Record>();
        GrowthFashion::Install(game, record, GrowthFashion::Data::Panel);
    }
    std::vector<peers::GrowthSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<peers::GrowthSession::Request> out;
        for (const auto& r : record->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<peers::GrowthSession::Record> record;
};

TEST_F(FashionPanelRoad, ListsTheWornClothAndPutsOnTheOwnedHair) {
    std::string out, err;
    ASSERT_EQ(RunClient("fashion_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    // The panel and its rows log no error on the way.
    std::istringstream lines(err + "\n" + out);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("ashion") != std::string::npos) ADD_FAILURE() << line;

    // The data object asks for the list after the entry; opening the panel asks again, with an
    // empty payload.
    const auto lists = Requests(GrowthFashion::kGetList);
    ASSERT_EQ(lists.size(), 2u) << err;
    EXPECT_TRUE(lists[1].payload.empty());

    // The clothes tab: row 0 is the worn cloth with the worn badge.
    const std::string panel = Node(screens[0], "Pad_Fashion");
    ASSERT_FALSE(panel.empty()) << screens[0];
    const std::string first = Node(Node(panel, "showParent"), "0");
    ASSERT_FALSE(first.empty()) << panel;
    EXPECT_NE(first.find("赤焰华服"), std::string::npos) << first;
    EXPECT_NE(Node(first, "topicon").find("yizhuangbei"), std::string::npos) << first;

    // The hair tab chose the owned hair: its put-on button asked to wear it (state 2).
    const std::string hairTab = Node(screens[1], "Pad_Fashion");
    EXPECT_NE(Node(Node(hairTab, "showParent"), "0").find("流云发饰"), std::string::npos) << hairTab;
    EXPECT_FALSE(Node(hairTab, "PutBtn").empty()) << hairTab;
    const auto dress = Requests(GrowthFashion::kDressUndress);
    ASSERT_EQ(dress.size(), 1u) << err;
    Com::Message::C_FASHION_DRESS_UNDRESS req;
    ASSERT_TRUE(req.ParseFromArray(dress[0].payload.data(), int(dress[0].payload.size())));
    EXPECT_EQ(req.playerfashionid(), GrowthFashion::kOwnedHairId);
    EXPECT_EQ(req.state(), 2);
    // The answer marks the hair worn: its badge, and no put-on button.
    const std::string worn = Node(screens[2], "Pad_Fashion");
    EXPECT_NE(Node(Node(Node(worn, "showParent"), "0"), "topicon").find("yizhuangbei"), std::string::npos) << worn;
    EXPECT_TRUE(Node(worn, "PutBtn").empty()) << worn;
}

}  // namespace

TEST_F(FashionPanelRoad, TheStageButtonOpensTheShowStageWhichTheChoicesDress) {
    std::string out, err;
    ASSERT_EQ(RunClient("fashion_stage.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // The stage scene loads beside the panel with the player's own model; no whole-body model.
    EXPECT_NE(screens[0].find("scene fashionland/"), std::string::npos) << screens[0];
    EXPECT_NE(Node(screens[0], "FashionStage").find("fashion stage fashionland ready show=none major=model full=empty"),
              std::string::npos)
        << screens[0];
    // Choosing the owned hair dresses the player's model on the stage; the weapon and clothes
    // tabs on the way dress it with their first rows, each cloth style with its controller model.
    EXPECT_NE(Node(screens[1], "FashionStage").find("ready show=major major=model"), std::string::npos) << screens[1];
    EXPECT_EQ(err.find("T_BASE_MODEL_SHOW IS NULL"), std::string::npos) << err;
    // The second tap closes the stage: its scene is unloaded, its models gone.
    EXPECT_EQ(screens[2].find("scene fashionland/"), std::string::npos) << screens[2];
    EXPECT_NE(Node(screens[2], "FashionStage").find("waiting"), std::string::npos) << screens[2];
}
