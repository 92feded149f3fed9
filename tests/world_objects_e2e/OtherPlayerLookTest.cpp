// The built game_client on map 1 of the demo world beside another player the game server sends
// dressed (sword, cloth, the tail of its tail level; the demo's display settings hide other
// players' weapons and clothes, so its tail is what its model wears) with the invincibility
// marker over its head: the server's removal of that buff takes the marker off its plate and the
// buff out of its record; photo mode without passers-by puts it beyond the display limit, so its
// model goes, and closing photo mode builds it again wearing every part it wore.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene.pb.h"

namespace {

using e2e::Node;

constexpr int32_t kSynPathUp = 2002, kAroundData = 2005, kRemoveBuff = 3023;
constexpr const char* kOther = "p_3001";
// The demo's invincibility buff, the one buff the demo marks over a head.
constexpr int32_t kMarkedBuff = 1501;
// Its look: the long sword (model 2001), the cloth (1001) and a level-1 tail (110001).
constexpr int32_t kSword = 1006, kCloth = 1005;

void SendOther(peers::GameServerStandIn& s) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    auto* p = around.add_playerlist();
    p->set_fighterid(kOther);
    p->set_name("路人丙");
    p->set_career(1);
    p->set_level(12);
    p->set_posx(1050);
    p->set_posy(950);
    p->set_moveendposx(1050);
    p->set_moveendposy(950);
    p->set_hp(100);
    p->set_maxhp(100);
    p->add_buffidlist(kMarkedBuff);
    auto* look = p->mutable_playerfacademsg();
    look->add_equipidlist(kSword);
    look->add_equipidlist(kCloth);
    auto* tail = look->add_propertylist();
    tail->set_key(36);
    tail->set_value(1);
    s.SendMessage(kAroundData, around);
}

class OtherPlayerLook : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) { SendOther(s); });
        // The main player's first walk: the server takes the other player's buff off.
        game.OnFrame(kSynPathUp, [sent = std::make_shared<bool>(false)](peers::GameServerStandIn& s,
                                                                       const peers::GameServerStandIn::Frame&) {
            if (*sent) return;
            *sent = true;
            Com::Message::S_REMOVE_BUFF rm;
            rm.set_targetid(kOther);
            rm.add_buffid(kMarkedBuff);
            s.SendMessage(kRemoveBuff, rm);
        });
    }
};

// The parts the other player's model wears, as the dump lists them ("" without a model).
std::string Wears(const std::string& screen) {
    std::smatch m;
    static const std::regex line(R"(remote p_3001 [^\n]* wears ([0-9,]+))");
    return std::regex_search(screen, m, line) ? m[1].str() : std::string();
}

TEST_F(OtherPlayerLook, AMarkerGoesWithItsBuffAndAPlayerShownAgainWearsItsLook) {
    std::string out, err;
    ASSERT_EQ(RunClient("other_player_look.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    // Beside the main player: dressed, its marker over its head.
    const std::string dressed = Wears(screens[0]);
    EXPECT_EQ(dressed, "110001") << screens[0];
    EXPECT_TRUE(std::regex_search(screens[0], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model shown)")))
        << screens[0];
    const std::string plate = Node(screens[0], "headtext 1");
    EXPECT_NE(Node(plate, "BuffLab").find("无敌"), std::string::npos) << plate;

    // The buff removed: neither the record nor the plate holds it.
    EXPECT_NE(screens[1].find("remote p_3001 路人丙 level 12 buffs none"), std::string::npos) << screens[1];
    const std::string after = Node(screens[1], "headtext 1");
    EXPECT_FALSE(after.empty()) << screens[1];
    EXPECT_TRUE(Node(after, "BuffLab").empty()) << after;

    // Photo mode without passers-by: beyond the limit, its model is gone.
    EXPECT_TRUE(std::regex_search(screens[2], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model none)")))
        << screens[2];
    EXPECT_EQ(Wears(screens[2]), "") << screens[2];

    // Shown again: every part it wore, the tail included.
    EXPECT_TRUE(std::regex_search(screens[3], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model shown)")))
        << screens[3];
    EXPECT_EQ(Wears(screens[3]), dressed) << screens[3];
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

}  // namespace
