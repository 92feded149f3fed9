// The task track entry made from the main screen's pool template: the help button by the daily
// row and state, the transfer flag by the game row, what a refill with another kind keeps, the
// fly-shoe without VIP or item, the limited-time countdown (colours, formats, real-time pace,
// the scroll band, the restart on tap), the marker by line count and the trust badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "config/tables/T_base_task_help.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/task/TaskTutorialCalls.h"
#include "features/task/screens/missionTemplate.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/widgets/RichText.h"
#include "uikit/UICamera.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// Adds the main screen's template and a role to the fixture. Each test copies the pool's entry
// with Make, fills it through one of its Set...Info methods and reads its public fields.
class Entry : public taskentry::EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // The base's skip ends just the base's SetUp; without this check the template would be
        // loaded with no source folder.
        if (IsSkipped()) return;
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/mainui/ui/Pad_MainGUI.json");
        ASSERT_TRUE(t);
        gui_ = t->Instantiate();
        role.viplvl = 0;
        role.cid = 77;
        // The global points at this fixture's own member, so TearDown resets it before the role is
        // gone.
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        PlayerManager::characterInfo = nullptr;
        // A reference whose object is already destroyed tests false, so it is not destroyed twice.
        // The copies go before the base takes the tips layer down.
        for (auto& go : made_)
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        if (gui_) engine::DestroyImmediate(engine::Ref<engine::Object>(gui_));
        EntryFixture::TearDown();
    }
    // A copy of the pool's entry, as the main screen makes one, started; then half a second
    // passes, so that no once-a-second refresh lands on a whole second of the server clock.
    engine::Ref<missionTemplate> Make(engine::Ref<engine::Transform> parent = {}) {
        auto node = gui_->transform()->Find("Group5/LeftAllInfon/LeftInfon/TaskInfo/Templates/missionTemplate");
        if (!node) return {};
        engine::Ref<engine::GameObject> go = engine::Instantiate(node->gameObject(), parent);
        go->SetActive(true);
        // A copy under a parent is destroyed with that parent, so just the parentless ones are
        // listed here.
        if (!parent) made_.push_back(go);
        rt.Frames(1);
        Seconds(0.5f);
        return go->GetComponent<missionTemplate>();
    }
    // The rich text is preferred when the entry has one; otherwise the plain label is read.
    static std::string Text(const engine::Ref<missionTemplate>& e) { return e->rich ? e->rich->text() : e->desc->text(); }
    static void Games(const std::string& rows) {
        Store<T_base_game_task>("GameTaskContainer", "GAME_TASK_ID,TYPE,LEVEL,NAME,FLYING_SHOES\n" + rows);
    }
    static PlayerTaskData Task(int32_t id, int32_t type, int32_t state) {
        PlayerTaskData t;
        t.TaskID = id;
        t.Type = type;
        t.SubmitState = state;
        return t;
    }
    // The limited-time row over tasks 90010 to 90012, started `ago` server seconds before now.
    T_base_maintasktime Timed(int32_t ago, int32_t time = 600) {
        // The start time lives in the settings, not in the row, so the time left is `time - ago`:
        // Timed(540) leaves 60 of 600 seconds. Call it after Make, which moves the clock on. The
        // entry is given the row's address, so the caller keeps the returned row alive while the
        // entry uses it.
        engine::Settings::SetInt("MainTaskTime", TimerManager::Main().GetServerSeconds() - ago);
        T_base_maintasktime row;
        row.TASKID = 90010;
        row.TASKID_1 = 90012;
        row.TIME = time;
        row.NAME = "name_90010";
        return row;
    }

    RoleInfo role;
    engine::Ref<engine::GameObject> gui_;
    std::vector<engine::Ref<engine::GameObject>> made_;
};

TEST_F(Entry, TheHelpButtonShowsForAHelpTaskInProgressWithAHelpRowAndAsksTheGuild) {
    // Each row misses one condition at most: 95040 has function type 80 and a help row, 95041
    // lacks the help row, and 95042 has one but is of function type 60.
    Daily("95040,name_95040,2,80,0\n95041,name_95041,2,80,0\n95042,name_95042,2,60,0\n");
    Help("95040,1001,3,80,500\n95042,1001,3,80,500\n");
    struct Case {
        int32_t task, state;
        bool shown;
    } cases[] = {{95040, 0, true}, {95040, 1, false}, {95041, 0, false}, {95042, 0, false}};
    // One entry serves all the cases, so the later fills must also hide the button that the first
    // one showed.
    engine::Ref<missionTemplate> e = Make();
    ASSERT_TRUE(e && e->QiuZhuBtn);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.task) + " state " + std::to_string(c.state));
        const PlayerTaskData task = Task(c.task, 3, c.state);
        e->SetDailyTaskInfo("help", 1, LoadConfigManager::DailyTaskContainer->dict.Get(c.task), &task);
        EXPECT_EQ(e->QiuZhuBtn->activeSelf(), c.shown);
        chat.ids.clear();
        e->OnClickQiuZhu();
        EXPECT_EQ(chat.ids.empty(), !c.shown) << "nothing is asked without the button";
    }

    // The shown case: the chat panel opens, then picks its guild tab and sends the link text.
    const PlayerTaskData task = Task(95040, 3, 0);
    e->SetDailyTaskInfo("help", 1, LoadConfigManager::DailyTaskContainer->dict.Get(95040), &task);
    // The assignment empties the lists and the callback. The recorder itself is not destroyed, so
    // it stays registered and hears the next click.
    chat = {};
    e->OnClickQiuZhu();
    // Just the open message is out at this point; the tab and the text wait for its callback,
    // which the test runs by hand in place of the panel.
    ASSERT_EQ(chat.ids, (std::vector<uint16_t>{39017}));
    ASSERT_TRUE(chat.done);
    chat.done();
    EXPECT_EQ(chat.toggles, (std::vector<int>{2}));
    // 77 is the role's cid from SetUp, 95040 the task and 1001 the item of its help row; the outer
    // 2 and 1 are the message's two numbers.
    EXPECT_EQ(chat.chats, (std::vector<std::string>{"2|[url=SendTaskQiuZhu_77_95040]ItemName.1001x1001[/url]|1"}));
}

TEST_F(Entry, TransferEntriesByTheGameRow) {
    // Row 100 differs by its type 6. The others are alike but for their ids, so the id alone
    // decides them, and 200002 lies between ids that pass, so a plain range test would not do.
    Games("100,6,1,n,0\n200001,1,1,n,0\n199998,1,1,n,0\n200000,1,1,n,0\n200003,1,1,n,0\n200002,1,1,n,0\n");
    const std::pair<int32_t, bool> cases[] = {{100, true},    {200001, true}, {199998, true},
                                              {200000, true}, {200003, true}, {200002, false}};
    engine::Ref<missionTemplate> e = Make();
    for (const auto& [id, transfer] : cases) {
        const PlayerTaskData task = Task(id, 1, 0);
        e->SetGameTaskInfo("t", LoadConfigManager::GameTaskContainer->dict.Get(id), &task, true);
        EXPECT_EQ(e->IsZhuanZhiTask, transfer) << id;
        EXPECT_EQ(e->CheckMainTaskConf(), transfer) << id;
    }
    // A null row with a null record is accepted and leaves the flag false.
    e->SetGameTaskInfo("t", nullptr, nullptr, false);
    EXPECT_FALSE(e->IsZhuanZhiTask);
}

// One entry is filled as guild, daily, game and guild task again; after each change the test looks
// for what the earlier kind left behind.
TEST_F(Entry, ARefillWithAnotherKindDropsTheEarlierKindsRowsRecordAndLink) {
    Games("90010,1,1,n,1\n");
    Daily("95020,name_95020,8,61,1\n");
    engine::Ref<missionTemplate> e = Make();
    Com::Message::GuildTaskMsg guild;
    guild.set_state(1);
    guild.set_guildtaskid(31);
    T_base_guild_task row;
    row.TASK_ID = 31;
    // The main screen hands the entry the link markup; the guild link runner reads it.
    e->SetGuildTaskInfo("guild", "[url=openui_clan_2_5_2][/url]", &row, &guild, 7);
    // This is the entry's tap handler too: on a guild entry it runs the guild link and restarts no
    // countdown.
    e->RefurbishMainTaskTime();
    EXPECT_TRUE(links.empty()) << "the guild link runner, not the plain dispatcher";
    ASSERT_EQ(guildLinks.size(), 1u);
    EXPECT_EQ(guildLinks[0].link, "[url=openui_clan_2_5_2][/url]");
    EXPECT_EQ(guildLinks[0].row, &row);
    ASSERT_NE(guildLinks[0].task, nullptr);
    // The row is compared by address but the record by its contents, so the entry may hand on a
    // copy of the record.
    EXPECT_EQ(guildLinks[0].task->guildtaskid(), 31);
    EXPECT_EQ(guildLinks[0].task->state(), 1);

    // A daily task in the same entry: its own link, never the guild's.
    const PlayerTaskData daily = Task(95020, 3, 0);
    e->SetDailyTaskInfo("[url=AutoMis_95020_1][/url]daily", 8, LoadConfigManager::DailyTaskContainer->dict.Get(95020),
                        &daily);
    // The guild list is not cleared, so its size of 1 further down still counts the earlier tap
    // alone.
    links.clear();
    // A tap on the label: its text-link trigger runs the entry's own link.
    UICamera::Notify(engine::Ref<engine::GameObject>(e->desc->gameObject()), UICamera::Event::Click);
    // The plain link arrives without its markup: "[url=AutoMis_95020_1][/url]daily" yields
    // "AutoMis_95020_1", while the guild runner was handed the whole markup.
    EXPECT_EQ(links, (std::vector<std::string>{"AutoMis_95020_1"}));
    EXPECT_EQ(guildLinks.size(), 1u) << "no guild link from a daily entry";
    // The daily row's last column, FLYING_SHOES, is 1, which turns the fly-shoe on.
    EXPECT_TRUE(e->transfer->enabled());

    // A game task, then a guild task again: no game row, daily row or record stays for the fly-shoe.
    const PlayerTaskData main = Task(90010, 1, 0);
    e->SetGameTaskInfo("main", LoadConfigManager::GameTaskContainer->dict.Get(90010), &main, true);
    EXPECT_EQ(e->dailyTaskCof, nullptr);
    ASSERT_NE(e->GetTaskData(), nullptr);
    // The empty link and null row make this the barest guild fill; the game row and record must go
    // even so.
    e->SetGuildTaskInfo("guild", "", nullptr, &guild, 7);
    EXPECT_EQ(e->mainTaskCof, nullptr);
    EXPECT_EQ(e->GetTaskData(), nullptr);
    EXPECT_FALSE(e->transfer->enabled());
    // VIP 5 lifts the VIP limit, so an empty request list shows that no earlier task was left to
    // fly to, not that the role was refused.
    role.viplvl = 5;
    e->OnClickTransfer();
    EXPECT_TRUE(sent.empty());
}

// A fly-shoe the entry hides (a task without one) keeps no live touch area on the task list.
TEST_F(Entry, AHiddenFlyShoeTakesNoFinger) {
    // The two rows differ in FLYING_SHOES alone: 1 for 90010, 0 for 90011.
    Games("90010,1,1,n,1\n90011,1,1,n,0\n");
    engine::Ref<missionTemplate> e = Make();
    auto box = e->transfer->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    struct Case {
        int32_t id;
        bool shown;
    };
    // The third case returns to the first task, since a touch area that is switched off must also
    // come back on.
    for (const Case& c : {Case{90010, true}, Case{90011, false}, Case{90010, true}}) {
        const PlayerTaskData task = Task(c.id, 1, 0);
        e->SetGameTaskInfo("t", LoadConfigManager::GameTaskContainer->dict.Get(c.id), &task, true);
        EXPECT_EQ(e->transfer->enabled(), c.shown) << c.id;
        EXPECT_EQ(box->enabled(), c.shown) << c.id;
    }
}

TEST_F(Entry, AFlyShoeWithoutVipAboveTwoOrTheItemOnlyTellsThePlayer) {
    Games("90010,1,1,n,1\n");
    engine::Ref<missionTemplate> e = Make();
    const PlayerTaskData main = Task(90010, 1, 0);
    e->SetGameTaskInfo("main", LoadConfigManager::GameTaskContainer->dict.Get(90010), &main, true);
    // Makes sure the button is live, so the refusal below comes from the VIP level or the item and
    // not from a hidden fly-shoe.
    ASSERT_TRUE(e->transfer->enabled());
    // 2 is the highest level that still does not fly for free.
    role.viplvl = 2;
    e->OnClickTransfer();
    EXPECT_EQ(NewestTip(), "missiontransfer.noitem");
    EXPECT_TRUE(sent.empty());
}

TEST_F(Entry, TheCountdownsTextColourAndFormat) {
    // The single stored row is the last task of the timed span; its level and name make the
    // entry's third line, "Lv45 MissionName.name_90012".
    Games("90012,1,45,name_90012,0\n");
    struct Case {
        int32_t remaining;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90000 are 25 hours, and from there the
        // text gives whole days and drops the rest.
        std::string countdown;
    } cases[] = {{59, "[ff0000]00:00:59"},
                 {3725, "[ff0000]01:02:05"},  // the red of the earlier case stands until a refresh
                 {90000, "[ff0000]1天"},
                 {0, "[ff0000]missionmiantime.notime"}};
    engine::Ref<missionTemplate> e = Make();
    for (const Case& c : cases) {
        // Turns the wanted remainder into an age: 59 left means started 541 seconds ago, 0 left
        // means 600. For 90000 the age is -89400, a start in the future.
        T_base_maintasktime row = Timed(600 - c.remaining);
        e->SetMainTimeInfo(&row, 3);
        EXPECT_EQ(Text(e), "[FFCC26]MissionName.name_90010[-]\n" + c.countdown + "[-]\nLv45 MissionName.name_90012")
            << c.remaining;
        EXPECT_EQ(e->isCounting, c.remaining > 0);
    }

    // A fresh entry starts green and keeps green with 60 s left; its refreshes colour by the rule.
    engine::Ref<missionTemplate> fresh = Make();
    T_base_maintasktime row = Timed(540);
    fresh->SetMainTimeInfo(&row, 3);
    EXPECT_NE(Text(fresh).find("[00ff00]00:01:00[-]"), std::string::npos) << Text(fresh);
    // Just over one second lets a single refresh through, which takes 60 to 59 and so into red.
    Seconds(1.1f);
    EXPECT_NE(Text(fresh).find("[ff0000]00:00:59[-]"), std::string::npos) << Text(fresh);

    // No stored start: the countdown is over until the first restart.
    engine::Settings::DeleteKey("MainTaskTime");
    fresh->SetMainTimeInfo(&row, 3);
    EXPECT_NE(Text(fresh).find("missionmiantime.notime"), std::string::npos);
}

TEST_F(Entry, TheCountdownRunsOnRealSecondsAndATapRestartsItOnlyOnceOver) {
    engine::Ref<missionTemplate> e = Make();
    T_base_maintasktime row = Timed(598);
    // Read after Timed, which writes the key; the tap below must leave this value alone.
    const int32_t start = engine::Settings::GetInt("MainTaskTime");
    e->SetMainTimeInfo(&row, 3);
    EXPECT_NE(Text(e).find("00:00:02"), std::string::npos);
    e->RefurbishMainTaskTime();
    EXPECT_EQ(NewestTip(), "missionmiantime.timetips");
    EXPECT_EQ(engine::Settings::GetInt("MainTaskTime"), start) << "no restart while it counts";

    // The waits add up to 0.5, 1.1 and 2.1 seconds after the fill, so the 2 seconds left show as
    // 2, then 1, then over. Each sum stays clear of a whole second, where a frame more or less
    // would change the text.
    Seconds(0.5f);
    EXPECT_NE(Text(e).find("00:00:02"), std::string::npos) << "not before a second of real time";
    Seconds(0.6f);
    EXPECT_NE(Text(e).find("00:00:01"), std::string::npos) << Text(e);
    Seconds(1.0f);
    EXPECT_NE(Text(e).find("missionmiantime.notime"), std::string::npos) << Text(e);
    EXPECT_FALSE(e->isCounting);

    // No frame runs between this reading and the tap, so the stored start must equal it exactly.
    const int32_t now = TimerManager::Main().GetServerSeconds();
    e->RefurbishMainTaskTime();
    EXPECT_EQ(engine::Settings::GetInt("MainTaskTime"), now);
    EXPECT_TRUE(e->isCounting);
    // The text is read after one frame, too short for a second to pass, so the full 600 seconds
    // show as 00:10:00.
    rt.Frames(1);
    EXPECT_NE(Text(e).find("00:10:00"), std::string::npos) << Text(e);
}

TEST_F(Entry, TheCountdownRestsWhileTheEntryIsOutsideItsScrollBand) {
    engine::Ref<engine::GameObject> view = engine::GameObject::Create("view");
    // Destroying the view takes the entry under it along, which is why Make does not list that
    // entry itself.
    made_.push_back(view);
    view->AddComponent<UIPanel>();
    view->AddComponent<UIScrollView>();
    engine::Ref<missionTemplate> e = Make(view->transform());
    ASSERT_TRUE(e->branchScorllView);
    // A local y of 100 lies outside the band in which the entry counts, and the later -100 lies
    // inside it.
    e->transform()->SetLocalPosition({0, 100, 0});
    T_base_maintasktime row = Timed(0);
    e->SetMainTimeInfo(&row, 3);
    const std::string before = Text(e);
    Seconds(2.1f);
    EXPECT_TRUE(e->isCliped);
    // Two seconds have gone by, yet the text is untouched: the clipped entry skips its refreshes.
    EXPECT_EQ(Text(e), before);
    e->transform()->SetLocalPosition({0, -100, 0});
    Seconds(1.1f);
    EXPECT_FALSE(e->isCliped);
    // About 3.2 seconds have passed since the fill, so 597 of 600 are left. The time comes from
    // the clock; counting refreshes would give 00:09:59.
    EXPECT_NE(Text(e).find("00:09:57"), std::string::npos) << Text(e);
}

TEST_F(Entry, TheMarkerSitsAtTheLastLine) {
    engine::Ref<missionTemplate> e = Make();
    // Two more lines lower the marker by 58, which is 29 a line, while x stays at 17.
    const std::pair<std::string, float> cases[] = {{"one", -12}, {"one\ntwo\nthree", -70}};
    for (const auto& [text, y] : cases) {
        e->SetDianPos(text);
        const engine::Vector3 at = e->Dian->localPosition();
        EXPECT_FLOAT_EQ(at.x, 17) << text;
        EXPECT_FLOAT_EQ(at.y, y) << text;
    }
}

TEST_F(Entry, APredictTaskShowsTheTrustBadgeWithTheTrustValue) {
    Daily("95050,name_95050,17,60,0\n");
    // The value is set before the fill that shows it. The checks read it back through TrustValue()
    // instead of repeating 42, so they hold whatever the setter makes of it.
    tasktutorial::SetTrustValue(42);
    engine::Ref<missionTemplate> e = Make();
    const PlayerTaskData task = Task(95050, 3, 0);
    // The text begins with the word that the fixture's language gives for "dailymission.predict".
    e->SetDailyTaskInfo("预言 task", 1, LoadConfigManager::DailyTaskContainer->dict.Get(95050), &task);
    EXPECT_TRUE(e->IsPredictTask);
    ASSERT_TRUE(e->Trust->activeSelf());
    EXPECT_EQ(e->TrustValue->text(), std::to_string(tasktutorial::TrustValue()));
    EXPECT_EQ(e->TrustTipLab->text(), "trust " + std::to_string(tasktutorial::TrustValue()));
    // The same entry is filled with plain text and no row or record, so the badge has to be hidden
    // again and not just left unset.
    e->SetDailyTaskInfo("plain", 1, nullptr, nullptr);
    EXPECT_FALSE(e->Trust->activeSelf());
}

}  // namespace
