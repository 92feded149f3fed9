// The built game_client on map 1 with the main player's partner and summon beside it, against the
// login service and the game server's demo-world and fight sessions: the player's skill on the
// monster lands with its hit effect and the monster's hit reaction; the partner and the summon
// then take up the fight on their own, each casting its normal attack at the player's target,
// and their hits float their words over the monster.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class FollowersFight : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Options world;
        world.followers = true;
        peers::WorldSession::Install(game, world);
        peers::SkillSession::Install(game);
        fight = peers::FightSession::Install(game);
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_F(FollowersFight, PartnerAndSummonCastAtTheTargetAndTheHitLandsWithItsEffect) {
    std::string out, err;
    ASSERT_EQ(RunClient("followers.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string monster = peers::WorldSession::kMonster.fighterId;
    const std::string partner = peers::WorldSession::kPartner.fighterId;
    const std::string summon = peers::WorldSession::kSummon.fighterId;

    // Before the skill both followers stand by and nobody has cast.
    EXPECT_NE(screens[0].find("partner " + partner + " of " + peers::LoginSession::kFighterId), std::string::npos)
        << screens[0] << err;
    EXPECT_EQ(screens[0].find("hit effect"), std::string::npos) << screens[0];

    // The player's hit: the server's damage lands with the skill's hit effect on the monster,
    // which reels under it.
    EXPECT_NE(screens[1].find("hit effect demo_hit on " + monster), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("object " + monster + " monster state UnderAttack"), std::string::npos) << screens[1];
    // The followers' hits float their words over the monster beside the player's own: more than
    // the one word of its single hit (30 each, "(y3)(y0)").
    const std::string words = e2e::Node(screens[2], "HudText");
    const std::string thirty = "label \"(y3)(y0)\"";
    size_t thirties = 0;
    for (size_t at = words.find(thirty); at != std::string::npos; at = words.find(thirty, at + 1)) ++thirties;
    EXPECT_GE(thirties, 2u) << words;

    // The followers' own casts: their normal attack (skill 100) at the monster the player aimed at.
    int byPartner = 0, bySummon = 0;
    ASSERT_FALSE(fight->releases.empty()) << err;
    EXPECT_EQ(fight->releases[0].attacker, peers::LoginSession::kFighterId) << "the player's skill comes first";
    for (const auto& r : fight->releases) {
        if (r.attacker != partner && r.attacker != summon) continue;
        EXPECT_EQ(r.skillId, 100) << r.attacker;
        ASSERT_EQ(r.targets.size(), 1u) << r.attacker;
        EXPECT_EQ(r.targets[0], monster) << r.attacker;
        (r.attacker == partner ? byPartner : bySummon) += 1;
    }
    EXPECT_GE(byPartner, 1) << err;
    EXPECT_GE(bySummon, 1) << err;
}

}  // namespace
