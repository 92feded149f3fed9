// The built game_client on map 1 against the demo world: the stand-in hands in the demo task,
// whose cutscene (the package's demo timeline and object) plays with its clips under the play
// head in the dump, and its end clip ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

constexpr int32_t kSynPath = 2002, kMapTransfer = 2014, kSubmitTask = 5011, kDemoTask = 90001;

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
        game.OnFrame(kMapTransfer, [types = transferTypes](peers::GameServerStandIn&,
                                                            const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_MAP_TRANSFER req;
            if (req.ParseFromArray(f.payload.data(), int(f.payload.size())) && req.type() == 8) ++*types;
        });
    }
    std::shared_ptr<std::atomic<int>> transferTypes = std::make_shared<std::atomic<int>>(0);
};

TEST_F(CutsceneRoad, AHandedInTaskPlaysItsCutsceneToItsEnd) {
    std::string out, err;
    ASSERT_EQ(RunClient("cutscene.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // Playing, with its animation track's clip under the play head (the UI was hidden at 0).
    EXPECT_NE(screens[0].find("timeline \"cutscene_demo\" playing"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("clip=\"ActorAnimation/walk\""), std::string::npos) << screens[0];
    // The UI is hidden while it plays: no main screen, ground taps off.
    EXPECT_EQ(screens[0].find("Pad_MainGUI/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("ground taps 1 (off)"), std::string::npos) << screens[0];
    // The end clip stopped it and brought the main screen back, fully shown, and the taps.
    EXPECT_EQ(screens[1].find("timeline \"cutscene_demo\""), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Pad_MainGUI/\n      - panel depth=10 alpha=1.00"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("ground taps 1 (off)"), std::string::npos) << screens[1];
}

TEST_F(CutsceneRoad, TheFlySkipSetsThePlayerDownAndEndsTheCutscene) {
    std::string out, err;
    ASSERT_EQ(RunClient("cutscene_skip.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The skip shows its button picture and caption.
    const size_t skip = screens[0].find("ButtonPassFly/");
    ASSERT_NE(skip, std::string::npos) << screens[0];
    const std::string skipShown = screens[0].substr(skip, 400);
    EXPECT_NE(skipShown.find("sprite \"btn\" atlas=UpdateStep_Atlas"), std::string::npos) << skipShown;
    EXPECT_NE(skipShown.find("label \"跳过\""), std::string::npos) << skipShown;
    EXPECT_EQ(transferTypes->load(), 1);
    EXPECT_EQ(screens[1].find("timeline \"cutscene_demo\""), std::string::npos) << screens[1];
}

}  // namespace
