// The instance requests and the count handlers: what goes on the wire, the team checks of a
// transfer and the handlers' hand-over to the instance data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/InstanceHandlers.h"
#include "features/team/Pad_TeamData.h"
#include "features_instance/InstanceFixture.h"

namespace instancetest {
namespace {

constexpr const char* kRequestRows =
    "10101,1,a,1,3,10,100,3,\"1,2,4\",1,0,10\n"
    "30001,1,d,300,3,30,100,1,,1,0,0\n";

class InstanceRequestsTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        Instances(kRequestRows);
    }
};

// The results match a scale of 25 when no link is set: 1.5 * 25 = 37.5 gives 37, and -0.5 * 25 =
// -12.5 gives -12, where rounding down would give -13.
TEST_F(InstanceRequestsTest, SpawnPositionsAreGridCellsTruncatedTowardZero) {
    CServicesInstance::SendInstanceSpawnMonster(10101, 5, 1.5f, -0.5f);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "Com.Message.C_INSTANCE_CALLMONSTER InstanceID: 10101 ScenemonsterID: 5 X: 37 Y: -12"}));
    // The path grid's scale as the map layer links it, not a fixed one.
    struct Unlink {
        // Unlinks on whichever way the test is left, so the scale of 2 cannot reach another test.
        ~Unlink() { InstanceLinks::gridScale = nullptr; }
    } unlink;
    InstanceLinks::gridScale = [] { return 2.0f; };
    sent.clear();
    // With the linked scale, 10.9 * 2 = 21.8 becomes 21 and -3.7 * 2 = -7.4 becomes -7.
    CServicesInstance::SendInstanceSpawnMonster(10101, 5, 10.9f, -3.7f);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "Com.Message.C_INSTANCE_CALLMONSTER InstanceID: 10101 ScenemonsterID: 5 X: 21 Y: -7"}));
}

TEST_F(InstanceRequestsTest, EnteringStopsTheAutomaticTreasureMaps) {
    // Switched on first, so that the false at the end can only come from entering.
    role.AutoUseTreasureMap(true);
    CServicesInstance::SendEnterInstance(10101, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_ENTER_INSTANCE InstanceID: 10101"}));
    EXPECT_FALSE(role.AutoUseTreasureMap());
}

TEST_F(InstanceRequestsTest, TeamInstanceTransferNeedsTheLeaderOfATeamOfTwo) {
    bool called = false;
    const auto cb = [&called] { called = true; };
    // The last argument is forceClose. With it set the request would go out at once, so an empty
    // list here means the transfer was refused, and a refusal does not run the callback either.
    CServicesInstance::InstanceTransfer(30001, 0, cb, true);
    EXPECT_TRUE(sent.empty()) << "not a team leader";
    EXPECT_FALSE(called);
    Pad_TeamData& team = Pad_TeamData::Instance();
    const auto savedOwn = Pad_TeamData::OwnFighterId;
    // The leader check compares this id with the team's leader id. Making them equal gets past the
    // first check, so that the team size is what refuses the next call.
    Pad_TeamData::OwnFighterId = [] { return std::string("f1"); };
    team._leaderFighterId = "f1";
    team._listTeamMate.resize(1);
    CServicesInstance::InstanceTransfer(30001, 0, cb, true);
    EXPECT_TRUE(sent.empty()) << "a team of one";
    Pad_TeamData::OwnFighterId = savedOwn;
    CServicesInstance::InstanceTransfer(10101, 0, cb, true);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_ENTER_INSTANCE InstanceID: 10101"}))
        << "a normal instance skips the team checks";
    EXPECT_TRUE(called);
    sent.clear();
    CServicesInstance::InstanceTransfer(10101, 0, nullptr, false);
    EXPECT_TRUE(sent.empty()) << "without forceClose the transfer bar sends at its end";
    // The call only posts 39148 here; no request has been sent when it returns.
    EXPECT_EQ(posts.ids.back(), 39148);
}

TEST_F(InstanceRequestsTest, CountHandlersStoreTheRecordAndOnlyAPurchaseTips) {
    Com::Message::S_SYN_INS_TIMES syn;
    *syn.mutable_pitmsg() = Times(1, 1);
    Deliver<NetSocket::Handler::SSynInsTimesHandler>(syn);
    // One of 3 entries is used, which leaves 2. The purchase below sends the whole record again
    // with one bought entry: 3 + 1 - 1 = 3.
    EXPECT_EQ(copy->GetCopyLevelLeftCnt(1), 2);
    Com::Message::S_BUY_INS_TIMES buy;
    *buy.mutable_pitmsg() = Times(1, 1, 1);
    Deliver<NetSocket::Handler::SBuyInsTimesHandler>(buy);
    EXPECT_EQ(copy->GetCopyLevelLeftCnt(1), 3);
    Com::Message::S_ENTER_INSTANCE enter;
    enter.set_instanceid(10101);
    Deliver<NetSocket::Handler::SEnterInstanceHandler>(enter);
    EXPECT_TRUE(copy->CheckInInstance());
    Com::Message::S_REQ_INSTANCE_DATA data;
    // An instance data message without records is still a full replacement, so it empties the
    // counts stored by the two handlers before it.
    Deliver<NetSocket::Handler::SReqInstanceDataHandler>(data);
    EXPECT_TRUE(copy->CopyTimes.empty());
}

// Entering an instance of type 30 or 33 while following the leader stops the following.
TEST_F(InstanceRequestsTest, EnteringAFollowEndingInstanceStopsFollowingTheLeader) {
    Instances(std::string(kRequestRows) + "40001,1,e,30,3,10,100,1,,1,0,0\n40002,1,f,33,3,10,100,1,,1,0,0\n");
    // The last two cases are the counterparts: type 1 leaves the following alone, and type 30
    // sends nothing when there is no following to end.
    struct Case {
        int32_t instance;
        bool following, ends;
    } cases[] = {{40001, true, true}, {40002, true, true}, {10101, true, false}, {40001, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        Pad_TeamData& team = Pad_TeamData::Instance();
        team.SetFollowState(c.following ? 1 : 0);
        // Cleared after the follow state is set, so that only messages caused by the entry are
        // counted.
        sent.clear();
        Com::Message::S_ENTER_INSTANCE enter;
        enter.set_instanceid(c.instance);
        Deliver<NetSocket::Handler::SEnterInstanceHandler>(enter);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The trailing space keeps longer type names out.
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                                [](const std::string& m) { return m.rfind("Com.Message.C_TEAM_FOLLOW ", 0) == 0; }),
                  c.ends ? 1 : 0);
        EXPECT_EQ(team.isFollowState(), c.following && !c.ends);
    }
    // The team data is shared, so the state is put back to not following.
    Pad_TeamData::Instance().SetFollowState(0);
}

// A count message whose record is missing carries no counts: neither the synchronised nor the
// bought form may store an empty record (type 0) or ask the pages to refresh.
TEST_F(InstanceRequestsTest, CountMessagesWithoutTheirRecordChangeNothing) {
    Com::Message::S_SYN_INS_TIMES syn;
    *syn.mutable_pitmsg() = Times(1, 1);
    Deliver<NetSocket::Handler::SSynInsTimesHandler>(syn);
    ASSERT_EQ(copy->CopyTimes.size(), 1u);
    posts.ids.clear();
    // Default-built messages have the record unset, and the trip through bytes keeps it unset. The
    // handler has to ask whether it is present, since reading it would yield a record of zeros.
    Deliver<NetSocket::Handler::SSynInsTimesHandler>(Com::Message::S_SYN_INS_TIMES());
    Deliver<NetSocket::Handler::SBuyInsTimesHandler>(Com::Message::S_BUY_INS_TIMES());
    EXPECT_EQ(copy->CopyTimes.size(), 1u);
    EXPECT_FALSE(copy->CopyTimes.ContainsKey(0)) << "an empty record was stored under type 0";
    EXPECT_EQ(copy->GetCopyLevelLeftCnt(1), 2);
    EXPECT_TRUE(posts.ids.empty());
}

}  // namespace
}  // namespace instancetest
