// The built game_client on map 1 against the demo world: the stand-in hands in the demo task,
// whose cutscene (the package's demo timeline and object) plays with its clips under the play
// head in the dump, and its end clip ends it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/task.pb.h"

namespace {

constexpr int32_t kSynPath = 2002, kSubmitTask = 5011, kDemoTask = 90001;

class CutsceneRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        auto sent = std::make_shared<bool>(false);
        game.OnFrame(kSynPath, [sent](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            if (*sent) return;
            *sent = true;
            Com::Message::S_SUBMIT_TASK msg;
            msg.set_submittaskid(kDemoTask);
            msg.set_submittasktype(1);
            s.SendMessage(kSubmitTask, msg);
        });
    }
};

TEST_F(CutsceneRoad, AHandedInTaskPlaysItsCutsceneToItsEnd) {
    std::string out, err;
    ASSERT_EQ(RunClient("cutscene.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // Playing, with its animation track's clip under the play head (the UI was hidden at 0).
    EXPECT_NE(screens[0].find("timeline \"cutscene_demo\" playing"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("clip=\"ActorAnimation/walk\""), std::string::npos) << screens[0];
    // The end clip stopped it.
    EXPECT_EQ(screens[1].find("timeline \"cutscene_demo\""), std::string::npos) << screens[1];
}

}  // namespace
