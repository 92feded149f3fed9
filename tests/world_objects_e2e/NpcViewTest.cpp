// The built game_client into map 1 of the demo world: the map's NPC stands near the player;
// when the server puts the player far away the NPC goes out of the world, and it comes back,
// with its name and title over it, when the player is put back near it.
#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/scene.pb.h"

namespace {

constexpr int32_t kReqAroundData = 2013, kSynPos = 2017;
// A point 35 world units from the village head (40, 28), and one 3 units before it, with the
// village head ahead of the camera.
constexpr int32_t kFarX = 1000, kFarY = 1575, kNearX = 1000, kNearY = 625;

class NpcView : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
        // The map entry's request greets; each later one (the O key) moves the player, far
        // then back.
        game.OnFrame(kReqAroundData, [requests = requests](peers::GameServerStandIn& s,
                                                           const peers::GameServerStandIn::Frame&) {
            int n = 0;
            {
                std::lock_guard<std::mutex> g(requests->lock);
                n = ++requests->count;
            }
            if (n == 1) {
                peers::MapSession::SendGreeting(s);
                return;
            }
            Com::Message::S_SYN_POS pos;
            pos.set_mapid(1);
            pos.set_posx(n == 2 ? kFarX : kNearX);
            pos.set_posy(n == 2 ? kFarY : kNearY);
            s.SendMessage(kSynPos, pos);
        });
    }
    struct Requests {
        std::mutex lock;
        int count = 0;
    };
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
};

TEST_F(NpcView, TheMapsNpcStandsNearThePlayerGoesWhenItIsFarAndComesBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("npc_view.txt", &out, &err, "--log-level debug --debug-keys"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::regex npc(R"(object 1001 npc state \w+ at 40\.00,28\.00 model shown)");

    // At the spawn point the village head stands with its model.
    EXPECT_TRUE(std::regex_search(screens[0], npc)) << screens[0];

    // Put 35 units away (beyond the remove distance): the NPC is out of the world and its plate gone.
    EXPECT_TRUE(std::regex_search(screens[1], std::regex(R"(at 40\.00,63\.00)"))) << screens[1];
    EXPECT_EQ(screens[1].find("object 1001 "), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("- label \"德高望重\""), std::string::npos) << screens[1];

    // Put back near it: it stands again, its plate in view with the name and the title of its
    // linked row.
    EXPECT_TRUE(std::regex_search(screens[2], npc)) << screens[2];
    EXPECT_TRUE(std::regex_search(screens[2], std::regex(R"(at 40\.00,25\.00)"))) << screens[2];
    EXPECT_NE(screens[2].find("村长"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("- label \"德高望重\""), std::string::npos) << screens[2];
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

}  // namespace
