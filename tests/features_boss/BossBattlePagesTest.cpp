// The boss pages of the guide and end panels as the panels' templates ship them, and the
// boss-tower entry as its template ships, on small tables: the Shenji floor's stay budget, list
// and clocks; the underground entries' countdowns; the Fuyin entry's countdown and walk on; the
// guild boss end pages' notices, buff text and stars; the Shenji end page's count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_guildboss.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_message.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/DigongBossBattle.h"
#include "features/boss/views/GS_ShenjiBoss_End.h"
#include "features/boss/views/GuildBossEndPages.h"
#include "features/boss/views/ShenjiBossBattle.h"
#include "features/boss/views/TempZldtBoss.h"
#include "items/GuiBagItem.h"
#include "features/boss/views/ZldtBossListCalls.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// In seconds, while the server clock takes milliseconds, hence the factor 1000 where it is set.
// The type is 64 bits wide so that product fits; message fields of 32 bits get the seconds through
// a cast. The tests write their times as offsets from this value.
constexpr int64_t kPagesNowS = 1767225600;

// A list page that keeps every index it is asked for.
class FakeZldtList : public engine::Behaviour, public ZldtBossListCalls {
public:
    void SearchNextBoss(int index) override { asked.push_back(index); }
    std::vector<int> asked;
};

}  // namespace

// The macro stands at file scope, so the unnamed namespace is closed before it and opened again
// after it. The class stays reachable by its plain name within the same file.
CORV_TYPE(FakeZldtList, engine::Behaviour);

namespace {

// Fills small tables, fixes the clock and links a role, then lets each test build its page from
// the shipped template. Objects made on the way are collected in made and destroyed in TearDown.
class BossBattlePages : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        rt.clock().SetTimeZoneOffsetSeconds(0);
        TimerManager::Main().SetServerTime(kPagesNowS * 1000);
        // MAX_ENERGY is the basic stay in seconds: 600 gives floor 3 ten minutes, and the 0 of
        // floor 4 makes a stay of no length.
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL,MAX_ENERGY\n3,13,3,10,0,600\n"
                                            "4,13,3,10,0,0\n7,12,9001,10,0,600\n");
        // RELIVE_TIME is in milliseconds, so 1501 is back after 3 s and 1601 after 120 s. 1502 is
        // the saintess. The POS of 1602 has no comma, for the test of a position that cannot be
        // read.
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,TYPE,RELIVE_TIME,POS,BOSS_SHOW_TYPE\n"
                                    "1501,50,3,1,3000,\"10,20\",0\n1502,50,3,4,60000,\"10,20\",5\n1503,50,3,1,60000,\"10,20\",0\n"
                                    "1601,50,7,1,120000,\"300,400\",6\n1602,50,7,1,120000,\"bad\",6\n");
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n50,50,1000\n");
        // The seconds a VIP level adds to the stay, counted from level 1: level 2 takes the second
        // value, 120.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n104,\"60,120,180\",vip\n");
        // Returns group and key joined by a dot. Keys that the pages fill with values also get
        // placeholders, so the numbers put in become visible in the expected texts.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) -> std::string {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "shenjiTips_4" || k == "BossSpeak" || k == "BossSpeakTimeCount") text += " {0}";
            if (k == "buffeffect") text += " {0} {1}";
            if (g == "TBaseMessage") text += " {0}|{1}|{2}";
            return text;
        });
        // Starts from empty links, then adds a role function that holds this. It returns a copy of
        // the member on each call, so a test may change role between two Show calls.
        BossLinks::links() = BossLinks{};
        BossLinks::links().role = [this] { return role; };
        role.cid = 9001;
        role.name = "勇者";
        // Runs after the tables are filled, so the boss data is set up from the rows above.
        Pad_BossData::Instance().InitBossData();
    }
    void TearDown() override {
        // Links go first: the role function points into this fixture, and the lambdas of some
        // tests refer to locals that are already gone.
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        for (auto& go : made) engine::Destroy(go);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    // The page under its slot of a panel template, as the template ships it.
    template <class T>
    Ref<T> Page(const std::string& file, const std::string& slot) {
        // A missing template or slot gives an empty reference, which the tests assert on, so a
        // renamed node fails with a clear message.
        auto t = engine::Template::Load(tipstest::SourceDir() / file);
        if (!t) return {};
        Ref<engine::GameObject> go = t->Instantiate();
        // Recorded before the slot is looked up, so the instance is destroyed even when the slot
        // is missing.
        made.push_back(go);
        Ref<engine::Transform> node = go->transformRef().Find(slot);
        if (!node) return {};
        // Switches on the one slot under test, whatever state the template ships it in.
        node->gameObject()->SetActive(true);
        return node->gameObject()->GetComponent<T>();
    }
    // A boss-tower entry as its template ships, shown.
    Ref<TempZldtBoss> ZldtEntry() {
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/boss/views/ui/TempZldtBoss.json");
        if (!t) return {};
        Ref<engine::GameObject> go = t->Instantiate();
        made.push_back(go);
        go->SetActive(true);
        return go->GetComponent<TempZldtBoss>();
    }
    static Com::Message::S_ENTER_ZLDT Entry(int32_t floor, int32_t endTime) {
        Com::Message::S_ENTER_ZLDT m;
        m.set_zldtid(floor);
        m.set_endtime(endTime);
        return m;
    }
    // Reads the visible entries in grid order as "name=time". Inactive children are skipped, so an
    // entry kept for reuse does not count as listed.
    static std::vector<std::string> EntryTexts(const UIGrid& grid) {
        std::vector<std::string> texts;
        auto t = grid.transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto e = t->GetChild(i)->gameObject();
            if (!e->activeSelf()) continue;
            if (auto s = e->GetComponent<template_ShenjiBoss>()) texts.push_back(s->bossName->text() + "=" + s->bossReliveTime->text());
        }
        return texts;
    }

    engine::testing::RuntimeFixture rt;
    BossRoleFacts role;
    std::vector<Ref<engine::GameObject>> made;
};

TEST_F(BossBattlePages, TheShenjiStayTakesItsVipSecondsListsTheSaintessFirstAndCountsItsClocks) {
    Ref<ShenjiBossBattle> page = Page<ShenjiBossBattle>("src/features/instance/guide/ui/Pad_CopyGuide.json", "ShenjiBoss");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->Name && page->Tips && page->LeaveBtn && page->Info && page->ShenjiTemplate && page->ShenjiInfoGrid &&
                page->newLeftInfoTween && page->ProgressBar && page->progressLabel && page->BossSpeekObj && page->BossSpeekEvent &&
                page->BossSpeak && page->TipsPanel && page->TipPanelCloseEvent && page->LeftTogWgt);
    ASSERT_EQ(page->TipsInfo.size(), 4u);
    Pad_BossData& data = Pad_BossData::Instance();
    // The end time is 720 s ahead because the stay is 600 s of the floor plus 120 s for VIP 2; the
    // page works back from the end to find the start.
    Com::Message::S_ENTER_ZLDT enter = Entry(3, int32_t(kPagesNowS) + 720);
    const std::pair<int32_t, int32_t> bosses[] = {{1501, int32_t(kPagesNowS)}, {1502, 0}, {1503, 0}};
    for (const auto& [id, dead] : bosses) {
        auto* b = enter.add_bossmsg();
        b->set_bossid(id);
        b->set_deadtime(dead);
    }
    // The boss list is drawn from the cache, not from the message given to Show, so the cache has
    // to take in the message first.
    data.OnEnterZldtMsgReturn(enter);

    // VIP 2 with row 104 "60,120,180": 600 + 120 s.
    role.viplvl = 2;
    page->Show(true, &enter);
    // Counted in minutes: 720 / 60 = 12. The start checked next is the end less the same stay: now
    // + 720 - 720 = now.
    EXPECT_FLOAT_EQ(page->MaxTime, 12.0f);
    EXPECT_EQ(page->StartTime, int32_t(kPagesNowS));
    EXPECT_EQ(page->TipsInfo[3]->text(), "copyguide.shenjiTips_4 12");
    // The living saintess first with her count, then the floor's bosses in their order.
    EXPECT_EQ(EntryTexts(*page->ShenjiInfoGrid),
              (std::vector<std::string>{"MonsterName.1502=1copyguide.ge", "MonsterName.1501=" + UIUtility::FormatTotalSeconds2(3),
                                        "MonsterName.1503=copyguide.haverefresh"}));
    // The 3-second countdown: 2, 1, 0, then refreshed.
    std::vector<std::string> seen;
    // The server clock stands still here. The entry counts by the time passed to Tick, which grows
    // by one second per call.
    for (int s = 1; s <= 4; ++s) {
        page->Tick(float(60 * 100 + s));
        seen.push_back(EntryTexts(*page->ShenjiInfoGrid)[1]);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"MonsterName.1501=" + UIUtility::FormatTotalSeconds2(2),
                                              "MonsterName.1501=" + UIUtility::FormatTotalSeconds2(1),
                                              "MonsterName.1501=" + UIUtility::FormatTotalSeconds2(0),
                                              "MonsterName.1501=copyguide.haverefresh"}));
    // A minute counted: the time gauge draws its share on its foreground.
    UIWidget* gauge = page->ProgressBar->foregroundWidget.get();
    // The widget on the bar's own object gives the full length, and the foreground must be that
    // width times the value, rounded.
    Ref<UIWidget> gaugeBar = page->ProgressBar->gameObject()->GetComponent<UIWidget>();
    ASSERT_TRUE(gauge && gaugeBar) << "a bar without its foreground shows nothing";
    EXPECT_GT(page->ProgressBar->value(), 0.0f);
    EXPECT_EQ(gauge->width(), std::lround(float(gaugeBar->width()) * page->ProgressBar->value()));

    // Without row 104 a VIP's stay stops before its budget: the length, start, counters, list and
    // rule texts stay as the last entry set them.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n");
    // A mark that a restarted stay would overwrite; finding 5 again below proves that the counter
    // was left alone.
    page->CurrentTime = 5;
    const std::vector<std::string> listedBefore = EntryTexts(*page->ShenjiInfoGrid);
    // Takes one boss out of the cache, so a refill of the list would be seen by its missing entry.
    data.CacheShenjiBossInfo[3].erase(1503);
    Com::Message::S_ENTER_ZLDT later = Entry(3, int32_t(kPagesNowS) + 2000);
    page->Show(true, &later);
    EXPECT_FLOAT_EQ(page->MaxTime, 12.0f);
    EXPECT_EQ(page->StartTime, int32_t(kPagesNowS));
    EXPECT_FLOAT_EQ(page->CurrentTime, 5.0f);
    EXPECT_EQ(page->TipsInfo[3]->text(), "copyguide.shenjiTips_4 12");
    EXPECT_EQ(EntryTexts(*page->ShenjiInfoGrid), listedBefore) << "the list is not refilled";
    // Stopping early affects the contents alone; the page itself is still shown.
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // Reports the same floor again, which puts the erased boss 1503 back in the cache for the
    // steps below.
    data.OnEnterZldtMsgReturn(enter);
    // Five minutes bought on a 10-minute stay: offset -5; full after 15 counted minutes.
    role.viplvl = 0;
    page->Show(true, &enter);
    // The new end lies 15 minutes after the start of a 10-minute stay, so the offset is 10 - 15 =
    // -5. At a count of 14 the gauge stands at 14 - 5 = 9 of 10 minutes, and at 15 it is full.
    page->UpdataEndTime(page->StartTime + 15 * 60);
    EXPECT_FLOAT_EQ(page->offset, -5.0f);
    page->CurrentTime = 14;
    EXPECT_LT(page->Gauge(), 1.0f);
    page->CurrentTime = 15;
    EXPECT_FLOAT_EQ(page->Gauge(), 1.0f);
    // The closing bubble: 29 down to 1, then hidden.
    page->StartShenjiTimeCount();
    std::vector<std::string> bubble;
    // Tick number s shows 30 - s, so the 29th shows 1 and the 30th hides the bubble instead of
    // showing 0.
    for (int s = 1; s <= 30; ++s) {
        page->Tick(float(80000 + s));
        bubble.push_back(page->BossSpeekObj->activeSelf() ? page->BossSpeak->text() : "hidden");
    }
    EXPECT_EQ(bubble.front(), "copyguide.BossSpeakTimeCount 29");
    EXPECT_EQ(bubble[28], "copyguide.BossSpeakTimeCount 1");
    EXPECT_EQ(bubble.back(), "hidden");
    EXPECT_FALSE(page->bStartShenjiTimeCount);
    // A stay of no length is full at once.
    Com::Message::S_ENTER_ZLDT empty = Entry(4, int32_t(kPagesNowS));
    page->Show(true, &empty);
    EXPECT_FLOAT_EQ(page->Gauge(), 1.0f);
}

TEST_F(BossBattlePages, UndergroundEntriesCountDownFromTheRevivalTimeAndClearAPastOne) {
    Ref<DigongBossBattle> page = Page<DigongBossBattle>("src/features/instance/guide/ui/Pad_CopyGuide.json", "DigongBoss");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->Name && page->Tips && page->LeaveBtn && page->Info && page->DigongTemplate && page->DigongInfoGrid &&
                page->newLeftInfoTween && page->LeftTogWgt);
    auto& cache = Pad_BossData::Instance().CacheDigongBossInfo[1004];
    cache[1401].set_mapmonsterid(1401);
    // Revival times are in milliseconds here, unlike the death times in seconds of the Shenji
    // floor.
    cache[1401].set_revialtime(kPagesNowS * 1000 + 5500);
    cache[1401].set_bosslevel(60);
    cache[1402].set_mapmonsterid(1402);
    // One second in the past: the entry reads as refreshed at once, and UpdateData sets the cached
    // time to 0.
    cache[1402].set_revialtime(kPagesNowS * 1000 - 1000);
    page->UpdateData(1004);
    ASSERT_EQ(page->DigongBossInfoList.size(), 2u);
    template_DigongBoss& first = *page->DigongBossInfoList[0];
    EXPECT_EQ(first.bossReliveTime->text(), UIUtility::FormatTotalSeconds2(5)) << "5.5 s truncated";
    EXPECT_EQ(first.bossLevel->text(), "lv.60");
    EXPECT_EQ(page->DigongBossInfoList[1]->bossReliveTime->text(), "copyguide.haverefresh");
    EXPECT_EQ(cache[1402].revialtime(), 0) << "the cache learns the boss lives";
    std::vector<std::string> seen;
    // From 5 the ticks give 4, 3, 2, 1, 0, and the sixth turns to the refreshed text. Zero is thus
    // shown for a full second, which is why seen[3] is 1 and seen[4] is 0.
    for (int s = 1; s <= 6; ++s) {
        page->Tick(float(1000 + s));
        seen.push_back(first.bossReliveTime->text());
    }
    EXPECT_EQ(seen.back(), "copyguide.haverefresh");
    EXPECT_EQ(seen[3], UIUtility::FormatTotalSeconds2(1));
    EXPECT_EQ(seen[4], UIUtility::FormatTotalSeconds2(0));
    page->UpdateData(1004);
    EXPECT_EQ(page->DigongBossInfoList.size(), 2u) << "entries are reused";
}

// The underground entries follow the order in which the server first reported each boss, and
// an entry still clears the cached revival time after later reports added bosses to the map.
TEST_F(BossBattlePages, UndergroundEntriesFollowTheReportOrderAndOutliveLaterReports) {
    Ref<DigongBossBattle> page = Page<DigongBossBattle>("src/features/instance/guide/ui/Pad_CopyGuide.json", "DigongBoss");
    ASSERT_TRUE(page && page->DigongInfoGrid);
    Pad_BossData& data = Pad_BossData::Instance();
    const auto names = [&page] {
        std::vector<std::string> out;
        auto t = page->DigongInfoGrid->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto e = t->GetChild(i)->gameObject(); e->activeSelf())
                if (auto d = e->GetComponent<template_DigongBoss>()) out.push_back(d->bossName->text());
        return out;
    };
    // Plays a server report for map 1004 into the boss data: pairs of boss id and revival time in
    // milliseconds, where 0 means alive.
    const auto report = [&data](std::vector<std::pair<int32_t, int64_t>> bosses) {
        Com::Message::S_REQ_WORLD_BOSS_DATA msg;
        msg.set_mapid(1004);
        for (auto [id, revive] : bosses) {
            auto* b = msg.add_bossmsg();
            b->set_mapmonsterid(id);
            b->set_revialtime(revive);
        }
        data.OnWorldBossDataMsgReturn(msg);
    };
    const int64_t nowMs = kPagesNowS * 1000;
    // The larger id is reported first, so sorting by id would give a different list.
    report({{1403, nowMs + 2500}, {1401, 0}});
    page->UpdateData(1004);
    EXPECT_EQ(names(), (std::vector<std::string>{"MonsterName.1403", "MonsterName.1401"}));
    // Twenty more bosses reported; the page has not refreshed yet when the countdown ends.
    std::vector<std::pair<int32_t, int64_t>> more;
    // Makes the map's store of bosses grow while an entry is still counting. An entry that had
    // kept an address into a container that moved its elements would then write to the wrong
    // place.
    for (int32_t id = 2000; id < 2020; ++id) more.emplace_back(id, 0);
    report(more);
    // 2500 ms is shown as 2 s, so three ticks go through 1 and 0 to the refreshed text.
    for (int s = 1; s <= 3; ++s) page->Tick(float(2000 + s));
    EXPECT_EQ(page->DigongBossInfoList[0]->bossReliveTime->text(), "copyguide.haverefresh");
    ASSERT_NE(data.FindDigongBoss(1004, 1403), nullptr);
    EXPECT_EQ(data.FindDigongBoss(1004, 1403)->revialtime(), 0) << "the cache learns the boss lives";
    // A later report of a known boss keeps its place.
    report({{1401, nowMs + 60000}, {1402, 0}});
    page->UpdateData(1004);
    const std::vector<std::string> listed = names();
    // 2 bosses from the first report, 20 from the second and 1 new in the third. Boss 1401 came up
    // twice but is listed once.
    ASSERT_EQ(listed.size(), 23u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3),
              (std::vector<std::string>{"MonsterName.1403", "MonsterName.1401", "MonsterName.2000"}));
    EXPECT_EQ(listed.back(), "MonsterName.1402");
}

// The floor's ordinary bosses follow the saintess in the order the server first reported them,
// whatever their ids; a later report of one keeps its place.
TEST_F(BossBattlePages, ShenjiEntriesFollowTheSaintessInReportOrder) {
    Ref<ShenjiBossBattle> page = Page<ShenjiBossBattle>("src/features/instance/guide/ui/Pad_CopyGuide.json", "ShenjiBoss");
    ASSERT_TRUE(page && page->ShenjiInfoGrid);
    Pad_BossData& data = Pad_BossData::Instance();
    const auto names = [&page] {
        std::vector<std::string> out;
        // Cuts the text at the equals sign, because the order of names is checked here and the
        // state text changes once a boss dies.
        for (const std::string& text : EntryTexts(*page->ShenjiInfoGrid)) out.push_back(text.substr(0, text.find('=')));
        return out;
    };
    // The saintess 1502 stands in the middle of one report and at the end of the other, yet leads
    // both lists. The remaining two keep the order of the report, once against and once along
    // their ids.
    const struct {
        std::vector<int32_t> reported;
        std::vector<std::string> listed;
    } cases[] = {
        {{1503, 1502, 1501}, {"MonsterName.1502", "MonsterName.1503", "MonsterName.1501"}},
        {{1501, 1503, 1502}, {"MonsterName.1502", "MonsterName.1501", "MonsterName.1503"}},
    };
    for (const auto& c : cases) {
        // A known boss keeps its earlier place, so without this the second case would still show
        // the order of the first.
        data.CacheShenjiBossInfo.clear();
        Com::Message::S_ENTER_ZLDT enter = Entry(3, int32_t(kPagesNowS) + 600);
        for (int32_t id : c.reported) enter.add_bossmsg()->set_bossid(id);
        data.OnEnterZldtMsgReturn(enter);
        page->Show(true, &enter);
        EXPECT_EQ(names(), c.listed);
        // The first ordinary boss dies: it stays where it was.
        Com::Message::S_SYN_ZLDT_BOSS_DATA sync;
        sync.set_zldtid(3);
        // The first reported boss is an ordinary one in both cases, so the update concerns an
        // entry below the saintess.
        sync.mutable_bossmsg()->set_bossid(c.reported[0]);
        sync.mutable_bossmsg()->set_deadtime(int32_t(kPagesNowS));
        data.OnSynZldtBossDataMsgReturn(sync);
        page->UpdateData(3);
        EXPECT_EQ(names(), c.listed);
    }
}

TEST_F(BossBattlePages, ABoxTowerEntryCountsDownAndAWalkToADeadBossGoesOnToTheNext) {
    Ref<TempZldtBoss> entry = ZldtEntry();
    ASSERT_TRUE(entry && entry->Name && entry->Lvl && entry->TimeLab && entry->Bg);
    Ref<engine::GameObject> list = engine::GameObject::Create("list");
    made.push_back(list);
    Ref<FakeZldtList> fake = list->AddComponent<FakeZldtList>();
    // The entry holds its parent as a plain Behaviour and reaches the list's calls through it, so
    // the fake can stand in for the real list page.
    entry->Parent = fake.as<engine::Behaviour>();
    // Died now with 120 s to go.
    Com::Message::S_ENTER_ZLDT enter = Entry(7, int32_t(kPagesNowS) + 600);
    auto* b = enter.add_bossmsg();
    b->set_bossid(1601);
    // Died 30 s ago with a revival after 120 s, so 90 s are left, shown as 00:01:30 below.
    b->set_deadtime(int32_t(kPagesNowS) - 30);
    Pad_BossData::Instance().HandleEnterZldt(enter);
    Pad_BossData::Instance()._fuyinBossDieTime[1601] = int32_t(kPagesNowS) - 30;
    // The second argument is the entry's place in the list. Arriving while the boss is still dead
    // asks for the place after it, 2 + 1 = 3.
    entry->SetInfo(1601, 2);
    EXPECT_TRUE(entry->_isDie);
    EXPECT_EQ(entry->BossPos.x, 300);
    entry->Update();
    EXPECT_EQ(entry->TimeLab->text(), "[E74444]00:01:30");
    entry->OnArrive();
    EXPECT_EQ(fake->asked, std::vector<int>{3}) << "still dead on arrival: the next entry";
    // 30 + 91 = 121 s after the death, one second past the revival.
    TimerManager::Main().SetServerTime((kPagesNowS + 91) * 1000);
    entry->Update();
    EXPECT_EQ(entry->TimeLab->text(), "[198F4E]crossserver.haverefresh");
    // A POS without a comma keeps the previous position.
    entry->SetInfo(1602, 4);
    EXPECT_EQ(entry->BossPos.x, 300);
    // The entry takes its new index even though its position could not be read.
    EXPECT_EQ(entry->_index, 4);
}

TEST_F(BossBattlePages, ABoxTowerEntryKeepsTheFiveElementWarningWhateverTheBossState) {
    Ref<TempZldtBoss> entry = ZldtEntry();
    ASSERT_TRUE(entry && entry->TimeLab);
    bool suits = true;
    std::vector<int32_t> checked;
    // Holds two locals by reference, so it may be called only while this test body runs. It notes
    // the monsters asked about and answers with the current value of suits.
    BossLinks::links().IsSuitFiveAtt = [&](const T_base_monster& mon) {
        checked.push_back(mon.MONSTER_ID);
        return suits;
    };
    const std::string warning = "[E74444]fuyinjindi.nofiveatt";
    // Dead with 90 s to go, then the set equipment falls short: the warning stays through the
    // countdown and after the revival; an alive boss keeps it too.
    Pad_BossData::Instance()._fuyinBossDieTime[1601] = int32_t(kPagesNowS) - 30;
    entry->SetInfo(1601, 0);
    ASSERT_TRUE(entry->_isDie);
    suits = false;
    entry->SetInfo(1601, 0);
    // One check for each SetInfo, made with the MONSTER_ID 50 of the scene monster's row, not with
    // the scene monster's own id 1601.
    EXPECT_EQ(checked, (std::vector<int32_t>{50, 50}));
    EXPECT_EQ(entry->TimeLab->text(), warning);
    struct Step {
        int64_t at;
        bool dead;
    } steps[] = {{kPagesNowS, true}, {kPagesNowS + 89, true}, {kPagesNowS + 91, false}, {kPagesNowS + 200, false}};
    for (const Step& st : steps) {
        TimerManager::Main().SetServerTime(st.at * 1000);
        entry->Update();
        EXPECT_EQ(entry->TimeLab->text(), warning) << st.at - kPagesNowS;
        EXPECT_EQ(entry->_isDie, st.dead) << "the revival is still followed, " << st.at - kPagesNowS;
    }
    // Once the equipment suits, the state line comes back.
    suits = true;
    // The label goes back to the state line after a new SetInfo, where the equipment is checked
    // again.
    entry->SetInfo(1601, 0);
    entry->Update();
    EXPECT_EQ(entry->TimeLab->text(), "[198F4E]crossserver.haverefresh");
}

TEST_F(BossBattlePages, GuildBossEndPagesNoticeEveryFifthFloorAndLightTheirStars) {
    Store<T_base_message>("MessageContainer", "ID,TYPE,MSG,PARAM_TYPE\n916,1,m,\"a;1,2,7,55\"\n");
    Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK\n55,go,[url=openui_guild]去看看[/url]\n");
    struct Case {
        int32_t floor;
        bool notice;
    } cases[] = {{5, true}, {10, true}, {15, true}, {4, false}, {0, false}};
    for (const Case& c : cases) EXPECT_EQ(!GS_FengYingBossEnd::FloorNotice(c.floor).empty(), c.notice) << c.floor;
    // The three placeholders become the player's link with id and name, the floor, and link row
    // 55, with the 7 from PARAM_TYPE set before its closing tag.
    EXPECT_EQ(GS_FengYingBossEnd::FloorNotice(10),
              "TBaseMessage.916 [url=openui_checkTip_9001]勇者[/url]|10|[url=openui_guild]去看看7[/url]");
    // The expected numbers fit 2 x 150 / 100 = 3 and 2 x 200 / 100 = 4; a first argument of 0
    // gives the text for no buff instead.
    EXPECT_EQ(GS_FengYingBossEnd::BuffText(2, 150, 200), "copymap.buffeffect 3 4");
    EXPECT_EQ(GS_FengYingBossEnd::BuffText(0, 150, 200), "copymap.nobuffeffect");
    Store<T_base_message>("MessageContainer", "ID,TYPE,MSG,PARAM_TYPE\n");
    EXPECT_TRUE(GS_FengYingBossEnd::FloorNotice(10).empty()) << "no row 916: logged, no notice";
    EXPECT_FLOAT_EQ(GS_YuanGuBossEnd::HpPercent(1501, 0), 1.0f) << "at least 1 %";

    Ref<GS_FundBossEnd> fund = Page<GS_FundBossEnd>("src/features/instance/guide/ui/pad_CopyEnd.json", "FundBoss");
    ASSERT_TRUE(fund);
    ASSERT_EQ(fund->Stars.size(), 3u);
    ASSERT_TRUE(fund->gift && fund->giftParent && fund->Bg && fund->WinBg && fund->WinTitle && fund->time);
    for (int32_t valuation : {0, 2}) {
        Com::Message::BattleResultMsg result;
        result.set_valuation(valuation);
        // Switched on first, so a star found hidden after Show was hidden by Show and not left so
        // by the template or the round before.
        for (auto& s : fund->Stars) s->gameObject()->SetActive(true);
        fund->Show(result, {});
        int shown = 0;
        for (auto& s : fund->Stars) shown += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, valuation) << "the stars from Valuation on hide at once";
        // Lights the first stars again up to the valuation, so the visible number must stay the
        // same: 0 in the first round, 2 in the second.
        fund->LightStars(valuation);
        shown = 0;
        for (auto& s : fund->Stars) shown += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, valuation);
    }
    Ref<GS_FengYingBossEnd> tower = Page<GS_FengYingBossEnd>("src/features/instance/guide/ui/pad_CopyEnd.json", "FengYingBoss");
    Ref<GS_YuanGuBossEnd> yuangu = Page<GS_YuanGuBossEnd>("src/features/instance/guide/ui/pad_CopyEnd.json", "YuanGuBoss");
    ASSERT_TRUE(tower && yuangu);
    EXPECT_TRUE(tower->ExitButtonObj && tower->NextButtonObj && tower->AgainButtonObj && tower->WinInfoObj && tower->RewardGrid &&
                tower->FirstLab && tower->BuffDes && tower->OverTime);
    EXPECT_TRUE(yuangu->RewardGrid && yuangu->BagItem && yuangu->ScoreNum && yuangu->EmailLab && yuangu->ValuationLab);
}

// The floor's first passer sees the first-pass rewards ahead of the normal ones, each marked with
// the corner label of the tower page's reward cell as the template ships it; anyone else sees the
// normal rewards alone, unmarked.
TEST_F(BossBattlePages, TheTowerEndPageMarksTheFirstPassRewardsForTheFirstPasser) {
    // Rewards are separated by semicolons, with the item id as second field and the number as
    // third. The first-pass column holds items 1001 and 1003, the normal one item 1002.
    Store<T_base_guildboss>("ClanBossContainer", "FLOOR,COPY_ID,BOSS_ID,RELEASE_REWARD,FIRST_REWARD,HEAD_ICON\n"
                                                 "3,1,1,\"1,1002,5\",\"1,1001,2;1,1003,1\",h\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,LEVEL,TYPE,ICON,QUALITY,BACK_LOCATION\n"
                                        "1001,1,1000,i1,1,1\n1002,1,1000,i2,1,1\n1003,1,1000,i3,1,1\n");
    // The reward services are shared by everything that builds cells, so the old set is kept and
    // put back at the end.
    const RewardCell::Services saved = RewardCell::services();
    RewardCell::Services cells = saved;
    // Reads the id and number from the fields and ignores the flag. With fewer than three fields
    // there is no item instead of a read past the end.
    cells.makeItem = [](const std::vector<std::string>& f, bool) -> std::optional<RewardItem> {
        if (f.size() < 3) return std::nullopt;
        return RewardItem{std::stoi(f[1]), std::stoll(f[2])};
    };
    RewardCell::SetServices(cells);
    Ref<GS_FengYingBossEnd> tower = Page<GS_FengYingBossEnd>("src/features/instance/guide/ui/pad_CopyEnd.json", "FengYingBoss");
    ASSERT_TRUE(tower && tower->RewardGrid && tower->BagItem);
    // 9001 is the role's cid from SetUp and so the first passer; 77 is somebody else.
    struct Case {
        int64_t passer;
        std::vector<std::pair<int32_t, std::string>> shown;  // item, corner label ("" when hidden)
    } cases[] = {{9001, {{1001, "bagitem.lableDes1"}, {1003, "bagitem.lableDes1"}, {1002, ""}}},
                 {77, {{1002, ""}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passer);
        Com::Message::BattleResultMsg result;
        result.set_iswin(1);
        result.set_floor(3);
        result.set_playerid(c.passer);
        // The same page is shown for both cases, so the second also proves that cells and corner
        // labels of the first do not linger.
        tower->Show(result, {});
        std::vector<std::pair<int32_t, std::string>> got;
        engine::Ref<engine::Transform> grid = tower->RewardGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            if (!grid->GetChild(i)->gameObject()->activeSelf()) continue;
            Ref<GuiBagItem> cell = grid->GetChild(i)->gameObject()->GetComponent<GuiBagItem>();
            ASSERT_TRUE(cell);
            ASSERT_TRUE(cell->LableObj && cell->LableName) << "the reward cell carries its corner label";
            // A cell without an item is noted as -1, which fails the comparison instead of
            // crashing. The label text is read only when its object is on, because hidden text may
            // be left over.
            got.emplace_back(cell->bagItem() ? cell->bagItem()->ItemId : -1,
                             cell->LableObj->activeSelf() ? cell->LableName->text() : std::string());
        }
        EXPECT_EQ(got, c.shown);
    }
    RewardCell::SetServices(saved);
}

TEST_F(BossBattlePages, TheShenjiEndPageCountsTenAndNeverLeavesWhileDisconnected) {
    Ref<GS_ShenjiBoss_End> end = Page<GS_ShenjiBoss_End>("src/features/instance/guide/ui/pad_CopyEnd.json", "ShenjiCopyEnd");
    ASSERT_TRUE(end && end->Title && end->Tex && end->DesLabel && end->FunBtnLab);
    end->Show({});
    EXPECT_EQ(end->DesLabel->text(), "copyend.ShenjiDesLabel");
    // No game connection in this test: the count holds and the button does nothing.
    end->Step(0.033f);
    EXPECT_FLOAT_EQ(end->remainTime, 9.999f);
    // The button must not shorten or restart the count either, so the same value is expected
    // again.
    end->OnClickExit();
    EXPECT_FLOAT_EQ(end->remainTime, 9.999f);
}

}  // namespace
