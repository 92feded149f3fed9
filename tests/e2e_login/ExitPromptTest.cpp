// The built game_client on the login scene: the back key raises the scene's exit prompt (the
// game step's own prompt stays away in the login step), and its cancel closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

class ExitPrompt : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(ExitPrompt, TheBackKeyOnTheLoginSceneAsksAndCancelCloses) {
    std::string out, err;
    ASSERT_EQ(RunClient("exit_prompt.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const size_t box = screens[0].find("ToolBoxTip/");
    ASSERT_NE(box, std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("- label \"你确定要退出吗？\"", box), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("- label \"确定要退出", box), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("{0}"), std::string::npos) << screens[0];
    // Cancelled: the box is gone, the login panel is still there.
    EXPECT_EQ(screens[1].find("ToolBoxTip/"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("LoginPanel/"), std::string::npos) << screens[1];
}

// On the role step the back key raises the game's quit dialog over a backdrop: its own buttons
// take a finger, the role page's enter button under it none. A second back key shows the dialog
// again (it is set up each frame the key is held); its cancel closes it.
TEST_F(ExitPrompt, TheQuitDialogLiesOverABackdropAndItsCancelClosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("exit_dialog_backdrop.txt", &out, &err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "LoadingPad(Clone)/GameErrorDialog"), "") << "the quit dialog: controls a finger cannot use";
    EXPECT_NE(err.find("aim: UI Root/CharacterBuilder/ChoosePage/BtnEnter: under the modal mask "
                       "LoadingPad(Clone)/GameErrorDialog/Mask"),
              std::string::npos)
        << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    for (size_t i : {0u, 1u}) {
        const std::string dialog = e2e::Node(screens[i], "GameErrorDialog");
        EXPECT_NE(dialog.find("Mask/"), std::string::npos) << i << "\n" << screens[i];
        EXPECT_NE(dialog.find("Cancel/"), std::string::npos) << i << "\n" << screens[i];
    }
    EXPECT_TRUE(e2e::Node(screens[2], "GameErrorDialog").empty()) << screens[2];
    EXPECT_NE(screens[2].find("ChoosePage/"), std::string::npos) << screens[2];
}

}  // namespace
