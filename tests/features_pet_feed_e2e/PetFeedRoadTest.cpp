// The built game_client's feed tab on map 1 against the login, bag and pet sessions, with the
// fighting pet 8 of kind 101 at its first order row (200 experience to the next) and five demo
// foods (10 experience each) in the bag: the panel opens on the feed tab with the pet at 0%; a tap
// on the first food cell sends one feed request (type 1, the pet, one food, not the favourite);
// the stand-in's answer brings the pet to 10 experience, which the name line shows as 5%.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "features_pet_e2e/PetClientRun.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PetSessionFeed.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/pet.pb.h"

namespace {

using e2e::Node;
using peers::PetSession;
using peers::PetSessionFeed;

constexpr int32_t kFeedPet = 8;

class PetFeedRoad : public e2e::PetClientRun {
protected:
    void Role(peers::LoginSession::RoleExtras& role) override { role.petUseId = kFeedPet; }
    bool Bag(peers::BagSession::Layout& bag) override {
        bag.stacks.push_back({302, PetSessionFeed::kFoodItem, 5});
        return true;
    }
    std::vector<Com::Message::C_PET_UPGRADE> Feeds() const {
        return Parsed<Com::Message::C_PET_UPGRADE>(PetSessionFeed::kPetUpgrade);
    }
};

TEST_F(PetFeedRoad, OneFoodFedAndTheAnswerShowsTheNewExperience) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_feed.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    const std::string before = Node(Node(Node(screens[0], "Pad_Pet"), "Pages"), "Feed");
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_NE(Node(before, "FeedPetNameLab").find("灵狐 +0[0%]"), std::string::npos) << before;
    EXPECT_NE(Node(before, "OneKeyUseBtn").find("一键喂养"), std::string::npos) << before;

    const auto feeds = Feeds();
    ASSERT_EQ(feeds.size(), 1u) << err;
    EXPECT_EQ(feeds[0].id(), kFeedPet);
    EXPECT_EQ(feeds[0].type(), 1);
    ASSERT_EQ(feeds[0].fooditem_size(), 1);
    EXPECT_EQ(feeds[0].fooditem(0).itemid(), PetSessionFeed::kFoodItem);
    EXPECT_EQ(feeds[0].fooditem(0).cnt(), 1);
    EXPECT_FALSE(feeds[0].fooditem(0).isbestfood());

    const std::string after = Node(Node(Node(screens[1], "Pad_Pet"), "Pages"), "Feed");
    EXPECT_NE(Node(after, "FeedPetNameLab").find("灵狐 +0[5%]"), std::string::npos) << after;
}

}  // namespace
