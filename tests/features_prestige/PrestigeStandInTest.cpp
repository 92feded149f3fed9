// The prestige stand-in answering the real client over loopback (the role's realm, prestige and
// beds in the login data; the realm and bed replies, the bed choice, the daily reward and the
// offline sleepers, each request recorded with its bytes), and the demo rows of the package
// that the stand-in's answers and the prestige pages rely on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config_tables/PackagedTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_bed_point.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_realm.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "net/CServicesPlayer.h"
#include "peers/gameserver/PrestigeSession.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::PrestigeSession;

// Drives the client's prestige, bed and welfare requests against a scripted server, then checks
// the packaged rows which that script depends on. The first fixture fills one RoleInfo from the
// login message and makes it the current character. A test sends a request, pumps until the reply
// shows in the role, the prestige data or the captured sleepers, and compares the recorded payload
// bytes. Replies arrive asynchronously, so an expectation on replied state has to follow a Pump.
// The second fixture uses no server and looks the demo package's rows up by id.
class PrestigeStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        Com::Message::PlayerPropertyMsg login;
        PrestigeSession::FillLoginData()(login);
        role.SetValues(login);
        // A static pointer borrowing a fixture member; TearDown has to clear it before role is
        // destroyed.
        PlayerManager::characterInfo = &role;
        // Drops pad data kept from an earlier test. A PrestigeDailyReceive still set would satisfy
        // the daily-reward Pump before its reply came.
        PadDataManager::DisposAll();
        WelfareHallLinks::offlineBed = [this](const Com::Message::S_OFFLINE_BED& m) { sleepers = m; };
        record = PrestigeSession::Install(server);
    }
    void TearDown() override {
        // The handler captures this fixture, so it must not outlive the test.
        WelfareHallLinks::offlineBed = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }

    RoleInfo role;
    // Optional, so that "no reply yet" differs from a reply that lists no sleepers.
    std::optional<Com::Message::S_OFFLINE_BED> sleepers;
    std::shared_ptr<PrestigeSession::Record> record;
};

TEST_F(PrestigeStandIn, TheRoleArrivesAndEveryRequestIsAnswered) {
    EXPECT_EQ(role.wuxunId, PrestigeSession::kRealmId);
    EXPECT_EQ(role.prestige, PrestigeSession::kPrestige);
    EXPECT_EQ(role.BedList, (std::vector<IntIntPair>{{PrestigeSession::kBedGroup, PrestigeSession::kBedId}}));

    CServicesPlayer::SendWuXunUpLevel();
    ASSERT_TRUE(Pump([&] { return role.wuxunId == PrestigeSession::kRealmId + 1; }));
    CServicesPlayer::SendBedUpLevel(0, 2);  // group 2 is not owned: its first bed
    // The new group is added as a second pair; the pair from login stays at index 0.
    ASSERT_TRUE(Pump([&] { return role.BedList.size() == 2; }));
    EXPECT_EQ(role.BedList[1], (IntIntPair{2, 3}));
    CServicesPlayer::SendSelectBed(3);
    ASSERT_TRUE(Pump([&] { return role.UseBedId == 3; }));
    CServicesPlayer::SendGetShengwangDailyReward();
    ASSERT_TRUE(Pump([&] { return Pad_PrestigeData::Instance().PrestigeDailyReceive; }));
    CServicesWelfareHall::SendGetOfflineBedMsg();
    ASSERT_TRUE(Pump([&] { return sleepers.has_value(); }));
    ASSERT_EQ(sleepers->offlinebedmsg_size(), 2);
    EXPECT_EQ(sleepers->offlinebedmsg(0).playerid(), PrestigeSession::kSleeperA);
    EXPECT_EQ(sleepers->offlinebedmsg(1).bedid(), 0) << "the second lies on the default bed";

    const auto bedUp = record->Of(PrestigeSession::kBedUplevel);
    ASSERT_EQ(bedUp.size(), 1u);
    // Protobuf wire bytes: 0x10 is field 2 as a varint (2 << 3), 0x02 is the group. The first
    // argument, 0, adds no bytes.
    EXPECT_EQ(bedUp[0].payload, (std::vector<uint8_t>{0x10, 0x02}));
    ASSERT_EQ(record->Of(PrestigeSession::kBedUsed).size(), 1u);
    // 0x08 is field 1 as a varint (1 << 3), and 0x03 is the chosen bed.
    EXPECT_EQ(record->Of(PrestigeSession::kBedUsed)[0].payload, (std::vector<uint8_t>{0x08, 0x03}));
    ASSERT_EQ(record->Of(PrestigeSession::kWuxunUplevel).size(), 1u);
    EXPECT_TRUE(record->Of(PrestigeSession::kWuxunUplevel)[0].payload.empty());
    EXPECT_EQ(record->Of(PrestigeSession::kOfflineBed).size(), 1u);
}

TEST_F(PrestigeStandIn, TheTopRealmAndTheTopBedStayPut) {
    // The ladder has three realms, so at most two steps can succeed from realm 1; the surplus
    // requests must leave the role at the top.
    for (int i = 0; i < 4; ++i) CServicesPlayer::SendWuXunUpLevel();
    // Waits for all four requests first. Checking the realm alone could pass before the surplus
    // ones had been handled.
    ASSERT_TRUE(Pump([&] { return record->Of(PrestigeSession::kWuxunUplevel).size() == 4; }));
    ASSERT_TRUE(Pump([&] { return role.wuxunId == PrestigeSession::kTopRealm; }));
    CServicesPlayer::SendBedUpLevel(0, PrestigeSession::kBedGroup);
    // Raising an owned group appends a pair too instead of replacing the old one, so the size goes
    // from 1 to 2.
    ASSERT_TRUE(Pump([&] { return role.BedList.size() == 2; }));
    CServicesPlayer::SendBedUpLevel(0, PrestigeSession::kBedGroup);  // bed 2 is the group's top
    CServicesPlayer::SendBedUpLevel(0, 9);                           // no such group
    // Three counts the raise that succeeded and the two that must change nothing.
    ASSERT_TRUE(Pump([&] { return record->Of(PrestigeSession::kBedUplevel).size() == 3; }));
    // The record proves that requests arrived, not that replies did. Twenty frames of 0.02 s give
    // a wrong reply 0.4 s of frame time to reach the role.
    for (int i = 0; i < 20; ++i) rt.Frames(1, 0.02f);
    EXPECT_EQ(role.BedList.size(), 2u);
    EXPECT_EQ(role.wuxunId, PrestigeSession::kTopRealm);
}

class PrestigeDemoTables : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        tables_.emplace("prestige_demo");
        // A fatal failure in SetUp skips the test body, so the lookups never run on a package that
        // did not load.
        ASSERT_TRUE(tables_->Loaded());
    }
    void TearDown() override {
        tables_.reset();
        LoadConfigManager::ResetTables();
    }
    // Optional, so that loading happens in SetUp after ResetTables and not when the fixture is
    // constructed.
    std::optional<config_tables_test::PackagedTables> tables_;
};

TEST_F(PrestigeDemoTables, TheStandInsRealmsBedsAndThePagesRowsExist) {
    const auto* realms = LoadConfigManager::RealmContainer;
    ASSERT_NE(realms, nullptr);
    // One sub-realm of three levels, the stand-in's ladder.
    for (int32_t id = 1; id <= PrestigeSession::kTopRealm; ++id) {
        const T_base_realm* row = realms->dict.Get(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->LEVEL, id);
        EXPECT_EQ(row->TYPE, 1);
        EXPECT_EQ(row->SUB_TYPE, 1);
    }
    EXPECT_EQ(realms->dict.Get(PrestigeSession::kTopRealm + 1), nullptr);
    int32_t rewards = 0;
    for (const T_base_realm& row : realms->list)
        if (row.DAILY_REWARD_ID > 0) {
            ++rewards;
            // This dictionary is keyed by text, hence the conversion of the numeric id.
            EXPECT_NE(LoadConfigManager::CommonRewardContainer->dict.Get(std::to_string(row.DAILY_REWARD_ID)), nullptr)
                << "realm " << row.REALM_ID;
        }
    // Without this the loop above would also pass on a table where no realm has a daily reward.
    EXPECT_GT(rewards, 0);
    // The stand-in's two groups: beds 1, 2 of group 1 and 3, 4 of group 2, by level.
    const auto* beds = LoadConfigManager::BedContainer;
    ASSERT_NE(beds, nullptr);
    // Each entry is group, level, bed id. {2, 1, 3} makes bed 3 the first of group 2, the bed the
    // role receives when it asks for a group it does not own.
    const std::vector<std::vector<int32_t>> groups = {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}};
    for (const auto& g : groups) {
        const T_base_bed* row = beds->dict.Get(g[2]);
        ASSERT_NE(row, nullptr) << g[2];
        EXPECT_EQ(row->SUB_TYPE, g[0]);
        EXPECT_EQ(row->LEVEL, g[1]);
    }
    // The stand-in's two sleepers need three points: the first point is never used.
    EXPECT_GE(LoadConfigManager::BedPointContainer->list.size(), 3u);
    for (int32_t id : {3000, 200038}) {
        const T_base_modelshow* row = LoadConfigManager::ModelShowContainer->dic.Get(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->BINDPOINT2.empty()) << id;
    }
    for (int32_t link : {608, 611}) EXPECT_NE(LoadConfigManager::LinkContainer->Dic.Get(link), nullptr) << link;
}

}  // namespace
