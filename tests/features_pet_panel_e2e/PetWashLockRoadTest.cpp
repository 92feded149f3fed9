// The built game_client on map 1 against the login, skill and pet sessions: on the pet wash page,
// once a kept wash has given the first row its attribute, a finger locks that row, whose lock then shows locked and whose toggle reads on; the
// wash it asks for then keeps that row; a second tap opens the lock again and the locked face goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features_boss_e2e/CaptionSpots.h"
#include "features_pet_e2e/PetClientRun.h"
#include "peers/gameserver/PetSessionSkill.h"
#include "peers/gameserver/SkillSession.h"
#include "protocol/proto/pet.pb.h"

namespace {

using e2e::Node;
using peers::PetSessionSkill;

class PetWashLockRoad : public e2e::PetClientRun {
protected:
    void SetUp() override {
        PetClientRun::SetUp();
        peers::SkillSession::Install(game, peers::SkillSession::Options{true});
    }
};

TEST_F(PetWashLockRoad, AFingerLocksARowItsLockShowsLockedAndTheWashKeepsIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_wash_lock.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    auto lock = [](const std::string& screen) {
        return Node(Node(Node(Node(Node(screen, "PetWash"), "Atts"), "0"), "Open"), "Lock");
    };
    // Open before the finger: the lock's open face, no locked face.
    const std::string before = lock(screens[0]);
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(before, "lock_off", "Pad_Pet_Atlas")) << before;
    EXPECT_TRUE(Node(before, "Locked").empty()) << before;
    // Locked by the finger: the locked face drawn from the panel's atlas.
    const std::string locked = lock(screens[1]);
    ASSERT_FALSE(Node(locked, "Locked").empty()) << screens[1];
    EXPECT_TRUE(e2e::DrawsFrom(Node(locked, "Locked"), "lock_on", "Pad_Pet_Atlas")) << locked;
    // The first wash locked nothing; the one asked for with the row locked keeps that one row.
    std::vector<Com::Message::C_PET_RECOMBINE> washes;
    for (const auto& ask : Parsed<Com::Message::C_PET_RECOMBINE>(PetSessionSkill::kRecombine))
        if (ask.type() == 1) washes.push_back(ask);
    ASSERT_EQ(washes.size(), 2u);
    EXPECT_EQ(washes[0].lockidx_size(), 0);
    EXPECT_EQ(washes[1].lockidx_size(), 1);
    // Opened again: the locked face is gone, the open face stays.
    const std::string after = lock(screens[2]);
    ASSERT_FALSE(after.empty()) << screens[2];
    EXPECT_TRUE(Node(after, "Locked").empty()) << after;
}

}  // namespace
