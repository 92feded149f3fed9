// The built game_client on map 1 against the task session: once the client holds the task
// list, the stand-in pushes a track that completes the ring-run daily task 95020 and the
// hand-in of the main task 90010. The client hands the daily task in (5014), accepts the
// next offer 95021 it gets back (5023) and tracks it; the main entry shows the follow-up
// 90012, which the auto-play runs. Two hand-ins in a row add their experience to the role's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/task.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::TaskSession;

constexpr int32_t kSubmitDaily = 5014, kAcceptDaily = 5023;

// The login and world sessions with the task session, whose afterList runs once the client
// holds the task list.
class TaskSessionRoad : public e2e::ClientRunFixture<> {
protected:
    void Start(std::function<void(peers::GameServerStandIn&)> afterList) {
        // The role has had the bag guide of the main task 90010 already (it would stop the auto-play).
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        tasks = TaskSession::Install(game, std::move(afterList));
    }
    std::shared_ptr<TaskSession::Record> tasks;
};

class TaskRoad : public TaskSessionRoad {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start([](peers::GameServerStandIn& s) {
            s.SendMessage(TaskSession::kTaskTrack, TaskSession::Track(TaskSession::kDaily.taskId, 1, "5,1,1", 3));
            s.SendMessage(TaskSession::kSubmitTaskReply, TaskSession::SubmitReply(TaskSession::kMain.taskId));
        });
    }
    // The payloads of the frames of one id the stand-in received.
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

// The dump's lines from the track's node named `node` on (its labels follow).
std::string After(const std::string& screen, const std::string& node) {
    const size_t at = screen.find("BranchStoryList/");
    const size_t n = at == std::string::npos ? at : screen.find(" " + node + "/", at);
    return n == std::string::npos ? std::string() : screen.substr(n, 400);
}

// The world section's auto-play line ("- ai run domission 90012 > ...").
std::string AiLine(const std::string& screen) {
    const size_t at = screen.find("\n  - ai ");
    return at == std::string::npos ? std::string() : screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
}

TEST_F(TaskRoad, DailyHandInAcceptsTheNextOfferAndTheMainFollowUpRuns) {
    std::string out, err;
    // A wait that times out fails the script, which still ends with its last screen.
    EXPECT_EQ(RunClient("task_road.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_FALSE(screens.empty()) << err << "\n" << out;
    // The follow-up's act shows while it runs; the daily offer stays tracked.
    std::string running = screens.back();
    for (const std::string& s : screens)
        if (AiLine(s).find("domission") != std::string::npos) {
            running = s;
            break;
        }
    const std::string& last = screens.back();
    ASSERT_NE(last.find("Pad_MainGUI"), std::string::npos) << last;

    // The follow-up main task stands in the main entry with its talk line, and runs.
    const std::string main = After(running, "mainmission");
    EXPECT_NE(main.find("[FFCC26][主线][-][FFFFFF]拜见村长[-]"), std::string::npos) << running;
    EXPECT_NE(main.find("[e0efff]对话[url=AutoMis_90012]村长[/url][-]"), std::string::npos) << running;
    EXPECT_EQ(running.find("AutoMis_90010"), std::string::npos) << running;
    EXPECT_NE(AiLine(running).find("domission 90012"), std::string::npos) << AiLine(running);

    // The completed goal-61 daily task is handed in with success 1, and only that one.
    const std::vector<std::vector<uint8_t>> submits = Payloads(kSubmitDaily);
    EXPECT_FALSE(submits.empty());
    for (const auto& p : submits) EXPECT_EQ(p, (std::vector<uint8_t>{0x08, 0xAC, 0xE6, 0x05, 0x10, 0x01}));
    // The ring run's next offer is accepted at once, once.
    const std::vector<std::vector<uint8_t>> accepts = Payloads(kAcceptDaily);
    EXPECT_EQ(accepts.size(), 1u);
    for (const auto& p : accepts) EXPECT_EQ(p, (std::vector<uint8_t>{0x08, 0xAD, 0xE6, 0x05}));
    // The accepted offer is tracked with its kill line; the handed-in task left the lists.
    EXPECT_NE(last.find("[e0efff]击败[url=AutoMis_95021_1]狼王(0/10)[/url]"), std::string::npos) << last;
    EXPECT_EQ(last.find("AutoMis_95020_1"), std::string::npos) << last;
}

// The role enters with no experience; the stand-in hands in the branch task twice, 100
// experience each (no follow-up task takes the main screen away).
class HandInExperience : public TaskSessionRoad {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start([](peers::GameServerStandIn& s) {
            for (int i = 0; i < 2; ++i)
                s.SendMessage(TaskSession::kSubmitTaskReply, TaskSession::SubmitReply(TaskSession::kBranch.taskId));
        });
    }
};

// How many lines of the dump show exactly text as a label.
size_t LabelsShowing(const std::string& screen, const std::string& text) {
    size_t n = 0;
    for (size_t at = screen.find("label \"" + text + "\""); at != std::string::npos;
         at = screen.find("label \"" + text + "\"", at + 1))
        ++n;
    return n;
}

TEST_F(HandInExperience, TheSecondHandInAddsItsExperienceAndFloatsItsGain) {
    std::string out, err;
    EXPECT_EQ(RunClient("hand_in_exp.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // Both gains float: a set total would have shown the first one only.
    EXPECT_EQ(LabelsShowing(screens[0], "+g1g0g0exp"), 2u) << screens[0];
    // 200 of level 12's 9000 once the bar has caught up (a total set to 100 would read 1%).
    const std::string bar = e2e::Node(screens[1], "Lable_Exp");
    EXPECT_NE(bar.find("label \"2%\""), std::string::npos) << bar;
}

}  // namespace
