// The offline offers and retrieved activities, the daily ticket windows across one server day,
// the offline reports, and the login gift's rows, checks and replies on small tables.
#include <gtest/gtest.h>

#include <limits>

#include "WelfareFixture.h"
#include "engine/Log.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace welfaretest {
namespace {

class WelfareDataTest : public WelfareFixture {};

TEST_F(WelfareDataTest, OfflineOffersAndTheirRounding) {
    role.useOffineTm = 599;
    role.worldlvl = 1;
    PadHost::Player.level = 1;
    ol->CalculateOffLineExp();
    EXPECT_TRUE(ol->expAndyb.empty()) << "599 s offers nothing";
    role.useOffineTm = 600;
    ol->CalculateOffLineExp();
    ASSERT_EQ(ol->expAndyb.size(), 3u);
    EXPECT_EQ(ol->expAndyb.at(1).exp, 42);
    EXPECT_EQ(ol->expAndyb.at(1).yb, 0);
    EXPECT_EQ(ol->expAndyb.at(2).exp, 84);
    EXPECT_EQ(ol->expAndyb.at(2).yb, 1);
    EXPECT_EQ(ol->expAndyb.at(10).exp, 420);
    EXPECT_EQ(ol->expAndyb.at(10).yb, 6);
    // A long offline time at a high level lies beyond the 32-bit range: the offer is the largest
    // one, never a wrapped negative one.
    role.useOffineTm = std::numeric_limits<int32_t>::max();
    PadHost::Player.level = 60000;
    role.worldlvl = 60000;
    ol->CalculateOffLineExp();
    EXPECT_EQ(ol->expAndyb.at(10).exp, std::numeric_limits<int32_t>::max());
    EXPECT_GT(ol->expAndyb.at(1).exp, 0);

    for (const auto& [num, want] : std::vector<std::pair<float, int>>{{2.5f, 3}, {2.49f, 2}, {-1.5f, -1}})
        EXPECT_EQ(OlAwardData::GetLatestInt(num), want) << num;
    EXPECT_EQ(OlAwardData::GetTimeDayString(1501), "1天1小时1分");
}

TEST_F(WelfareDataTest, RetrievedActivitiesComeFromTheBits) {
    ol->HandleOffLineResData(5);
    EXPECT_EQ(ol->HaseGetRes(), (std::map<int32_t, int32_t>{{11, 1}, {13, 1}}));
    EXPECT_TRUE(Welfare().ResBackRed) << "type 12 is not retrieved yet";
    ol->HandleOffLineResData(-1);
    EXPECT_EQ(ol->HaseGetRes().size(), 2u) << "a negative value keeps the marks";
    ol->HandleOffLineResData(7);
    EXPECT_FALSE(Welfare().ResBackRed);
    EXPECT_EQ(ol->ResConfig().size(), 3u) << "the activity without a reward type has no config";
}

TEST_F(WelfareDataTest, TicketWindowsAcrossTheDay) {
    Pad_WelFareData& w = Welfare();
    EXPECT_FALSE(award->CheckDailyTicket()) << "no window before the first property sync";
    EXPECT_EQ(w.GetActiveTicketReward(), 0);
    Now(Utc(2027, 3, 14, 9));
    w.UpdateReceiveReward("");
    struct Case {
        int h, m, s;
        int32_t open;  // reward id of the open window, 0 none
        int32_t shown;
    };
    const Case cases[] = {{9, 0, 0, 0, 701},      {10, 0, 0, 701, 701}, {11, 30, 0, 701, 701},
                          {11, 30, 1, 0, 702},    {20, 30, 0, 702, 702}, {21, 0, 1, 0, 702}};
    for (const Case& c : cases) {
        Now(Utc(2027, 3, 14, c.h, c.m, c.s));
        const Pad_WelFareData::TicketTime* open = w.GetActiveTicketTime();
        EXPECT_EQ(open ? open->RewardID : 0, c.open) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(w.GetActiveTicketReward(), c.shown) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(award->CheckDailyTicket(), c.open != 0) << c.h << ":" << c.m << ":" << c.s;
    }
    Now(Utc(2027, 3, 14, 10, 15));
    w.UpdateReceiveReward("701");
    EXPECT_FALSE(award->CheckDailyTicket()) << "the open window's ticket is taken";
    w.UpdateReceiveReward("");
    EXPECT_TRUE(award->CheckDailyTicket());
    Com::Message::S_RECEIVE_DAILY_TICKET got;
    got.set_rewardid(701);
    w.HandleReceiveDailyTicket(got);
    EXPECT_FALSE(award->CheckDailyTicket());

    // An hour above 23 or a minute above 59 is logged and never opens.
    Ext("24,0,25,0,703;10,60,11,0,704;10,0,11,30,701");
    engine::LogCapture cap;
    w.UpdateReceiveReward("");
    size_t errors = 0;
    for (const auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 2u);
    const Pad_WelFareData::TicketTime* open = w.GetActiveTicketTime();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->RewardID, 701);
}

// The settings panel's messages (offline time 40140, own head 40134, offline-sell toggle 40136)
// and the offline report's 40331 as the data posts them.
class SettingsRecorder : public CorvEventFrame::UIBase {
public:
    SettingsRecorder() { RegistMsgId(std::vector<uint16_t>{40134, 40136, 40140, 40331}); }
    ~SettingsRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

TEST_F(WelfareDataTest, OfflineReportsByKind) {
    SettingsRecorder posted;
    Com::Message::S_OFFLINE_INFO report;
    report.set_type(1);
    report.set_offlinetime(5400);
    Welfare().GetOfflineRes(report);
    EXPECT_EQ(role.OfflineTime, 5400);
    report.set_type(2);
    report.set_selleqp(true);
    Welfare().GetOfflineRes(report);
    EXPECT_TRUE(role.OfflineSellEqp);
    EXPECT_EQ(Welfare().offlineMsg, nullptr);
    report.set_type(3);
    Welfare().GetOfflineRes(report);
    ASSERT_NE(Welfare().offlineMsg, nullptr);
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{40140, 40136, 40331}))
        << "the sell confirmation sets the settings panel's toggle, not its head";
    role.SumExitTime = 30;
    Welfare().CheckOfflineExpRed();
    Welfare().WelfareHallOfflineGetBack(Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK());
    EXPECT_EQ(role.SumExitTime, 0);
    EXPECT_FALSE(Welfare().offlineExpRed);
}

TEST_F(WelfareDataTest, LoginGiftRowsFitTheRole) {
    Store<T_base_login_reward>("LoginGiftContainer",
                               "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX,STYLE,FRONT_ID,IS_ARTIFACT\n"
                               "1,101,0,2,0,0,0\n2,102,1,2,0,1,0\n3,103,2,2,0,2,0\n4,104,0,-1,0,0,0\n"
                               "5,0,0,2,0,0,0\n6,105,0,1,0,0,0\n");
    Pad_LoginGiftData& g = Gifts();
    g.InitLoginGiftData();
    std::vector<int32_t> ids;
    for (const T_base_login_reward* row : g.SelfReward()) ids.push_back(row->REWARD_ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 6})) << "career 0 and sex 2 fit every role, sex -1 none";

    role.LoginDay = 1;
    PadHost::Player.level = 14;
    EXPECT_TRUE(g.CheckCurrentIsReward()) << "gift 1 on day 1";
    EXPECT_FALSE(g.CheckIsRewardRead()) << "no dot at level 14";
    PadHost::Player.level = 15;
    EXPECT_TRUE(g.CheckIsRewardRead());

    // Another reward type leaves the gifts alone; a repeated id is stored once.
    g.UpdateHaveReceiveList({12001, 101, 101}, false);
    EXPECT_EQ(g.haveReceiveList, (std::vector<int32_t>{101}));
    const LoginGiftInfo& info = g.Summary();
    ASSERT_EQ(info.dicLoginGiftItemInfo.size(), 3u);
    EXPECT_EQ(info.dicLoginGiftItemInfo.At(101).state, 1);
    EXPECT_TRUE(info.dicLoginGiftItemInfo.At(102).IsMeetReveiveCondition) << "its front gift is taken";
    EXPECT_FALSE(info.dicLoginGiftItemInfo.At(102).IsMeetSelectCondition) << "day 2 not reached";
    EXPECT_TRUE(info.dicLoginGiftItemInfo.At(105).IsMeetSelectCondition) << "level 15 reaches the level gift";
    EXPECT_EQ(g.GetFirstCanReceiveData()->REWARD_ID, 6);

    Com::Message::S_GET_LOGIN_AWARDED reply;
    reply.set_loginday(2);
    reply.add_hasawarded(101);
    g.HaveLoginRewardInfoHandler(reply);
    EXPECT_EQ(role.LoginDay, 2);
    // The main screen asks on the reply's advance message, which refreshes the summary.
    EXPECT_TRUE(g.CheckCurrentIsReward());
    EXPECT_EQ(g.GetFirstCanReceiveData()->REWARD_ID, 2);
    EXPECT_FALSE(g.IsReceiveAllRewards());
    g.UpdateHaveReceiveList({102, 105}, false);
    EXPECT_TRUE(g.IsReceiveAllRewards());
    EXPECT_EQ(g.GetFirstCanReceiveData(), nullptr);
}

// Each reply refreshes the summary in place: the replaced entries' items go back to the pool
// and the new entries are made from them, so replies do not make a fresh set of items each time.
TEST_F(WelfareDataTest, ALoginGiftReplyReusesTheSummarysItems) {
    Store<T_base_login_reward>("LoginGiftContainer",
                               "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX,STYLE,FRONT_ID,IS_ARTIFACT\n"
                               "1,101,0,2,0,0,0\n2,102,0,2,0,1,0\n");
    Pad_LoginGiftData& g = Gifts();
    g.InitLoginGiftData();
    role.LoginDay = 1;
    const LoginGiftInfo& info = g.Summary();
    ASSERT_EQ(info.dicLoginGiftItemInfo.size(), 2u);
    // Watched, not held: a holder outside the pool keeps an item from being handed out again.
    std::vector<std::weak_ptr<BagItem>> before;
    for (int32_t id : {101, 102})
        for (const BagItemPtr& item : *info.dicLoginGiftItemInfo.At(id).items) before.push_back(item);
    ASSERT_EQ(before.size(), 4u);
    for (int reply = 0; reply < 3; ++reply) {
        SCOPED_TRACE(reply);
        g.UpdateHaveReceiveList({101}, false);
        std::vector<BagItem*> after;
        for (int32_t id : {101, 102})
            for (const BagItemPtr& item : *info.dicLoginGiftItemInfo.At(id).items) after.push_back(item.get());
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].lock().get(), after[i]) << "item " << i << " was made again";
        }
        EXPECT_EQ(after[0]->ItemId, 1001);
        EXPECT_EQ(after[0]->Num, 5);
        EXPECT_EQ(after[3]->ItemId, 1006);
    }
    EXPECT_EQ(info.dicLoginGiftItemInfo.At(101).state, 1);
}

}  // namespace
}  // namespace welfaretest
