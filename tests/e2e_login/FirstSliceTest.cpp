// The first playable slice in the built game_client, from the update step by taps alone: a
// new account registers and logs in, enters the server, creates its role and enters the map;
// a tap picks the monster, the skill button's releases reach it, lower its hit points and kill
// it (its plate goes, it plays its death and its body goes a while later); the joystick walks
// the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032, kSelectGender = 1003, kUserRequestData = 1038;

class FirstSlice : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        world = peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        // Two blows kill the monster.
        peers::FightSession::Options options;
        options.monsterHp = 2 * peers::FightSession::kPlayerDamage;
        fight = peers::FightSession::Install(game, options);
        // The new account has no role yet.
        game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_USER_LOGIN_NEW reply;
            reply.set_userid(peers::LoginSession::kUserId);
            reply.set_connectionflag(3);
            s.SendMessage(kUserLoginReply, reply);
        });
    }
    std::shared_ptr<peers::WorldSession::Record> world;
    std::shared_ptr<peers::FightSession::Record> fight;
};

// The hit points of a fighter's dump line "hp <id> <hp>/<max>", -1 when absent.
int Hp(const std::string& screen, const std::string& id) {
    const std::regex re("- hp " + id + " (-?\\d+)/");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoi(m[1]) : -1;
}

// The state and model of an object's dump line "object <id> <kind> state <S> at <x,z> model <m>".
std::string ObjectLine(const std::string& screen, const std::string& id) {
    const std::regex re("object " + id + " \\w+ state (\\w+) at \\S+ model (\\w+)");
    std::smatch m;
    return std::regex_search(screen, m, re) ? m[1].str() + " " + m[2].str() : std::string("absent");
}

TEST_F(FirstSlice, RegisterCreateEnterFightAndWalk) {
    std::string out, err;
    ASSERT_EQ(RunClient("first_slice.txt", &out, &err, "--reg-url " + login->Url("/reg")), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;

    // Registered, then logged in with that account.
    const auto forms = login->Requests();
    ASSERT_GE(forms.size(), 2u);
    EXPECT_EQ(forms[0].path, "/reg");
    EXPECT_EQ(forms[1].path, "/login");
    EXPECT_EQ(forms[1].Field("username"), "newbie01");

    // The role scene's manager kept the role screen's objects; the login screen's backgrounds
    // were loaded.
    EXPECT_EQ(err.find("bind UI Root error"), std::string::npos) << err;
    EXPECT_EQ(err.find("bind CharBuilderScripts error"), std::string::npos) << err;
    EXPECT_EQ(err.find("gonggaodi"), std::string::npos) << err;
    EXPECT_EQ(err.find("xuanzefuwuqi"), std::string::npos) << err;

    // The creation page with the picked sex's random name and the typed character.
    EXPECT_NE(screens[0].find("CreatePage/"), std::string::npos) << screens[0];
    const std::vector<Frame> frames = game.Received();
    std::vector<Com::Message::C_SELECT_GENDER> asks;
    for (const Frame& f : frames)
        if (f.id == kSelectGender) asks.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].career(), 1);
    EXPECT_EQ(asks[0].gender(), 1);
    EXPECT_EQ(asks[0].name().substr(asks[0].name().size() - 3), "子");
    EXPECT_NE(std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserRequestData; }),
              frames.end());

    // On the map: the main screen, the monster at full hit points.
    const std::string monster = peers::WorldSession::kMonster.fighterId;
    EXPECT_NE(screens[1].find("Pad_MainGUI/"), std::string::npos) << screens[1];
    EXPECT_EQ(Hp(screens[1], monster), 100) << screens[1];
    // The monster's birth show ended in its idle pose; the player stands.
    EXPECT_EQ(ObjectLine(screens[1], monster), "Idle shown") << screens[1];
    EXPECT_EQ(ObjectLine(screens[1], peers::LoginSession::kFighterId), "Idle shown") << screens[1];

    // The tapped monster is the skill button's target: the first release lowers its hit
    // points and its plate stays; the second takes the rest, the server's death follows and the
    // plate goes.
    ASSERT_EQ(fight->releases.size(), 2u) << err;
    for (const auto& release : fight->releases) {
        ASSERT_EQ(release.targets.size(), 1u);
        EXPECT_EQ(release.targets[0], monster);
    }
    EXPECT_NE(err.find("world tap " + monster), std::string::npos) << err;
    EXPECT_EQ(Hp(screens[2], monster), peers::FightSession::kPlayerDamage) << screens[2];
    EXPECT_NE(screens[2].find("monsterHeadText"), std::string::npos) << screens[2];
    // The target's plate names it with its level in its alliance colour.
    const size_t plate = screens[2].find("monsterHeadText");
    EXPECT_EQ(screens[2].find("label \"[E0FF56FF]lv. 10 林间野狼[-]\"", plate), screens[2].find("label \"", plate))
        << screens[2];
    EXPECT_TRUE(fight->monsterDied);
    EXPECT_EQ(Hp(screens[3], monster), 0) << screens[3];
    EXPECT_EQ(screens[3].find("monsterHeadText"), std::string::npos) << screens[3];
    // The dead monster plays its death; its body stays a few seconds, then goes. The player's
    // attacks ended in its idle pose (so the joystick can walk it).
    EXPECT_EQ(ObjectLine(screens[3], monster), "Death shown") << screens[3];
    EXPECT_EQ(ObjectLine(screens[3], peers::LoginSession::kFighterId), "Idle shown") << screens[3];
    EXPECT_EQ(ObjectLine(screens[5], monster), "Death hidden") << screens[5];

    // The joystick walked the player: path and position reports, the player away from where
    // it stood.
    EXPECT_FALSE(world->paths.empty()) << err;
    EXPECT_FALSE(world->positions.empty()) << err;
    EXPECT_NE(screens[4].find("joystick moving"), std::string::npos) << screens[4];
}

}  // namespace
