// The achievement data over a small table with one chain (1002 -> 1003), a summary row and a
// level-30 row: the replies through the handler registry, the chain moves, the claimable rule,
// the red-dot tree and the main-screen dot, and the bytes of the two requests.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_achievement.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/achievement/AchievementLinks.h"
#include "features/achievement/CServicesAchievement.h"
#include "features/achievement/PadAchievementEvents.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/role/Pad_PrestigeData.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/achievement.pb.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace achievementtest {
namespace {

using config_tables_test::Store;
using Com::Message::achievementMsg;

// Runs the achievement data against stored table rows with the outside world replaced: outgoing
// messages land in sent, update events land in ui, and the player is set by hand. The hooks are
// process-wide and some point into this fixture, so SetUp saves them and TearDown must put them
// back.
class AchievementData : public config_tables_test::StoredTables {
protected:
    // Stores the id of each event it receives. For a single-entry update it also keeps the pointer
    // that the event carries, without a copy, so the pointer is good only while the data still
    // holds that entry.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        std::vector<const achievementMsg*> single;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            ids.push_back(m.msgId);
            // The id decides the cast: the message is treated as a MsgOneParam only for this
            // event.
            if (m.msgId == uint16_t(PadAchievementEvents::UpdateSingleData))
                single.push_back(static_cast<MsgOneParam<const achievementMsg*>&>(m).Data());
        }
    };

    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        // Drops data objects left by an earlier test, so Data() starts with no entries held.
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // The lambda captures the fixture and must not outlive it. It keeps the name and the
        // serialized bytes, because the message is only lent for the call.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
        savedPlayer_ = PadHost::Player;
        savedRead_ = PadHost::ReadPlayer;
        // With no reader installed, the tests set PadHost::Player.level themselves.
        PadHost::ReadPlayer = nullptr;
        savedOpen_ = PadHost::CheckOpenCondition;
        PadHost::CheckOpenCondition = nullptr;
    }
    void TearDown() override {
        PadHost::CheckOpenCondition = savedOpen_;
        PadHost::ReadPlayer = savedRead_;
        PadHost::Player = savedPlayer_;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        // The prestige test installs this link into the achievement data, so it is cleared here
        // before that data is disposed.
        Pad_PrestigeData::FindAchievement = nullptr;
        PadDataManager::DisposAll();
        runtime_.reset();
        StoredTables::TearDown();
    }

    // Category 1 sub-type 1: 1001 alone; category 1 sub-type 2: the chain 1002 -> 1003 (chain 7);
    // the summary 9001 (category 0); 2001 listed from level 30.
    static void Rows(bool chained = true) {
        // The last column names the chain; rows with 0 there belong to none.
        std::string csv = "AIM_ID,LARGE_TYPE,CATEGORY,REQUIRE_VALUE,LEVEL,CLIEN_TYPE\n"
                          "1001,1,1,10,-1,0\n";
        // Chained rows hold a comma inside REQUIRE_VALUE, so the cell must be quoted. The
        // unchained form keeps the same ids and sub-type but sets the chain to 0.
        csv += chained ? "1002,1,2,\"1,5\",-1,7\n1003,1,2,\"1,20\",-1,7\n" : "1002,1,2,5,-1,0\n1003,1,2,20,-1,0\n";
        csv += "9001,0,1,100,-1,0\n2001,2,1,3,30,0\n";
        Store<T_base_achievement>("AchievementContainer", csv);
    }
    // Track values run target first, then the count reached: {10, 3} means 3 of 10.
    static achievementMsg Entry(int32_t id, std::initializer_list<int32_t> track, int32_t state) {
        achievementMsg e;
        e.set_aimid(id);
        for (int32_t v : track) e.add_trackinfo(v);
        e.set_awardstate(state);
        return e;
    }
    // Serializes the message and passes it through the handler registry, so a test covers the id
    // lookup and the parsing as well as the data. The bytes stay alive until action() has run,
    // since the handler was given only a span over them.
    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
    void DataReply(std::initializer_list<achievementMsg> entries) {
        Com::Message::S_GET_ACHIEVEMENT_DATA msg;
        for (const auto& e : entries) *msg.add_achievementmsglist() = e;
        Run(4419, msg);
    }
    // succ 1 reports a granted claim and 0 a failed one.
    void Claimed(int32_t id, int32_t succ) {
        Com::Message::S_RECEIVE_ACHIEVEMENT_REWARD msg;
        msg.set_aimid(id);
        msg.set_succ(succ);
        Run(4421, msg);
    }
    Pad_AchievementData& Data() {
        auto* d = PadDataManager::Get<Pad_AchievementData>("AchievementData");
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Returns null when the chain has no current row, so tests check the pointer before they read
    // it.
    const int32_t* Current(int32_t chain) { return Data().achievementTypeList.Find(chain); }

    struct Sent {
        std::string name, bytes;
    };
    // Used both to register and to unregister the recorder, so the two lists cannot drift apart.
    // The tests compare these ids as 40155 for a data reply and 40156 for a single entry.
    static constexpr uint16_t kIds[] = {uint16_t(PadAchievementEvents::UpdateData),
                                        uint16_t(PadAchievementEvents::UpdateSingleData)};
    Recorder ui;
    std::vector<Sent> sent;

private:
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    PadHost::PlayerFacts savedPlayer_;
    decltype(PadHost::ReadPlayer) savedRead_;
    decltype(PadHost::CheckOpenCondition) savedOpen_;
};

// The next-to-last track value is the target and the last is the count: {5, 1, 10, 10} compares 10
// with 10 and ignores the leading 5 and 1. An entry is claimable when the count reaches the target
// and its state is 0.
TEST_F(AchievementData, ClaimableNeedsProgressAtTargetUnclaimedAndTwoValues) {
    struct Case {
        std::initializer_list<int32_t> track;
        int32_t state;
        bool claimable;
    };
    const Case cases[] = {
        {{10, 10}, 0, true},   // equal counts
        {{10, 11}, 0, true},
        {{10, 9}, 0, false},
        {{10, 10}, 1, false},
        {{10, 10}, 2, false},  // any non-zero state is claimed
        {{5, 1, 10, 10}, 0, true},  // the last two values
        {{10}, 0, false},      // one value is never claimable
        {{}, 0, false},
    };
    // The rule reads nothing but the entry, so it is tested before any table is stored.
    for (const Case& c : cases) EXPECT_EQ(Pad_AchievementData::IsClaimable(Entry(1, c.track, c.state)), c.claimable);
    Rows();
    DataReply({Entry(1001, {10, 10}, 0)});
    EXPECT_TRUE(Data().HaveCompleteAchivement(1001));
    EXPECT_FALSE(Data().HaveCompleteAchivement(1002));  // not held
}

TEST_F(AchievementData, DataRepliesAddAndReplaceInPlaceAndKeepOmittedEntries) {
    Rows();
    DataReply({Entry(1001, {10, 3}, 0), Entry(1002, {5, 1}, 0), Entry(1002, {5, 2}, 0)});
    const achievementMsg* held = Data().Find(1001);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Data().Find(1002)->trackinfo(1), 2);  // the last of a repeated id
    DataReply({Entry(1001, {10, 10}, 0)});
    // The same address must come back after an update: entries are changed in place, so a pointer
    // taken earlier stays valid and shows the new count.
    EXPECT_EQ(Data().Find(1001), held);
    EXPECT_EQ(held->trackinfo(1), 10);
    EXPECT_NE(Data().Find(1002), nullptr);
    // Two replies, two events: the first carried three entries and still raised a single one.
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40155, 40155}));
}

TEST_F(AchievementData, AClaimMovesTheChainTheLastRowLeavesItUntilTheNextPass) {
    Rows();
    DataReply({Entry(1002, {5, 5}, 0)});
    ASSERT_NE(Current(7), nullptr);
    EXPECT_EQ(*Current(7), 1002);
    EXPECT_TRUE(Data().CheckAchivementIsShow(*Data().Find(1002)));

    // No reply has delivered an entry for 1003 yet, but the chain moves to it, because the next
    // row comes from the table. 1002 stays held and is no longer shown.
    Claimed(1002, 1);
    ASSERT_NE(Current(7), nullptr);
    EXPECT_EQ(*Current(7), 1003);
    EXPECT_FALSE(Data().CheckAchivementIsShow(*Data().Find(1002)));
    ASSERT_EQ(ui.single.size(), 1u);
    // The event carries the held entry itself, with its state already set to claimed when
    // listeners look at it.
    EXPECT_EQ(ui.single[0], Data().Find(1002));
    EXPECT_EQ(ui.single[0]->awardstate(), 1);

    DataReply({Entry(1003, {20, 20}, 0)});
    Claimed(1003, 1);
    EXPECT_EQ(Current(7), nullptr);  // the last row: no current row
    DataReply({Entry(1001, {10, 1}, 0)});
    ASSERT_NE(Current(7), nullptr);
    EXPECT_EQ(*Current(7), 1002);  // any later pass starts the chain again
}

// A failed claim raises the single-entry event but leaves the state at 0, so the entry can be
// claimed again. A reply for an id that is not held raises nothing and creates no entry.
TEST_F(AchievementData, FailedClaimsStayClaimableUnknownIdsAreIgnored) {
    Rows();
    DataReply({Entry(1001, {10, 10}, 0)});
    ui.ids.clear();
    Claimed(1001, 0);
    EXPECT_TRUE(Data().HaveCompleteAchivement(1001));
    Claimed(1001, 0);  // a second click's reply is applied again
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40156, 40156}));
    ui.ids.clear();
    Claimed(4242, 1);
    EXPECT_TRUE(ui.ids.empty());
    EXPECT_EQ(Data().Find(4242), nullptr);
}

// With chain 0 on each row, the first pass sets isAllNotCombine and leaves the chain list empty.
// 1003 is then shown on its own, although it shares a sub-type with 1002.
TEST_F(AchievementData, ATableWithoutChainsStopsChainPassesAfterTheFirst) {
    Rows(false);
    DataReply({Entry(1002, {5, 5}, 1), Entry(1003, {1, 1}, 0)});
    EXPECT_TRUE(Data().isAllNotCombine);
    EXPECT_TRUE(Data().achievementTypeList.empty());
    EXPECT_TRUE(Data().CheckAchivementIsShow(*Data().Find(1003)));
}

TEST_F(AchievementData, TheTreeLightsVisibleClaimableRowsTheMainDotAnyFromLevel15) {
    Rows();
    Data().CheckAllRedPoint();  // built with nothing held
    ASSERT_TRUE(Data().Red);
    // One node for each of the three categories in the rows: 0, 1 and 2.
    EXPECT_EQ(Data().Red->size(), 3u);
    EXPECT_FALSE(Data().Red->At(1).CanRed());

    // 1003 is claimable but hidden behind 1002 in its chain.
    DataReply({Entry(1003, {20, 20}, 0), Entry(1001, {10, 3}, 0)});
    Data().CheckAllRedPoint();
    EXPECT_FALSE(Data().Red->At(1).CanRed());
    // The two rules part here: the tree skips 1003 because it is hidden, while the main dot counts
    // it, provided the level is at least 15.
    PadHost::Player.level = 15;
    EXPECT_TRUE(Data().CheckBaseSingleRed());
    PadHost::Player.level = 14;
    EXPECT_FALSE(Data().CheckBaseSingleRed());

    // 1001 now stands at 10 of 10, which lights category 1 and its sub-type 1. Sub-type 2 stays
    // dark, since its only claimable row is still hidden.
    DataReply({Entry(1001, {10, 10}, 0)});
    Data().CheckAllRedPoint();
    EXPECT_TRUE(Data().Red->At(1).CanRed());
    EXPECT_TRUE(Data().Red->At(1).LeftTypeReds.At(1).CanRed());
    EXPECT_FALSE(Data().Red->At(1).LeftTypeReds.At(2).CanRed());
    EXPECT_FALSE(Data().Red->At(2).CanRed());
}

TEST_F(AchievementData, ThePrestigeLinkReadsTheHeldEntries) {
    Rows();
    InstallAchievementLinks();
    ASSERT_TRUE(Pad_PrestigeData::FindAchievement);
    // The link looks the entry up when it is called: null before the reply, and the entry
    // afterwards without installing the link again.
    EXPECT_EQ(Pad_PrestigeData::FindAchievement(1001), nullptr);
    DataReply({Entry(1001, {10, 4}, 0)});
    const achievementMsg* e = Pad_PrestigeData::FindAchievement(1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->trackinfo(1), 4);
}

TEST_F(AchievementData, RequestsCarryTheClaimedIdOnly) {
    CServicesAchievement::GetAchievementData();
    CServicesAchievement::GetAchievementAward(1001);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "C_GET_ACHIEVEMENT_DATA");
    EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(sent[0].name), 4418);
    EXPECT_EQ(sent[0].bytes, "");
    EXPECT_EQ(sent[1].name, "C_RECEIVE_ACHIEVEMENT_REWARD");
    EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(sent[1].name), 4420);
    // Tag 08 is field 1 as a varint, and E9 07 is 0x69 + 7 * 128 = 105 + 896 = 1001. The data
    // request above has no fields set, so it serializes to nothing.
    EXPECT_EQ(sent[1].bytes, std::string("\x08\xE9\x07", 3));
}

}  // namespace
}  // namespace achievementtest
