// The team's server messages as the dispatcher runs them, and the follow requests.
#include "TeamFixture.h"

#include <span>

#include "features/team/CServicesTeam.h"
#include "features/team/TeamHandlers.h"
#include "features/team/TeamMatchHandlers.h"

using teamtest::TeamFixture;
namespace H = NetSocket::Handler;

namespace {

template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

}  // namespace

TEST_F(TeamFixture, CallToFollowAloneIsRefusedLocallyButStillSent) {
    CServicesTeam::SendFollowTeamLeader(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop teaminfo.nocallfollow:{0}", "send C_FOLLOW_TEAMLEADER 10 01"}));
    Clear();
    Team()._listTeamMate.resize(3);
    CServicesTeam::SendFollowTeamLeader(1);
    CServicesTeam::SendFollowTeamLeader(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop teaminfo.callfollow:{0}", "send C_FOLLOW_TEAMLEADER 10 01",
                                               "send C_FOLLOW_TEAMLEADER"}));
}

TEST_F(TeamFixture, FollowRequestSetsTheFollowerFlagFirst) {
    std::vector<bool> flags;
    CServicesTeam::SetIsFollower = [&](bool f) { flags.push_back(f); };
    CServicesTeam::SendFollowSelf(1);
    CServicesTeam::SendFollowSelf(2);
    CServicesTeam::SetIsFollower = nullptr;
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_TEAM_FOLLOW 08 01", "send C_TEAM_FOLLOW 08 02"}));
}

TEST_F(TeamFixture, FollowStateOnlyForThePlayersOwnId) {
    Com::Message::S_TEAM_FOLLOW other;
    other.set_followid(7);
    other.set_state(1);
    Deliver<H::SFollowSelfHandler>(other);
    EXPECT_FALSE(Team().isFollowState());
    EXPECT_TRUE(ui.ids.empty()) << "another member's follow changes nothing here";
    Com::Message::S_TEAM_FOLLOW mine = other;
    mine.set_followid(ownId);
    Deliver<H::SFollowSelfHandler>(mine);
    EXPECT_TRUE(Team().isFollowState());
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{uint16_t(PadTeamEvents::SetFollowState), Pad_TeamData::kSetMainTeamInfo}));
}

TEST_F(TeamFixture, LeaderPositionWalksTransfersOrOnlyStops) {
    std::vector<std::string> world;
    int32_t map = 1;
    Pad_TeamData::CurrentMapId = [&] { return map; };
    Pad_TeamData::MainPlayerPosition = [] { return std::optional<engine::Vector3>(engine::Vector3{100, 0, 210}); };
    Pad_TeamData::MoveMainPlayerTo = [&](const engine::Vector3& t) { world.push_back(fmt::format("walk {} {}", t.x, t.z)); };
    Pad_TeamData::StopMainPlayerMove = [&] { world.push_back("stop"); };
    Pad_TeamData::TransferToMap = [&](int32_t id) { world.push_back("transfer " + std::to_string(id)); };
    Pad_TeamData::StopMainPlayerForTeam = [&](bool onlyWhileAiRuns) { world.push_back(onlyWhileAiRuns ? "ai?" : "ai"); };

    Com::Message::S_TEAMLEADER_POSITION_INFO pos;
    pos.set_mapid(1);
    pos.set_posx(2500);
    pos.set_posy(5000);
    Deliver<H::STeamleaderPositionInfoHandler>(pos);
    EXPECT_TRUE(world.empty()) << "not following: nothing";

    Team()._FollowState = 1;
    Deliver<H::STeamleaderPositionInfoHandler>(pos);  // leader at (100, 200): two units short of him
    pos.set_mapid(4);
    Deliver<H::STeamleaderPositionInfoHandler>(pos);  // another ordinary map
    map = 9;
    Deliver<H::STeamleaderPositionInfoHandler>(pos);  // the player inside an instance map
    EXPECT_EQ(world, (std::vector<std::string>{"ai?", "walk 100 202", "ai?", "stop", "transfer 4", "ai?", "stop"}));

    Pad_TeamData::CurrentMapId = nullptr;
    Pad_TeamData::MainPlayerPosition = nullptr;
    Pad_TeamData::MoveMainPlayerTo = nullptr;
    Pad_TeamData::StopMainPlayerMove = nullptr;
    Pad_TeamData::TransferToMap = nullptr;
    Pad_TeamData::StopMainPlayerForTeam = nullptr;
}

TEST_F(TeamFixture, DisbandReplyLeavesOnlyOnSuccess) {
    Team().TeamId = 5;
    Team()._listTeamMate.resize(2);
    Com::Message::S_DISBAND_TEAM reply;
    Deliver<H::SDisbandTeamHandler>(reply);
    EXPECT_EQ(Team().TeamId, 5);
    EXPECT_EQ(Team().TeamPlayNum(), 2);
    reply.set_succ(1);
    Deliver<H::SDisbandTeamHandler>(reply);
    EXPECT_EQ(Team().TeamId, 0);
    EXPECT_FALSE(Team().SelfHasTeam());
    EXPECT_EQ(calls.front(), "pop teaminfo.teamtxt1:{0}");
}

TEST_F(TeamFixture, JoinReplyAsksForTheTeamAndEndsOwnMatching) {
    Team()._MateState = 1;
    Com::Message::S_JOIN_TEAM join;
    join.set_teamid(88);
    Deliver<H::SJoinTeamHandler>(join);
    EXPECT_EQ(Team().TeamId, 88);
    EXPECT_FALSE(Team().isMateState());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_REQ_TEAM_DATA"}));
}

TEST_F(TeamFixture, LeaveReplyRunsTheCampWarStepAfterLeaving) {
    std::vector<std::string> steps;
    Pad_TeamData::SendDailyMate = [&](int32_t type) { steps.push_back("mate " + std::to_string(type)); };
    H::SLeaveTeamHandler::CampWarAfterLeave = [&] { steps.push_back("campwar"); };
    Com::Message::S_LEAVE_TEAM left;
    left.set_flag(2);
    Deliver<H::SLeaveTeamHandler>(left);
    EXPECT_EQ(steps, (std::vector<std::string>{"mate 2", "campwar"}));
    H::SLeaveTeamHandler::CampWarAfterLeave = nullptr;
    Pad_TeamData::SendDailyMate = nullptr;
}
