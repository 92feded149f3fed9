// The requests of the openers that only open a panel, and the follow-ups of the openers that
// select a tab, page or item once their panel is shown.
#include <set>

#include "common/GameEvents.h"
#include "ui_links_openers/OpenerFixture.h"
#include "ui/links/UrlTrigger.h"
#include "world/player/AutoGameManager.h"

namespace openers_test {
namespace {

// Held as int64_t because Posted::ints stores each recorded value in that type, open types
// included.
constexpr int64_t kHeadMenu = int64_t(OpenUiType::OPENTYPE_HEADMENU);

// One row of the table below. forcesNoBack marks openers that send needBack as false whatever they
// are given, and hasDone marks requests that carry a callback, even one that posts nothing.
struct PlainCase {
    const char* key;
    uint16_t request;
    const char* shape;
    bool forcesNoBack;
    bool hasDone;
};

// The openers that only open a panel, as the panels' show requests take them.
constexpr PlainCase kPlainCases[] = {
    {"crossshop", 39014, "four", false, true},    {"babieta", 39005, "four", false, false},
    {"kadian", 39025, "four", false, false},      {"tanbao", 39051, "three", false, false},
    {"tanbaoshop", 39050, "four", false, false},  {"rank", 39019, "four", false, false},
    {"worldmap", 39020, "three", false, false},   {"drift", 39068, "three", false, false},
    {"firstcharge", 39015, "three", false, false}, {"map", 39016, "three", false, false},
    {"padstronger", 39026, "four", false, false}, {"card", 39032, "four", false, true},
    {"wing", 39033, "four", false, true},         {"holyequip", 39035, "four", false, true},
    {"glove", 39042, "four", false, true},        {"luckybag", 39036, "three", false, true},
    {"collectword", 39037, "three", false, false}, {"logingift", 39040, "three", false, false},
    {"challenge", 39048, "three", false, false},  {"silver", 39072, "three", false, false},
    {"achivement", 39075, "four", false, false},  {"mount", 39074, "four", false, false},
    {"FishActivity", 39079, "four", false, false}, {"chapter", 39084, "three", true, false},
    {"lottery", 39088, "three", true, true},      {"richman", 39089, "three", true, true},
    {"luckyegg", 39090, "three", true, true},     {"firework", 39091, "three", true, true},
    {"festival", 39094, "three", true, true},     {"features", 39095, "three", true, true},
    {"flashsale", 39096, "three", true, true},    {"lotteryNormal", 39097, "three", true, true},
    {"playcraps", 39098, "three", true, true},
};

// Each link ends in "_7", a value these openers must not use, and is run with needBack true. With
// false passed in, an opener that hands the flag on and one that forces it off would both record
// 0.
TEST_F(Openers, PlainOpenersPostOneRequestInTheirShapeAndIgnoreTheirValues) {
    for (const PlainCase& c : kPlainCases) {
        // The recorder lives for the whole test, so without this posted[0] would still be the
        // first case's request.
        rec.posted.clear();
        ASSERT_TRUE(Open(std::string("openui_") + c.key + "_7", true)) << c.key;
        ASSERT_EQ(rec.posted.size(), 1u) << c.key;
        const Posted& p = rec.posted[0];
        EXPECT_EQ(p.id, c.request) << c.key;
        EXPECT_EQ(p.shape, c.shape) << c.key;
        EXPECT_EQ(p.ints[0], 1) << c.key;                      // isShow
        EXPECT_EQ(p.ints[1], c.forcesNoBack ? 0 : 1) << c.key;  // needBack passed on or forced false
        // Only the "four" shape records an open type. A "three" request has just two numbers, so
        // index 2 would be past its end.
        if (p.shape == "four") EXPECT_EQ(p.ints[2], kHeadMenu) << c.key;
        EXPECT_EQ(p.hasDone, c.hasDone) << c.key;
        if (p.done) {
            const size_t before = rec.posted.size();
            p.done();
            EXPECT_EQ(rec.posted.size(), before) << c.key << ": a callback that does nothing posted";
        }
    }
}

TEST_F(Openers, PhotoTakesTheOneValueRequestAndUnknownKeysHaveNoOpener) {
    ASSERT_TRUE(Open("openui_photo", true));
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39046);
    EXPECT_EQ(rec.posted[0].shape, "one");
    rec.posted.clear();
    EXPECT_FALSE(Open("openui_checkTip_9002"));
    EXPECT_FALSE(Open("openui_Bag"));  // keys compare with their letter case
    EXPECT_TRUE(rec.posted.empty());
}

TEST_F(Openers, EveryPanelKeyHasOneOpener) {
    const auto keys = UrlTriggerOpeners::PanelKeys();
    EXPECT_EQ(keys.size(), 85u);
    // The set drops repeated keys, so equal sizes mean that no key is listed twice. The count
    // above has to change with each opener added or removed.
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
}

// "charge" is no panel key: the extension in front of the key table opens the recharge panel,
// the mall on its recharge tab, whatever follows the key; other keys are left to the table.
TEST_F(Openers, TheChargeLinkOpensTheMallOnItsRechargeTab) {
    // The second link carries a 1, yet both must end in the same follow-up with tab 4, which shows
    // that the value is ignored.
    for (const char* link : {"openui_charge", "openui_charge_1"}) {
        rec.posted.clear();
        // Called directly instead of through Open, which goes straight to OpenPanel and so would
        // never reach this extension.
        ASSERT_TRUE(UrlTrigger::ExtarlOpenuiFun(link, {}, OpenUiType::OPENTYPE_DEFAULT, Cut(link))) << link;
        ASSERT_FALSE(rec.posted.empty()) << link;
        EXPECT_EQ(rec.posted[0].id, 39027) << link;
        const std::vector<Posted> follow = RunDone();
        ASSERT_EQ(follow.size(), 1u) << link;
        EXPECT_EQ(follow[0].id, 39428) << link;
        EXPECT_EQ(follow[0].ints, std::vector<int64_t>{4}) << link;
    }
    rec.posted.clear();
    EXPECT_FALSE(UrlTrigger::ExtarlOpenuiFun("openui_shop_4", {}, OpenUiType::OPENTYPE_DEFAULT, Cut("openui_shop_4")));
    EXPECT_TRUE(rec.posted.empty());
}

// A link, the id of its show request and the messages its callback must post. An empty follow list
// means the panel still opens but nothing is selected.
struct PageCase {
    const char* link;
    uint16_t request;
    std::vector<std::pair<uint16_t, std::vector<int64_t>>> follow;  // id and values, in order
};

// The number of pieces after the key can decide the message. For the shop, "5" gives 39428 with
// {5}, "1_2" gives 39429 with {1, 2} and "0_4_77" gives 39430 with all three. A piece that is no
// number, as in "1_x", or an empty last one, as in "0_4_", leaves the request without a follow-up.
// Elsewhere a missing value becomes 0: "openui_copymap_2" posts {2, 0}.
TEST_F(Openers, PageOpenersSelectWhatTheLinkNamesOnceThePanelIsShown) {
    const PageCase cases[] = {
        {"openui_bag_3_0", 39022, {{39939, {3}}, {39933, {0}}}},
        {"openui_bag_0", 39022, {{39939, {0}}}},
        {"openui_bag_2_5", 39022, {{39939, {2}}}},
        {"openui_social_1_2", 39013, {{39313, {1}}, {39314, {2}}}},
        {"openui_skill", 39024, {}},
        {"openui_skill_1", 39024, {{39473, {1}}}},
        {"openui_newskill_1_2", 39024, {{39473, {1}}, {39474, {2}}}},
        {"openui_skill_1_2_3", 39024, {}},
        {"openui_systemset_headshow", 39012, {{40141, {}}}},
        {"openui_systemset_changename", 39012, {{40142, {}}}},
        {"openui_transform_2", 39049, {{39637, {2}}}},
        {"openui_transfer_3", 39086, {{40286, {3}}}},
        {"openui_boss_0_3", 39060, {{39901, {0}}, {39902, {3}}}},
        {"openui_padteam_12", 39010, {{39256, {12}}}},
        {"openui_notice_4", 39011, {{40382, {4}}}},
        {"openui_copymap_2_5", 39044, {{39549, {2, 5}}}},
        {"openui_copymap_2", 39044, {{39549, {2, 0}}}},
        {"openui_active_1_68", 39056, {{39825, {1, 68}}}},
        {"openui_chat_3", 39017, {{39347, {3}}}},
        {"openui_shop_5", 39027, {{39428, {5}}}},
        {"openui_shop_1_2", 39027, {{39429, {1, 2}}}},
        {"openui_shop_1_x", 39027, {}},
        {"openui_shop_0_4_77", 39027, {{39430, {0, 4, 77}}}},
        {"openui_shop_0_4_", 39027, {}},
        {"openui_market_4_1001", 39029, {{39454, {4}}, {39453, {1001}}}},
        {"openui_herotest_1_OpenMystery", 39031, {{40174, {1}}, {40175, {}}}},
        {"openui_herotest_1_other", 39031, {{40174, {1}}}},
        {"openui_exchange_9", 39077, {{40211, {9}}}},
        {"openui_shengzhuang_0", 39007, {{40360, {0}}}},
        {"openui_shengzhuang_1_3", 39007, {{40360, {1}}, {40371, {3}}}},
        {"openui_shengzhuang_0_5", 39007, {{40360, {0}}, {40374, {5}}}},
        {"openui_shengzhuang_2_3", 39007, {{40360, {2}}}},
        {"openui_shenghun_1", 39007, {{40360, {1}}, {40373, {}}}},
        {"openui_fashion_1_2", 39059, {{39842, {1, 2}}}},
        {"openui_fashion_1", 39059, {{39842, {1}}}},
        {"openui_shenqi_3", 39085, {{40243, {3}}}},
        {"openui_changejob_2", 39062, {{39922, {2}}}},
        {"openui_marry_5", 39082, {{40227, {5}}}},
        {"openui_marry", 39082, {{40227, {0}}}},
        {"openui_chapterEffect_10020", 39092, {{40346, {10020}}}},
    };
    for (const PageCase& c : cases) {
        rec.posted.clear();
        ASSERT_TRUE(Open(c.link)) << c.link;
        ASSERT_FALSE(rec.posted.empty()) << c.link;
        EXPECT_EQ(rec.posted[0].id, c.request) << c.link;
        // RunDone also expects exactly one message before it runs the callback, and returns only
        // those added afterwards. The show request is therefore not part of follow.
        const std::vector<Posted> follow = RunDone();
        // Stops the test on a different count, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(follow.size(), c.follow.size()) << c.link;
        for (size_t i = 0; i < follow.size(); ++i) {
            // Compared by position, so the order of posting counts: the market link sends 39454
            // before 39453.
            EXPECT_EQ(follow[i].id, c.follow[i].first) << c.link;
            EXPECT_EQ(follow[i].ints, c.follow[i].second) << c.link;
        }
    }
}

// RunDone returns an empty list both for a missing callback and for one that posts nothing, so the
// page table can't tell them apart. This test looks at hasDone itself.
TEST_F(Openers, ASettingsLinkWithoutAViewHasNoCallback) {
    Open("openui_systemset_other");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_FALSE(rec.posted[0].hasDone);
}

TEST_F(Openers, FiveValueRequestsCarryTheirNumbersAndNoCallback) {
    Open("openui_lookinfo_2_5551", true);
    Open("openui_prestige_1");
    Open("openui_getmarry_4", true, OpenUiType::OPENTYPE_DEFAULT);
    Open("openui_getmarry");
    ASSERT_EQ(rec.posted.size(), 4u);
    // isShow, player id, needBack, tab, open type
    EXPECT_EQ(rec.posted[0].id, 39047);
    // The link names the tab first and the player second, while the request carries them the other
    // way round: "2_5551" becomes 5551 in second place and 2 in fourth.
    EXPECT_EQ(rec.posted[0].ints, (std::vector<int64_t>{1, 5551, 1, 2, kHeadMenu}));
    // isShow, tab or page, needBack, open type (no callback)
    EXPECT_EQ(rec.posted[1].id, 39055);
    // Four numbers here against five above, because the recorder keeps this message's callback
    // apart from its values. The 0 is needBack, which Open leaves false by default.
    EXPECT_EQ(rec.posted[1].ints, (std::vector<int64_t>{1, 1, 0, kHeadMenu}));
    EXPECT_EQ(rec.posted[2].id, 39081);
    EXPECT_EQ(rec.posted[2].ints, (std::vector<int64_t>{1, 4, 1, int64_t(OpenUiType::OPENTYPE_DEFAULT)}));
    // A link without a page sends 0.
    EXPECT_EQ(rec.posted[3].ints[1], 0);
    for (const Posted& p : rec.posted) EXPECT_FALSE(p.hasDone);
}

// Calls the opener directly because Open cuts the link into a local of its own, which a test can't
// change and which is gone before any callback runs. A callback that held on to the pieces by
// reference would post 5 here instead of 2.
TEST_F(Openers, TheMarriageTabIsReadWhenTheLinkRuns) {
    Pieces pieces = Cut("openui_marry_2");
    UrlTriggerOpeners::OpenMarry(OpenUiType::NODE, pieces, false);
    pieces[2] = "5";  // the callback keeps what the opener read
    const auto follow = RunDone();
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{2}));
}

// The second value, "x", is no number, yet the link still posts 39271, a message without values.
TEST_F(Openers, TaskLinksPushTheRewardTalkAfterTheirTabs) {
    std::vector<eAutoGameCommandType> pushed;
    GameCallBack<eAutoGameCommandType> listener([&](eAutoGameCommandType t) { pushed.push_back(t); });
    // Registered before the callback runs, as the command is pushed from there and not when the
    // link is opened.
    GameEvents::AddGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
    Open("openui_task_4_x");
    const auto follow = RunDone();
    // Removed before the first ASSERT, which leaves the test at once when it fails. The listener
    // would otherwise stay registered while the pushed vector it writes to is gone.
    GameEvents::RemoveGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
    ASSERT_EQ(follow.size(), 2u);
    EXPECT_EQ(follow[0].id, 39270);
    EXPECT_EQ(follow[1].id, 39271);
    EXPECT_EQ(follow[1].shape, "single");
    EXPECT_EQ(pushed, (std::vector<eAutoGameCommandType>{eAutoGameCommandType::LineTalkReward}));
}

// The callback posts nothing itself but starts a timer, so the tab message only comes once the
// clock has moved and the timers were updated. After 20 ms the 30 ms are not yet up, at 40 ms the
// message is there, and a further 100 ms must not bring a second one.
TEST_F(Openers, TheWelfareTabFollowsOnAFrameCountedOneShot) {
    Open("openui_wellfare_2");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39065);
    EXPECT_EQ(rec.posted[0].shape, "three");
    EXPECT_TRUE(RunDone().empty());  // nothing at once
    PassMillis(20);
    EXPECT_EQ(rec.posted.size(), 1u);
    PassMillis(20);  // 1000 frame units are 30 ms
    ASSERT_EQ(rec.posted.size(), 2u);
    EXPECT_EQ(rec.posted[1].id, 40020);
    EXPECT_EQ(rec.posted[1].ints, (std::vector<int64_t>{2}));
    PassMillis(100);
    EXPECT_EQ(rec.posted.size(), 2u);  // once
}

}  // namespace
}  // namespace openers_test
