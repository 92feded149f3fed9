// First charge and daily charge on small tables: the first-charge red dot by level, recharge and
// claim flag, the claim's answer with what it posts and the main screen's caption; the daily
// charge's cycles from the creation day, its flag bits, rows per level value and red dot; the
// first-VIP and super-VIP answers on the role; the level investment's wire order.
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_day_pay_reward.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/activity/ActivityChargeHandlers.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/HaoliType.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/RechargeShopHandlers.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/vip.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace rechargecharges {

using common::DateTime;
using config_tables_test::Store;

// Test listener that keeps the ids of the messages it hears in arrival order, so a test can
// compare both which were posted and in what sequence. It hears just the six ids registered in its
// constructor: a test that expects another id must add it there. Create it before running the
// handler under test.
class ChargeRecorder : public CorvEventFrame::UIBase {
public:
    ChargeRecorder() {
        RegistMsgId(std::vector<uint16_t>{39134, 39206, 40005, 40007, 40168, 40401});
    }
    ~ChargeRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// UTC+8 in seconds (28800). SetUp gives it to the runtime clock and ChargeUtc subtracts it, so
// both must use this one constant or the local midnights in the cycle test shift.
constexpr int kChargeZone = 8 * 3600;

// Reads the fields as local wall time and returns UTC milliseconds: 2026-01-03 00:00 becomes the
// instant 2026-01-02 16:00 UTC. Pass a real calendar date, because the conversion's result is
// dereferenced directly.
int64_t ChargeUtc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s)->WallMillis() - int64_t(kChargeZone) * 1000;
}

// Sends an answer through the handler's own decoding before its action runs, so a test covers the
// parsing as well as the effect. A fresh handler serves each call; what lasts is what it writes to
// the role and the data objects.
template <class H, class M>
void RunHandler(const M& msg) {
    // The handler gets a view of this buffer, not a string of its own, so the buffer is declared
    // first and outlives it.
    const std::string bytes = msg.SerializeAsString();
    H h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

class RechargeCharges : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        runtime_->clock().SetTimeZoneOffsetSeconds(kChargeZone);
        PadDataManager::DisposAll();
        // A raw pointer to the fixture's member: handlers and data objects then work on the role
        // the test inspects. TearDown clears it before the role is destroyed.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Captures each outgoing request instead of sending it, in two forms: name with field text
        // for readable checks, and serialized bytes for checks of field order.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
            wire.push_back(m.SerializeAsString());
        };
        // Rows of level value 1 and 2 for each kind.
        Store<T_base_day_pay_reward>("DayPayRewardContainer",
                                     "PAY_REWARD_ID,TYPE,MIN_LEVEL,MAX_LEVEL,REQUIREMENT,REWARD_INFO\n"
                                     "101,1,1,1,60,\"1,1001,1\"\n102,2,1,1,300,\"1,1001,2\"\n"
                                     "103,1,2,2,90,\"1,1001,1\"\n201,3,1,9,2,\"1,1001,1\"\n"
                                     "202,3,1,9,4,\"1,1001,1\"\n203,3,1,9,6,\"1,1001,1\"\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2434,3,\n");
    }
    // Hooks that capture the test and the pointer to its role go first, so nothing can reach them
    // while the runtime and the tables are taken down.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        HaoliLinks::links().firstChargeCaption = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        runtime_.reset();
        StoredTables::TearDown();
    }
    static Pad_FirstChargeData& First() { return *PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData"); }
    static Pad_DailyChargeData& Daily() { return *PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData"); }

    RoleInfo role;
    std::vector<std::string> sent, wire;
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
};

TEST_F(RechargeCharges, FirstChargeRedNeedsLevelFifteenARechargeAndNoClaimYet) {
    // Each row that stays dark fails one condition: level 14, nothing paid, flag bit 16 set, or
    // receive state 1. In two's complement -16 also has bit 16 set, yet the dot is expected, so a
    // plain mask test would not do: a negative flag counts as unclaimed.
    const struct {
        int level, paid, flag, state;
        bool red;
    } cases[] = {{14, 60, 0, 0, false}, {15, 60, 0, 0, true},  {15, 0, 0, 0, false},
                 {15, 60, 16, 0, false}, {15, 60, 0, 1, false}, {15, 60, -16, 0, true}};
    for (const auto& c : cases) {
        role.level = uint32_t(c.level);
        role.totalPayDiamond = c.paid;
        role.ExtFlag = c.flag;
        First().firstChargeReceiveState = c.state;
        EXPECT_EQ(First().CheckSingleRed(), c.red) << c.level << " " << c.paid << " " << c.flag << " " << c.state;
    }
}

TEST_F(RechargeCharges, TheFirstPayAnswerSetsTheFlagPostsThreeTimesAndRenamesTheEntry) {
    ChargeRecorder rec;
    int captions = 0;
    HaoliLinks::links().firstChargeCaption = [&captions] { ++captions; };
    Com::Message::S_RECEIVE_FIRST_PAY answer;
    answer.set_flag(16 | 8);
    RunHandler<NetSocket::Handler::SReceiveFirstPay>(answer);
    EXPECT_EQ(role.ExtFlag, 24);
    EXPECT_TRUE(role.HaveReceiveChargeReward());
    // An exact sequence: reordering the posts fails here, and so does an extra 39206 or 40401,
    // which the recorder also hears.
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{39134, 40168, 40007, 40005}));
    EXPECT_EQ(captions, 1);
}

TEST_F(RechargeCharges, VipAnswersWriteTheRole) {
    // Starts above 0 so that the purchase answer's reset of the flag is visible.
    role.superVipFlag = 5;
    Com::Message::S_SUPERVIP_BUY buy;
    buy.set_supervipendtime(-7);
    RunHandler<NetSocket::Handler::SSupervipBuy>(buy);
    EXPECT_EQ(role.superVipEndTime, -7);  // sign-extended
    EXPECT_EQ(role.superVipFlag, 0);
    Com::Message::S_RECEIVE_SUPERVIP_DIAMOND diamond;
    diamond.set_flag(3);
    RunHandler<NetSocket::Handler::SReceiveSupervipDiamondHandler>(diamond);
    EXPECT_EQ(role.superVipFlag, 3);
    Com::Message::S_VIP_RECEIVE_FIRST first;
    first.set_flag(1);
    RunHandler<NetSocket::Handler::SVipReceiveFirstHandler>(first);
    EXPECT_EQ(role.vipFlag, 1);
}

// The wealth answer writes the totals, asks for the capsule info and re-checks the main screen's
// red dots; an answer without its totals record carries totals of 0.
TEST_F(RechargeCharges, TheWealthAnswerWritesTheTotalsAndAsksOnEvenWithoutItsRecord) {
    for (const bool withRecord : {true, false}) {
        // Old totals that neither pass expects, so a handler that skipped the write when the
        // record is absent would leave 99 and 9 behind and fail.
        role.totalPayDiamond = 99;
        role.TodayPayDiamond = 9;
        sent.clear();
        ChargeRecorder rec;
        Com::Message::S_GET_PLAYER_WEALTH_EXT answer;
        if (withRecord) {
            answer.mutable_extmsg()->set_totalpaydiamond(300);
            answer.mutable_extmsg()->set_todaypaydiamond(60);
        }
        RunHandler<NetSocket::Handler::SGetPlayerWealthExtHandler>(answer);
        EXPECT_EQ(role.totalPayDiamond, withRecord ? 300 : 0) << withRecord;
        EXPECT_EQ(role.TodayPayDiamond, withRecord ? 60 : 0) << withRecord;
        ASSERT_EQ(sent.size(), 1u) << withRecord;
        // A search limited to position 0 is a prefix test: the request's name is checked and its
        // field text is left open.
        EXPECT_EQ(sent[0].rfind("C_GET_NIUDAN_INFO", 0), 0u) << sent[0];
        EXPECT_EQ(rec.ids, std::vector<uint16_t>{39206}) << withRecord;
    }
}

TEST_F(RechargeCharges, TheLevelInvestmentPutsThePriceBeforeThePlan) {
    CservicesRebateHall::SendRebateHallLevelInvest(2, 1000);
    ASSERT_EQ(wire.size(), 1u);
    // 08 is field 1 as a varint, and E8 07 is 0x68 + 7 * 128 = 1000, the price; 10 02 is field 2
    // with plan 2. The call takes the plan first, and since both are plain numbers a swap would
    // still compile.
    EXPECT_EQ(wire[0], std::string("\x08\xE8\x07\x10\x02", 5));
}

TEST_F(RechargeCharges, DailyChargeCyclesStartOnTheConfiguredDayAndEndAtMidnights) {
    // Made 2026-01-01 23:59 local; constant 2434 = 3: the first cycle starts 2026-01-03 00:00.
    role.CreateRoleTime = int32_t(ChargeUtc(2026, 1, 1, 23, 59) / 1000);
    // The creation day counts as day 1 even with a minute left of it, so day 3 is 3 January.
    const int64_t firstStart = ChargeUtc(2026, 1, 3, 0) / 1000;
    const struct {
        int64_t now;
        // Before the first cycle the result is not a time stamp but the negated seconds left:
        // 23:00 to midnight gives -3600. Afterwards it is the end of the running seven-day cycle
        // in UTC seconds. The end is exclusive: 9 January 23:59:59 is still in the first cycle, 10
        // January 00:00 is in the second.
        int64_t end;
    } cases[] = {{ChargeUtc(2026, 1, 2, 23, 0), -3600},
                 {ChargeUtc(2026, 1, 3, 0), firstStart + 7 * 86400},
                 {ChargeUtc(2026, 1, 9, 23, 59, 59), firstStart + 7 * 86400},
                 {ChargeUtc(2026, 1, 10, 0), firstStart + 14 * 86400}};
    for (const auto& c : cases) {
        // The server time is set in milliseconds, while GetEndTime answers in seconds.
        TimerManager::Main().SetServerTime(c.now);
        EXPECT_EQ(Daily().GetEndTime(), c.end) << c.now;
    }
}

TEST_F(RechargeCharges, DailyChargeFlagsRowsClaimsAndRedDot) {
    ChargeRecorder rec;
    Pad_DailyChargeData& d = Daily();
    // 6144 is 4096 + 2048, the daily and weekly bits without the box's. The second argument
    // decides whether 40401 is posted.
    d.UpdateReceiveState(6144, false);
    EXPECT_TRUE(d.DailyReceive);
    EXPECT_TRUE(d.WeekReceive);
    EXPECT_FALSE(d.BoxReceive);
    EXPECT_TRUE(rec.ids.empty());
    d.UpdateReceiveState(-1, true);
    EXPECT_FALSE(d.DailyReceive || d.WeekReceive || d.BoxReceive) << "a negative flag reads as all clear";
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40401}));

    // Rows by level value.
    ASSERT_EQ(d.GetReward(1).size(), 1u);
    EXPECT_EQ(d.GetReward(1)[0]->PAY_REWARD_ID, 101);
    // Until this call level value 1 applies, which is why type 1 gave row 101 above.
    d.UpdateDailyLevel(2);
    EXPECT_EQ(d.GetReward(1)[0]->PAY_REWARD_ID, 103);
    EXPECT_TRUE(d.GetReward(2).empty());
    EXPECT_EQ(d.GetReward(3).size(), 3u);

    // Property 234: an empty text holds one 0.
    d.UpdateReceiveState(std::string());
    EXPECT_EQ(d._receiveList, (std::vector<int32_t>{0}));
    // A part that is not a number becomes 0 and keeps its place in the list.
    d.UpdateReceiveState(std::string("201,x"));
    EXPECT_EQ(d._receiveList, (std::vector<int32_t>{201, 0}));

    // Red: the box alone while it is not opened; then a reached pay-day row not taken.
    role.TodayPayDiamond = 0;
    EXPECT_TRUE(d.CheckSingleRed());
    d.BoxReceive = true;
    EXPECT_FALSE(d.CheckSingleRed());
    // Four pay days reach 201 and 202 but not 203, which needs 6. The list already holds 201, so
    // 202 alone lights the dot.
    d.UpdatePayDays(4);
    EXPECT_TRUE(d.CheckSingleRed()) << "202 is reached and not taken";
    d.UpdateReceiveState(std::string("201,202"));
    EXPECT_FALSE(d.CheckSingleRed());
    // Equality counts as reached: row 103 requires 90, and DailyReceive is still false.
    role.TodayPayDiamond = 90;  // exactly tier 1 of level value 2
    EXPECT_TRUE(d.CheckSingleRed());

    // Claims: a tier row marks its tier; the box by type 2; an unknown id only refreshes.
    rec.ids.clear();
    Com::Message::S_RECEIVE_DAY_PAY_REWARD claim;
    claim.set_payrewardid(103);
    claim.set_type(1);
    RunHandler<NetSocket::Handler::SReceiveDayPayRewardHandler>(claim);
    EXPECT_TRUE(d.DailyReceive);
    EXPECT_EQ(d._receiveList.back(), 103);
    // No table row has id 999, so the list keeps 103 as its last entry, though the answer still
    // posts 40401 like the one before.
    claim.set_payrewardid(999);
    RunHandler<NetSocket::Handler::SReceiveDayPayRewardHandler>(claim);
    EXPECT_EQ(d._receiveList.back(), 103);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40401, 40401}));
}

}  // namespace rechargecharges
