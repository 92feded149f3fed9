// The built game_client with a member of guild 7 against the guild task session: the entry
// event of the guild panel shows the task page with the dealt tasks; the first one's button
// accepts it with its id alone; the goal reached reopens the page with the claim button, whose
// tap claims the plain reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionTasks.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionTasks;

class GuildTaskRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 30;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        membership.expelOnCue = false;
        GuildSession::InstallMembership(game, membership);
        GuildSessionTasks::Install(game);
    }
    std::vector<std::vector<uint8_t>> Frames(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

TEST_F(GuildTaskRoad, TheEntryEventShowsTheTasksWhoseButtonAcceptsAndThenClaims) {
    std::string out, err;
    const int rc = RunClient("guild_task.txt", &out, &err);
    ASSERT_EQ(rc, 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // Only the task page of the activities tab, on its own tasks: 9001 not accepted, none done.
    const std::string page = e2e::Node(screens[0], "Clan_Activity");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_EQ(screens[0].find("InfoObj/"), std::string::npos) << screens[0];
    const std::string first = e2e::Node(page, "task0");
    EXPECT_NE(first.find("label \"清剿山贼\""), std::string::npos) << first;
    EXPECT_NE(first.find("(0/5)"), std::string::npos) << first;
    EXPECT_NE(first.find("label \"接取任务\""), std::string::npos) << first;
    EXPECT_NE(page.find("label \"(0/10)\""), std::string::npos) << page;
    EXPECT_FALSE(Frames(GuildSessionTasks::kGetList).empty());

    // The accept carries the task's id alone: own tasks have no type and no share.
    const auto accepts = Frames(GuildSessionTasks::kAccept);
    ASSERT_EQ(accepts.size(), 1u);
    Com::Message::C_GUILD_TASK_ACCEPT accept;
    ASSERT_TRUE(accept.ParseFromArray(accepts[0].data(), int(accepts[0].size())));
    EXPECT_EQ(accept.playertaskid(), GuildSessionTasks::kFirstTask);
    EXPECT_EQ(accepts[0], (std::vector<uint8_t>{0x08, 0xF5, 0x03}));

    // The goal reached: the page is shown again with the claim on the first row.
    const std::string claimable = e2e::Node(e2e::Node(screens[1], "Clan_Activity"), "task0");
    EXPECT_NE(claimable.find("label \"领取奖励\""), std::string::npos) << screens[1];
    EXPECT_NE(claimable.find("(5/5)"), std::string::npos) << claimable;

    // The claim: the plain reward, so no type on the wire.
    const auto submits = Frames(GuildSessionTasks::kSubmit);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0], (std::vector<uint8_t>{0x08, 0xF5, 0x03}));
    Com::Message::C_GUILD_TASK_SUBMIT submit;
    ASSERT_TRUE(submit.ParseFromArray(submits[0].data(), int(submits[0].size())));
    EXPECT_EQ(submit.playertaskid(), GuildSessionTasks::kFirstTask);
}

}  // namespace
