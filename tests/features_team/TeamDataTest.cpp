// The team data's queries and its server operations: sizes, follow distance, level ranges,
// member order, joins, matching and the mates' looks.
#include "TeamFixture.h"

#include "config/LoadConfigManager.h"
#include "features/team/CServicesTeam.h"
#include "protocol/proto/player.pb.h"

using teamtest::TeamFixture;
using P = eModelPositionType;

// Sizes come as "target,size" entries split by semicolons. A target with no entry, an entry
// without a size, or a missing key all end in the default of 5: in the second case target 7 is not
// listed and gets 5, while 2001 takes the 4 of its first entry and not the later 6.
TEST_F(TeamFixture, TeamSizePerTargetFromTheGeneralConfigOrFive) {
    struct Case {
        const char* what;
        std::optional<std::string> value;
        std::vector<std::pair<int32_t, int32_t>> expect;  // target, size
    };
    const Case cases[] = {
        {"no key", std::nullopt, {{1001, 5}, {2001, 5}}},
        {"first entry wins", "1001,3;2001,4;2001,6", {{1001, 3}, {2001, 4}, {7, 5}}},
        {"entries without a size are skipped", "1001;2001,4;", {{1001, 5}, {2001, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data object reads the sizes once and keeps them, so it has to be dropped before each
        // case; otherwise the later cases would still see the sizes of the first one. The check
        // after the loop leaves this step out on purpose, and so still gets 4 from the last case.
        PadDataManager::DisposAll();
        General(c.value);
        for (auto [target, size] : c.expect) EXPECT_EQ(Team().GetTeamNum(target), size) << target;
    }
    // Read once: a later change of the config is not seen by the same data object.
    General(std::string("2001,2"));
    EXPECT_EQ(Team().GetTeamNum(2001), 4);
}

// The limit of 10 applies to the squared distance over x and z, and 10 itself still counts as
// near. An offset of 3 and 1 gives 9 + 1 = 10 and passes; 3 and 2 gives 9 + 4 = 13 and fails.
TEST_F(TeamFixture, FollowDistanceIsHorizontalAndAtMostTen) {
    engine::Vector3 self{0, 0, 0}, leader{3, 0, 1};
    bool spawned = true;
    Pad_TeamData::MainPlayerPosition = [&] { return std::optional<engine::Vector3>(self); };
    Pad_TeamData::RemotePlayerPosition = [&](const std::string& id) {
        return spawned && id == "f_lead" ? std::optional<engine::Vector3>(leader) : std::nullopt;
    };
    EXPECT_FALSE(Team().IsFollowerDistance()) << "no leader";
    Team()._leaderFighterId = "f_lead";
    EXPECT_TRUE(Team().IsFollowerDistance()) << "3 and 1: exactly 10";
    leader = {3, 20, 1};
    EXPECT_TRUE(Team().IsFollowerDistance()) << "height is ignored";
    leader = {3, 0, 2};
    EXPECT_FALSE(Team().IsFollowerDistance()) << "13";
    leader = {1, 0, 1};
    spawned = false;
    EXPECT_FALSE(Team().IsFollowerDistance()) << "the leader is not spawned";
    // The hooks are static and outlive the test, while the lambdas hold references to its locals.
    // They must be cleared here, or a later test could call into variables that are gone.
    Pad_TeamData::MainPlayerPosition = nullptr;
    Pad_TeamData::RemotePlayerPosition = nullptr;
}

TEST_F(TeamFixture, TargetLevelRangeAsksForTheWidestRange) {
    Team().AtouSrcLeve(2001);
    Team().AtouSrcLeve(3333);  // not in the table
    // The whole sent list is compared below, so this call and the one for 3333 must send nothing
    // at all.
    Team().AtouSrcLeve(2002);  // three levels only: skipped
    // SrcID 2001, MinLevel 30, MaxLevel 60.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_CHANGE_TEAM_INFO 08 D1 0F 10 1E 18 3C"}));
}

// The smaller level goes out as the minimum whichever argument holds it, so 60, 30 and 30, 60
// yield the same bytes: 10 1E for 30 and 18 3C for 60.
TEST_F(TeamFixture, ChangeTeamInfoOrdersTheLevels) {
    CServicesTeam::SendChangeTeamInfo(2001, 60, 30);
    CServicesTeam::SendChangeTeamInfo(2001, 30, 60);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_CHANGE_TEAM_INFO 08 D1 0F 10 1E 18 3C",
                                                "send C_CHANGE_TEAM_INFO 08 D1 0F 10 1E 18 3C"}));
}

TEST_F(TeamFixture, FullTeamDataPutsTheLeaderFirstAndRobotsAfterThePlayers) {
    Com::Message::S_REQ_TEAM_DATA msg;
    msg.set_fighterid("f_lead");
    msg.set_teamid(88);
    msg.set_srcid(2001);
    *msg.add_playermsg() = Member(9001, "f_me");
    *msg.add_playermsg() = Member(7, "f_other");
    *msg.add_playermsg() = Member(2002, "f_lead");
    msg.add_employeeidlist(102);
    msg.add_employeeidlist(555);  // no row: left out
    Team().ResTeamData(msg);

    std::vector<uint32_t> cids;
    for (const team_teammate& m : Team().ListTeamdata()) cids.push_back(m.cid);
    // The leader 2002 arrives last but moves to the front, and the other players keep their
    // message order. A robot's cid is its table id plus 50000, here 50102, which keeps it apart
    // from the table id.
    EXPECT_EQ(cids, (std::vector<uint32_t>{2002, 9001, 7, 102 + 50000}));
    const team_teammate& robot = Team().ListTeamdata().back();
    EXPECT_TRUE(robot.isRobot);
    EXPECT_EQ(robot.maxHp, 999999);
    EXPECT_EQ(robot.robotStyle, 3000);
    EXPECT_EQ(Team().TeamId, 88);
    EXPECT_FALSE(Team().IsLeader());
    EXPECT_TRUE(Team().IsTeamMate(std::string())) << "robots carry an empty fighter id";
    EXPECT_FALSE(Team().IsTeamMate(-1));
    // This list keeps the order of the message, not the leader-first order, and leaves out the
    // robot. The looks request below carries the same order: A9 46 is 9001, 07 is 7 and D2 0F is
    // 2002.
    EXPECT_EQ(Team().tempPlayerList, (std::vector<int32_t>{9001, 7, 2002}));
    // The looks of the three players are asked for with from 90.
    EXPECT_EQ(Sent().back(), "send C_SELECT_PLAYER_FACADE 0A 05 A9 46 07 D2 0F 10 5A");
    const auto& ids = ui.ids;
    EXPECT_EQ(std::vector<uint16_t>(ids.end() - 2, ids.end()),
              (std::vector<uint16_t>{uint16_t(PadTeamEvents::RefreshSelfTeamMates), Pad_TeamData::kSetMainTeamInfo.id}));

    Team().LeaveTeam(0);
    EXPECT_FALSE(Team().SelfHasTeam());
    EXPECT_EQ(Team().TeamMuBiaoId, 1001);
    EXPECT_TRUE(Team().isEnterMap());
    EXPECT_EQ(Team().tempPlayerList.size(), 3u) << "kept for the next looks request";
}

TEST_F(TeamFixture, RepeatedJoinAddsNoDuplicateAndTheFullTeamStopsMatchingOnce) {
    General(std::string("2001,3"));
    // The own fighter id has to match the leader's id in the message for IsLeader to hold below.
    ownFighter = "f_me";
    Com::Message::S_REQ_TEAM_DATA msg;
    msg.set_fighterid("f_me");
    msg.set_srcid(2001);
    *msg.add_playermsg() = Member(9001, "f_me");
    *msg.add_playermsg() = Member(7, "f_a");
    Team().ResTeamData(msg);
    Team().SetTeamMateState(1);
    ASSERT_TRUE(Team().IsLeader());
    // Drops what the setup sent and posted, so that the counts below cover the two joins alone.
    Clear();

    Team().ResSomeBodyJoinMyTeam(Member(8, "f_b"));  // three of three: stop matching
    Team().ResSomeBodyJoinMyTeam(Member(8, "f_b"));  // again: no new member, still full
    EXPECT_EQ(Team().TeamPlayNum(), 3);
    int stops = 0;
    for (const std::string& s : Sent()) stops += s == "send C_MATE_MEMBER";  // MateState 0 stays off the wire
    EXPECT_EQ(stops, 2) << "each join that leaves the matching team full asks once";
    int tips = 0, refreshes = 0;
    for (const std::string& c : calls) tips += c == "pop teaminfo.jiarutip:n8";
    for (uint16_t id : ui.ids) refreshes += id == uint16_t(PadTeamEvents::RefreshSelfTeamMates);
    // The repeated join adds no member, yet it still shows the tip and posts the refresh, hence
    // two of each.
    EXPECT_EQ(tips, 2);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(TeamFixture, HiredRobotsTakeTheOffsetAndLeaveByTableId) {
    Com::Message::S_EMPLOY_ROBOT hired;
    hired.add_employeeidlist(101);
    Team().UpDataEmployRobot(hired);
    ASSERT_EQ(Team().TeamPlayNum(), 1);
    EXPECT_EQ(Team().ListTeamdata()[0].cid, 50101u);
    Clear();
    Team().UpDataEmployRobot(Com::Message::S_EMPLOY_ROBOT{});
    EXPECT_TRUE(ui.ids.empty()) << "an empty list posts nothing";
    Com::Message::S_EMPLOY_REMOVE removed;
    // The removal names the table id 101, although the member is stored under cid 50101, so the
    // offset must be applied here too. With the only robot gone, the team no longer exists.
    removed.add_id(101);
    Team().RemoveEmploy(removed);
    EXPECT_FALSE(Team().SelfHasTeam());
}

// Property 50 gives the glove id and 46 the list of levels, and the glove model is worked out when
// 50 or 46 is read with what is known by then. With 50 = 3 first, the third level of "5,6,7" gives
// 3 * 100 + 7 = 307. With 46 first the level stays 0, giving 300; glove 4 has no fourth level,
// giving 400.
TEST_F(TeamFixture, LooksTakeTheWingModelAndTheGloveLevelInPropertyOrder) {
    Pad_TeamData::GetWingModel = [](int32_t wing) { return wing * 10; };
    Pad_TeamData::GetEquipRightModelID = [](int32_t glove, int32_t level) { return glove * 100 + level; };
    struct Case {
        const char* what;
        std::vector<std::tuple<int32_t, int32_t, std::string>> props;
        int32_t glove;
    };
    const Case cases[] = {
        {"46 before 50", {{46, 0, "5,6,7"}, {50, 3, ""}}, 300},
        {"50 = 3, then 5,6,7", {{50, 3, ""}, {46, 0, "5,6,7"}}, 307},
        {"glove id beyond the levels", {{50, 4, ""}, {46, 0, "5,6,7"}}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Com::Message::PlayerFacadeMsg look;
        look.set_wingid(4);
        for (const auto& [k, v, s] : c.props) {
            auto* p = look.add_propertylist();
            p->set_key(k);
            p->set_value(v);
            p->set_strvalue(s);
        }
        Pad_TeamData::StyleMap styles = Team().GetPlayerDefaultStyle(nullptr);
        EXPECT_EQ(styles.size(), 13u);
        Team().InitPlayerStyle(look, styles);
        EXPECT_EQ(styles[P::Wing], 40);
        EXPECT_EQ(styles[P::RightGlove], c.glove);
    }
    Pad_TeamData::GetWingModel = nullptr;
    Pad_TeamData::GetEquipRightModelID = nullptr;
}

TEST_F(TeamFixture, LookReplyResetsTheStoredStylesAndTellsTheViewer) {
    Pad_TeamData::GetWingModel = [](int32_t wing) { return wing; };
    Com::Message::S_SELECT_PLAYER_FACADE reply;
    // Ids and looks are parallel lists matched by index: player 5 takes the only look, and player
    // 6 has none at its index.
    reply.add_playeridlist(5);
    reply.add_facademsglist()->set_wingid(9);
    reply.add_playeridlist(6);  // no look: skipped
    reply.set_from(90);
    Team().SetMateFacade(reply);
    ASSERT_NE(Team().FindMateFacade(5), nullptr);
    EXPECT_EQ(Team().FindMateFacade(5)->at(P::Wing), 9);
    EXPECT_EQ(Team().FindMateFacade(6), nullptr);
    EXPECT_EQ(ui.ids.back(), uint16_t(PadTeamEvents::RefreshAllModel));

    reply.mutable_facademsglist(0)->set_wingid(0);
    Team().SetMateFacade(reply);
    EXPECT_EQ(Team().FindMateFacade(5)->at(P::Wing), 0) << "a second reply starts from nothing";

    // Starts at -1 so that the 0 expected below proves the hook was called, and not merely left
    // untouched.
    int32_t looked = -1;
    Pad_TeamData::SetLookPlayerId = [&](int32_t id) { looked = id; };
    Com::Message::S_SELECT_PLAYER_FACADE empty;
    // The from value picks the viewer to refresh: 90 above posts RefreshAllModel, while 100 sets
    // the looked-at player and posts kRefrehModel, even with an empty reply.
    empty.set_from(100);
    Team().SetMateFacade(empty);
    EXPECT_EQ(looked, 0);
    EXPECT_EQ(ui.ids.back(), Pad_TeamData::kRefrehModel);
    Pad_TeamData::SetLookPlayerId = nullptr;
    Pad_TeamData::GetWingModel = nullptr;
}

TEST_F(TeamFixture, UnequalAllTeamListsAreReadToTheShortest) {
    Com::Message::S_GET_ALL_TEAM all;
    for (int32_t t : {1, 2, 3}) all.add_teamid(t);
    // Two leaders against three entries in the other lists: a third row would have no leader to
    // read, so only two teams are stored.
    for (int i = 0; i < 2; ++i) all.add_leadermsg()->set_playername("lead");
    for (int i = 0; i < 3; ++i) {
        all.add_srcid(2001);
        all.add_minlevel(30);
        all.add_maxlevel(60);
    }
    Team().ResGetAllTeam(all);
    EXPECT_EQ(Team().ListMapAllTeamdata().size(), 2u);
    EXPECT_EQ(ui.ids.back(), uint16_t(PadTeamEvents::RefreshTeamList));
}
