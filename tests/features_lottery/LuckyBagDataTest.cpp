// The lucky-bag data over a small lucky table: the row of the player's level, the discount of the
// current tier, when the main screen shows the entry (and its red dot), the draw and purchase
// replies with what they post.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_lucky.h"
#include "features/activity/LotteryHandlers.h"
#include "features/lottery/PadLuckyBagEvents.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "ui/AppType.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

using config_tables_test::Store;

// The entry's show flags and red-dot checks the main screen receives, and the panel's ids.
class MainScreen : public CorvEventFrame::UIBase {
public:
    MainScreen() {
        RegistMsgId({Pad_LuckyBagData::kShowLuckyBag.id, 39205, uint16_t(PadLuckyBagEvents::UpdateState),
                     uint16_t(PadLuckyBagEvents::ClosePanel)});
    }
    ~MainScreen() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // The entry's flag comes as a single bool. Messages without such a payload still leave
        // their id in the list.
        if (auto* h = dynamic_cast<MsgOneParam<bool>*>(&msg)) shows.push_back(h->Data());
        if (auto* h = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>*>(&msg)) {
            EXPECT_EQ(h->Data(), AppType::LuckyBag);
            // The check is called as soon as the message arrives, so the recorded value is the dot
            // at that moment; an empty function counts as no dot.
            reds.push_back(h->DataTwo() && h->DataTwo()());
        }
    }
    std::vector<uint16_t> ids;
    std::vector<bool> shows, reds;
};

class LuckyBagData : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Rows of levels 10, 40 and 20 in that order (bags 1, 3 and 2).
        Store<T_base_lucky>("LuckyContainer", "ID,LUCKY_ID,LEVEL,ITEM,DIAMOND,VIP_MIN,VIP_MAX,DURATION,DISCOUNT\n"
                                              "1,1,10,\"1,1001,1\",888,0,0,0,\"10;9;8;7;6\"\n"
                                              "2,3,40,\"1,1002,1\",999,0,0,0,\"10;9;8\"\n"
                                              "3,2,20,\"1,1003,1\",500,0,0,0,\"10;9;8;7;6\"\n");
        // Level 30 reaches the rows of 10 and 20 but not 40, so the current row is the last one in
        // the table, with LUCKY_ID 2. The tests use that id for this tier.
        PadHost::Player.level = 30;
        // End times are set relative to the server's clock, since the data compares them with it.
        now = TimerManager::Main().GetServerSeconds();
    }
    void TearDown() override {
        // The player is shared by everything that uses PadHost, so the level must not stay behind
        // for other tests.
        PadHost::Player = {};
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    static Pad_LuckyBagData& Data() { return *Pad_LuckyBagData::Get(); }
    int32_t now = 0;
};

TEST_F(LuckyBagData, TheLastRowOfTheReachedLevelsIsCurrent) {
    const T_base_lucky* row = Pad_LuckyBagData::GetCurLuckyData();
    ASSERT_NE(row, nullptr);
    // The row of 40 stands between the two reached ones. The search has to go on past it: stopping
    // there would give the row of level 10.
    EXPECT_EQ(row->LEVEL, 20);  // not the highest (40 is not reached), the last reached in table order
    PadHost::Player.level = 5;
    // Below the lowest level there is no row at all, so callers must expect null.
    EXPECT_EQ(Pad_LuckyBagData::GetCurLuckyData(), nullptr);
}

TEST_F(LuckyBagData, TheEntryShowsForAnUndrawnTierOrARunningOffer) {
    struct Case {
        const char* what;
        int32_t id, discount, endOffset;
        bool shown;
    };
    // The id is the bag last drawn, the discount is what that draw gave, and the offset is the end
    // in seconds from now. A bought tier has discount 0 and an end at now, the same values a
    // successful purchase leaves behind.
    const Case cases[] = {
        {"nothing drawn yet", 0, 0, 0, true},
        {"this tier drawn and running", 2, 7, 600, true},
        {"this tier drawn and expired", 2, 7, -1, false},
        {"this tier bought", 2, 0, 0, false},
        {"an earlier tier's offer ended", 1, 8, -3600, true},
    };
    for (const Case& c : cases) {
        Data().CurID = c.id;
        Data().CurDiscount = c.discount;
        // Only the case with nothing drawn has an end of 0; the bought tier also has an offset of
        // 0 but gets the current time.
        Data().CurEndTime = c.endOffset == 0 && c.id == 0 ? 0 : now + c.endOffset;
        // A new screen for each case, so it holds one show flag and at most one dot check.
        MainScreen screen;
        Data().CheckShow();
        EXPECT_EQ(screen.shows, std::vector<bool>{c.shown}) << c.what;
        // The dot check is sent along with a shown entry only; a hidden one gets the flag false
        // and nothing more.
        EXPECT_EQ(screen.reds.size(), c.shown ? 1u : 0u) << c.what;
    }
    // The earlier tier's past end no longer counts: the entry shows without a countdown.
    EXPECT_EQ(Data().CurEndTime, 0);
    EXPECT_EQ(Data().GetCurDiscount(), 0);  // bag 1's discount is not this tier's
}

TEST_F(LuckyBagData, DrawAndPurchaseReplies) {
    MainScreen screen;
    Com::Message::S_GET_XYLB_DISCOUNT drawn;
    drawn.set_id(2);
    drawn.set_discount(7);
    drawn.set_endtime(now + 3600);
    Data().HandleGetXYLBDiscount(drawn);
    EXPECT_EQ(Data().GetCurDiscount(), 7);
    // The panel's own message comes first, then the entry's flag and its dot check.
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{40186, Pad_LuckyBagData::kShowLuckyBag.id, 39205}));
    EXPECT_EQ(screen.shows, std::vector<bool>{true});
    EXPECT_EQ(screen.reds, std::vector<bool>{true});  // not shown yet

    screen.ids.clear();
    Com::Message::S_BUY_XYLB failed;
    failed.set_succ(0);
    Data().HandleBuyXylb(failed);
    // A purchase that did not succeed posts nothing, and the discount of 7 stays open for another
    // try.
    EXPECT_TRUE(screen.ids.empty());
    EXPECT_EQ(Data().CurDiscount, 7);

    Com::Message::S_BUY_XYLB bought;
    bought.set_succ(1);
    Data().HandleBuyXylb(bought);
    EXPECT_EQ(Data().CurDiscount, 0);
    // Ending the offer at the current time, with no discount left, is what makes the entry count
    // as bought and hides it.
    EXPECT_EQ(Data().CurEndTime, now);
    // No 39205 this time, since the entry is now hidden.
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{40187, Pad_LuckyBagData::kShowLuckyBag.id}));
    // Only the ids were cleared above, so the flags still start with the draw's true and the last
    // one is the purchase's.
    EXPECT_EQ(screen.shows.back(), false);
}

TEST_F(LuckyBagData, HandlersHandTheirRepliesToTheData) {
    // The draw goes first so that there is a discount of 8 to lose; otherwise the 0 after the
    // purchase would prove nothing.
    Com::Message::S_GET_XYLB_DISCOUNT drawn;
    drawn.set_id(2);
    drawn.set_discount(8);
    drawn.set_endtime(now + 60);
    const std::string b1 = drawn.SerializeAsString();
    NetSocket::Handler::SGetXYLBDiscountHandler h1;
    h1.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b1.data()), b1.size()), 8277);
    h1.action();
    EXPECT_EQ(Data().GetCurDiscount(), 8);
    Com::Message::S_BUY_XYLB bought;
    bought.set_succ(1);
    const std::string b2 = bought.SerializeAsString();
    NetSocket::Handler::SBuyXylbHandler h2;
    h2.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b2.data()), b2.size()), 8279);
    h2.action();
    EXPECT_EQ(Data().CurDiscount, 0);
}

}  // namespace
