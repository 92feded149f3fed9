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

#include "e2e_login/ClientRunFixture.h"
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

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kFeedPet = 8;

class PetFeedRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.petUseId = kFeedPet;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout bag;
        bag.stacks.push_back({302, PetSessionFeed::kFoodItem, 5});
        peers::BagSession::Install(game, [] { return kServerMs; }, bag, {});
        pets = PetSession::Install(game, [] { return kServerMs; });
    }
    std::vector<Com::Message::C_PET_UPGRADE> Feeds() const {
        std::lock_guard<std::mutex> g(pets->lock);
        std::vector<Com::Message::C_PET_UPGRADE> out;
        for (const PetSession::Request& r : pets->requests) {
            if (r.id != PetSessionFeed::kPetUpgrade) continue;
            Com::Message::C_PET_UPGRADE m;
            EXPECT_TRUE(m.ParseFromArray(r.payload.data(), int(r.payload.size())));
            out.push_back(m);
        }
        return out;
    }
    std::shared_ptr<PetSession::Record> pets;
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
