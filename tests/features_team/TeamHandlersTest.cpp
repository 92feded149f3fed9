// The team's server messages as the dispatcher runs them, and the follow requests.
#include "TeamFixture.h"

#include <span>

#include "features/team/CServicesTeam.h"
#include "features/team/TeamHandlers.h"
#include "features/team/TeamMatchHandlers.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_daily_activity.h"
#include "common/TimerManager.h"
#include "features/activity/Pad_ActiveData.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"
#include "features/team/TeamRecords.h"

using teamtest::TeamFixture;
namespace H = NetSocket::Handler;

namespace {

// Sends the message through its bytes, so the handler's own parsing is tested along with its
// action. The byte string has to stay alive while buildMessage reads the span. The action runs
// before this returns, so callers can check the results at once.
template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

}  // namespace

// The number of team mates picks the popup, but the request goes out either way. In "10 01" the 10
// is the tag of field 2 as a varint and 01 the state; state 0 is the default, so that request has
// no bytes, and it shows no popup either.
TEST_F(TeamFixture, CallToFollowAloneIsRefusedLocallyButStillSent) {
    CServicesTeam::SendFollowTeamLeader(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop teaminfo.nocallfollow:{0}", "send C_FOLLOW_TEAMLEADER 10 01"}));
    Clear();
    // Default-made mates are enough here, as the expected popup changes with nothing but the
    // list's size.
    Team()._listTeamMate.resize(3);
    CServicesTeam::SendFollowTeamLeader(1);
    CServicesTeam::SendFollowTeamLeader(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop teaminfo.callfollow:{0}", "send C_FOLLOW_TEAMLEADER 10 01",
                                               "send C_FOLLOW_TEAMLEADER"}));
}

// State 1 turns the follower flag on and state 2 turns it off. The flags are collected apart from
// the requests, so the two expectations check each sequence on its own.
TEST_F(TeamFixture, FollowRequestSetsTheFollowerFlagFirst) {
    std::vector<bool> flags;
    CServicesTeam::SetIsFollower = [&](bool f) { flags.push_back(f); };
    CServicesTeam::SendFollowSelf(1);
    CServicesTeam::SendFollowSelf(2);
    // The hook is static and captures the local vector, so it must go before the test ends. EXPECT
    // checks don't leave the function, so a failed one still reaches a reset like this.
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
    // A copy with the same state 1 and just the id changed from 7 to 9001, so the id alone makes
    // the difference.
    Com::Message::S_TEAM_FOLLOW mine = other;
    mine.set_followid(ownId);
    Deliver<H::SFollowSelfHandler>(mine);
    EXPECT_TRUE(Team().isFollowState());
    // The order counts: the follow state message is posted before the one for the main team info.
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{uint16_t(PadTeamEvents::SetFollowState), Pad_TeamData::kSetMainTeamInfo.id}));
}

// The leader's call to follow and the leader application, on the leader's client and on a
// member's: the leader only stores the call; a member asked to stop sends follow 0, one already
// following is not asked again, any other gets the 15-second prompt whose agreement follows; an
// application reaches only the leader, its answer only the members.
TEST_F(TeamFixture, CallsToFollowAndLeaderApplicationsReachTheirOwnSide) {
    // Logs the prompt and keeps its agree callback, so the test can press the button later. Invoke
    // is const, so it writes through pointers to the test's own log and callback; the other
    // callback is ignored.
    struct Prompt final : hotfix::TypedReplacement<void, std::string, std::function<void()>, std::function<void()>, int, bool, int> {
        Prompt(std::vector<std::string>* c, std::function<void()>* a) : calls(c), agree(a) {}
        void Invoke(void*, const std::string& title, const std::function<void()>& sure, const std::function<void()>&,
                    const int& time, const bool&, const int& type) const override {
            calls->push_back(fmt::format("prompt {} {}s type {}", title, time, type));
            *agree = sure;
        }
        std::vector<std::string>* calls;
        std::function<void()>* agree;
    };
    std::function<void()> agree;
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__UIToolTeamTip__SetData_String_Action_Action_Int32_Boolean_Int32_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Publish(new Prompt(&calls, &agree)));
    // The application and the answer carry just the player id 77; the name in their texts has to
    // come from this entry in the team list.
    team_teammate bob;
    bob.cid = 77;
    bob.name = "Bob";
    Team()._listTeamMate = {bob};

    struct Case {
        bool leader, following;
        int32_t state;
        std::vector<std::string> calls;
        const char* why;
    };
    const Case cases[] = {
        {true, false, 1, {}, "the leader stores the call"},
        {false, false, 0, {"send C_TEAM_FOLLOW"}, "a member asked to stop sends follow 0"},
        {false, true, 1, {}, "a member already following is not asked"},
        {false, false, 1, {"prompt teaminfo.teamtxt43:{0} 15s type 3"}, "a member is asked"},
    };
    for (const Case& c : cases) {
        Clear();
        // Who leads is decided by comparing this id with the own fighter id "f_me", so changing it
        // switches the client between leader and member.
        Team()._leaderFighterId = c.leader ? ownFighter : "f_other";
        Team()._FollowState = c.following ? 1 : 0;
        // Set back to 0 for each case, so that a 0 on a member's client shows that the call was
        // not stored.
        Team()._FollowTeamLeaderState = 0;
        Com::Message::S_FOLLOW_TEAMLEADER call;
        call.set_state(c.state);
        Deliver<H::SFollowTeamleaderHandler>(call);
        EXPECT_EQ(calls, c.calls) << c.why;
        EXPECT_EQ(Team()._FollowTeamLeaderState, c.leader ? c.state : 0) << c.why;
    }
    // The last case raised the prompt that filled this. Calling an empty std::function would
    // throw, so the test stops here if no prompt came.
    ASSERT_TRUE(agree);
    Clear();
    agree();
    EXPECT_EQ(calls, (std::vector<std::string>{"send C_TEAM_FOLLOW 08 01"})) << "agreeing follows";

    Com::Message::S_APPLY_TEAMLEADER apply;
    apply.add_playerid(77);
    Com::Message::S_AGREE_TEAMLEADER answer;
    answer.set_playerid(77);
    Team()._leaderFighterId = "f_other";  // a member's client
    Clear();
    Deliver<H::SApplyTeamLeaderHandler>(apply);
    EXPECT_FALSE(Team().ApplyTeamLaderState);
    EXPECT_TRUE(calls.empty());
    // Raised by hand, since the application left it false on a member's client; otherwise the
    // answer's reset could not be seen.
    Team().ApplyTeamLaderState = true;
    Deliver<H::SAgreeTeamLeaderHandler>(answer);
    EXPECT_FALSE(Team().ApplyTeamLaderState);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop textmsg.text32:Bob"})) << "the same words for yes and no";

    Team()._leaderFighterId = ownFighter;  // the leader's client
    Clear();
    Deliver<H::SApplyTeamLeaderHandler>(apply);
    EXPECT_TRUE(Team().ApplyTeamLaderState);
    EXPECT_EQ(calls, (std::vector<std::string>{"prompt textmsg.text33:Bob 15s type 2"}));
    Clear();
    Deliver<H::SAgreeTeamLeaderHandler>(answer);
    EXPECT_TRUE(Team().ApplyTeamLaderState) << "the leader takes no answer";
    EXPECT_TRUE(calls.empty());
    // This slot is not in the fixture's watched list, so the test empties it itself: the prompt in
    // it points at the local `agree`.
    slot->Clear();
}

// The server counts 25 to one world unit and its y is the world's z: 2500 and 5000 become x 100
// and z 200. The player stands at z 210, so stopping two units short on his side gives z 202. On
// another ordinary map he stops and is transferred; inside an instance map he only stops, though
// the leader's map is still 4.
TEST_F(TeamFixture, LeaderPositionWalksTransfersOrOnlyStops) {
    std::vector<std::string> world;
    int32_t map = 1;
    // Captured by reference, so setting `map` to 9 further down moves the player without a new
    // hook.
    Pad_TeamData::CurrentMapId = [&] { return map; };
    Pad_TeamData::MainPlayerPosition = [] { return std::optional<engine::Vector3>(engine::Vector3{100, 0, 210}); };
    Pad_TeamData::MoveMainPlayerTo = [&](const engine::Vector3& t) { world.push_back(fmt::format("walk {} {}", t.x, t.z)); };
    Pad_TeamData::StopMainPlayerMove = [&] { world.push_back("stop"); };
    Pad_TeamData::TransferToMap = [&](int32_t id) { world.push_back("transfer " + std::to_string(id)); };
    // The two words keep the flag visible in the log: "ai?" means the stop was asked for with
    // onlyWhileAiRuns set.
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

// The first reply leaves succ at its default 0, which must keep both the team id and the two
// mates. Only the second, with succ 1, clears them.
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
    // Matching is switched on first, so that the later false shows that joining ended it.
    Team()._MateState = 1;
    Com::Message::S_JOIN_TEAM join;
    join.set_teamid(88);
    Deliver<H::SJoinTeamHandler>(join);
    EXPECT_EQ(Team().TeamId, 88);
    EXPECT_FALSE(Team().isMateState());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_REQ_TEAM_DATA"}));
}

// Both hooks write into one vector, so the check covers their order as well as the calls. The flag
// 2 from the message reaches the first hook as its type.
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

// The three clicks take three ways. Target 1082 calls the daily hook with 3 and sends nothing.
// Target 2001 leads through the aim table to instance 23000 of type 305, which needs an open
// activity: closed, it gives a popup; open, the request.
TEST_F(TeamFixture, EnterInstanceByTargetAndTimedActivity) {
    std::vector<std::pair<std::string, T_base_instance>> rows;
    T_base_instance timed;
    timed.INSTANCE_ID = 23000;
    timed.TYPE = 305;
    rows.emplace_back("23000", timed);
    std::unique_ptr<T_base_instanceContainer> instances;
    config_test::Fill(instances, rows);
    LoadConfigManager::InstanceContainer = instances.get();
    std::vector<int32_t> mates;
    bool open = false;
    Pad_TeamData::SendDailyMate = [&](int32_t type) { mates.push_back(type); };
    // Answers yes for id 33 alone, so the request can go out only if the code asks about that
    // activity.
    Pad_TeamData::ActiveIsOpen = [&](int32_t id) { return open && id == 33; };

    Team().TeamMuBiaoId = 1082;
    Team().OnClickEnterMap();
    Team().TeamMuBiaoId = 2001;  // instance 23000, a timed one
    Team().OnClickEnterMap();
    open = true;
    Team().OnClickEnterMap();
    EXPECT_EQ(mates, (std::vector<int32_t>{3}));
    // The 08 is the tag of field 1 and D8 B3 01 is 23000 as a varint, seven bits a byte with the
    // lowest first: 88 + 51 * 128 + 1 * 16384.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop teaminfo.activeNoOpen:{0}", "send C_OPEN_INSTANCE 08 D8 B3 01"}));

    LoadConfigManager::InstanceContainer = nullptr;
    Pad_TeamData::SendDailyMate = nullptr;
    Pad_TeamData::ActiveIsOpen = nullptr;
}

TEST_F(TeamFixture, ActivityOpenRuleReadsWeekdayOpenDaysAndTheHours) {
    // 2026-01-01 08:30 on the server's clock: a Thursday (weekday 5, Sunday 1).
    TimerManager::Main().SetServerTime(1767256200000LL);
    const auto& now = TimerManager::Main().GetServerTime();
    // The cases below are written for this weekday and hour, so the test stops if the clock reads
    // otherwise. DayOfWeek counts from Sunday 0, while the table's dates count from 1.
    ASSERT_EQ(now.DayOfWeek() + 1, 5);
    ASSERT_EQ(now.Hour(), 8);
    // The server-open day count is the role's.
    RoleInfo role;
    // A plain pointer to a local object, reset at the end of the test before `role` goes away.
    PlayerManager::characterInfo = &role;
    struct Case {
        const char* what;
        const char* date;
        int startHour, endHour, openDay, daysOpen;
        bool open;
    };
    // The first row meets its limits exactly: start hour 8 at 08:30, and 3 days open where 3 are
    // asked for. Each other row breaks one condition. "15" has to be compared as a whole number,
    // since a search for the character 5 would find it.
    const Case cases[] = {
        {"today, in its hours", "1,5,7", 8, 9, 3, 3, true},
        {"another weekday", "1,2", 8, 9, 0, 3, false},
        {"a weekday number holding the digit", "15", 8, 9, 0, 3, false},
        {"not yet started", "5", 9, 10, 0, 3, false},
        {"the server too young", "5", 8, 9, 4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_base_daily_activity row;
        row.ACTIVITY_ID = 33;
        row.DATE = c.date;
        row.START_HOUR = c.startHour;
        row.END_HOUR = c.endHour;
        row.OPEN_DAY = c.openDay;
        role.OpenServiceDays = c.daysOpen;
        // A new table for each case. The shared pointer is set back to null at the end of the loop
        // body, before this owner destroys the table.
        std::unique_ptr<T_base_daily_activityContainer> table;
        config_test::Fill(table, std::vector<std::pair<int32_t, T_base_daily_activity>>{{33, row}});
        LoadConfigManager::DailyActivityContainer = table.get();
        Pad_ActiveData data("", "");
        EXPECT_EQ(data.ActiveIsOpen(33), c.open);
        EXPECT_FALSE(data.ActiveIsOpen(70)) << "no row";
        LoadConfigManager::DailyActivityContainer = nullptr;
    }
    PlayerManager::characterInfo = nullptr;
}
