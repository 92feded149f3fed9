// The built game_client on map 1 against the task session: the task panel opened by its
// opener shows the main task on its main tab; the entrust tab shows the accepted entrust task
// 95030 (goal reached) with its complete button; the tap hands it in (5014) and, once the
// stand-in's answer without a next offer arrives, the tab tells that none is accepted; the
// branch tab's entry offers no star refresh.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::TaskSession;

constexpr int32_t kSubmitDaily = 5014, kEnterInstance = 3211, kRefreshStar = 5016;

class TaskPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        tasks = TaskSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    std::shared_ptr<TaskSession::Record> tasks;
};

// The dump's lines of the panel's node `node` (its widgets follow it).
std::string Section(const std::string& screen, const std::string& node) {
    const size_t panel = screen.find("Pad_Task");
    const size_t at = panel == std::string::npos ? panel : screen.find(" " + node + "/", panel);
    return at == std::string::npos ? std::string() : screen.substr(at, 1500);
}

TEST_F(TaskPanelRoad, MainTabThenTheEntrustTaskIsHandedIn) {
    std::string out, err;
    EXPECT_EQ(RunClient("task_panel.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    // The four dumps of the script, then the screen at its end.
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The main tab: the main task's name and goal line.
    const std::string main = Section(screens[0], "MainPage");
    EXPECT_NE(main.find("初入江湖"), std::string::npos) << screens[0];
    EXPECT_NE(main.find("[6a4824]击败[229c9b]狼王(5/10)"), std::string::npos) << screens[0];

    // The entrust tab: the accepted task with only its complete button.
    const std::string run = Section(screens[1], "RunPage");
    EXPECT_NE(run.find("委托·驱狼"), std::string::npos) << screens[1];
    EXPECT_NE(run.find("wanCheng/"), std::string::npos) << screens[1];
    EXPECT_EQ(run.find("lingQu/"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("当前没有接取委托任务"), std::string::npos) << screens[1];

    // The hand-in request, once: task 95030, finish 1.
    const std::vector<std::vector<uint8_t>> submits = Payloads(kSubmitDaily);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0], (std::vector<uint8_t>{0x08, 0xB6, 0xE6, 0x05, 0x10, 0x01}));
    // After the answer: no accepted entrust task.
    const std::string after = Section(screens[2], "RunPage");
    EXPECT_NE(after.find("当前没有接取委托任务"), std::string::npos) << screens[2];
    EXPECT_EQ(after.find("wanCheng/"), std::string::npos) << screens[2];

    // The branch tab: the branch task's entry shows its go button, and no refresh button, since
    // only a daily task with stars has stars to refresh; its reward cells show their quality.
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string branch = Section(screens[3], "ZhixianPage");
    EXPECT_NE(branch.find("TempTask(Clone)/"), std::string::npos) << screens[3];
    EXPECT_NE(branch.find("GoBtnLab/\n                    - label \"[url=AutoMis_90011]"), std::string::npos) << screens[3];
    EXPECT_NE(branch.find("Qual/\n                        - sprite \"白\""), std::string::npos) << screens[3];
    EXPECT_EQ(screens[3].find("RefreshBtn"), std::string::npos) << screens[3];
}

// The daily tab's ring run (95020, an instance run of type 301): its go button starts the task's
// auto-play, which asks to enter the type's instance that fits the role (30101, at level 12).
TEST_F(TaskPanelRoad, TheRingRunsGoButtonAsksForItsInstance) {
    std::string out, err;
    EXPECT_EQ(RunClient("daily_go.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    EXPECT_NE(screens.back().find("- ai run domission 95020"), std::string::npos) << screens.back();
    EXPECT_EQ(err.find("一条龙配置错误"), std::string::npos) << err;
    const std::vector<std::vector<uint8_t>> enters = Payloads(kEnterInstance);
    ASSERT_EQ(enters.size(), 1u) << err;
    EXPECT_EQ(enters[0], (std::vector<uint8_t>{0x08, 0x95, 0xEB, 0x01})) << "instance 30101";
}

// The dump's star row of the daily tab's entry: its lines from the entry's "Star/" to its "Down/".
std::string StarRow(const std::string& screen) {
    const size_t page = screen.find(" DailyPage/");
    const size_t at = page == std::string::npos ? page : screen.find(" Star/", page);
    if (at == std::string::npos) return {};
    const size_t end = screen.find(" Down/", at);
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The daily tab's offered task 95010 (a daily kind with stars, at 3 stars): a finger on its
// refresh button asks the cost, a finger on the confirm sends the refresh (5016) of that task
// once, and the answer lights a fourth star.
TEST_F(TaskPanelRoad, ADailyTasksRefreshButtonRefreshesItsStars) {
    {
        std::lock_guard<std::mutex> g(tasks->lock);
        tasks->starredOffer = 95010;
        tasks->offerStar = 3;
    }
    std::string out, err;
    EXPECT_EQ(RunClient("star_refresh.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string before = StarRow(screens[0]);
    EXPECT_NE(before.find("RefreshBtn/"), std::string::npos) << screens[0];
    EXPECT_EQ(Count(before, "\"星星\""), 3u) << before;
    const std::vector<std::vector<uint8_t>> refreshes = Payloads(kRefreshStar);
    ASSERT_EQ(refreshes.size(), 1u) << err;
    EXPECT_EQ(refreshes[0], (std::vector<uint8_t>{0x08, 0xA2, 0xE6, 0x05})) << "task 95010";
    const std::string after = StarRow(screens[1]);
    EXPECT_EQ(Count(after, "\"星星\""), 4u) << screens[1];
}

}  // namespace
