// The built game_client on map 1 against the task session: the main screen's chapter widget
// shows the progress of the main task's chapter; the chapter panel opened by its opener shows
// chapter 1 with its claim button, whose tap claims the reward of task 90012 (4422); once the
// stand-in's answer (4423) arrives the claimed mark replaces the button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kClaimChapter = 4422;

class ChapterRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

// The dump's lines from the node `node` of the panel or widget `owner` on.
std::string Section(const std::string& screen, const std::string& owner, const std::string& node, size_t length) {
    const size_t at = screen.find(owner);
    const size_t from = at == std::string::npos ? at : screen.find(node, at);
    return from == std::string::npos ? std::string() : screen.substr(from, length);
}

TEST_F(ChapterRoad, WidgetProgressThenTheClaimShowsTheMark) {
    std::string out, err;
    EXPECT_EQ(RunClient("chapter_claim.txt", &out, &err), 0) << err;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_Tutorial"), "") << "the guide: controls a finger cannot use";
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The widget above the track: chapter 1's name and the main task's progress.
    const std::string widget = Section(screens[0], "missionChapter", "missProgress", 200);
    EXPECT_NE(widget.find("50%"), std::string::npos) << screens[0];
    EXPECT_NE(Section(screens[0], "missionChapter", "missName", 200).find("第一章 初入江湖"), std::string::npos)
        << screens[0];

    // The panel: chapter 1's text, its progress and its claim button, no claimed mark.
    const std::string panel = Section(screens[1], "Pad_Chapter/", "Pad_Chapter/", 3000);
    EXPECT_NE(panel.find("少年离开村庄"), std::string::npos) << screens[1];
    EXPECT_NE(panel.find("label \"50%\""), std::string::npos) << screens[1];
    EXPECT_NE(panel.find("btn_get/"), std::string::npos) << screens[1];
    EXPECT_EQ(panel.find("got_bg/"), std::string::npos) << screens[1];

    // The claim, once: task 90012.
    const std::vector<std::vector<uint8_t>> claims = Payloads(kClaimChapter);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], (std::vector<uint8_t>{0x08, 0x9C, 0xBF, 0x05}));
    // After the answer: the claimed mark in place of the button.
    const std::string claimed = Section(screens[2], "Pad_Chapter/", "Pad_Chapter/", 3000);
    EXPECT_NE(claimed.find("got_bg/"), std::string::npos) << screens[2];
    EXPECT_EQ(claimed.find("btn_get_bg/"), std::string::npos) << screens[2];
}

// The chapter widget's name carries its chapter's link: a finger on it opens the chapter panel,
// whose reward cells show their items' quality frames (items 1001 and 1005 are of quality 1).
constexpr const char* kQualityOne = "白";

TEST_F(ChapterRoad, AFingerOnTheWidgetsNameOpensTheChapterPanel) {
    std::string out, err;
    EXPECT_EQ(RunClient("chapter_link.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string panel = Section(screens[0], "Pad_Chapter/", "Pad_Chapter/", 3000);
    EXPECT_NE(panel.find("少年离开村庄"), std::string::npos) << screens[0];
    EXPECT_EQ(err.find("not a link kind"), std::string::npos) << err;
    // Its reward cells show their items' quality frames.
    const std::string cell = Section(screens[0], "Pad_Chapter/", "itemParent/", 3000);
    EXPECT_NE(cell.find("Qual/"), std::string::npos) << screens[0];
    EXPECT_NE(cell.find("sprite \"" + std::string(kQualityOne) + "\""), std::string::npos) << cell;
}

}  // namespace
