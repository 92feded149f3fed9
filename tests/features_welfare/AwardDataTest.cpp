// The welfare hall's award data on small tables: the sign-in replies and what the pages read at
// their posts, the make-up and claim replies, the online gifts, the red points, the retrieval
// records, the request frames of the sign claims and the free offline receive, and the replies
// through their handlers: the red point, the resource info and the login reward.
#include <gtest/gtest.h>

#include "items/BagItem.h"
#include "WelfareFixture.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/DailyActivityHandlers.h"
#include "features/welfare/WelfareGiftHandlers.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_login_reward.h"

namespace welfaretest {
namespace {

using Msg = PadNewWellFareEvents;
using Bytes = std::vector<uint8_t>;

class AwardDataTest : public WelfareFixture {};

// The level-and-login list is a property: a downloaded fix of its getter reaches it.
TEST_F(AwardDataTest, AFixOfTheLevelAndLoginListsGetterReachesIt) {
    constexpr const char* kSlot = "__AwardData__get_LevelAndLoginAwdList_List__Delegate";
    const AwardData::IntList patched{7, 8};
    const AwardData* asked = nullptr;
    // The replacement returns the address of a local list, so the slot has to be cleared before
    // this test returns.
    ASSERT_TRUE((hotfix::FillSlot<const AwardData::IntList*(void*)>(kSlot, [&](void* self) {
        asked = static_cast<const AwardData*>(self);
        return &patched;
    })));
    const AwardData::IntList* got = award->LevelAndLoginAwdList();
    hotfix::ClearSlot(kSlot);
    // Comparing addresses, not contents, shows that the getter hands on the replacement's own
    // pointer.
    EXPECT_EQ(got, &patched);
    EXPECT_EQ(asked, award.get());
    // With the slot cleared the getter gives its own list again, so the replacement leaves nothing
    // behind.
    EXPECT_NE(award->LevelAndLoginAwdList(), &patched);
}

// Applies whole sign-in replies and checks both the state they leave and the state visible at each
// post. The sign field has one bit a day, so 0b111 means three days signed and 0b11111 five.
TEST_F(AwardDataTest, SignInfoRepliesAsTheirBitsSay) {
    struct Case {
        const char* what;
        int32_t sign, reward, rewardAll;
        int64_t lastSign;  // UTC ms of the last sign
        size_t signs;
        std::vector<int32_t> allFlags;
        bool canSign;
    };
    // In rewardAll bit 1 raises the first cumulative flag and bit 4 the second, so 0b10 gives {1,
    // 0, 0} and 0b10000 gives {0, 1, 0}. Bit 30 raises none of the three, as the last row lies
    // beyond the field. A sign on 14 March blocks another one even when it was made in 2026,
    // because the year isn't compared.
    const Case cases[] = {
        {"no sign yet", 0, 0, 0, Utc(2027, 3, 13, 20), 0, {0, 0, 0}, true},
        {"a short reward field still gives 31 flags", 0b111, 0b1, 0b10, Utc(2027, 3, 13, 20), 3, {1, 0, 0}, true},
        {"a cumulative row past the bits is 0", 0b11111, 0, int32_t(1u << 30), Utc(2027, 3, 14, 8), 5, {0, 0, 0},
         false},
        {"the same day and month of an earlier year", 0b1, 0, 0b10000, Utc(2026, 3, 14, 7), 1, {0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        Com::Message::S_WELFARE_HALL_SIGN_INFO msg;
        msg.set_sign(c.sign);
        msg.set_reward(c.reward);
        msg.set_rewardall(c.rewardAll);
        // The reply carries seconds while the cases are written in milliseconds.
        msg.set_signtime(int32_t(c.lastSign / 1000));
        // A new recorder for each case, so ids, days and canSign hold the posts of this reply
        // alone.
        HallRecorder rec(award.get());
        award->HallSignInfoResult(msg);
        ASSERT_NE(award->signInfoList, nullptr) << c.what;
        EXPECT_EQ(award->signInfoList->size(), c.signs) << c.what;
        EXPECT_EQ(award->Day, int32_t(c.signs)) << c.what;
        EXPECT_EQ(award->SignRegistCount(), int(c.signs)) << c.what;
        EXPECT_EQ(award->signReward.size(), 31u) << c.what;
        EXPECT_EQ(award->signAllReward, c.allFlags) << c.what;
        EXPECT_EQ(award->CanSign, c.canSign) << c.what;
        EXPECT_EQ(award->Dt, 31) << c.what;
        // The order is checked as well as the ids: 40023, then 40024, then 40021.
        EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40023, 40024, 40021})) << c.what;
        // The pages read this reply's day count and sign state while handling the posts.
        for (size_t i = 0; i < rec.ids.size(); ++i) {
            EXPECT_EQ(rec.days[i], int32_t(c.signs)) << c.what << " at " << rec.ids[i];
            EXPECT_EQ(rec.canSign[i], c.canSign) << c.what << " at " << rec.ids[i];
        }
    }
}

// Only the sign time, the clock and the zone vary here; the replies carry no signed days and no
// rewards.
TEST_F(AwardDataTest, ANeverSignedRoleMaySignOnTheEpochsDayAndMonth) {
    // A sign time of 0 reads as 1970-01-01 in the device's zone; only 0 is "never signed", any
    // other time keeps the day-and-month rule, however old.
    constexpr int64_t kHour = 3600 * 1000LL;
    // Midnight at the start of 2027 in UTC; the cases place their clock before or after it.
    const int64_t newYearUtc = DateTime::FromCivil(2027, 1, 1)->WallMillis();
    struct Case {
        const char* what;
        int zone;
        int64_t now;  // UTC ms
        int32_t signTime;
        bool canSign;
    };
    // At UTC-5 two hours before the UTC new year is 17:00 on 31 December, and a sign time of 0
    // falls at 19:00 on 31 December 1969. Day and month match, so without the rule for 0 a player
    // who never signed would be turned away. One second later, a sign time of 1 matches in the
    // same way and does block signing.
    const Case cases[] = {
        {"never signed, January 1 at UTC", 0, newYearUtc + 1000, 0, true},
        {"never signed, January 1 evening at UTC", 0, newYearUtc + 20 * kHour, 0, true},
        {"never signed, December 31 at UTC-5", -5 * 3600, newYearUtc - 2 * kHour, 0, true},
        {"signed this January 1 at UTC", 0, newYearUtc + 20 * kHour, int32_t(newYearUtc / 1000 + 60), false},
        {"signed on January 1 a year ago at UTC", 0, newYearUtc + 20 * kHour,
         int32_t(DateTime::FromCivil(2026, 1, 1, 9)->WallMillis() / 1000), false},
        {"one second past the epoch is a sign on December 31 at UTC-5", -5 * 3600, newYearUtc - 2 * kHour, 1,
         false},
    };
    for (const Case& c : cases) {
        // Signing is judged by the device's local date, so the zone belongs to the case as much as
        // the time does.
        runtime_->clock().SetTimeZoneOffsetSeconds(c.zone);
        Now(c.now);
        Com::Message::S_WELFARE_HALL_SIGN_INFO msg;
        msg.set_signtime(c.signTime);
        HallRecorder rec(award.get());
        award->HallSignInfoResult(msg);
        EXPECT_EQ(award->CanSign, c.canSign) << c.what;
        // Stops before front() is read if the posts didn't come.
        ASSERT_EQ(rec.canSign.size(), 3u) << c.what;
        EXPECT_EQ(rec.canSign.front(), c.canSign) << c.what << ": the pages read it at the first post";
    }
}

TEST_F(AwardDataTest, MakeUpAndClaimRepliesKeepTheirOwnRules) {
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    // Days 1 to 4 are signed, and 0b1011 marks days 1, 2 and 4 as claimed, which leaves bit 2, day
    // 3, as the first open reward.
    info.set_sign(0b1111);
    info.set_reward(0b1011);
    award->HallSignInfoResult(info);
    // Drops whatever the setup reply sent, so the claim below is known to come from the make-up
    // reply.
    sent.clear();
    // A make-up sign of 0 gives [0]; the first day whose reward is open (day 3) is claimed.
    award->MendeRegistResult(Com::Message::S_WELFARE_HALL_SIGN_REPLENISH());
    ASSERT_NE(award->signInfoList, nullptr);
    // A sign value of 0 differs here from the sign-in reply, where it gives an empty list.
    EXPECT_EQ(*award->signInfoList, (std::vector<int32_t>{0}));
    Com::Message::C_WELFARE_HALL_SIGN_RECEIVE day3;
    day3.set_day(3);
    EXPECT_EQ(sent, (std::vector<Bytes>{Frame(day3)}));

    // A claim reply with Reward 0 counts as cumulative, whatever was claimed.
    HallRecorder rec(award.get());
    Com::Message::S_WELFARE_HALL_SIGN_RECEIVE claim;
    // reward is left at 0, so the reply is taken as cumulative: 40024 is posted and the first
    // cumulative flag is set.
    claim.set_rewardall(0b10);
    award->GetRegistAwardResult(claim);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40024}));
    EXPECT_EQ(award->signAllReward, (std::vector<int32_t>{1, 0, 0}));
    // rewardall is still set in this reply, but a reward other than 0 makes it a daily claim,
    // posted as 40023, with the third bit marking day 3 as taken.
    claim.set_reward(0b111);
    award->GetRegistAwardResult(claim);
    EXPECT_EQ(rec.ids.back(), 40023);
    EXPECT_EQ(award->signReward[2], 1);
}

// Follows one gift from not reached, through open, to taken, and checks that the list of taken
// gifts exists only after a state reply.
TEST_F(AwardDataTest, OnlineGiftsFollowTheStateReply) {
    HallRecorder rec(award.get());
    Com::Message::S_RECEIVE_ONLINE_TIME_REWARD gift;
    gift.set_rewardid(1401);
    award->OnlineGiftRes(gift);
    EXPECT_EQ(award->_onlineAwdList, nullptr) << "nothing added before the state reply";
    // The page is told of the gift reply even though there was no list to add the gift to.
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40027}));

    const SignAwardConfig tenMinutes = award->OnlineAwardConfig().at(0);
    ASSERT_EQ(tenMinutes.SignNum, 10);
    // The gift asks for 10 minutes, 600 seconds, so 599 is one second short and 600 is just
    // enough.
    for (const auto& [seconds, open] : std::vector<std::pair<int32_t, bool>>{{599, false}, {600, true}}) {
        Com::Message::S_GET_RECEIVED_ONLINE_TIME state;
        state.set_time(seconds);
        award->OnlineGiftStateRes(state);
        // Despite its name, setOnlineTime() is called without an argument and gives back the
        // stored seconds.
        EXPECT_EQ(role.setOnlineTime(), seconds);
        EXPECT_EQ(AwardData::CheckOnlineItem(tenMinutes, award->_onlineAwdList.get()), open) << seconds;
    }
    // Two state replies have been applied by now, so only the last pair of posts is compared.
    EXPECT_EQ(std::vector<uint16_t>(rec.ids.end() - 2, rec.ids.end()), (std::vector<uint16_t>{40026, 40025}));
    award->OnlineGiftRes(gift);
    award->OnlineGiftRes(gift);
    EXPECT_EQ(*award->_onlineAwdList, (std::vector<int32_t>{1401})) << "a repeated id is added once";
    // The time is still at 600 seconds, so the gift is closed now because its id is among the
    // taken ones.
    EXPECT_FALSE(AwardData::CheckOnlineItem(tenMinutes, award->_onlineAwdList.get()));
}

TEST_F(AwardDataTest, TheSimpleRedWaitsForLevelFifteen) {
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    info.set_sign(0b1);
    // The last sign is on 13 March, the day before the one the fixture's clock stands on, so today
    // can be signed and the level is the only thing left to decide.
    info.set_signtime(int32_t(Utc(2027, 3, 13, 9) / 1000));
    award->HallSignInfoResult(info);
    ASSERT_TRUE(award->CanSign);
    // 14 and 15 are the two sides of the limit, with nothing else changed between the checks.
    PadHost::Player.level = 14;
    EXPECT_FALSE(award->CheckWellfareSimpleRed());
    PadHost::Player.level = 15;
    EXPECT_TRUE(award->CheckWellfareSimpleRed());
    award->CheckAllRedPoint();
    // Red is optional and is looked at only after CheckAllRedPoint has filled it.
    ASSERT_TRUE(award->Red.has_value());
    EXPECT_TRUE(award->Red->ResigerRed);
}

// The command posts a function, not a finished answer, so the screen can ask again later. The test
// keeps that function and calls it before and after a sign-in reply.
TEST_F(AwardDataTest, TheRedCommandPostsBeforeAnySignInState) {
    auto cmd = CheckCommandFactory::CreateCommand(AppType::NewWellfare);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::NewWellfare));
    EXPECT_FALSE(cmd->CheckCondition(AppType::LoginGift));
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            // The cast is to a reference, so a message of another type throws and the test fails
            // instead of passing unnoticed.
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    // screen is a local object, so it has to be unregistered before the test returns.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u) << "posted without any sign-in reply";
    EXPECT_TRUE(sent.empty()) << "and without asking for one";
    EXPECT_EQ(screen.got[0].first, AppType::NewWellfare);
    // At level 15 the level limit no longer holds the red point back, so the false below comes
    // from the missing sign-in state.
    PadHost::Player.level = 15;
    EXPECT_FALSE(screen.got[0].second()) << "nothing to sign or take yet";
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    info.set_signtime(int32_t(Utc(2027, 3, 13, 9) / 1000));
    award->HallSignInfoResult(info);
    // The function stored earlier now gives true, which shows that it reads the current state at
    // each call.
    EXPECT_TRUE(screen.got[0].second()) << "today can be signed";
}

// Two panels share this reply. Whether it changes a remaining count depends on
// SendLevelAndLoginAwdId, which is set only when the level-and-login page asked.
TEST_F(AwardDataTest, AReplyToTheLoginGiftLeavesTheLevelCountsAlone) {
    Com::Message::S_GET_LOGIN_AWARDED info;
    info.set_loginday(4);
    auto* left = info.add_haslevelawdmap();
    // Leaves a count of 3 for reward 12101, the value that must survive a reply to the other
    // panel.
    left->set_key(12101);
    left->set_value(3);
    award->OpenType = 1;
    award->GetLoginRewardInfoHandler(info);
    EXPECT_EQ(role.LoginDay, 4);

    HallRecorder rec(award.get());
    Com::Message::S_GET_LOGIN_REWARD_BYID reply;
    reply.add_hasawarded(102);
    reply.set_levelawdcnt(9);
    award->ReceiveLoginRewardHandler(reply);  // the login gift panel's request: no page id
    ASSERT_EQ(award->_hasLevelLeftMap.size(), 1u);
    EXPECT_EQ(award->_hasLevelLeftMap[0].value(), 3);

    // With the id set, the same reply belongs to the page's request, so the count of 12101 goes
    // from 3 to the reply's 9.
    award->SendLevelAndLoginAwdId = 12101;
    award->ReceiveLoginRewardHandler(reply);
    EXPECT_EQ(award->_hasLevelLeftMap[0].value(), 9);
    EXPECT_EQ(award->SendLevelAndLoginAwdId, 0) << "used once";
    award->ReceiveLoginRewardHandler(reply);
    // The id is 0 again, and the third reply must not add an entry for key 0.
    EXPECT_EQ(award->_hasLevelLeftMap.size(), 1u);
    // The post comes with each of the three replies, whether or not a count changed.
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40030, 40030, 40030}));
}

TEST_F(AwardDataTest, EachRetrievalEntryIsJudgedOnItsOwnRecord) {
    // Gold equals the price of type 91 and bound diamonds are at 0, so of the two prices only the
    // gold one can be met.
    role.gold = 500;
    role.bndyb = 0;
    Com::Message::S_WELFARE_HALL_RESOURCE_INFO info;
    auto add = [&info](int32_t type, int32_t entered, int32_t total) {
        auto* e = info.add_instancedaytimes();
        e->set_type(type);
        e->set_enternum(entered);
        e->set_totalnum(total);
    };
    add(91, 1, 1);  // takeable prices, but nothing left
    add(99, 0, 2);  // entries left, but no common-reward row for its type
    award->OffLineResResult(info);
    // Each entry fails for a reason of its own: type 91 is affordable but 1 of 1 is used, type 99
    // has 2 left but no prices. Only the prices of one mixed with the count of the other would
    // give true.
    EXPECT_FALSE(award->CheckResouseBack()) << "type 99 is not judged with type 91's prices";
    EXPECT_EQ(award->CheckAllResource(), (std::map<int32_t, bool>{{0, false}}));

    // The prices aren't in the message, which holds only type and counts; they belong to the
    // reward row of type 91.
    const ResourceChild::ResourceInfo priced(&info.instancedaytimes(0));
    EXPECT_EQ(priced.GoldNum, 500);
    EXPECT_EQ(priced.YbNum, 30);
    // The entered count is left unset, so 0 of 1 is used and one retrieval remains. Holding
    // exactly the 500 gold is enough, and the 30 of the other currency isn't needed as well.
    Com::Message::ResouseGetBackMsg one;
    one.set_type(91);
    one.set_totalnum(1);
    const ResourceChild::ResourceInfo left(&one);
    EXPECT_TRUE(AwardData::CheckResouse(&left)) << "gold equal to the price, no bound diamonds";
}

// A retrieve reply moves the counts of every entry it names and tells the page the counts of the
// retrieval it asked for, once: a reply to nothing asked, or to a type not listed, tells nothing.
TEST_F(AwardDataTest, ARetrieveReplyTellsThePageTheAskedEntrysCountsOnce) {
    // Keeps type, used count and total of each post. A message of another type is noted as an
    // empty entry, so it shows as a mismatch instead of throwing.
    struct Told : CorvEventFrame::KrellBase {
        std::vector<std::vector<int32_t>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            auto* m = dynamic_cast<MsgParams<int32_t, int32_t, int32_t>*>(&msg);
            got.push_back(m ? std::vector<int32_t>{m->Data(), m->DataTwo(), m->DataThree()} : std::vector<int32_t>{});
        }
    } page;
    static constexpr uint16_t kTold[] = {40038};
    CorvEventFrame::UIBase::RegistSelf(&page, kTold);
    Com::Message::S_WELFARE_HALL_RESOURCE_GETBACK reply;
    auto* moved = reply.add_dailyactivityinstance();
    moved->set_key(92);
    moved->set_value(2);

    award->SendResourseType = 92;
    award->GetResResult(reply);  // before any resource-info reply: no entries to move or tell
    EXPECT_TRUE(page.got.empty());
    // The asked type is used up even when there was no entry to tell about.
    EXPECT_EQ(award->SendResourseType, 0);

    Com::Message::S_WELFARE_HALL_RESOURCE_INFO info;
    // Both entries start with nothing used, 0 of 3 for type 91 and 0 of 4 for type 92.
    for (auto [type, total] : {std::pair{91, 3}, std::pair{92, 4}}) {
        auto* e = info.add_instancedaytimes();
        e->set_type(type);
        e->set_enternum(0);
        e->set_totalnum(total);
    }
    award->OffLineResResult(info);
    struct Case {
        int32_t asked;
        std::vector<std::vector<int32_t>> told;
    };
    // The reply only names type 92 and sets its used count to 2. Asking for 92 tells 2 of 4;
    // asking for 91 tells that entry's own 0 of 3. Type 77 isn't in the list and 0 means nothing
    // was asked, so neither is told.
    const Case cases[] = {
        {92, {{92, 2, 4}}},  // the moved count, not the one before the reply
        {91, {{91, 0, 3}}},
        {0, {}},
        {77, {}},
    };
    for (const Case& c : cases) {
        page.got.clear();
        award->SendResourseType = c.asked;
        award->GetResResult(reply);
        EXPECT_EQ(page.got, c.told) << c.asked;
        EXPECT_EQ(award->SendResourseType, 0) << c.asked;
    }
    page.got.clear();
    award->GetResResult(reply);  // the same reply again, nothing asked since
    EXPECT_TRUE(page.got.empty());
    CorvEventFrame::UIBase::UnRegistSelf(&page, kTold);
}

// A retrieval's rewards keep one place an entry: an entry that makes no item leaves its place
// empty, and the rewards after it keep theirs.
TEST_F(AwardDataTest, ARetrievalsRewardsKeepOnePlaceAnEntry) {
    // The quoted cell holds three entries split at the semicolons, and the x in the middle has no
    // item. The quotes keep the commas within the entries from starting new columns.
    Store<T_base_common_reward>("CommonRewardContainer", std::string(kRewardHeader) +
                                                            "9301,93,0,,\"1,1001,1;x;1,1002,2\",0,,0,,0,0,0\n");
    Com::Message::ResouseGetBackMsg msg;
    msg.set_type(93);
    msg.set_totalnum(1);
    const ResourceChild::ResourceInfo info(&msg);
    ASSERT_EQ(info.Rewards.size(), 3u);
    // Only the outer two are required here; the middle one is expected to be null and is never
    // dereferenced.
    ASSERT_TRUE(info.Rewards[0] && info.Rewards[2]);
    EXPECT_EQ(info.Rewards[0]->ItemId, 1001);
    EXPECT_EQ(info.Rewards[1], nullptr) << "an entry that names no reward";
    EXPECT_EQ(info.Rewards[2]->ItemId, 1002);
}

// Compares whole frames, so a change in a message id, a field or the leaving out of unset
// arguments shows up as a byte difference.
TEST_F(AwardDataTest, RequestFramesAsTheServerReadsThem) {
    CServicesWelfareHall::SendWelfareHallSignReceive(5, 0);
    CServicesWelfareHall::SendWelfareHallSignReceive(0, 7);
    CServicesWelfareHall::SendReceiveOfflineReward();
    // With 0 this must give the same frame as the receive request before it.
    CServicesWelfareHall::SendWelfareHallOfflineGetback(0);
    // A negative instance id or cumulative day is not written either.
    CServicesWelfareHall::SendWelfareHallResourceGetback(0, 2, -5);
    // The -1 is left out just as the 0 of the first call is, so both calls give the same bytes.
    CServicesWelfareHall::SendWelfareHallSignReceive(5, -1);
    EXPECT_EQ(sent, (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x23, 0x08, 0x05},
                                        {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x23, 0x10, 0x07},
                                        {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x26, 0x49},
                                        {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x26, 0x49},
                                        {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0xE5, 0x08, 0x02},
                                        {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x25, 0x23, 0x08, 0x05}}));
}

// Takes the sign reply the way it arrives from the network, as bytes through its handler, and
// checks both the award data and the hall's own flag.
TEST_F(AwardDataTest, HandlersReachTheDataObjects) {
    Com::Message::S_WELFARE_HALL_SIGN sign;
    sign.set_sign(0b111);
    // A pending day and a lit daily red point are set beforehand, so the checks for -1 and false
    // show that the reply cleared them.
    award->SendDay = 3;
    Welfare().DailyAwardRed = true;
    HallRecorder rec(award.get());
    NetSocket::Handler::SWelfareHallSignHandler handler;
    const std::string body = sign.SerializeAsString();
    const std::vector<uint8_t> bytes(body.begin(), body.end());
    // The message has to be built from the bytes before action() can apply it.
    handler.buildMessage(bytes, 9504);
    handler.action();
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40023, 40022, 40024}));
    EXPECT_EQ(award->SendDay, -1);
    EXPECT_FALSE(award->CanSign);
    EXPECT_FALSE(Welfare().DailyAwardRed);
}

// The operator's event points, as the platform bridge is handed them.
class EventPoints {
public:
    // Looks up the bridge function's slot and publishes a spy in it. If the name isn't found,
    // nothing is recorded, so a test must check Watching() before an empty points list means
    // anything.
    EventPoints() {
        slot_ = hotfix::ILHFieldDelegateName::Find("__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate");
        if (!slot_) return;
        auto* spy = new Spy;
        // Set before the spy is published, because a call reaches out without a null check.
        spy->out = &points;
        slot_->Publish(spy);
    }
    ~EventPoints() {
        // The spy writes into this object's points, so the slot is emptied before that vector goes
        // away.
        if (slot_) slot_->Clear();
    }
    bool Watching() const { return slot_ != nullptr; }
    std::vector<std::string> points;

private:
    // Invoke is const, so the spy holds a pointer to a vector outside itself. A call is stored as
    // one line with its three arguments separated by spaces, as in custom_active time_task 1.
    struct Spy final : hotfix::TypedReplacement<void, std::string, std::string, std::string> {
        std::vector<std::string>* out = nullptr;
        void Invoke(void*, const std::string& a, const std::string& b, const std::string& c) const override {
            out->push_back(a + " " + b + " " + c);
        }
    };
    hotfix::Slot* slot_ = nullptr;
};

// Sends a reply through handler H as received bytes: serialize, build, act. This covers the
// parsing too, which calling the data object directly would skip.
template <class H, class M>
void Deliver(const M& msg, int id) {
    const std::string body = msg.SerializeAsString();
    H handler;
    handler.buildMessage(std::vector<uint8_t>(body.begin(), body.end()), id);
    handler.action();
}

// A red-point reply always asks for the daily-activity data again; it marks a time task when the
// daily table's row is on page 2 and a weekly activity when the target table's row is of time type 2.
TEST_F(AwardDataTest, ARedPointReplyAsksForActivityDataAndMarksEachTableApart) {
    // Activities 1 and 3 are on page 2 and activity 2 on page 0. In the target table below, 2 and
    // 3 have time type 2 and 4 has type 1. So 1 marks only the time task, 2 only the weekly
    // activity, 3 both, 4 neither, and 9 is in no table.
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,TYPE,NAME,DIAMOND,REWARD_TYPE,PAGE\n1,11,a,5,91,2\n2,12,b,6,92,0\n"
                                 "3,13,c,7,93,2\n");
    Store<T_base_activity_target>("activityTargetContainer", "ACTIVITY_ID,TIME_TYPE\n2,2\n3,2\n4,1\n");
    const Bytes activeInfo = Frame(Com::Message::C_ACTIVE_INFO());
    const struct {
        int32_t actId;
        std::vector<std::string> points;
    } cases[] = {
        {9, {}},
        {4, {}},
        {1, {"custom_active time_task 1"}},
        {2, {"custom_active weekly_activities 1"}},
        {3, {"custom_active time_task 1", "custom_active weekly_activities 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actId);
        // Created anew for each case: its destructor clears the slot, so the next case starts with
        // an empty list and a spy of its own.
        EventPoints seen;
        ASSERT_TRUE(seen.Watching());
        sent.clear();
        Com::Message::S_GET_RED_POINT reply;
        reply.set_actid(c.actId);
        Deliver<NetSocket::Handler::SGetRedPointHandler>(reply, 9908);
        // The same single request is expected in all five cases, including those that mark
        // nothing.
        EXPECT_EQ(sent, std::vector<Bytes>{activeInfo});
        EXPECT_EQ(seen.points, c.points);
    }
}

// Only the one-key reply changes the retrieved-activity marks; the info reply refreshes the
// retrieval list alone.
TEST_F(AwardDataTest, AResourceInfoReplyLeavesTheRetrievedMarksToTheOneKeyReply) {
    Com::Message::S_WELFARE_HALL_RESOURCE_INFO info;
    // Carries the same 0b11 that the one-key reply uses below, so the empty map after this reply
    // shows the field being ignored rather than absent.
    info.set_dailyactivitytimes(0b11);
    info.set_dailyactivitylevel(44);
    auto* entry = info.add_instancedaytimes();
    entry->set_type(91);
    Deliver<NetSocket::Handler::SGetHallResourceInfoHandler>(info, 9706);
    ASSERT_NE(award->GetResourceBack(91), nullptr);
    EXPECT_EQ(award->lastDayLevel, 44);
    EXPECT_TRUE(ol->haseGetRes.empty()) << "the info reply marked retrieved activities";

    Com::Message::S_WELFARE_HALL_RESOURCE_ONEKEY oneKey;
    oneKey.set_dailyactivitytimes(0b11);
    Deliver<NetSocket::Handler::SGetAllResourceOneKeyHandler>(oneKey, 9704);
    // The two set bits mark activities 11 and 12, with the value 1 each.
    EXPECT_EQ(ol->haseGetRes, (std::map<int32_t, int32_t>{{11, 1}, {12, 1}}));
}

// The login reward reply: its event point, the award data (whose post finds the gift list not yet
// changed), the gift list, then the main screen's effect as the gift list now stands.
TEST_F(AwardDataTest, ALoginRewardReplyReachesTheAwardDataFirstThenTheEffect) {
    // Defines two gifts, with common rewards 101 and 102, the ids that the replies name as taken.
    Store<T_base_login_reward>("LoginGiftContainer",
                               "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX,STYLE,FRONT_ID,IS_ARTIFACT\n"
                               "1,101,0,2,0,0,0\n2,102,0,2,0,1,0\n");
    Pad_LoginGiftData& g = Gifts();
    g.InitLoginGiftData();
    // On login day 2 one gift is still open after the first is taken, so the effect stays on; with
    // both taken it goes off.
    role.LoginDay = 2;
    // Writes down how many gifts count as taken at the moment of each post. That makes the order
    // visible: a post sent before the gift list changes still shows the old count.
    struct Seen : CorvEventFrame::KrellBase {
        const Pad_LoginGiftData* gifts = nullptr;
        std::vector<std::string> log;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            std::string line = std::to_string(m.msgId) + " taken " + std::to_string(gifts->haveReceiveList.size());
            // Only a message with a bool adds on or off, so the award data's post ends after its
            // count.
            if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&m)) line += b->Data() ? " on" : " off";
            log.push_back(std::move(line));
        }
    } seen;
    // Set before registering, because ProcessEvent reads through this pointer.
    seen.gifts = &g;
    static constexpr uint16_t kIds[] = {uint16_t(Msg::GetLoginRes), 39210};
    CorvEventFrame::UIBase::RegistSelf(&seen, kIds);
    // Unregisters seen on the way out, also when an assertion returns early. It is declared after
    // seen and is therefore destroyed before it.
    struct Unregist {
        Seen* s;
        ~Unregist() { CorvEventFrame::UIBase::UnRegistSelf(s, kIds); }
    } unregist{&seen};

    const struct {
        std::vector<int32_t> taken;
        const char* effect;
        size_t takenAfter;
    } cases[] = {{{101}, " on", 1}, {{101, 102}, " off", 2}};
    // Holds the count left by the case before. The first case logs 0 and then 1, the second 1 and
    // then 2.
    size_t before = 0;
    for (const auto& c : cases) {
        EventPoints points;
        ASSERT_TRUE(points.Watching());
        seen.log.clear();
        Com::Message::S_GET_LOGIN_REWARD_BYID reply;
        // The reply lists all gifts taken so far and not just the new one, so the second case
        // names 101 again.
        for (int32_t id : c.taken) reply.add_hasawarded(id);
        Deliver<NetSocket::Handler::SReceiveLoginRewardHandler>(reply, 11504);
        EXPECT_EQ(points.points, std::vector<std::string>{"custom_active login_reward 1"});
        // Exactly two posts, checked before the log is indexed.
        ASSERT_EQ(seen.log.size(), 2u);
        EXPECT_EQ(seen.log[0], std::to_string(int(Msg::GetLoginRes)) + " taken " + std::to_string(before)) << "the award data ran after the gift list";
        EXPECT_EQ(seen.log[1], "39210 taken " + std::to_string(c.takenAfter) + c.effect);
        before = c.takenAfter;
    }
}

}  // namespace
}  // namespace welfaretest
