// The new-server data over a small opening-activity table: the requirement forms, the windows
// counted from the opening moment, local midnights and level times, the main-screen entry, the
// red rules of targets, gifts and zero-price offers, the recharge offers' bits, the replies the
// handlers hand over (a gift of a type without a group keeps its state), and the request bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../features_lottery/LotteryFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "features/newserver/NewServerHandlers.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "net/FrameFormat.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using Activity = Pad_NewServerData::NewServerActivity;

// Server "now": 2026-01-01 12:00 local wall time of the client; the server opened at 10:00
// the day before, so today is opening day 2.
constexpr int64_t kHour = 3600000, kDay = 24 * kHour;

class NsRecorder : public CorvEventFrame::UIBase {
public:
    NsRecorder() { RegistMsgId(std::vector<uint16_t>{39134, 39206, 40004, 40123, 40124, 40126}); }
    ~NsRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

class NewServerData : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // Noon of the server's day (UTC+8), on which the activity days are counted.
        const common::DateTime epoch = TimerManager::StampToDateTime(0);
        const common::DateTime noon = *common::DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
        now = noon.WallMillis() - epoch.WallMillis();
        TimerManager::Main().SetServerTime(now);
        TimerManager::Main().ServerOpenTime = now - kDay - 2 * kHour;
        role.level = 12;
        PlayerManager::characterInfo = &role;
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD\n"
                                    "901,0,0,0,\"1,1001,5;1,1002,1\"\n902,0,0,0,\"1,1003,2\"\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n93,\"420,x\",\n112,600,\n");
        StoreRows(kRows);
        data().InitData();
        sent.clear();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        TimerManager::Main().ServerOpenTime = 0;
        LotteryFixture::TearDown();
    }
    static void StoreRows(const std::string& rows) {
        Store<T_base_open_activity>("OpenActivityContainer",
                                    "OPEN_ACTIVITY_ID,CATEGORY,TYPE,REWARD_ID,OPEN_DAY,OPEN_LEVEL,NAME,REQUIRE_VALUE,DAYS,"
                                    "REWARD_INFO,LIMIT_NUM,NOTICE,REQUIRE_DES,TITLE_TEX,SHOW_TYPE,FUN_VALUE,GIFT,SHOW_OPEN,"
                                    "SHOW_END\n" +
                                        rows);
    }
    static Pad_NewServerData& data() { return Pad_NewServerData::Instance(); }
    void Records(std::initializer_list<std::array<int32_t, 3>> records) {
        Com::Message::S_GET_OPEN_ACT_DATA msg;
        for (const auto& r : records) {
            auto* m = msg.add_openactivitymsg();
            m->set_openactivityid(r[0]);
            m->set_state(r[1]);
            m->set_value(r[2]);
        }
        data().HandleGetOpenActData(msg);
    }
    void LevelTime(int32_t level, int64_t atMs) { data().SetLevelTime(level, int32_t(atMs / 1000)); }

    // Seven-day targets (type 1, popular), a ranking (type 100), a zero-price offer counted from
    // level 5's time (type 420), gift type 400 (adventure), a type in two categories (7), a row
    // of another category (ignored) and a four-part requirement.
    static inline const std::string kRows =
        "1,1,1,100,1,1,a,10,7,901,0,0,,t1,3,1001,902,1,7\n"
        "2,1,1,101,1,1,a,\"1,3\",7,902,0,0,,t1,3,,902,1,7\n"
        "3,1,1,102,1,1,a,\"4,10,300\",7,902,0,0,,t1,3,,902,1,7\n"
        "11,0,100,1,3,1,r,\"1,1,30\",2,901,0,0,,t2,0,,901,1,8\n"
        "31,1,420,1,0,5,z,\"0,0\",72,902,0,0,,t3,1,,0,0,72\n"
        "41,2,400,1,2,1,g,20,5,901,0,0,,t4,3,,902,1,7\n"
        "51,1,7,1,1,1,p,\"1,2,3,4\",7,901,0,0,,t5,3,,0,1,7\n"
        "52,2,7,2,1,1,q,1,7,901,0,0,,t5,3,,0,1,7\n"
        "61,5,9,1,1,1,x,1,7,901,0,0,,t6,3,,0,1,7\n";
    int64_t now = 0;
    RoleInfo role;
};

TEST_F(NewServerData, RowsGroupByCategoryAndTypeWithTheirRequirementForms) {
    EXPECT_EQ(data().GetActivityData().size(), 1u);
    EXPECT_EQ(data().GetPopularData().size(), 3u);  // 1, 420, 7 in table order
    EXPECT_EQ(data().GetAdvantureData().size(), 2u);
    EXPECT_EQ(data().GetOtherActivityData(9), nullptr);
    // A type in two categories: the popular group wins, and is the only one searched by reward id.
    ASSERT_NE(data().GetOtherActivityData(7), nullptr);
    EXPECT_EQ(data().GetOtherActivityData(7)->front()->Config->OPEN_ACTIVITY_ID, 51);
    EXPECT_EQ(data().GetOtherActivityData(7, 2), nullptr);
    struct Case {
        int32_t type, rewardId;
        int32_t value1, value2, req;
        size_t rewards;
    };
    const Case cases[] = {{1, 100, -1, -1, 10, 2}, {1, 101, 1, 3, -1, 1}, {1, 102, 4, 10, 300, 1}, {7, 1, 0, 0, 0, 2}};
    for (const Case& c : cases) {
        const Activity* a = data().GetOtherActivityData(c.type, c.rewardId);
        ASSERT_NE(a, nullptr) << c.type << "/" << c.rewardId;
        EXPECT_EQ(a->Value1, c.value1) << c.rewardId;
        EXPECT_EQ(a->Value2, c.value2) << c.rewardId;
        EXPECT_EQ(a->ReqValue, c.req) << c.rewardId;
        EXPECT_EQ(a->Rewards.size(), c.rewards) << c.rewardId;
    }
}

TEST_F(NewServerData, WindowsRunFromTheOpeningMomentOrTheServersMidnightOrTheLevelTime) {
    const Activity& seven = *data().GetPopularData(1)->front();  // day 1, 7 days: running
    const Activity& rank = *data().GetActivityData(100)->front();  // day 3: not begun
    const Activity& gift = *data().GetAdvantureData(400)->front();  // day 2, 5 days: from midnight
    const Activity& zero = *data().GetPopularData(420)->front();   // level 5, 72 hours
    // The days are the server's (UTC+8), whatever the device's zone.
    const common::DateTime epoch = TimerManager::StampToDateTime(0);
    const int64_t seventhMidnight = common::DateTime(epoch.WallMillis() + TimerManager::Main().ServerOpenTime).AddDays(7).Date().WallMillis() - epoch.WallMillis();
    auto left = [](const Activity& a) { return a.GetLeftTime(Pad_NewServerData::kOwnValue, Pad_NewServerData::kOwnValue); };
    ASSERT_TRUE(left(seven));
    EXPECT_EQ(left(seven)->ToSeconds(), (seventhMidnight - now) / 1000);
    EXPECT_TRUE(seven.IsShow(0));
    // Not begun: a zero duration, not none, and not shown; its listing window (day 1-8) is.
    ASSERT_TRUE(left(rank));
    EXPECT_EQ(left(rank)->ToSeconds(), 0);
    EXPECT_FALSE(rank.IsShow(0));
    EXPECT_TRUE(rank.IsShow(1));
    // Day 2 begins at today's midnight, so it already runs at noon.
    ASSERT_TRUE(left(gift));
    EXPECT_GT(left(gift)->ToSeconds(), 0);
    // A level-counted window with no level time: shown, but no time left.
    EXPECT_FALSE(left(zero));
    EXPECT_TRUE(zero.IsShow(0));
    LevelTime(5, now - 71 * kHour);
    ASSERT_TRUE(left(zero));
    EXPECT_EQ(left(zero)->ToSeconds(), 3600);
    LevelTime(5, now - 72 * kHour);
    EXPECT_FALSE(left(zero));
    EXPECT_FALSE(zero.IsShow(0));
    // Over: none. The opening moved back 8 days ends the seven-day window.
    TimerManager::Main().ServerOpenTime = now - 8 * kDay;
    data().InitData();
    EXPECT_FALSE(left(*data().GetPopularData(1)->front()));
    EXPECT_FALSE(data().GetPopularData(1)->front()->IsShow(0));
    EXPECT_TRUE(data().ServerAllOver());
    // A level below the row's hides it.
    TimerManager::Main().ServerOpenTime = now - kDay;
    data().InitData();
    role.level = 0;
    EXPECT_FALSE(data().GetPopularData(1)->front()->IsShow(0));
}

TEST_F(NewServerData, TheEntryShowsWhileAPopularOrAdventureGroupRuns) {
    EXPECT_EQ(data().ShowApp, 1);
    // All ended: the ranking is over and nothing popular or adventurous is shown.
    TimerManager::Main().ServerOpenTime = now - 30 * kDay;
    LevelTime(5, now - 100 * kHour);
    data().InitData();
    EXPECT_EQ(data().ShowApp, 0);
    // Without popular and adventure rows the decision keeps its value.
    StoreRows("11,0,100,1,1,1,r,\"1,1,30\",2,901,0,0,,t2,0,,0,1,8\n");
    data().ShowApp = -1;
    data().InitData();
    EXPECT_EQ(data().ShowApp, -1);
}

TEST_F(NewServerData, RedDotsOfTargetsGiftsAndTheZeroPriceOffer) {
    // Nothing claimable and no records yet: only the gift of type 400 (state 0) is red.
    data().InitRedFlags();
    EXPECT_FALSE(data().Reds.at(1));
    EXPECT_FALSE(data().Reds.at(100));  // rankings never are
    EXPECT_TRUE(data().Reds.at(400));
    Records({{2, 1, 3}, {41, 2, 0}});
    EXPECT_TRUE(data().CheckActivityRed(1));
    data().UpdateGiftState({});
    Com::Message::IntIntMapMsg got;
    got.set_key(400);
    got.set_value(1);
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> states;
    *states.Add() = got;
    data().UpdateGiftState(states);
    EXPECT_FALSE(data().CheckActivityRed(400));
    // The zero-price offer is red until its page is opened once; bought, it is hidden and not red.
    LevelTime(5, now - kHour);
    EXPECT_TRUE(data().CheckActivityRed(420));
    data().ClickType(420);
    EXPECT_FALSE(data().CheckActivityRed(420));
    data()._clickType.clear();
    Records({{31, 2, 0}});
    EXPECT_FALSE(data().GetPopularData(420)->front()->IsShow(0));
    EXPECT_FALSE(data().CheckActivityRed(420));
}

TEST_F(NewServerData, TheZeroPriceOfferSetsItsEndOnceLevelTimesAndRecordsArrived) {
    data().CheckZeroBuyShow();
    EXPECT_EQ(data().ShowZeroBuy, -1);
    LevelTime(5, now - kHour);
    Records({{1, 0, 0}});
    data().CheckZeroBuyShow();
    EXPECT_EQ(data().ShowZeroBuy, 1);
    Records({{31, 2, 0}});
    data().CheckZeroBuyShow();
    EXPECT_EQ(data().ShowZeroBuy, 0);
}

TEST_F(NewServerData, OfferStatesAreBitsFourteenToSixteenAndSixToEight) {
    struct Case {
        int32_t flag;
        std::array<bool, 6> states;
    };
    const Case cases[] = {{0x14040, {true, false, true, true, false, false}},
                          {0x1C1C0, {true, true, true, true, true, true}},
                          {1, {}},
                          {-1, {}}};
    for (const Case& c : cases) {
        data().UpdateChargeState(c.flag, false);
        EXPECT_EQ(data().GetChargeState(), c.states) << c.flag;
    }
    // The rebate flag's push decodes them and asks the hub and the main screen to redraw.
    NsRecorder rec;
    Com::Message::S_REBATE_HALL_THLB_FLAG push;
    push.set_flag(0x4000);
    NetSocket::Handler::SRebateHallTHLBFlagHandler handler;
    const std::string bytes = push.SerializeAsString();
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 9403);
    handler.action();
    EXPECT_TRUE(data().GetChargeState()[0]);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40004, 39206}));
}

TEST_F(NewServerData, RepliesAreStoredAndEveryGiftTypeKeepsItsState) {
    NsRecorder rec;
    Com::Message::S_GET_UP_LEVEL up;
    auto* l = up.add_playeruplevelmsg();
    l->set_level(5);
    l->set_leveltime(1234);
    data().HandleGetUpLevel(up);
    EXPECT_EQ(data().GetLevelTime(5), 1234);
    EXPECT_EQ(data().GetLevelTime(6), 0);
    Records({{2, 1, 3}});
    EXPECT_EQ(data().GetActivityState(2), 1);
    EXPECT_EQ(data().GetActivityValue(2), 3);
    EXPECT_EQ(data().GetActivityState(3), 0);
    EXPECT_EQ(data().GetActivityValue(3), -1);
    // Every ranking reply reaches the charge ranking, which it replaces.
    Com::Message::S_GET_RANK rank;
    rank.set_type(5);
    auto* r = rank.add_ranklist();
    r->mutable_basemsg()->set_rank(2);
    r->set_value(77);
    rank.add_ranklist()->set_value(9);  // no base record: not kept
    NetSocket::Handler::SGetRankHandler handler;
    const std::string bytes = rank.SerializeAsString();
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 4373);
    handler.action();
    ASSERT_NE(data().GetRankMsgData(2), nullptr);
    EXPECT_EQ(data().GetRankMsgData(2)->value(), 77);
    EXPECT_EQ(data().GetRankMsgData(0), nullptr);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{39134, 39134, 40123, 39206, 40124}));

    // The king card's state is its own; the daily gift states never touch it.
    Com::Message::S_RECEIVE_GIFT gift;
    gift.set_type(400);
    gift.set_state(1);
    data().HandleReceiveGift(gift);
    EXPECT_EQ(data().GetGiftState(400), 1);
    data().KingCardState = 2;
    data().UpdateGiftState({});
    EXPECT_EQ(data().GetGiftState(550), 2);
    EXPECT_EQ(data().GetGiftState(400), 0);

    // Every other type keeps its state, the new-server group's (100) too, and shows the reward its
    // first row's GIFT names; a type without rows keeps its state with nothing to show.
    std::vector<std::string> shown;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, std::string)>(
        "__Pad_NewServerData__ShowRewardOf_String_Void__Delegate",
        [&shown](void*, const std::string& reward) { shown.push_back(reward); }));
    struct Clear {
        ~Clear() { hotfix::ILHFieldDelegateName::Find("__Pad_NewServerData__ShowRewardOf_String_Void__Delegate")->Clear(); }
    } clear;
    const struct {
        int32_t type, state;
        std::vector<std::string> reward;
    } gifts[] = {{400, 2, {"902"}}, {100, 1, {"901"}}, {888, 3, {}}};
    for (const auto& g : gifts) {
        SCOPED_TRACE(g.type);
        engine::LogCapture cap;
        shown.clear();
        rec.ids.clear();
        gift.set_type(g.type);
        gift.set_state(g.state);
        data().HandleReceiveGift(gift);
        EXPECT_EQ(data().GetGiftState(g.type), g.state);
        EXPECT_EQ(shown, g.reward);
        EXPECT_EQ(rec.ids, (std::vector<uint16_t>{uint16_t(PadNewServerEvents::UpdateData)}));
        EXPECT_EQ(cap.Contains("gift of type 888"), g.reward.empty());
    }
    EXPECT_EQ(data().GetGiftState(550), 2);  // none of them is the king card's
}

TEST_F(NewServerData, RequestsGoOutAsTheirFrames) {
    CServicesOpenActivity::SendReceiveOpenActReward(0, 0);
    CServicesOpenActivity::SendReceiveOpenActReward(1, 101);
    CServicesOpenActivity::SendGetOpenActRankData();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0x11, 0x35}));
    const std::vector<uint8_t> claim{0x08, 0x01, 0x10, 0x65};
    std::vector<uint8_t> scrambled = claim;
    NetSocket::FrameFormat::Scramble(scrambled.data(), scrambled.size());
    std::vector<uint8_t> want{0, 0, 0, 8, 0, 0, 0x11, 0x35};
    want.insert(want.end(), scrambled.begin(), scrambled.end());
    EXPECT_EQ(sent[1], want);
    EXPECT_EQ(sent[2], (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0x11, 0x39}));
    // The map entry's start-up asks for the level times, then the records.
    sent.clear();
    data().InitData();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0x22, 0xA6}));
    EXPECT_EQ(sent[1], (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0x11, 0x31}));
}

}  // namespace
