// The server's common event from its payload bytes: the day's play time, the role's daily
// counters, and the requests of the morning reset in their order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "GuildFixture.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_login_reward.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/MarryData.h"
#include "features/marry/MarryLinks.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "net/MessageHandler.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/utility/UIUtilityHost.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;

// Fixture that makes the inherited `clan` the global guild data and gives the role's daily
// counters non-zero values, so a cleared counter and an untouched one can be told apart. It also
// saves the two static hooks that single tests replace.
class CommonEvent : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        savedClan_ = GameDataManager::clanData;
        // The deleter does nothing because `clan` is a member of the fixture: the shared pointer
        // lends it out and must not free it.
        GameDataManager::clanData = std::shared_ptr<ClanData>(&clan, [](ClanData*) {});
        savedMarry_ = ClanData::MarryMorningReset;
        savedCreated_ = UIUtilityHost::CreateRoleTime;
        // CountersUntouched compares against these same numbers, so the two places have to change
        // together.
        role.dailyExpTask = 4;
        role.dailyRunTask = 2;
        role.yabiaoNum = 1;
        role.MarryCopyBuyCnt = 3;
        role.PetExpeditionCnt.emplace_back();
    }
    // Undoes SetUp before the base part runs. The global guild pointer has to be put back here,
    // since it refers to a member that dies with the fixture, and a test's lambda in
    // MarryMorningReset may hold `this`.
    void TearDown() override {
        UIUtilityHost::CreateRoleTime = savedCreated_;
        ClanData::MarryMorningReset = savedMarry_;
        GameDataManager::clanData = savedClan_;
        LoadConfigManager::ResetTables();
        GuildFixture::TearDown();
    }
    // Serializes the message and hands the bytes to the handler made for id 12001, so parsing is
    // covered as well as the action. A failed ASSERT_TRUE leaves only this helper; the calling
    // test goes on.
    void Event(int32_t type) {
        Com::Message::S_COMMON_SYN_EVENT m;
        m.set_type(type);
        const std::string payload = m.SerializeAsString();
        std::vector<uint8_t> bytes(payload.begin(), payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, 12001);
        ASSERT_TRUE(h);
        h->action();
    }
    bool CountersUntouched() const {
        return role.dailyExpTask == 4 && role.dailyRunTask == 2 && role.yabiaoNum == 1 && role.MarryCopyBuyCnt == 3 &&
               role.PetExpeditionCnt.size() == 1;
    }

private:
    std::shared_ptr<ClanData> savedClan_;
    std::function<void()> savedMarry_;
    std::function<int32_t()> savedCreated_;
};

// Types 2 and 7 go first, while the time is still 95, because after type 1 has set it to 0 an
// unwanted reset by them would not show.
TEST_F(CommonEvent, TypeOneRestartsThePlayTimeAndOtherTypesButThreeDoNothing) {
    TimerManager::Main().DailyGameRunTime = 95.0f;
    Event(2);
    Event(7);
    EXPECT_EQ(TimerManager::Main().DailyGameRunTime, 95.0f);
    Event(1);
    EXPECT_EQ(TimerManager::Main().DailyGameRunTime, 0.0f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(CountersUntouched());
}

TEST_F(CommonEvent, TheMorningClearsTheDayAndAsksAgainInOrder) {
    // A recorder takes the place of the marriage part, so the list below shows where it is called
    // among the requests without needing any marriage data.
    ClanData::MarryMorningReset = [this] { calls.push_back("marriage"); };
    CopyMapData* copies = CopyMapData::Get();
    ASSERT_NE(copies, nullptr);
    // One entry is put in beforehand; otherwise the later check for an empty map would pass even
    // if nothing had been cleared.
    copies->CopyTimes.Set(1001, [] { Com::Message::PlayerInsTimesMsg r; r.set_type(1001); r.set_times(2); return r; }());
    // A role created today, the dice game open from day 1.
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2461,1\n");
    GameConst consts;
    consts.InitialGeneralGameConst();
    // The server clock is in milliseconds and the creation time in seconds, so 1700000000123
    // becomes 1700000000, which fits an int32_t. The clock is read on each call, which keeps the
    // role created "now".
    UIUtilityHost::CreateRoleTime = [] { return int32_t(TimerManager::Main().GetServerMilliseconds() / 1000); };

    Event(3);
    EXPECT_EQ(role.dailyExpTask, 0);
    EXPECT_EQ(role.dailyRunTask, 0);
    EXPECT_EQ(role.yabiaoNum, 0);
    EXPECT_EQ(role.MarryCopyBuyCnt, 0);
    EXPECT_TRUE(role.PetExpeditionCnt.empty());
    EXPECT_TRUE(copies->CopyTimes.empty());
    // The whole list is compared, so a missing, extra or moved request fails. The hex is the
    // protobuf payload: 08 01 is field 1 with value 1, and 18 01 is field 3 with value 1. A name
    // without hex is a request with an empty payload.
    EXPECT_EQ(Take(), (Calls{
                          "send C_GET_LOGIN_AWARDED",
                          "marriage",
                          "send C_GET_ARENAANDPVP_SHOP_INFO",
                          "send C_WELFARE_HALL_RESOURCE_INFO",
                          "send C_GET_RYJJ_BUF",
                          "send C_PLAYER_ARENA_INFO 08 01",
                          "send C_SHOW_DRAGON_HUNT_INFO 08 01 18 01",
                          "send C_REQ_DAILY_DATA",
                          "send C_SHOP_BUY_LOG",
                          "send C_GET_REWARD_YABIAO",
                          "send C_INIT_ARTIFACT",
                      }));
}

// Calls RefreshInMorning directly instead of sending the event. For career 1 and sex 1, row 1 fits
// through career 0 and sex 2, which match anyone; row 2 fits exactly; row 6 fits by career with
// sex 2. Row 3 fails on career, row 4 on sex 0, and row 5 fits the role but has common reward 0.
TEST_F(CommonEvent, TheMorningRebuildsTheLoginGiftsThatFitTheRole) {
    config_tables_test::Store<T_base_login_reward>("LoginGiftContainer",
                                                   "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX\n1,101,0,2\n2,102,1,1\n"
                                                   "3,103,2,1\n4,104,1,0\n5,0,1,1\n6,106,1,2\n");
    // This hook is not among those the fixture saves, so the test keeps the old one and puts it
    // back itself.
    const auto savedRead = PadHost::ReadPlayer;
    PadHost::ReadPlayer = [] {
        PadHost::PlayerFacts f;
        f.CAREER = 1;
        f.sex = 1;
        return f;
    };
    auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gifts, nullptr);
    // 101 is also the common reward of row 1, which is still expected in the list: a gift already
    // taken is not filtered out by the rebuild.
    gifts->haveReceiveList = {101};
    clan.RefreshInMorning();
    std::vector<int32_t> ids;
    for (const T_base_login_reward* row : gifts->loginGiftList) ids.push_back(row->REWARD_ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 6})) << "any career, any sex, or the role's own; a common reward";
    EXPECT_EQ(gifts->haveReceiveList, (std::vector<int32_t>{101})) << "the gifts taken are kept";
    PadHost::ReadPlayer = savedRead;
}

TEST_F(CommonEvent, TheMarriagePartClearsTheBoughtCoupleInstancesWhenMarried) {
    InstallMarryLinks();
    auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
    ASSERT_NE(marry, nullptr);
    // A null MyMarryInfo is the unmarried case. The object comes from PadDataManager and not from
    // the fixture, so the test sets this state itself and resets it again at the end.
    marry->MyMarryInfo.reset();
    ClanData::MarryMorningReset();
    EXPECT_EQ(Take(), (Calls{"send C_MARRY_GET_INFO"})) << "unmarried: only the ask";
    marry->MyMarryInfo = std::make_shared<Com::Message::PlayerMarryMsg>();
    // Both counts start non-zero, so the checks show that only the bought count goes to 0 while
    // the other keeps its 1.
    marry->MyMarryInfo->set_marryinsbuycnt(2);
    marry->MyMarryInfo->set_marryinscnt(1);
    ClanData::MarryMorningReset();
    EXPECT_EQ(marry->MyMarryInfo->marryinsbuycnt(), 0);
    EXPECT_EQ(marry->MyMarryInfo->marryinscnt(), 1);
    EXPECT_EQ(Take(), (Calls{"send C_MARRY_GET_INFO"}));
    marry->MyMarryInfo.reset();
}

}  // namespace
}  // namespace guildtest
