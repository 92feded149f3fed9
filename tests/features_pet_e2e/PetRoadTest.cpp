// The built game_client on map 1 against the login and pet sessions, with the fighting pet 7 of
// kind 401: the main screen's pet icon names the pet's sprite; the seventh 4 s step asks once for
// the ended expedition (a collect request holding only its type), whose answer shows its end; the
// gained-pet push that follows closes the open panel and shows the new pet's model on the
// "petland" stage, which hides once its 4 s countdown is over.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "features_pet_e2e/PetClientRun.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::PetSession;

class PetRoad : public e2e::PetClientRun {};

TEST_F(PetRoad, PetIconExpeditionCollectAndTheGainedPetDisplay) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;

    EXPECT_EQ(Requests(PetSession::kPetInit).size(), 1u) << err;
    // The main screen's pet entry shows the fighting pet's sprite.
    const std::string icon = Node(screens[0], "PetIcon");
    ASSERT_FALSE(icon.empty()) << screens[0];
    EXPECT_NE(icon.find("sprite \"pet_401\""), std::string::npos) << icon;

    // One collect request, holding only its type.
    const auto collects = Requests(PetSession::kPetExpedition);
    ASSERT_EQ(collects.size(), 1u) << err;
    EXPECT_EQ(collects[0].payload, (std::vector<uint8_t>{0x08, 0x02}));

    // Its answer shows the run's end; the push that follows closes the bag and opens the display.
    const std::string& gained = screens[1];
    EXPECT_NE(gained.find("宠物远征已结束，奖励已发放"), std::string::npos) << gained;
    EXPECT_TRUE(Node(gained, "Pad_Bag").empty()) << gained;
    EXPECT_FALSE(Node(gained, "TooltipGetPet").empty()) << gained;
    EXPECT_NE(Node(Node(gained, "TimeTips(Clone)"), "timeLabel").find("label \"4\""), std::string::npos) << gained;

    // A second on: the model of the new pet's style (its model row names resname_1) stands on the
    // "petland" stage while the countdown runs.
    const std::string& staged = screens[2];
    const size_t stage = staged.find("scene petland/");
    ASSERT_NE(stage, std::string::npos) << staged;
    EXPECT_NE(Node(staged, "MonsterPos", stage).find("resname_1(Clone)/"), std::string::npos) << staged;
    EXPECT_NE(Node(Node(staged, "TimeTips(Clone)"), "timeLabel").find("label \"3\""), std::string::npos) << staged;

    // Its four seconds over, the countdown is gone.
    EXPECT_TRUE(Node(screens[3], "TimeTips(Clone)").empty()) << screens[3];
}

}  // namespace
