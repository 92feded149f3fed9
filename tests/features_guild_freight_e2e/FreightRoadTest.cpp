// The built game_client with a role of guild 7 against the guild and freight sessions: the map
// entry's freight query, answered with eight open tasks, puts the freight entry on the main
// screen's task track; its tap opens the freight panel on the first open row, and that row's
// submit reaches the stand-in as C_GUILD_CARRY_SUBMIT_ONE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionFreight.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionFreight;

constexpr int32_t kGetTaskList = 5008, kTaskList = 5009;

class FreightRoad : public e2e::ClientRunFixture<> {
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
        GuildSessionFreight::Install(game);
        // An empty task list: the track is redrawn with the freight entry as its only entry.
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            s.SendMessage(kTaskList, Com::Message::S_GET_PLAYER_TASK_LIST{});
        });
    }
    std::vector<std::vector<uint8_t>> Frames(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

TEST_F(FreightRoad, TheTrackEntryOpensTheFreightPanelWhoseRowIsSubmitted) {
    std::string out, err;
    const int rc = RunClient("freight_road.txt", &out, &err);
    std::string ids;
    for (const auto& f : game.Received()) ids += std::to_string(f.id) + " ";
    ASSERT_EQ(rc, 0) << ids << "\n" << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // The map entry asks about the own freight only to decide the entry.
    const auto asked = Frames(GuildSessionFreight::kGetSelect);
    ASSERT_EQ(asked.size(), 1u);
    Com::Message::C_GUILD_CARRY_GET_SELECT q;
    ASSERT_TRUE(q.ParseFromArray(asked[0].data(), int(asked[0].size())));
    EXPECT_EQ(q.theplayerid(), peers::LoginSession::kPlayerId);
    const std::string track = e2e::Node(screens[0], "BranchStoryList");
    EXPECT_NE(track.find("[url=openui_GuildFreight_" + std::to_string(peers::LoginSession::kPlayerId) + "][/url][-]帮会货运"),
              std::string::npos)
        << track;
    EXPECT_EQ(screens[0].find("Pad_GuildFreight/"), std::string::npos);

    // Its tap asks for the own tasks and opens the panel on the first open row.
    EXPECT_EQ(Frames(GuildSessionFreight::kSelect).size(), 1u);
    const std::string panel = e2e::Node(screens[1], "Pad_GuildFreight");
    ASSERT_FALSE(panel.empty()) << screens[1];
    EXPECT_NE(panel.find("RightPanel/"), std::string::npos) << panel;
    EXPECT_NE(e2e::Node(panel, "0").find("SelectMask/"), std::string::npos) << panel;
    EXPECT_NE(panel.find("label \"未提交\""), std::string::npos) << panel;

    // The row's submit: task 1, a fixed item, no bag item picked.
    const auto submits = Frames(GuildSessionFreight::kSubmitOne);
    ASSERT_EQ(submits.size(), 1u);
    Com::Message::C_GUILD_CARRY_SUBMIT_ONE one;
    ASSERT_TRUE(one.ParseFromArray(submits[0].data(), int(submits[0].size())));
    EXPECT_EQ(one.idx(), 1);
    EXPECT_EQ(one.toplayerid(), 0);
    EXPECT_EQ(one.costbackpackid(), 0);
    // The reply completes it: the row shows its completion.
    EXPECT_NE(e2e::Node(e2e::Node(screens[2], "Pad_GuildFreight"), "0").find("label \"已完成\""), std::string::npos)
        << screens[2];
}

}  // namespace
