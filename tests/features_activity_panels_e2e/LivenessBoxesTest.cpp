// The built game_client's liveness panel against the task session's points (40 today, 120 this
// week): every day box whose points the day has reached (box 1 at 20, box 2 at 40) shows as
// claimable, the boxes beyond (60 on) and the week boxes (300 on) do not; a finger on box 2
// claims box 2, and the answer marks it claimed, as the server still tells it when the panel
// opens again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LivenessSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/daily_activity.pb.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace liveness_boxes {

using e2e::Node;
using peers::LivenessSession;

constexpr int32_t kActiveInfo = 9901;

class LivenessBoxes : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        // A role of level 30 is past the chapter's first tasks, whose guides open at lower levels:
        // it holds the chapter's level-15 task.
        const auto tasks = peers::TaskSession::Install(game);
        {
            std::lock_guard<std::mutex> g(tasks->lock);
            tasks->mainTask = 90014;
        }
        liveness = LivenessSession::Install(game);
    }
    std::shared_ptr<LivenessSession::Record> liveness;
};

TEST_F(LivenessBoxes, EveryBoxThePointsReachIsClaimable) {
    std::string out, err;
    ASSERT_EQ(RunClient("liveness_boxes.txt", &out, &err), 0) << err << "\n" << out;
    EXPECT_EQ(err.find("Guild is over or something wrong"), std::string::npos) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    const std::string header = Node(Node(screens[0], "Pad_Active"), "DailyTopPanle");
    ASSERT_FALSE(header.empty()) << screens[0];
    EXPECT_NE(Node(header, "DailyActiveNum").find("\"40\""), std::string::npos) << header;
    const std::string boxes = Node(header, "Boxes");
    const struct {
        const char* box;
        bool claimable;
    } cases[] = {{"1", true}, {"2", true}, {"3", false}, {"4", false}, {"5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string box = Node(boxes, c.box);
        ASSERT_FALSE(box.empty()) << boxes;
        EXPECT_EQ(!Node(box, "Red").empty(), c.claimable) << box;
        EXPECT_EQ(Node(box, "Get"), "") << box;
    }

    // The finger on box 2 claims box 2, which the answer marks claimed; box 1 stays claimable.
    std::vector<int32_t> claimed;
    {
        std::lock_guard<std::mutex> g(liveness->lock);
        for (const auto& r : liveness->requests)
            if (r.id == LivenessSession::kActiveReceive) {
                Com::Message::C_ACTIVE_RECEIVE req;
                ASSERT_TRUE(req.ParseFromArray(r.payload.data(), int(r.payload.size())));
                claimed.push_back(req.boxid());
            }
    }
    EXPECT_EQ(claimed, std::vector<int32_t>{2});
    const std::string after = Node(Node(Node(screens[1], "Pad_Active"), "DailyTopPanle"), "Boxes");
    EXPECT_NE(Node(Node(after, "2"), "Get"), "") << after;
    EXPECT_EQ(Node(Node(after, "2"), "Red"), "") << after;
    EXPECT_NE(Node(Node(after, "1"), "Red"), "") << after;
    // Opened again, the panel asked again (after the game data's and the first opening's asks),
    // and the answer tells box 2 claimed, box 1 still claimable.
    size_t asks = 0;
    for (const auto& f : game.Received()) asks += f.id == kActiveInfo;
    EXPECT_GE(asks, 3u);
    const std::string again = Node(Node(Node(screens[2], "Pad_Active"), "DailyTopPanle"), "Boxes");
    EXPECT_NE(Node(Node(again, "2"), "Get"), "") << again;
    EXPECT_EQ(Node(Node(again, "2"), "Red"), "") << again;
    EXPECT_NE(Node(Node(again, "1"), "Red"), "") << again;
}

}  // namespace liveness_boxes
