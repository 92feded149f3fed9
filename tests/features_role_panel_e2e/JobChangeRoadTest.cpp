// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's role session: the job change panel asks for the transfer permission when it opens;
// with the permission (flag 1) and the choice mode, a pick of the right branch and the main
// button ask for the first transfer into branch 12; the server's confirmation switches the
// panel to its over view with branch 12's icon, whose close is ignored for its first 4 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;
// C_CHECK_TRANSFER_FLAG on the wire: length 4 (no payload), id 7313.
const std::vector<uint8_t> kCheckFlag = {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x1C, 0x91};
// C_TRANSFER_FIRST of branch 12: length 6, id 7317, field 1 = 12.
const std::vector<uint8_t> kTransferFirst12 = {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x1C, 0x95, 0x08, 0x0C};
constexpr const char* kPanel = "Pad_ChangeJob/";

size_t Occurrences(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    size_t n = 0;
    for (auto it = hay.begin(); (it = std::search(it, hay.end(), needle.begin(), needle.end())) != hay.end(); ++it) ++n;
    return n;
}

// The dump's text from the line naming the object to the next object line at or above its depth.
std::string Block(const std::string& screen, const std::string& object) {
    const size_t at = screen.find(object);
    if (at == std::string::npos) return {};
    const size_t lineStart = screen.rfind('\n', at) + 1;
    const size_t indent = screen.find_first_not_of(' ', lineStart) - lineStart;
    size_t end = screen.find('\n', at);
    while (end != std::string::npos && end + 1 < screen.size()) {
        const size_t next = end + 1;
        const size_t nextIndent = screen.find_first_not_of(' ', next) - next;
        if (nextIndent <= indent && screen.compare(next + nextIndent, 2, "- ") != 0) break;
        end = screen.find('\n', next);
    }
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

class JobChangeRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
        peers::RoleSession::JobOptions job;
        job.transferFlag = 1;
        peers::RoleSession::Install(game, [] { return kServerMs; }, job);
    }
};

TEST_F(JobChangeRoad, TheRightBranchIsAskedForAndTheOverViewHoldsItsCloseForFourSeconds) {
    std::string out, err;
    ASSERT_EQ(RunClient(std::getenv("JOB_SCRIPT") ? std::getenv("JOB_SCRIPT") : "job_change.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    // Four dumps, then the screen at the quit.
    ASSERT_EQ(screens.size(), 5u) << err << "\n" << out;
    const std::string& choice = screens[0];
    const std::string& over = screens[1];
    const std::string& gated = screens[2];
    const std::string& closed = screens[3];

    EXPECT_EQ(Occurrences(game.RawReceived(), kCheckFlag), 1u) << "the open asks for the permission once";
    EXPECT_EQ(Occurrences(game.RawReceived(), kTransferFirst12), 1u) << "the right branch, 12, is asked for";

    // The choice view with the permission: the caption of a transfer, the right branch picked.
    EXPECT_NE(choice.find(kPanel), std::string::npos) << choice;
    EXPECT_NE(choice.find("\"转职\""), std::string::npos) << "the main button's caption\n" << choice;
    EXPECT_NE(Block(choice, "job_right_check/").find("狂战"), std::string::npos) << choice;
    EXPECT_EQ(choice.find("job_right/"), std::string::npos) << "the unselected right button hides\n" << choice;
    // Each side draws its branch's icon from the panel's atlas.
    EXPECT_TRUE(e2e::DrawsFrom(Block(choice, "job_leftIcon/"), "zz_icon_11_1", "Pad_ChangeJob_Atlas")) << choice;
    EXPECT_TRUE(e2e::DrawsFrom(Block(choice, "job_rightIcon/"), "zz_icon_12_1", "Pad_ChangeJob_Atlas")) << choice;
    // Both selection effects moved onto the right model and shown.
    const std::string rightModel = Block(choice, "rightModel/");
    EXPECT_NE(rightModel.find("zhuanzhi_eff(Clone)/"), std::string::npos) << choice;
    EXPECT_NE(rightModel.find("zhiyejinjie_eff(Clone)/"), std::string::npos) << choice;

    // The over view: branch 12's icon, the hint hidden.
    EXPECT_NE(Block(over, "ChooseCareerIcon/").find("zz_icon_12_1"), std::string::npos) << over;
    EXPECT_NE(over.find("恭喜你成为狂战"), std::string::npos) << over;
    EXPECT_EQ(over.find("TransferPanel/"), std::string::npos) << over;
    EXPECT_EQ(over.find("closeTips/"), std::string::npos) << over;
    // A tap on the mask within the first 4 s is ignored.
    EXPECT_NE(gated.find(kPanel), std::string::npos) << gated;
    // After 4 s the hint is back and the tap closes the panel.
    EXPECT_EQ(closed.find(kPanel), std::string::npos) << closed;
}

// The preview of both branches' stages as a finger meets it: its four left stages do not fit the
// clip, so the last one is out of a finger's reach until a drag on the first row moves the list;
// the choice view under the preview meets the preview's backdrop, whose tap closes the preview.
TEST_F(JobChangeRoad, APreviewRowsDragMovesTheListToItsLastStageAndItsBackdropClosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("job_preview.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_EQ(screens.size(), 4u) << err << "\n" << out;
    const std::string before = Block(screens[0], "JobPreview/");
    const std::string after = Block(screens[1], "JobPreview/");
    ASSERT_FALSE(before.empty()) << screens[0];
    ASSERT_FALSE(after.empty()) << screens[1];
    // Each row draws its branch's background and bar (orange on the left, blue on the right),
    // every sprite from an atlas that holds it.
    for (const char* s : {"橙色底", "橙色条", "蓝色底", "蓝色条"})
        EXPECT_TRUE(e2e::DrawsFrom(before, s, "Pad_ChangeJob_Atlas")) << s << "\n" << before;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(before, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " sprites of the preview draw nothing, the first "
                                 << undrawn.front() << "\n" << before;
    // Before the drag: the first stage drawn, the fourth below the clip.
    EXPECT_NE(before.find("\"剑豪\""), std::string::npos) << before;
    EXPECT_EQ(before.find("\"剑尊\""), std::string::npos) << before;
    // After it: the list moved up; the first stage left the clip at the top, the fourth came in.
    EXPECT_EQ(after.find("\"剑豪\""), std::string::npos) << after;
    EXPECT_NE(after.find("\"剑尊\""), std::string::npos) << after;
    const std::vector<std::string> last = e2e::Aims(err, "UI Root/Pad_ChangeJob/JobPreview/ScrollView/LeftList/level_4");
    ASSERT_EQ(last.size(), 2u) << err;
    EXPECT_NE(last[0], "reached") << "the last stage lies under the clip before the drag";
    EXPECT_EQ(last[1], "reached") << "a finger reaches the last stage after the drag";
    // The choice view's main button under the open preview meets its backdrop.
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_ChangeJob/TransferPanel/btn_trans"),
              std::vector<std::string>{"under the modal mask UI Root/Pad_ChangeJob/JobPreview/Mask"})
        << err;
    // The backdrop's tap closed the preview; the panel stays.
    EXPECT_EQ(screens[2].find("JobPreview/"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find(kPanel), std::string::npos) << screens[2];
}

}  // namespace
