// The built game_client on map 1 on its virtual clock against the login service and the game
// server stand-in: a level-up that arrives while the bag panel shows its attribute tab shows
// the new level on the role card at once; a finger on a plan of the add-point page's plan list,
// which opens over the page's value rows, chooses that plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/role.pb.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace bag_att_level_road {

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kDoAttributePoint = 3055, kSynProperty = 4002, kKeyLevel = 21;
// The login data's level and the one the server raises it to.
constexpr int32_t kLevelBefore = 12, kLevelAfter = 13;

class BagAttLevelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = kLevelBefore;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        // The points' reset is answered by a level-up, so that it comes while the card is shown.
        game.OnFrame(kDoAttributePoint, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SYN_PROPERTY property;
            auto* level = property.add_mapmsg();
            level->set_key(kKeyLevel);
            level->set_intvalue(kLevelAfter);
            s.SendMessage(kSynProperty, property);
        });
    }
};

// The text of the first label under the named object of the dump's bag panel.
std::string LabelOf(const std::string& screen, const std::string& object) {
    const size_t bag = screen.find("Pad_Bag/");
    if (bag == std::string::npos) return "<no bag panel>";
    const size_t at = screen.find(" " + object + "/\n", bag);
    if (at == std::string::npos) return "<none>";
    const size_t q = screen.find("- label \"", at);
    if (q == std::string::npos) return "<none>";
    const size_t from = q + 9;
    return screen.substr(from, screen.find('"', from) - from);
}

TEST_F(BagAttLevelRoad, ALevelUpWhileTheAttributeTabIsShownShowsOnTheRoleCard) {
    std::string out, err;
    ASSERT_EQ(RunClient("att_level_up.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_EQ(LabelOf(screens[0], "RoleLevel"), std::to_string(kLevelBefore)) << screens[0];
    EXPECT_EQ(LabelOf(screens[1], "RoleLevel"), std::to_string(kLevelAfter)) << screens[1];
}

TEST_F(BagAttLevelRoad, AFingerOnAPlanOverTheValueRowsChoosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("att_plan.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("PlanList/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("Values/"), std::string::npos) << screens[0];
    std::vector<Com::Message::C_DO_ATTRIBUTE_POINT> sent;
    for (const auto& f : game.Received())
        if (f.id == kDoAttributePoint) {
            Com::Message::C_DO_ATTRIBUTE_POINT m;
            ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
            sent.push_back(m);
        }
    ASSERT_EQ(sent.size(), 1u) << out;
    EXPECT_EQ(sent[0].funtp(), 3);          // a plan switch
    EXPECT_EQ(sent[0].attributetype(), 2);  // the third plan
    EXPECT_EQ(screens[1].find("PlanList/"), std::string::npos) << screens[1];
}

}  // namespace bag_att_level_road
