// The built game_client on map 1 of the demo world beside another player the game server sends
// dressed (sword, cloth, the tail of its tail level; the demo's display settings hide other
// players' weapons and clothes, so its tail is what its model wears) with the invincibility
// marker over its head: the server's removal of that buff takes the marker off its plate and the
// buff out of its record; a crowd of passers-by round the main player puts it (the farthest)
// beyond the display limit, so its model goes, and when the crowd has gone its model is built
// again wearing every part it wore.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene.pb.h"

// Named: the folder's tests share one unity file, and the crowd road has names of its own.
namespace other_player_look {

using e2e::Node;

constexpr int32_t kSynPathUp = 2002, kAroundData = 2005, kEnterView = 2006, kLeaveView = 2007, kRemoveBuff = 3023;
// Passers-by who crowd round the main player: with the map's two NPCs and the main player they
// are more than the ten objects the display limit shows, and the far player is left out.
constexpr int kCrowd = 9;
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
    // Farther than the map's other objects (at 60,60; the main player enters at 40,40).
    p->set_posx(1500);
    p->set_posy(1500);
    p->set_moveendposx(1500);
    p->set_moveendposy(1500);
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

std::string CrowdId(int i) { return "p_31" + std::to_string(10 + i); }

void SendCrowd(peers::GameServerStandIn& s) {
    for (int i = 0; i < kCrowd; ++i) {
        Com::Message::S_SOME_BODY_ENTER_VIEW enter;
        auto* p = enter.mutable_playermsg();
        p->set_fighterid(CrowdId(i));
        p->set_name("路人");
        p->set_career(1);
        p->set_level(5);
        p->set_posx(950 + 10 * i);
        p->set_posy(1050);
        p->set_moveendposx(950 + 10 * i);
        p->set_moveendposy(1050);
        p->set_hp(100);
        p->set_maxhp(100);
        s.SendMessage(kEnterView, enter);
    }
}

// The walks of the main player, told apart by where they end.
struct Walks {
    std::mutex lock;
    int stage = 0;
    std::pair<int32_t, int32_t> firstEnd;
};

class OtherPlayerLook : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) { SendOther(s); });
        // The first walk: the server takes the other player's buff off and a crowd comes; a
        // walk elsewhere: the crowd goes.
        game.OnFrame(kSynPathUp, [walks = std::make_shared<Walks>()](peers::GameServerStandIn& s,
                                                                     const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_SYN_PATH path;
            path.ParseFromArray(f.payload.data(), int(f.payload.size()));
            if (path.path_size() < 2) return;
            const std::pair<int32_t, int32_t> end{path.path(path.path_size() - 2), path.path(path.path_size() - 1)};
            std::lock_guard<std::mutex> g(walks->lock);
            if (walks->stage == 0) {
                walks->stage = 1;
                walks->firstEnd = end;
                Com::Message::S_REMOVE_BUFF rm;
                rm.set_targetid(kOther);
                rm.add_buffid(kMarkedBuff);
                s.SendMessage(kRemoveBuff, rm);
                SendCrowd(s);
            } else if (walks->stage == 1 && end != walks->firstEnd) {
                walks->stage = 2;
                for (int i = 0; i < kCrowd; ++i) {
                    Com::Message::S_SOME_BODY_LEAVE_VIEM leave;
                    leave.set_fighterid(CrowdId(i));
                    s.SendMessage(kLeaveView, leave);
                }
            }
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
    ASSERT_GE(screens.size(), 3u) << out;

    // Beside the main player: dressed, its marker over its head.
    const std::string dressed = Wears(screens[0]);
    EXPECT_EQ(dressed, "110001") << screens[0];
    EXPECT_TRUE(std::regex_search(screens[0], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model shown)")))
        << screens[0];
    const std::string plate = Node(screens[0], "headtext 1");
    EXPECT_NE(Node(plate, "BuffLab").find("无敌"), std::string::npos) << plate;

    // The buff removed: the record holds it no more, and no plate shows its marker.
    EXPECT_NE(screens[1].find("remote p_3001 路人丙 level 12 buffs none"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("无敌"), std::string::npos) << screens[1];
    // The crowd round the main player: the far player is beyond the display limit, its model gone.
    EXPECT_TRUE(std::regex_search(screens[1], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model none)")))
        << screens[1];
    EXPECT_EQ(Wears(screens[1]), "") << screens[1];

    // The crowd gone, it is shown again: every part it wore, the tail included.
    EXPECT_TRUE(std::regex_search(screens[2], std::regex(R"(object p_3001 player state \w+ at [0-9.,]+ model shown)")))
        << screens[2];
    EXPECT_EQ(Wears(screens[2]), dressed) << screens[2];
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

}  // namespace other_player_look
