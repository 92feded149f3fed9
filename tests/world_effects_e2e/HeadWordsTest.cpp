// The built game_client on map 1 against the demo world: the main player's skill result on the
// monster of the surroundings shows its damage words (a normal and a critical hit) over the
// monster's head for their lifetime, and the monster's head HP bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"

namespace {

constexpr int32_t kSynPath = 2002, kReleaseSkill = 3005;

class HeadWords : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        // The first walk of the player is answered with its hit on the monster.
        auto sent = std::make_shared<bool>(false);
        game.OnFrame(kSynPath, [sent](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            if (*sent) return;
            *sent = true;
            Com::Message::S_RELEASE_SKILL msg;
            auto* r = msg.mutable_skillresult();
            r->set_atkfighterid(peers::LoginSession::kFighterId);
            r->set_skillid(0);
            auto* e = r->add_skilleffect();
            e->set_targetfighterid(peers::WorldSession::kMonster.fighterId);
            e->set_dmg(1205);
            e->set_hp(40);
            e->set_atktype(0);
            // A critical hit of the same skill on the same monster: its own word in the
            // critical digits, released a frame after the first.
            auto* crit = r->add_skilleffect();
            crit->set_targetfighterid(peers::WorldSession::kMonster.fighterId);
            crit->set_dmg(88);
            crit->set_hp(40);
            crit->set_atktype(1);
            s.SendMessage(kReleaseSkill, msg);
        });
    }
};

TEST_F(HeadWords, AHitMonsterShowsItsDamageWordThenTheWordGoes) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_words.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;  // the two dumps, then the one at quit
    // The word of a normal hit of 1205 on a monster, in the yellow digits of others' damage.
    EXPECT_NE(screens[0].find("\"(y1)(y2)(y0)(y5)\""), std::string::npos) << screens[0];
    // The critical hit's word beside it.
    EXPECT_NE(screens[0].find("\"(criticle)(bj8)(bj8)\""), std::string::npos) << screens[0];
    // The monster's HP bar shows once the player's side fought it.
    EXPECT_NE(screens[0].find("小怪红色血条"), std::string::npos) << screens[0];
    // Two seconds on, past its one-second lifetime, the word has been parked.
    EXPECT_EQ(screens[1].find("(y1)(y2)(y0)(y5)"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("(criticle)"), std::string::npos) << screens[1];
}

}  // namespace
