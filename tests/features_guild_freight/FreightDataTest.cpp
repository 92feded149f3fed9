// The freight data: the activity window, opening a freight, the five replies and the bag searches.
#include <gtest/gtest.h>

#include "FreightFixture.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "items/BagItem.h"

namespace {

using namespace Com::Message;
using freighttest::FillStates;
using freighttest::FreightFixture;
using freighttest::Task;
using freighttest::UiPosts;

// Adds nothing to the shared fixture but a suite name of its own. GoogleTest builds a new fixture
// object for each test, but the cases looped over inside one test share that object, so the loops
// clear or rebuild whatever the next case reads.
class FreightData : public FreightFixture {};

// The window runs from 10:00 to 12:30 in each case, and both ends count as open: 12:30:00 passes
// and 12:30:01 is refused. Where two conditions fail at once, the table fixes which tip comes out:
// with 11 open days and level 50 asked of a level 40 role, the open-day tip wins. A wrong weekday
// refuses without any tip.
TEST_F(FreightData, TheWindowHoldsBothEndsAndRefusesWithTheFirstFailingTest) {
    struct Case {
        const char* what;
        const char* date;
        int openDay, level, roleLevel;
        int h, m, s;
        bool open;
        const char* tip;  // of CheckActiveTime
        // Differs from the open column in the two weekday rows, where the quiet check passes
        // although the full check refuses: it doesn't look at the day. It must not leave a tip in
        // any case, even when it refuses.
        bool quietOpen;   // CheckFirstActiveTime
    };
    // Days count from Sunday as 1, so Monday is 2. The date is a comma-separated list matched by
    // whole pieces: "12,7" contains the character 2 but must not admit a Monday.
    const Case cases[] = {
        {"exactly at the end", "2", 3, 30, 40, 12, 30, 0, true, "", true},
        {"one second after the end", "2", 3, 30, 40, 12, 30, 1, false, "guildfreight.activitystate4", false},
        {"exactly at the start", "2", 3, 30, 40, 10, 0, 0, true, "", true},
        {"one second before the start", "2", 3, 30, 40, 9, 59, 59, false, "guildfreight.activitystate3", false},
        {"a Monday outside Sunday and Saturday", "1,7", 3, 30, 40, 11, 0, 0, false, "", true},
        {"a day number only inside another piece", "12,7", 3, 30, 40, 11, 0, 0, false, "", true},
        {"server open too few days", "2", 11, 30, 40, 11, 0, 0, false, "guildfreight.activitystate1", false},
        {"open days before the level", "2", 11, 50, 40, 11, 0, 0, false, "guildfreight.activitystate1", false},
        {"role below the level", "2", 3, 41, 40, 11, 0, 0, false, "guildfreight.activitystate2", false},
        {"level -1 limits nothing", "2", 3, -1, 1, 11, 0, 0, true, "", true},
        {"level 0 lets level 0 through", "2", 3, 0, 0, 11, 0, 0, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Activity(c.date, 10, 0, 12, 30, c.openDay, c.level);
        // The role's level is unsigned while the row's limit may be -1. Compared as unsigned, -1
        // would become 4294967295 and refuse the level 1 role that the "limits nothing" case lets
        // in.
        role.level = uint32_t(c.roleLevel);
        At(c.h, c.m, c.s);
        // Discards a tip left from before, so that the next read shows what this check alone
        // produced.
        TakeTip();
        EXPECT_EQ(data->CheckActiveTime(17, 0), c.open);
        EXPECT_EQ(TakeTip(), c.tip);
        EXPECT_EQ(data->CheckFirstActiveTime(17, 0), c.quietOpen);
        EXPECT_EQ(TakeTip(), "");
    }
}

// The capture has to exist before the two calls, since the refusal is reported through the log and
// not through a tip.
TEST_F(FreightData, AMissingActivityRowRefusesWithALoggedError) {
    engine::LogCapture log;
    EXPECT_FALSE(data->CheckActiveTime(99, 0));
    EXPECT_FALSE(data->CheckFirstActiveTime(99, 0));
    EXPECT_TRUE(log.Contains("no daily activity row 99"));
}

// Id 0 and the player's own id lead to the same request, which carries no id; another member's id
// goes out in a different message. At 13:00 the window is closed, so the shown player stays 0,
// nothing is sent and no UI message is posted.
TEST_F(FreightData, OpeningAFreightAsksForTheOwnOrTheMembersTasks) {
    struct Case {
        const char* what;
        uint32_t cid;
        int hour;
        uint32_t shown;
        const char* request;  // nullptr: nothing
    };
    const Case cases[] = {
        {"0 is the own freight", 0, 11, kOwn, "C_GUILD_CARRY_SELECT "},
        {"the own id", kOwn, 11, kOwn, "C_GUILD_CARRY_SELECT "},
        {"a member", 7002, 11, 7002, "C_GUILD_CARRY_GET_SELECT thePlayerID: 7002"},
        {"outside the window", 7002, 13, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, because the refused one proves that the value is left untouched by
        // expecting 0.
        data->NowShowPlayer = 0;
        sent.clear();
        At(c.hour, 0, 0);
        UiPosts ui;
        data->InitGuildFreightInfo(c.cid);
        EXPECT_EQ(data->NowShowPlayer, c.shown);
        if (!c.request) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(ui.posted.empty());
            continue;
        }
        EXPECT_EQ(sent, std::vector<std::string>{c.request});
        EXPECT_EQ(ui.posted, std::vector<uint16_t>{39008});  // the NPC dialog closes
    }
}

// The first reply has one task in state 2, so the complete count is 1. The refused replies that
// follow are filled with state 2 throughout; had one of them replaced the list, the count would
// jump to 7 or more.
TEST_F(FreightData, TheOwnReplyKeepsExactlyEightTasksAndOffersTheEntry) {
    S_GUILD_CARRY_SELECT eight;
    FillStates(eight, {0, 0, 1, 2, 0, 0, 0, 0});
    {
        UiPosts ui;
        data->InitMyGuildFreightInfo(eight);
        EXPECT_EQ(ui.posted, std::vector<uint16_t>{39150});
    }
    ASSERT_EQ(data->GuildCarrySelectItemMsgList.size(), 8u);
    EXPECT_EQ(data->GuildCarrySelectItemMsgList[2].state(), 1);
    EXPECT_EQ(data->NowShowPlayer, kOwn);

    struct Case {
        const char* what;
        int count, carryAll;
        const char* tip;
        const char* logged;
    };
    const Case refused[] = {
        {"seven tasks", 7, 0, "", nullptr},
        {"nine tasks", 9, 0, "", "9 freight tasks"},
        {"submitted as a whole", 8, 1, "guildfreight.freightovertips", nullptr},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        S_GUILD_CARRY_SELECT msg;
        msg.set_carryall(c.carryAll);
        FillStates(msg, std::vector<int32_t>(size_t(c.count), 2));
        engine::LogCapture log;
        UiPosts ui;
        data->InitMyGuildFreightInfo(msg);
        EXPECT_TRUE(ui.posted.empty());
        EXPECT_EQ(TakeTip(), c.tip);
        // The whole-submission flag is taken from the reply even when its tasks are refused.
        EXPECT_EQ(data->isAllOver, c.carryAll);
        EXPECT_EQ(data->CheckAllCompleteNum(), 1);  // the first eight are kept
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged));
    }
}

// A task in state 1 asks for help. Help is possible while fewer than three helps are used, so 2
// passes and 3 gives the limit tip. With seven tasks the list stays empty and no tip appears, yet
// the help count and the shown player are still taken over.
TEST_F(FreightData, AMembersReplyTellsWhetherThePlayerMayHelp) {
    struct Case {
        const char* what;
        int count;
        int stateOfThird;
        int helped;
        const char* tip;
        size_t held;
    };
    const Case cases[] = {
        {"the third asks, two helps so far", 8, 1, 2, "", 8},
        {"the third asks, three helps so far", 8, 1, 3, "guildfreight.helpmax", 8},
        {"none asks", 8, 0, 0, "guildfreight.helplost", 8},
        {"seven tasks", 7, 1, 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from new data, fetched again through Get, so the eight tasks of an
        // earlier case can't be mistaken for ones kept by the seven-task reply.
        PadDataManager::DisposAll();
        data = Pad_GuildFreightData::Get();
        S_GUILD_CARRY_GET_SELECT msg;
        msg.set_theplayerid(7002);
        msg.set_carryhelpcount(c.helped);
        std::vector<int32_t> states(size_t(c.count), 0);
        states[2] = c.stateOfThird;
        FillStates(msg, states);
        data->InitOtherGuildFreightInfo(msg);
        EXPECT_EQ(TakeTip(), c.tip);
        EXPECT_EQ(data->HelpOtherCarryCount, c.helped);
        EXPECT_EQ(data->NowShowPlayer, 7002u);
        EXPECT_EQ(data->GuildCarrySelectItemMsgList.size(), c.held);
        EXPECT_FALSE(data->IsMyFreight());
    }
}

// The same reply type serves two askers, told apart by isShowLeft. ShowLeftTask sets it before the
// answer arrives, and the reply then decides just whether to post the entry, without a tip. With
// the flag off, a reply for the own id leads to the own-freight request, or to a tip if it has no
// tasks.
TEST_F(FreightData, TheEntryQueryOfTheMapEntryOnlyDecidesTheEntry) {
    // Any weekday passes the quiet test.
    Activity("1,7", 10, 0, 12, 30, 3, 30);
    data->ShowLeftTask();
    EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_GET_SELECT thePlayerID: 5001"});
    EXPECT_TRUE(data->isShowLeft);

    struct Case {
        const char* what;
        bool showLeft;
        int count, carryAll;
        bool entry;
        const char* request;
        const char* tip;
    };
    const Case cases[] = {
        {"entry query with tasks", true, 8, 0, true, nullptr, ""},
        {"entry query, all submitted", true, 8, 1, false, nullptr, ""},
        {"entry query without tasks", true, 0, 0, false, nullptr, ""},
        {"own id asked by the panel", false, 8, 0, false, "C_GUILD_CARRY_SELECT ", ""},
        {"own id without tasks", false, 0, 0, false, nullptr, "guildfreight.joinfreighttips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->isShowLeft = c.showLeft;
        sent.clear();
        S_GUILD_CARRY_GET_SELECT msg;
        msg.set_theplayerid(int32_t(kOwn));
        msg.set_carryall(c.carryAll);
        FillStates(msg, std::vector<int32_t>(size_t(c.count), 0));
        UiPosts ui;
        data->InitOtherGuildFreightInfo(msg);
        EXPECT_EQ(ui.posted, c.entry ? std::vector<uint16_t>{39150} : std::vector<uint16_t>{});
        EXPECT_EQ(sent, c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{});
        EXPECT_EQ(TakeTip(), c.tip);
        // The flag is good for one reply; left set, it would make a later panel reply look like
        // the entry query.
        EXPECT_FALSE(data->isShowLeft);
        EXPECT_TRUE(data->GuildCarrySelectItemMsgList.empty());  // never kept from this reply
        EXPECT_EQ(data->isAllOver, c.carryAll);
    }
}

// Task numbers start at 1, so number 5 is the element at index 4. Completing it raises the count
// from 4 to 5, and five of the eight tasks are already enough for CheckAllComplete.
TEST_F(FreightData, StateRepliesMatchTasksByNumberAndCountCompleteOnes) {
    S_GUILD_CARRY_SELECT eight;
    FillStates(eight, {2, 2, 2, 2, 0, 0, 0, 0});
    // Two tasks share number 6: both follow.
    eight.mutable_selectitems(6)->set_idx(6);
    data->InitMyGuildFreightInfo(eight);
    EXPECT_EQ(data->CheckAllCompleteNum(), 4);
    EXPECT_FALSE(data->CheckAllComplete());

    S_GUILD_CARRY_SUBMIT_ONE one;
    one.set_idx(5);
    one.set_state(2);
    one.set_carryhelpcount(2);
    data->OnSubmitOneMsgReturn(one);
    EXPECT_EQ(data->CheckAllCompleteNum(), 5);
    EXPECT_TRUE(data->CheckAllComplete());
    EXPECT_EQ(data->HelpOtherCarryCount, 2);

    S_GUILD_CARRY_WANT_HELP help;
    help.set_idx(6);
    help.set_state(1);
    data->OnWaitHelpMsgReturn(help);
    EXPECT_EQ(data->GuildCarrySelectItemMsgList[5].state(), 1);
    EXPECT_EQ(data->GuildCarrySelectItemMsgList[6].state(), 1);
    // No task has number 42, so this reply must change nothing.
    help.set_idx(42);
    data->OnWaitHelpMsgReturn(help);
    EXPECT_EQ(data->CheckAllCompleteNum(), 5);

    S_GUILD_CARRY_SUBMIT_ALL all;
    // Submitting the whole freight sets the flag but leaves the task states alone, hence the count
    // is still 5.
    all.set_carryall(1);
    data->OnSubmitAllMsgReturn(all);
    EXPECT_EQ(data->isAllOver, 1);
    EXPECT_EQ(data->CheckAllCompleteNum(), 5);
}

// The three searches share one result list, and each replaces what the previous one left there.
TEST_F(FreightData, BagSearchesKeepTheBagOrder) {
    // backpack id, item type, level, quality, sub type
    struct Row {
        int32_t bag, type, level, quality, subType;
    };
    const Row rows[] = {
        {31, 6000, 40, 3, 101},   {32, 6000, 39, 5, 101},   {33, 6000, 50, 2, 101},  {34, 6000, 60, 4, 102},
        {35, 1000, 0, 1, 11999},  {36, 1000, 0, 1, 12000},  {37, 1000, 0, 1, 12999}, {38, 1000, 0, 1, 13000},
        {39, 1000, 0, 1, 12500},
    };
    // Sized once up front: the bag items keep pointers to these elements, which a growing vector
    // would move.
    std::vector<T_base_item> configs(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        configs[i].ITEM_ID = 100 + int32_t(i);
        configs[i].TYPE = rows[i].type;
        configs[i].LEVEL = rows[i].level;
        configs[i].QUALITY = rows[i].quality;
        configs[i].SUB_TYPE = rows[i].subType;
        auto item = std::make_shared<BagItem>();
        item->ItemConfig = &configs[i];
        item->PlayerBackpackID = rows[i].bag;
        BagPacks::Instance().BagItemPackIndexs.TryAdd(rows[i].bag, item);
    }
    BagPacks::Instance().BagItemPackIndexs.TryAdd(40, nullptr);  // a hole in the bag is skipped

    // Level and quality are lower bounds that include the given value: 31 with level 40 and
    // quality 3 passes, 32 fails on level 39 and 33 on quality 2.
    data->GetFreightEquipList(40, 3);
    EXPECT_EQ(data->FreightEquipList, (std::vector<int32_t>{31, 34}));
    // Gems are sub types 12000 to 12999, so 11999 and 13000 fall out. Item 39 with 12500 comes
    // after 37 with 12999, which shows that the result isn't sorted by sub type.
    data->GetFreightGemList();
    EXPECT_EQ(data->FreightEquipList, (std::vector<int32_t>{36, 37, 39}));
    data->GetFreightListbySubtype(101);
    EXPECT_EQ(data->FreightEquipList, (std::vector<int32_t>{31, 32, 33}));
    // No item has sub type 7, so the list must end up empty and not keep the last matches.
    data->GetFreightListbySubtype(7);
    EXPECT_TRUE(data->FreightEquipList.empty());
    // The bag is shared beyond this test, and its items point into the local configs, which end
    // here.
    BagPacks::Renew();
}

}  // namespace
