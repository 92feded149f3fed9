// The recharge-welfare hub's data on small tables: the server answers with what they post and
// send, the queries over insertion-ordered state, the page windows across midnights in the
// device's zone, the red-dot rules and the first-visit flags kept in the settings store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_pay_reward.h"
#include "config_tables/TableFixture.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "features/guild/ClanData.h"
#include "features/haoli/HaoliType.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/role/RoleInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "session/LoginSession.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

namespace {

namespace fs = std::filesystem;
using common::DateTime;
using config_tables_test::Store;
using Ev = PadHaoliEvents;

// Registers for the hub's events on construction and keeps the ids of those posted afterwards, so
// where a test creates it decides which events it sees.
class Recorder : public CorvEventFrame::UIBase {
public:
    Recorder() { RegistMsgId<PadHaoliEvents>(); }
    // The tests create recorders in loops and inner scopes, so each one is disabled before its
    // members are destroyed.
    ~Recorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

constexpr int kZone = 8 * 3600;

// UTC milliseconds of a wall time in the device's zone (UTC+8).
int64_t Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    // The wall time is turned into milliseconds as if it were UTC, then the 8 hours (28,800,000
    // ms) are taken off: 00:00 on 12 March here is 16:00 UTC on 11 March. The result is used
    // unchecked, so pass only real dates.
    return DateTime::FromCivil(y, mo, d, h, mi, s)->WallMillis() - int64_t(kZone) * 1000;
}

// Gives the hub small tables, a fixed time zone, a settings folder of its own and a role, and
// records the messages it sends. Much of this is global state, which TearDown puts back.
class HaoliData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        // Day counts and page windows turn over at local midnight, so the zone must be set before
        // a test uses the hub.
        runtime_->clock().SetTimeZoneOffsetSeconds(kZone);
        // The process id keeps test processes running at the same time out of each other's
        // settings.
        dataDir_ = fs::temp_directory_path() / ("corv_haoli_" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        // Settings are read again after the folder is changed, so values held from another folder
        // do not reach the tests.
        engine::Settings::Reload();
        PadDataManager::DisposAll();
        // The role's id begins the settings key of the first-visit flags, f_7__HaoliRed.
        role_.fighterId = "f_7";
        PlayerManager::characterInfo = &role_;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
        };
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        // Texts come back as group.key, so no language table is needed.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // Column TYPE separates the uses: 1 for the box, 2 for the seven-day rows, 3 and 4 for the
        // charge tiers. Only the last two make up ChargeData, hence the three entries expected
        // below.
        Store<T_base_pay_reward>("PayRewardContainer",
                                 "ID,NAME,PAY_NUM,TYPE,REWARD_ID\n1,box,100,1,1211\n3,seven,6,2,1219\n2,seven,30,2,1219\n"
                                 "11,t60,60,3,1301\n12,t300,300,3,1301\n21,c100,100,4,1301\n");
        // The second record of reward 1211 has just two fields on purpose; the box test relies on
        // it being left out.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,"
                                    "REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n"
                                    "1211,0,0,,\"1,1001,5;1,1005\",0,,0,,0,0,0\n1219,0,0,,\"1,1003,1\",0,,0,,0,0,0\n"
                                    "1301,0,0,,\"1,1001,2\",0,,0,,0,0,0\n4201,750,0,1,\"1,1001,1\",0,,0,,0,0,0\n"
                                    "4202,750,0,\"1,60\",\"1,1001,1\",0,,0,,0,0,0\n");
        // The hub reads these by key: 2435 is the threshold of 10 for a day's charge to count,
        // 2446 the id 9999 of the free reward.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2435,10,\n2446,9999,\n");
        Ext("");
    }
    void TearDown() override {
        TimerManager::Main().ServerOpenTime = 0;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // The global pointer refers to the member role_, so it must not outlive the fixture.
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        engine::Settings::Reload();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(dataDir_, ec);
        runtime_.reset();
        StoredTables::TearDown();
    }
    // Stores the whole table anew, so rows from an earlier call are gone. Key 71 is added each
    // time, and its value is quoted because it contains a comma.
    static void Ext(const std::string& rows) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n71,\"1,2\",\n" + rows);
    }
    static void Now(int64_t utcMs) { TimerManager::Main().SetServerTime(utcMs); }
    // Looked up on each call and not kept, so after DisposAll a test works with a fresh hub.
    static Pad_HaoliData& Data() { return *PadDataManager::Get<Pad_HaoliData>("HaoliData"); }

    RoleInfo role_;
    std::vector<std::string> sent;
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;

private:
    fs::path dataDir_;
};

TEST_F(HaoliData, TierAnswersReplaceStatesAndPostByTheirType) {
    Data().InitData();
    ASSERT_EQ(Data().ChargeData.size(), 3u);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_GET_SEVEN_PACKAGE_INFO", "Com.Message.C_GET_LEICHONG_INFO"}));
    const struct {
        // The type in the answer selects the event: 1 posts UpdateCharge, 2 posts UpdateCost and 3
        // posts nothing, though the states are replaced all the same.
        int32_t type;
        std::vector<uint16_t> posted;
    } cases[] = {{1, {uint16_t(Ev::UpdateCharge)}}, {2, {uint16_t(Ev::UpdateCost)}}, {3, {}}};
    for (const auto& c : cases) {
        Recorder rec;
        // A state the answer does not contain; it has to disappear, leaving only tier 11 in the
        // count.
        Data().ChargeStateData.Set(99, 2);
        Com::Message::S_GET_LEICHONG_INFO msg;
        msg.set_type(c.type);
        auto* e = msg.add_leichongmap();
        e->set_key(11);
        e->set_value(2);
        Data().HandleGetLeiChongInfo(msg);
        EXPECT_EQ(rec.ids, c.posted) << c.type;
        EXPECT_EQ(Data().ChargeStateData.Count(), 1u) << "replaced, not merged";
    }
    // A claim of a tier the table lacks is stored but posts nothing.
    Recorder rec;
    Com::Message::S_GET_LEICHONG_REWARD claim;
    claim.set_num(77);
    claim.set_state(1);
    Data().HandleGetLeiChongReward(claim);
    EXPECT_EQ(Data().ChargeStateData.GetOr(77, 0), 1);
    EXPECT_TRUE(rec.ids.empty());
    // Tier 21 is in the table with type 4, so the same claim now posts the cost event.
    claim.set_num(21);
    Data().HandleGetLeiChongReward(claim);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{uint16_t(Ev::UpdateCost)}));
}

TEST_F(HaoliData, OnlyTheLastUnclaimedLevelAsksForTheInvestmentAgain) {
    Com::Message::S_REBATE_HALL_LEVEL_INVEST_RECEIVE msg;
    // Both levels are open at first. Claiming 1 leaves 30 open and sends nothing; claiming 30
    // leaves none, and the investment is asked for again.
    Data().InvestSateList.Set(1, 1);
    Data().InvestSateList.Set(30, 1);
    msg.set_level(1);
    Data().HandleLevelInvestReceive(msg);
    EXPECT_TRUE(sent.empty());
    msg.set_level(30);
    Data().HandleLevelInvestReceive(msg);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_REBATE_HALL_LEVEL_INVEST_INFO"}));
}

TEST_F(HaoliData, QueriesWalkTheirStateInInsertionOrder) {
    // State 2 marks a reward as done: with 3 at 2 and 1 at 0 the next is 1, and once both are at 2
    // the answer is -1.
    Data().SevenRewardState.Set(3, 2);
    Data().SevenRewardState.Set(1, 0);
    EXPECT_EQ(Data().GetNextReward(), 1);
    Data().SevenRewardState.Set(1, 2);
    EXPECT_EQ(Data().GetNextReward(), -1);
    Data().UpdateChargeNumByDay("1,100;2,5;3,300");
    // The argument counts qualifying days and is not a calendar day: 100 is the first and 300 the
    // second, as 5 is under the threshold.
    EXPECT_EQ(Data().GetContinueChargeNumByDay(2), 300);  // day 2 charged below the threshold of 10
    // A piece with a third field keeps its day and number; one with fewer than two is skipped.
    Data().UpdateChargeNumByDay("1,100,7;2;3,300");
    EXPECT_EQ(Data().GetChargeNumByDay(1), 100);
    // The new text replaces the old numbers, so the 5 stored for day 2 before is gone and the day
    // reads 0.
    EXPECT_EQ(Data().GetChargeNumByDay(2), 0);
    EXPECT_EQ(Data().GetChargeNumByDay(3), 300);
    Data().UpdateReceiveDayReward("");
    EXPECT_EQ(Data()._receiveDayReward, (std::vector<int32_t>{0}));
}

TEST_F(HaoliData, AMissingBoxRewardEmptiesTheBoxAndStillPosts) {
    Com::Message::S_MORE_PAY_INFO msg;
    msg.set_rewardid(1211);
    msg.set_state(1);
    // Fills the box first, so the check after the second message shows that it was really emptied.
    Data().HandleMorePayInfo(msg);
    EXPECT_EQ(Data().BoxRewards.size(), 1u) << "the record of two fields is left out";
    // Created after the first message, so only the event of the second one is recorded.
    Recorder rec;
    msg.set_rewardid(4444);
    msg.set_state(2);
    // Reward 4444 is not in the table; the lookup has to end without an exception for the state
    // and the event to follow.
    EXPECT_NO_THROW(Data().HandleMorePayInfo(msg));
    EXPECT_TRUE(Data().BoxRewards.empty());
    EXPECT_TRUE(Data().HaveReceiveBoxReward);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{uint16_t(Ev::UpdateBaoxiang)}));
}

// Key 9 gives the first day, counted from 1 on the opening day, and key 10 the number of days.
// With 3 and 2 the page opens at 00:00 of 12 March and has 2 * 86400 seconds left.
TEST_F(HaoliData, PageWindowsEndAtTheMidnightAfterTheirLastDay) {
    // The opening hour must not matter: days are counted from the midnight before it.
    TimerManager::Main().ServerOpenTime = Utc(2026, 3, 10, 15);  // day D, 15:00
    const struct {
        std::string ext;
        int64_t now;
        // The time left that is expected, with -1 for a closed page. Zero still counts as open,
        // both in the very second of the end and for the length 999, which has no end.
        int32_t seconds;
    } cases[] = {
        {"9,1,\n10,7,\n", Utc(2026, 3, 16, 23, 59, 59), 1},  // a second before 00:00 of D + 7
        {"9,1,\n10,7,\n", Utc(2026, 3, 17, 0), 0},
        {"9,1,\n10,7,\n", Utc(2026, 3, 17, 0, 0, 1), -1},
        {"9,3,\n10,2,\n", Utc(2026, 3, 11, 23), -1},         // before 00:00 of D + 2
        {"9,3,\n10,2,\n", Utc(2026, 3, 12, 0), 2 * 86400},
        {"9,1,\n10,999,\n", Utc(2027, 1, 1, 0), 0},
        {"9,0,\n10,999,\n", Utc(2026, 3, 12, 0), -1},
        {"", Utc(2026, 3, 12, 0), -1},                        // keys missing: switched off
    };
    for (const auto& c : cases) {
        Ext(c.ext);
        Now(c.now);
        // The call also sets _sevenLeftTime, so it has to come before that is read.
        const bool open = Data().CheckSevenDay();
        EXPECT_EQ(Data()._sevenLeftTime.ToSeconds(), c.seconds) << c.ext << " at " << c.now;
        EXPECT_EQ(open, c.seconds >= 0);
    }
}

TEST_F(HaoliData, CreationDaysAndTheRedCardCountLocalMidnights) {
    // Only two minutes lie between creation and now, but midnight is between them, so this is
    // already day 2.
    role_.CreateRoleTime = int32_t(Utc(2026, 3, 10, 23, 59) / 1000);
    Now(Utc(2026, 3, 11, 0, 1));
    EXPECT_EQ(Data().GetCurCreateDay(), 2);
    EXPECT_TRUE(Data().CheckTotalChargeTime(0));  // ext 71 lists days 1 and 2
    // Almost 34 hours remain, but just one midnight is crossed, so the result is 1.
    Data().RedCardEndTime = int32_t(Utc(2026, 3, 12, 10) / 1000);
    EXPECT_EQ(Data().GetRedCardLeftTime(), 1);
    // The end is still hours ahead, but on the same day, so 0 days are left and CheckRedCard is
    // already false.
    Data().RedCardEndTime = int32_t(Utc(2026, 3, 11, 22) / 1000);
    EXPECT_EQ(Data().GetRedCardLeftTime(), 0);
    EXPECT_FALSE(Data().CheckRedCard());
    Data().RedCardEndTime = int32_t(Utc(2026, 3, 10, 22) / 1000);
    EXPECT_EQ(Data().GetRedCardLeftTime(), -1);
}

TEST_F(HaoliData, TheHubIsRedWhileUnvisitedAndThenByItsPageRules) {
    Data().InitData();
    EXPECT_TRUE(Data().CheckSingleRed()) << "never opened";
    // While this is set the hub is red whatever its pages say; it is switched off so that the page
    // rules below decide.
    Data().FirstShow = false;
    TimerManager::Main().ServerOpenTime = Utc(2026, 3, 10, 15);
    Now(Utc(2026, 3, 11, 12));
    // Role and server both start on 10 March, so at noon on the 11th both are on day 2.
    role_.CreateRoleTime = int32_t(Utc(2026, 3, 10, 9) / 1000);
    Ext("16,1,\n17,999,\n");
    role_.ActivityPayDiamond = 59;
    // Called for the entries it writes to Reds; its result is not checked, as another page may
    // still make the hub red.
    Data().CheckSingleRed();
    // The fallback is the opposite of the expected value, so an entry that is missing fails the
    // check. The other GetOr checks on flags work the same way.
    EXPECT_FALSE(Data().Reds.GetOr("chongzhi", true)) << "no tier reached";
    role_.ActivityPayDiamond = 60;  // a tier at exactly its amount is claimable
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_TRUE(Data().Reds.GetOr("chongzhi", false));
    // Day 2 of the role: the 60-diamond tier of list A (4202) needs today's charge; the free
    // reward 9999 is not taken, so list A is red even below it.
    EXPECT_TRUE(Data().Reds.GetOr("leichongA", false));
    // With the free reward taken only the charge can make list A red: 59 is one short and 60 is
    // enough.
    Data()._receiveDayReward = {9999};
    role_.TodayPayDiamond = 59;
    Data().CheckSingleRed();
    EXPECT_FALSE(Data().Reds.GetOr("leichongA", true));
    role_.TodayPayDiamond = 60;
    Data().CheckSingleRed();
    EXPECT_TRUE(Data().Reds.GetOr("leichongA", false));
}

TEST_F(HaoliData, FirstVisitFlagsReadWhatFitsAndWriteAllFifteen) {
    // Besides two good pieces there are an unknown name, a name without a value, a value that is
    // no number and empty pieces.
    engine::Settings::SetString("f_7__HaoliRed", "qishi,0;hongli,1;other,1;touzi;lunpan,x;;");
    Data().InitPlayPrefsData();
    EXPECT_FALSE(Data().OnleyReds.GetOr("qishi", true));
    EXPECT_TRUE(Data().OnleyReds.GetOr("hongli", false));
    EXPECT_FALSE(Data().OnleyReds.ContainsKey("other"));
    EXPECT_FALSE(Data().OnleyReds.GetOr("lunpan", true));
    // Bad pieces neither add nor remove entries: there is one for each tab name, however little
    // the stored text holds.
    EXPECT_EQ(Data().OnleyReds.Count(), kHaoliTabNames.size());
    // A fresh hub and a deleted key, so none of the flags read above reach the text written below.
    PadDataManager::DisposAll();
    engine::Settings::DeleteKey("f_7__HaoliRed");
    Data().SetReds("xiaohao", true);
    Data().WriteToPlayerpre();
    // Only xiaohao was set, yet qishi is written as 1 too, since it starts out set. The order of
    // the names and the closing semicolon are part of the stored form.
    EXPECT_EQ(engine::Settings::GetString("f_7__HaoliRed"),
              "qishi,1;hongli,0;touzi,0;chongzhi,0;baoxiang,0;qiri,0;lunpan,0;liulang,0;maxituan,0;"
              "lianxuchongzhi,0;chaozhilibao,0;leichongA,0;leichongB,0;shouchong,0;xiaohao,1;");
}

// The store channel that picks the recharge products is the system manager's scene setting.
class ChannelSession : public LoginSession {
public:
    // The co_return makes the empty body a coroutine; without it the function would have to return
    // a Routine itself.
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};

TEST(HaoliStoreChannel, IsTheSystemManagersSceneSetSdkType) {
    // The instance is global, so the one found is kept and put back at the end for tests that run
    // later.
    LoginSession* saved = LoginSession::instance;
    LoginSession::instance = nullptr;
    EXPECT_EQ(Pad_HaoliData::StoreChannel(), "") << "no system manager yet";
    // The runtime has to exist before the game object is created and until it is destroyed.
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("SystemManager");
    auto session = go->AddComponent<ChannelSession>();
    session->SdkType = "store";
    LoginSession::instance = session.get();
    EXPECT_EQ(Pad_HaoliData::StoreChannel(), "store");
    // Put back before the object is destroyed, so the global never points at a session that is
    // gone.
    LoginSession::instance = saved;
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace
