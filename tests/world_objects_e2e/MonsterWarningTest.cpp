// The built game_client into map 1 of the demo world with a monster near the spawn point: when
// the game server reports the monster's cast of a skill on the show-warning list, the skill's
// warning area grows on the ground at the cast's position for the warning row's exist time,
// and the row's AI action makes the monster call out.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MonsterCastSession.h"

namespace {

class MonsterWarning : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        cast = peers::MonsterCastSession::Install(game);
    }
    std::shared_ptr<peers::MonsterCastSession::Record> cast;
};

TEST_F(MonsterWarning, AMonstersWarningCastShowsItsAreaForItsExistTime) {
    std::string out, err;
    ASSERT_EQ(RunClient("monster_warning.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // Before the cast: the monster stands, no warning on the ground.
    EXPECT_TRUE(std::regex_search(screens[0], std::regex(R"(object m_3101 monster state \w+ at 44\.00,40\.00 model shown)")))
        << screens[0];
    EXPECT_EQ(screens[0].find("ground warning"), std::string::npos) << screens[0];
    EXPECT_EQ(cast->casts, 1) << err;

    // The cast: a circle (the row's 75 map units: 3 world units) at the spawn point (40, 40),
    // growing in; the warning's AI action has the monster speak.
    EXPECT_TRUE(std::regex_search(screens[1],
                                  std::regex(R"(ground warning yujing_yuan\S* at 40\.00,40\.00 scale 3\.00,3\.00,1\.00 grown 0\.\d+)")))
        << screens[1] << err;
    EXPECT_NE(screens[1].find("小心脚下！"), std::string::npos) << screens[1];

    // Past its 1.5 s the area has gone.
    EXPECT_EQ(screens[2].find("ground warning"), std::string::npos) << screens[2];
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

}  // namespace
