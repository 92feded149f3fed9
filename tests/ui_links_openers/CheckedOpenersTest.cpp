// The openers that check the player's state: their refusals, their silent refusals, the
// panels they open instead, the requests they send, and the marriage reward reply.
#include "config/tables/T_base_challenge.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_open_activity.h"
#include "config/tables/T_base_pay_reward.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/marry/CoupleInstanceHandlers.h"
#include "features/pet/PetData.h"
#include "features/pvp/PvpData.h"
#include "features/tail/Pad_TailData.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "items/BagItem.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui_links_openers/OpenerFixture.h"

namespace openers_test {
namespace {

// The openers read singletons that outlast a single test, so this fixture puts the ones it knows
// back to a fixed start. A test then drives a link with Open, reads refusals from Refusal(),
// requests from rec.posted and server messages from sent.
class Checked : public Openers {
protected:
    void SetUp() override {
        Openers::SetUp();
        ClearTestPets();
        PvpData::Instance().FirstGuild = false;
        // The treasure data may be absent, hence the null check. Resetting drops the whole
        // activity list, and a test that needs one builds it again with emplace.
        if (Pad_TreasureData* treasure = Pad_TreasureData::Get()) treasure->TrasureActs.reset();
        // A fixed clock lets the tests place time windows and opening days around kNowMs without
        // depending on the real date.
        TimerManager::Main().SetServerTime(kNowMs);
    }
    // The refusal shown since the last call, and whether anything was posted.
    std::string Refusal() {
        // Reading also clears the text, so an empty result proves that no refusal was shown since
        // the previous call. Without the clear, an old refusal could satisfy a later check.
        std::string s = tips.lastPopTip;
        tips.lastPopTip.clear();
        return s;
    }
    // Puts an equipment item at index 5 of the worn list, the same 5 that the link
    // openui_buildequip_1_5 names as its slot.
    void Wear() {
        auto item = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, 1002));
        BagPacks::Instance().EquipmentPackIndexs.Set(5, item);
    }
    // The value is midnight UTC, so 08:00 means a server clock eight hours ahead. The double-hours
    // windows in the escort test depend on this time of day.
    static constexpr int64_t kNowMs = 1767225600000LL;  // 2026-01-01 08:00 server time
    // The same moment in seconds, 1767225600, which still fits a signed 32-bit value.
    static constexpr int32_t kNow = int32_t(kNowMs / 1000);
};

TEST_F(Checked, BuildEquipNeedsWornEquipmentAndThenSelectsPageAndSlot) {
    Open("openui_buildequip_1_5");
    EXPECT_EQ(Refusal(), "buildghua.noequiptips");
    EXPECT_TRUE(rec.posted.empty());
    Wear();
    Open("openui_buildequip_1_5");
    EXPECT_EQ(Refusal(), "");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39053);
    // The panel request carries a callback for when the panel is shown. RunDone runs it and gives
    // back the requests it posted, so page and slot are chosen only after the panel is there.
    const auto follow = RunDone();
    ASSERT_EQ(follow.size(), 2u);
    // The link's values 1 and 5 are split over two requests, the page first and the slot second.
    EXPECT_EQ(follow[0].id, 39759);  // page EquipStronge
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{1}));
    EXPECT_EQ(follow[1].id, 39761);  // server slot
    EXPECT_EQ(follow[1].ints, (std::vector<int64_t>{5}));
}

TEST_F(Checked, BenefitHallTabsOpenOnlyWhileTheirChecksPass) {
    auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    ASSERT_NE(haoli, nullptr);
    // Tab 8 has no check; the link asked for a back link.
    Open("openui_haoli_8", true);
    ASSERT_EQ(rec.posted.size(), 1u);
    // The second integer of a panel request is the back link flag: Open was called with true, so
    // it is 1 here.
    EXPECT_EQ(rec.posted[0].ints[1], 1);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{8}));
    rec.posted.clear();
    // Tab 2: the recharge period (ext 16 start day, 17 length), then a reward not yet taken.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n16,0\n17,999\n");
    // The server opens at the test's own time, which makes now the first day. A period starting on
    // day 1 has then begun, while start day 0 refuses whatever its length.
    TimerManager::Main().ServerOpenTime = kNowMs;
    Open("openui_haoli_2");
    EXPECT_EQ(Refusal(), "haoli.cantopen2");  // start day 0: switched off
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n16,1\n17,999\n");
    T_base_pay_reward tier31, tier32;
    tier31.ID = 31;
    tier32.ID = 32;
    tier31.TYPE = tier32.TYPE = 3;
    // ChargeData keeps the addresses of these two local rows, so it must be emptied before the
    // test returns.
    haoli->ChargeData = {&tier31, &tier32};
    haoli->ChargeStateData.Clear();
    // State 2 on both tiers means nothing is left to take, so tab 2 refuses although the recharge
    // period is running.
    haoli->ChargeStateData.Set(31, 2);
    haoli->ChargeStateData.Set(32, 2);
    Open("openui_haoli_2");
    EXPECT_EQ(Refusal(), "haoli.cantopen2");
    // One tier in state 1 is enough to open the tab, even with the other still in state 2.
    haoli->ChargeStateData.Set(32, 1);
    Open("openui_haoli_2");
    EXPECT_EQ(Refusal(), "");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{2}));
    // The data object outlives tier31 and tier32, so their addresses are removed while the rows
    // still exist.
    haoli->ChargeData.clear();
}

TEST_F(Checked, GuildLinksUseTheirValuesOnlyForAGuildMember) {
    // Clan id 0 stands for a role without a guild. The panel still opens for it, but the link's 2,
    // 5, 2 are replaced by 0, -1, 0.
    const struct {
        uint32_t clan;
        std::vector<int64_t> child;
    } cases[] = {{77, {2, 5, 2}}, {0, {0, -1, 0}}};
    for (const auto& c : cases) {
        rec.posted.clear();
        role.ClanId(c.clan);
        Open("openui_clan_2_5_2");
        ASSERT_EQ(rec.posted.size(), 1u);
        EXPECT_EQ(rec.posted[0].id, 39041);
        const auto follow = RunDone();
        ASSERT_EQ(follow.size(), 1u);
        EXPECT_EQ(follow[0].id, 39516);
        EXPECT_EQ(follow[0].ints, c.child) << c.clan;
    }
}

TEST_F(Checked, TheGuildEscortNeedsItsLevelAndAsksOutsideItsDoubleHours) {
    config_tables_test::Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,NAME,LEVEL\n68,押镖,45\n");
    role.ClanId(77);
    // The role starts below level 45, so the escort link is refused before any panel request is
    // posted.
    Open("openui_clan_2_4");
    EXPECT_EQ(Refusal(), "guildyabiao.openlevel");  // the language stand-in has no {0}
    EXPECT_TRUE(rec.posted.empty());
    // Exactly the required level passes: the check refuses only levels below 45.
    role.level_(45);
    auto* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
    ASSERT_NE(active, nullptr);
    // The escort's double hours (constant 9068): all day.
    config_tables_test::Store<T_base_daily_activity>("DailyActivityContainer",
                                                     "ACTIVITY_ID,NAME,LEVEL,DOUBLE_TIME\n68,押镖,45,9068\n");
    // The constant reads as start hour, start minute, end hour, end minute. 0:00 to 23:59 contains
    // the test's 08:00, so the panel opens without a question.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n9068,\"0,0,23,59\"\n");
    Open("openui_clan_2_4_1");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{2, 4, 1}));
    rec.posted.clear();
    // Outside the double hours the player is asked first; the panel opens on confirmation
    // with the values of the link.
    engine::Ref<engine::GameObject> layer = engine::GameObject::Create("UIToolTipManager");
    // A tip manager with a real dialog takes the place of the fixture's tips for this part, so the
    // test can reach the action behind the confirm button.
    engine::Ref<UIToolTipManager> dialogTips = layer->AddComponent<UIToolTipManager>();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolDialogTip");
    engine::Ref<UIToolDialogTip> dialog = go->AddComponent<UIToolDialogTip>();
    dialogTips->ToolDialogTip = dialog;
    UIToolTipManager::SetInstance(dialogTips.get());
    // A window the test time lies outside.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n9068,\"23,0,23,30\"\n");
    // At 08:00 the window 23:00 to 23:30 is not running, so the link must store a confirm action
    // and post nothing yet.
    Open("openui_clan_2_4_1");
    EXPECT_TRUE(rec.posted.empty());
    ASSERT_EQ(dialog->ActionOnSure.size(), 1u);
    // The action is copied out before the list is cleared, so the callable stays alive while it
    // runs, and the list is already empty if the action touches it.
    auto sure = dialog->ActionOnSure.front();
    dialog->ActionOnSure.clear();
    sure();
    // The fixture's tips come back before the last checks, because dialogTips is local and the
    // global instance must not point at it after the test.
    UIToolTipManager::SetInstance(&tips);
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39041);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{2, 4, 1}));
}

TEST_F(Checked, PetLinksNeedAPetInUseAndTheUpgradeTabsAGradeFourPet) {
    Open("openui_petfeed_0");
    EXPECT_EQ(Refusal(), "Pet.NoUsePetID");
    role.PetUseId = 9;
    // The last argument is the pet's grade. Grade 3 is one short of what tabs 1 and 5 ask, so both
    // are refused.
    OwnTestPet(9, 100, 3);
    Open("openui_pet_1");
    EXPECT_EQ(Refusal(), "Pet.NoCanUpLevelPet");
    Open("openui_pet_5");
    EXPECT_EQ(Refusal(), "Pet.NoCanUpLevelPet");
    EXPECT_TRUE(rec.posted.empty());
    // Feeding needs only a pet in use, so the grade 3 pet that blocked the upgrade tabs is good
    // enough here.
    Open("openui_petfeed_0");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{0}));
    rec.posted.clear();
    // The grade 4 pet is a second one and PetUseId stays 9: owning such a pet opens the upgrade
    // tab, it need not be the one in use.
    OwnTestPet(10, 100, 4);
    Open("openui_pet_1");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39057);
    EXPECT_EQ(RunDone()[0].ints, (std::vector<int64_t>{1}));
}

TEST_F(Checked, ThePvpLinkAfterTheGuildBattleWasShownIsSwallowedOnce) {
    PvpData::Instance().FirstGuild = true;
    Open("openui_pvp_3_1");
    // The first link only uses up the FirstGuild flag and posts nothing. The same link then works
    // normally, which shows that one link at most is swallowed for each time the flag is set.
    EXPECT_TRUE(rec.posted.empty());
    EXPECT_FALSE(PvpData::Instance().FirstGuild);
    Open("openui_pvp_3_1");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39061);
    const auto follow = RunDone();
    ASSERT_EQ(follow.size(), 3u);
    EXPECT_EQ(follow[0].id, 39121);
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{0}));  // hide, with an empty list: all parts
    EXPECT_EQ(follow[1].id, 39855);
    EXPECT_EQ(follow[2].id, 39861);
    EXPECT_EQ(follow[2].ints, (std::vector<int64_t>{1}));
}

TEST_F(Checked, SilentChecksOpenNothingAndShowNothing) {
    // One level below the 35 at which the offline panel opens in the next test.
    role.level_(34);
    Open("openui_offline");
    role.level_(23);
    TrasureAct running;
    // The activity runs from ten seconds before the test time to ten after, so time does not block
    // the treasure link. Only level 23 does, one short of 24.
    running.Type = 1, running.StarTm = int32_t(kNow - 10), running.EndTm = int32_t(kNow + 10);
    Pad_TreasureData::Get()->TrasureActs.emplace().Set(1, running);
    Open("openui_treasure");
    role.divinationState = 1;
    Open("openui_divine");
    Open("openui_warletter");
    Open("openui_ghua");  // no general row
    // The value 2 is neither the 1 that opens the tree panel nor the 0 or word that sends flowers,
    // so nothing happens.
    Open("openui_xiwangshu_2");
    // These checks cover all the links above at once: no panel, no server message and no refusal
    // text from any of them.
    EXPECT_TRUE(rec.posted.empty());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Refusal(), "");
    // Changing just the level, then just the divination state, opens the two panels, so those
    // values were what held them back.
    role.level_(24);
    Open("openui_treasure");
    role.divinationState = 0;
    Open("openui_divine");
    ASSERT_EQ(rec.posted.size(), 2u);
    EXPECT_EQ(rec.posted[0].id, 39071);
    EXPECT_EQ(rec.posted[1].id, 39070);
}

TEST_F(Checked, TheOfflinePanelAsksForItsInfoOnceShown) {
    role.level_(35);
    Open("openui_offline");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39067);
    // The info request must wait for the panel: nothing is sent when the link is opened, and
    // C_OFFLINE_INFO goes out only once the callback runs.
    EXPECT_TRUE(sent.empty());
    RunDone();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_OFFLINE_INFO"}));
}

TEST_F(Checked, TreesOpenForOneAndFlowersAreSentForZeroOrAWord) {
    Open("openui_xiwangshu");  // no value: abandoned
    EXPECT_TRUE(sent.empty());
    Open("openui_xiwangshu_0");
    Open("openui_xiwangshu_x");
    // The 0 and the word x each send one message. The link without a value added none, or there
    // would be three.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SHANGHUA", "C_SHANGHUA"}));
    EXPECT_TRUE(rec.posted.empty());
    Open("openui_xiwangshu_1");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39069);
    // The tree panel needs no follow-up, so its request carries no callback.
    EXPECT_FALSE(rec.posted[0].hasDone);
}

TEST_F(Checked, TheQuizLinkAsksTheServerAndOpensNoPanel) {
    Open("openui_question");
    EXPECT_TRUE(rec.posted.empty());
    // Comparing whole lists fixes the order of the two messages as well as their number.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_GUILD_QUESTION", "C_RANK_QUESTION_ANSWER"}));
}

TEST_F(Checked, AnItemLinkOfAnUnknownItemShowsNothing) {
    // The table holds only item 1001, so id 5 is unknown. The second link gives no id at all, and
    // both must end quietly.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n1001,药水\n");
    Open("openui_ShowItem_5");
    Open("openui_ShowItem");
    EXPECT_TRUE(rec.posted.empty());
    EXPECT_EQ(Refusal(), "");
}

TEST_F(Checked, CompositionLinksChooseTabPageAndType) {
    // A link reads tab, page, type. For 2_9 at level 40 the missing type becomes 0, giving {9, 0},
    // and the tab request {2} comes last. Tab 2 is closed at level 39. Tab 1 with a page opens
    // nothing even at level 60, though tab 1 alone opens at level 1. No values at all means tab 0.
    const struct {
        const char* link;
        uint32_t level;
        std::vector<std::pair<uint16_t, std::vector<int64_t>>> follow;  // empty: nothing opens
    } cases[] = {
        {"openui_compose_2_9", 39, {}},
        {"openui_compose_2_9", 40, {{40276, {9, 0}}, {40275, {2}}}},
        {"openui_compose_1_9", 60, {}},
        {"openui_compose_0_9_3", 1, {{40276, {9, 3}}, {40275, {0}}}},
        {"openui_compose_1", 1, {{40275, {1}}}},
        {"openui_compose", 1, {{40275, {0}}}},
    };
    for (const auto& c : cases) {
        rec.posted.clear();
        role.level_(c.level);
        // Each link asks for a back link on purpose, so the flag check below proves that the
        // composition opener ignores the wish.
        Open(c.link, true);
        if (c.follow.empty()) {
            EXPECT_TRUE(rec.posted.empty()) << c.link << " " << c.level;
            continue;
        }
        ASSERT_EQ(rec.posted.size(), 1u) << c.link;
        EXPECT_EQ(rec.posted[0].id, 39087);
        EXPECT_EQ(rec.posted[0].ints[1], 0) << "the composition request never asks for a back link";
        const auto follow = RunDone();
        // The sizes must match before the loop, which indexes both lists with the same i.
        ASSERT_EQ(follow.size(), c.follow.size()) << c.link;
        for (size_t i = 0; i < follow.size(); ++i) {
            EXPECT_EQ(follow[i].id, c.follow[i].first) << c.link;
            EXPECT_EQ(follow[i].ints, c.follow[i].second) << c.link;
        }
    }
}

TEST_F(Checked, NoTailYetOpensTheBagAsIfItsTailEntryWasTapped) {
    Open("openui_tail");
    // Without a tail the link opens the bag panel, and the two follow-ups act on it once it is
    // shown.
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39022);
    const auto follow = RunDone();
    ASSERT_EQ(follow.size(), 2u);
    EXPECT_EQ(follow[0].id, 39939);
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{0}));
    EXPECT_EQ(follow[1].id, 39940);
    rec.posted.clear();
    // With a tail level set, the same link goes straight to the tail panel 39034.
    PadDataManager::Get<Pad_TailData>("TailData")->SetTailLevel(2);
    Open("openui_tail");
    ASSERT_EQ(rec.posted.size(), 1u);
    EXPECT_EQ(rec.posted[0].id, 39034);
}

TEST_F(Checked, NewServerLinksNeedTheirTabAndActivityToShow) {
    // No activity is loaded yet, so the tab has nothing to show and the link is refused.
    Open("openui_newserver_1_zerobuy");
    EXPECT_EQ(Refusal(), "newserver.linkcantopen");
    // A popular activity of type 410 running from the opening an hour ago.
    config_tables_test::Store<T_base_open_activity>(
        "OpenActivityContainer",
        "OPEN_ACTIVITY_ID,CATEGORY,TYPE,REWARD_ID,OPEN_DAY,OPEN_LEVEL,NAME,REQUIRE_VALUE,DAYS,REWARD_INFO,LIMIT_NUM,NOTICE,"
        "REQUIRE_DES,TITLE_TEX,SHOW_TYPE,FUN_VALUE,GIFT,SHOW_OPEN,SHOW_END\n5001,1,410,1,1,1,a,5,7,,0,0,,,3,,0,1,7\n");
    // An hour since the opening, 3600000 ms, makes this the first day, inside the row's shown days
    // 1 to 7.
    TimerManager::Main().ServerOpenTime = kNowMs - 3600000;
    // InitData comes after the table and the opening time are set, so it works with the row just
    // stored.
    Pad_NewServerData::Instance().InitData();
    // The tab can show now, but no row has type 411, so a link to a missing activity is still
    // refused.
    Open("openui_newserver_1_411");
    EXPECT_EQ(Refusal(), "newserver.linkcantopen");
    EXPECT_TRUE(rec.posted.empty());
    // A named activity selects the tab with 40120 and then the entry, by 40122 for zerobuy and
    // 40121 for a type number. The bare link opens the panel with no follow-up.
    const struct {
        const char* link;
        std::vector<uint16_t> follow;
    } cases[] = {
        {"openui_newserver_1_zerobuy", {40120, 40122}},
        {"openui_newserver_1_410", {40120, 40121}},
        {"openui_newserver", {}},
    };
    for (const auto& c : cases) {
        rec.posted.clear();
        Open(c.link);
        std::vector<uint16_t> ids;
        for (const Posted& p : RunDone()) ids.push_back(p.id);
        EXPECT_EQ(ids, c.follow) << c.link;
    }
}

TEST_F(Checked, StateChecksRefuseWithTheirTexts) {
    // The elf: ended, then busy with a task of another kind, then with its own kind.
    config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                 "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE\n501,组队,1,61\n502,精灵,1,72\n");
    Open("openui_elfpredict");
    EXPECT_EQ(Refusal(), "elf.cantopen");
    auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    // Task 501 has FUN_TYPE 61 and blocks the elf panel. Task 502 has 72, the elf's own kind, and
    // lets it open.
    elf->SetCurDoTask(501);
    Open("openui_elfpredict");
    EXPECT_EQ(Refusal(), "elf.tasking");
    elf->SetCurDoTask(502);
    Open("openui_elfpredict");
    // The G book from its general level; the daily charge once its week has begun.
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\ng_level_open,50,\n");
    Open("openui_ghua");
    EXPECT_EQ(Refusal(), "buildghua.levelout");
    // Made today, the first week from the third day: not yet; from the first day: running.
    role.CreateRoleTime = kNow;
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2434,3,\n");
    Open("openui_dailycharge");
    EXPECT_EQ(Refusal(), "dailycharge.notopen");
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2434,1,\n");
    Open("openui_dailycharge");
    role.level_(50);
    Open("openui_ghua");
    std::vector<uint16_t> ids;
    for (const Posted& p : rec.posted) ids.push_back(p.id);
    // The successful links are checked together: the elf, the daily charge and the G book, in the
    // order they got through. Every refused attempt left the list unchanged.
    EXPECT_EQ(ids, (std::vector<uint16_t>{39043, 39028, 39054}));
}

TEST_F(Checked, OneShotPanelsPostTheirFollowUps) {
    Open("openui_redpacket", true);
    Open("openui_fish");
    Open("openui_giveflowers");
    ASSERT_EQ(rec.posted.size(), 3u);
    EXPECT_EQ(rec.posted[0].ints[1], 0);  // red packets: needBack false
    std::vector<Posted> follow;
    // The callbacks post into rec.posted, which may move its elements, so the loop walks a copy of
    // the three requests.
    const std::vector<Posted> requests = rec.posted;
    for (const Posted& r : requests) {
        // Marks where the list ends before a callback runs. With three requests present it is 3,
        // and whatever stands from index 3 on afterwards is that callback's follow-up.
        const size_t from = rec.posted.size();
        r.done();
        follow.insert(follow.end(), rec.posted.begin() + long(from), rec.posted.end());
    }
    ASSERT_EQ(follow.size(), 3u);
    EXPECT_EQ(follow[0].id, 39373);
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{1}));
    EXPECT_EQ(follow[1].id, 39121);
    EXPECT_EQ(follow[1].ints, (std::vector<int64_t>{0, 3}));  // keeps part 3
    EXPECT_EQ(follow[2].id, 40194);
    EXPECT_EQ(follow[2].ints, (std::vector<int64_t>{0}));  // no friend chosen
}

TEST_F(Checked, TheWarLetterOpensWithALetterTheRoleMeets) {
    // The first challenge row is due to a role without reported challenges: level 30 and
    // combat power 1000 to see it.
    config_tables_test::Store<T_base_challenge>("ChallengeContainer", "ID,NEED_PRO\n12,\"1,30;2,1000\"\n");
    // RoleValues is shared by the whole program and this function captures the fixture, so it must
    // be cleared before the test ends.
    Pad_WarLetterData::RoleValues = [this] {
        return Pad_WarLetterData::RoleValue{int64_t(role.level_()), role.combpt, role.wuxunId, role.prestige};
    };
    // One below the 1000 needed, so the letter is not met and the link opens nothing. At exactly
    // 1000 it opens.
    role.combpt = 999;
    Open("openui_warletter");
    EXPECT_TRUE(rec.posted.empty());
    role.combpt = 1000;
    Open("openui_warletter");
    const auto follow = RunDone();
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_EQ(follow[0].id, 40050);
    // The follow-up carries the id of the challenge row that was met, 12.
    EXPECT_EQ(follow[0].ints, (std::vector<int64_t>{12}));
    Pad_WarLetterData::RoleValues = nullptr;
}

TEST_F(Checked, TheMarriageStarRewardRunsTheMarriagePageLink) {
    std::vector<std::pair<std::string, PadConst::OpenUiType>> links;
    // Linkfun is a shared dispatcher. Its old value is kept and put back at the end, since the
    // recorder set below refers to the local list links.
    auto saved = PadHost::Linkfun;
    PadHost::Linkfun = [&](const std::string& url, PadConst::OpenUiType t) { links.emplace_back(url, t); };
    NetSocket::Handler::SMarryInstanceAwdStarHandler handler;
    handler.action();
    PadHost::Linkfun = nullptr;
    handler.action();  // no dispatcher: logged, nothing thrown
    PadHost::Linkfun = saved;
    // Still one link after two calls: the second, with no dispatcher set, recorded nothing.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_getmarry_4");
    EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

}  // namespace
}  // namespace openers_test
