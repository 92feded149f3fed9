// The cross-server boss page as its template ships and the opening rule it shares: weekdays and
// exclusive hours, the texts that show them, the rooms, and an entry that only goes out open,
// alone and with the room's map present.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "../ui_tips/CellFrames.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_cross_single.h"
#include "features/crossserver/CrossServerBoss.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "features/crossserver/CrossSingle.h"
#include "ui/GuiModelBag.h"
#include "protocol/proto/cross.pb.h"
#include "features/crossserver/CrossTimeWindow.h"
#include "features/guild/GuildLinks.h"
#include "features/pvp/PvpData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "common/RewardCell.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

// Publishing one of these into a hotfix slot sends the slot's calls to a closure, so a test can
// record the arguments. The type list has to match the argument types spelled out in the slot's
// name; the tests assert the result of Publish. The leading pointer passed to Invoke is dropped.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

// The result of FromCivil is dereferenced unchecked, so only pass a day and time that exist in
// December 2026.
common::DateTime At(int day, int hour, int minute, int second = 0) {
    return *common::DateTime::FromCivil(2026, 12, day, hour, minute, second);  // the 27th is a Sunday
}

// Fills only the date list and the hours, which is what ReadWindow is tested on here; the other
// columns keep their defaults.
T_base_daily_activity Row(const std::string& date, int sh, int sm, int eh, int em) {
    T_base_daily_activity r;
    r.DATE = date;
    r.START_HOUR = sh;
    r.START_MIN = sm;
    r.END_HOUR = eh;
    r.END_MIN = em;
    return r;
}

// The installed language function answers with the group and key it was asked for, so an expected
// string such as "common.Day2" proves which text was looked up without depending on real wording.
class CrossTexts : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // TimeLab needs a real pattern because its arguments are under test: {2} is the colour
            // tag, {0} the days and {1} the range. The doubled braces check escaping, since they
            // must come out as a literal {x}.
            return std::string(g) + "." + std::string(k) + (k == "TimeLab" ? ":{2}{0} {1}[-]{{x}}" : "");
        });
    }
    // The language function is global, so it is removed again to keep these echo texts out of
    // other tests.
    void TearDown() override { common::GameTexts::SetLanguage(nullptr); }
};

TEST_F(CrossTexts, TheWindowOpensOnItsWeekdaysStrictlyInsideItsHours) {
    // Weekday numbers start with Sunday as 1, so this row covers the 27th and not the 28th.
    const T_base_daily_activity sunday = Row("1", 9, 5, 21, 0);
    // Both ends of the window are exclusive: 09:05:00 is still closed, 09:05:01 is open, and
    // 21:00:00 is closed again. A change to an inclusive comparison fails the two boundary cases.
    struct Case {
        common::DateTime now;
        bool open;
        const char* why;
    } cases[] = {
        {At(27, 12, 0), true, "a Sunday inside the hours"},
        {At(28, 12, 0), false, "a Monday"},
        {At(27, 9, 5, 0), false, "exactly at the start"},
        {At(27, 9, 5, 1), true, "a second later"},
        {At(27, 21, 0, 0), false, "exactly at the end"},
        {At(27, 8, 0), false, "before the start"},
    };
    for (const Case& c : cases) EXPECT_EQ(crossserver::ReadWindow(sunday, c.now, &CrossServerBoss::GetDayString).open, c.open) << c.why;
    // Start and end are padded to two digits, so 9 and 5 become "09:05". The day names come from
    // the function passed in, and the boss page's version turns piece 1 into "common.Day2".
    const crossserver::TimeWindow w = crossserver::ReadWindow(sunday, At(27, 12, 0), &CrossServerBoss::GetDayString);
    EXPECT_EQ(w.days, "common.Day2");
    EXPECT_EQ(w.range, "09:05-21:00");
    EXPECT_EQ(crossserver::TimeText(w), "crossserver.TimeLab:[198F4E]common.Day2 09:05-21:00[-]{x}");
    // The single challenge's day function numbers its texts one below the piece: 2 gives Number1
    // and 7 gives Number6. The piece "x" reads as 0 and so gives Number-1; it neither stops the
    // list nor keeps the Monday from matching.
    const crossserver::TimeWindow two = crossserver::ReadWindow(Row("2,x,7", 9, 5, 21, 0), At(28, 12, 0), &CrossSingle::GetDayString);
    EXPECT_TRUE(two.open) << "Monday is 2";
    EXPECT_EQ(two.days, "common.Number1,common.Number-1,common.Number6") << "a piece not a number counts as 0";
    // Outside the window the days and hours stay the same and only the colour tag changes, from
    // 198F4E to E74444.
    EXPECT_EQ(crossserver::TimeText(crossserver::ReadWindow(sunday, At(28, 12, 0), &CrossServerBoss::GetDayString)),
              "crossserver.TimeLab:[E74444]common.Day2 09:05-21:00[-]{x}");
}

// Serves both the boss page and the single challenge page. Outgoing messages and pop tips are
// caught in two lists instead of being sent or shown, and each piece of global state that SetUp
// replaces is put back in TearDown.
class CrossBossPage : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Tables and player data live in globals, so they are emptied before the test stores its
        // own rows. A test must store its tables before it opens a page, because the page fills
        // itself when it is shown.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // These three keys take one argument, so their text gets a placeholder; a count of 0
            // then reads "crossserver.MonNum:0". Other keys come back bare.
            return std::string(g) + "." + std::string(k) + (k == "MonNum" || k == "entertip" || k == "rankindex" ? ":{0}" : "");
        });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The send hook is shared by the whole process, so the previous one is kept and handed
        // back in TearDown.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A record is the message's type name, a space and its fields. A message with no
            // fields set therefore ends in a space, which the expected strings must include.
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // The slot is found by its full signature string, so a change to the pop tip method's
        // parameters makes this lookup fail here and not later in a test.
        pop_ = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop_, nullptr);
        // Only the message text is kept; the tip's type arguments do not matter to these tests.
        ASSERT_TRUE(pop_->Publish(new Spy<std::string, PopTipMsgType, TipType, int>(
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { pops.push_back(m); })));
        savedDynamic_ = SectionUpdateManager::EnableDynamicDownloadResFile;
    }
    void TearDown() override {
        // The page goes first, while the tables, texts and hooks it may still use are in place.
        // The check covers a test that stopped before creating one.
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        SectionUpdateManager::EnableDynamicDownloadResFile = savedDynamic_;
        // The team list belongs to a singleton, so a test that fails while it has teammates would
        // otherwise make the next one refuse entry with the team tip.
        Pad_TeamData::Instance()._listTeamMate.clear();
        pop_->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        TipsFixture::TearDown();
    }
    // The activity from 00:01 to 23:59 on every day, or on no day at all, with its rare rewards.
    void Open(bool open, const std::string& rareRewards = "") {
        // The date list and the rewards contain commas, so both are quoted to stay one column
        // each. A date of 0 matches no weekday, which closes the activity whatever the hour.
        config_tables_test::Store<T_base_daily_activity>(
            "DailyActivityContainer",
            std::string("ACTIVITY_ID,DATE,START_HOUR,START_MIN,END_HOUR,END_MIN,REWARD_INFO\n93,") +
                (open ? "\"1,2,3,4,5,6,7\"" : "0") + ",0,0,23,59,\"" + rareRewards + "\"\n");
        // Away from midnight so the fixed hours hold.
        const common::DateTime noon = *common::DateTime::FromCivil(2026, 12, 27, 12, 0);
        // The page judges the window by server time, so the clock is set before the page is shown.
        // Noon on the 27th is a Sunday, piece 1 in the open date list.
        TimerManager::Main().SetServerTime(noon.LocalToUtcMillis());
        // The template comes from the source tree, so names, grids and button wiring are tested as
        // they ship.
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/crossserver/ui/CrossServerBoss.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        // Showing the object is what makes the page read the activity and ask for the counts; the
        // tests look at the results straight after this.
        go->SetActive(true);
        page = go->GetComponent<CrossServerBoss>();
        ASSERT_TRUE(page);
    }
    // The single challenge page as it ships, shown.
    engine::Ref<CrossSingle> OpenSingle() {
        // gtest's ASSERT macros need a void function, so a template that fails to load gives back
        // an empty reference and the caller has to assert on it. The caller also stores the tables
        // first.
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/crossserver/ui/CrossSingle.json");
        if (!t) return {};
        go = t->Instantiate();
        go->SetActive(true);
        return go->GetComponent<CrossSingle>();
    }
    // Picks a room as a tap would. The page's handler takes no argument and learns which toggle
    // changed from UIToggle::current, so that is set before the call and cleared after it, leaving
    // no stale pointer behind.
    void Room(const std::string& name) {
        engine::Ref<engine::Transform> t = go->transform()->Find("Rooms/" + name);
        ASSERT_TRUE(t) << name;
        engine::Ref<UIToggle> toggle = t->gameObject()->GetComponent<UIToggle>();
        UIToggle::current = toggle.get();
        toggle->Set(true, false);
        page->OnChangeToggleValue();
        UIToggle::current = nullptr;
    }

    // The root of whichever page is open, destroyed in TearDown. The next field is set only by
    // Open, so it stays empty in the single challenge tests.
    engine::Ref<engine::GameObject> go;
    engine::Ref<CrossServerBoss> page;
    // Both lists grow in call order over the whole test; clear them before checking a later step
    // by itself.
    std::vector<std::string> sent, pops;

private:
    hotfix::Slot* pop_ = nullptr;
    bool savedDynamic_ = false;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

// The closed state must hold from the moment the page is shown, and a click on enter must end at
// the time tip without reaching the network.
TEST_F(CrossBossPage, ClosedTheRoomsShowNoneAndNothingIsAskedOrSent) {
    Open(false);
    // An exact size check comes first, because the loop below would pass on an empty list.
    ASSERT_EQ(page->MonNum.size(), 4u);
    EXPECT_FALSE(page->_canin);
    for (const auto& lab : page->MonNum) EXPECT_EQ(lab->text(), "crossserver.MonNum:0");
    EXPECT_TRUE(sent.empty()) << "no count request while closed";
    EXPECT_EQ(page->BossTipLab->text(), "crossserver.BossTipLab");
    page->OnClickEnterBtn();
    EXPECT_EQ(pops, (std::vector<std::string>{"crossserver.notimetip"}));
    EXPECT_TRUE(sent.empty());
}

// Walks one page through the entry checks in turn: room choice, team, the room's map, and finally
// the request. Each step relies on the state left by the one before.
TEST_F(CrossBossPage, OpenTheCountsAreAskedARoomIsPickedAndMissingMapsSendNothing) {
    Open(true);
    EXPECT_TRUE(page->_canin);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CROSS_BOSS_GET_PLAYER_NUM "}));
    // The toggle's object name is the index the page reads, and the page maps it to a room number:
    // 680521 is room 3 and 680528 is room 4.
    Room("680521");
    EXPECT_EQ(page->_enterID, 3);
    Room("680528");
    EXPECT_EQ(page->_enterID, 4);
    // An unknown room toggle moves the index, not the room.
    engine::Ref<engine::Transform> first = go->transform()->Find("Rooms/680507");
    // The toggle is renamed so that its name is a number no room has. The index follows to 123
    // while room 4 stays chosen, and room 4 is what the later entry sends.
    first->gameObject()->SetName("123");
    Room("123");
    EXPECT_EQ(page->CurrentToggleIndex, 123);
    EXPECT_EQ(page->_enterID, 4);

    // In a team: the team tip, nothing sent.
    sent.clear();
    // Default teammates are enough here, as the list's size is what puts the player in a team.
    Pad_TeamData::Instance()._listTeamMate.resize(2);
    page->OnClickEnterBtn();
    EXPECT_EQ(pops, (std::vector<std::string>{"crossserver.teamtip"}));
    Pad_TeamData::Instance()._listTeamMate.clear();

    // Alone: the dialog names the room; with the room's map missing its confirm sends nothing.
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    // A click when alone only opens the dialog; the request waits for its confirm.
    page->OnClickEnterBtn();
    UIToolDialogTip& dialog = *tips->ToolDialogTip;
    ASSERT_TRUE(dialog.gameObject()->activeSelf());
    // The room's name is itself looked up by number and then put into the {0} of the tip, so both
    // keys appear.
    EXPECT_EQ(dialog.labTitle->text(), "crossserver.entertip:crossserver.roomname4");
    dialog.OnClickSure();
    EXPECT_TRUE(sent.empty()) << "the room's map is not present";
    // With every map present the entry goes out for activity 93 and room 4.
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    // The dialog is opened again by a fresh click, so the second confirm runs against the changed
    // download flag.
    page->OnClickEnterBtn();
    dialog.OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CROSS_ENTER ActID: 93 RoomID: 4"}));
}

// The chosen boss's model comes from its scene-monster style; a boss without a scene-monster row
// shows its rewards and no model.
TEST_F(CrossBossPage, TheChosenBossSpawnsItsModelAndABossWithoutARowNone) {
    using config_tables_test::Store;
    // Key 46 lists the boss ids in display order, so 502 comes first and is the one chosen on
    // opening.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n46,\"502,501\",\n");
    // Only 501 has a row. Its style 7001, not its own id, selects the model row; the 7002 row is
    // there so that a wrong lookup could show.
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,STYLE,BOSS_BANNER\n501,7001,b501\n");
    Store<T_base_modelshow>("ModelShowContainer", "ID,UISCALE\n7001,3\n7002,4\n");
    // Builds the boss data from the constants, so it has to run after they are stored and before
    // the page opens.
    PvpData::Instance().InitCrossServerBossData();
    std::vector<std::pair<int, int>> spawned;  // model id, scale argument
    // Recording at this slot lets the test see which model row is requested without building a
    // model.
    hotfix::Slot* spawn =
        hotfix::ILHFieldDelegateName::Find("__GuiModelBag__SpawnNuiModel_T_base_modelshow_Int32_Action_Void__Delegate");
    ASSERT_NE(spawn, nullptr);
    ASSERT_TRUE(spawn->Publish(new Spy<const T_base_modelshow*, int, std::function<void()>>(
        [&](const T_base_modelshow* const& m, const int& scale, const std::function<void()>&) {
            // A null row is recorded as -1, so a spawn without a model would still show up in the
            // list.
            spawned.emplace_back(m ? m->ID : -1, scale);
        })));
    Open(true);
    ASSERT_TRUE(page->ModelParent);
    ASSERT_EQ(page->_monList.size(), 2u);
    EXPECT_EQ(page->_curMonTog, 502) << "the first boss is chosen";
    EXPECT_TRUE(spawned.empty()) << "502 has no scene-monster row, so no model";
    engine::Ref<UIToggle> second = page->_monList[1]->gameObject()->GetComponent<UIToggle>();
    ASSERT_TRUE(second);
    // The same handover through UIToggle::current as for the rooms, here for the boss list's
    // second entry, 501.
    UIToggle::current = second.get();
    second->Set(true, false);
    page->OnChangeMonToggle();
    UIToggle::current = nullptr;
    // The replacement holds a reference to the local list, so it must leave the slot before the
    // list goes out of scope.
    spawn->Clear();
    EXPECT_EQ(page->_curMonTog, 501);
    EXPECT_EQ(spawned, (std::vector<std::pair<int, int>>{{7001, 0}})) << "the style's row, scale argument 0";
}

// The single challenge's ranking rows from the last floor's rewards, its first place's server,
// and an entry that goes out without a dialog.
TEST_F(CrossBossPage, TheSingleChallengesRankRowsFirstPlaceAndEntry) {
    using config_tables_test::Store;
    // Rewards exist for 9501 and 9502 only; the ranking below also names 9999, which has no row.
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD\n9501,\"1,1001,3\"\n9502,\"1,1001,2\"\n");
    // Floor 1 has one entry and floor 2 has three, so the row count tells which floor was read.
    Store<T_base_cross_single>("CrossSingleContainer",
                               "FLOOR,RANK_REWARD\n1,\"1,9501\"\n2,\"1,9501;2,9502;3,9999\"\n");
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,DATE,START_HOUR,START_MIN,END_HOUR,END_MIN\n95,\"1,2,3,4,5,6,7\",0,0,23,59\n");
    TimerManager::Main().SetServerTime(common::DateTime::FromCivil(2026, 12, 27, 12, 0)->LocalToUtcMillis());
    // Opening is enough to fill the rows and to ask for the first place, which the next checks
    // rely on.
    engine::Ref<CrossSingle> single = OpenSingle();
    ASSERT_TRUE(single && single->RankGrid && single->tempRank && single->ModelParent && single->RankName);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_CROSS_SINGLE_FIRST "}));
    ASSERT_EQ(single->_tempRankList.size(), 3u) << "the last floor's three entries";
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(single->_tempRankList[size_t(k)].Go->activeSelf());
        // The rank shown is the first piece of each entry. The third row appears with its rank
        // although its reward key 9999 leads nowhere.
        EXPECT_EQ(single->_tempRankList[size_t(k)].Rank->text(), "crosssingle.rankindex:" + std::to_string(k + 1));
    }
    // Two entries then, one of them a rank alone: the third row hides, the one-piece row keeps its text.
    Store<T_base_cross_single>("CrossSingleContainer", "FLOOR,RANK_REWARD\n1,\"5,9501;7\"\n");
    // The refill reuses the three rows already made. "5,9501" rewrites the first rank to 5, while
    // "7" has a single piece and leaves the second row's old 2 standing.
    single->InitRankData();
    EXPECT_EQ(single->_tempRankList[0].Rank->text(), "crosssingle.rankindex:5");
    EXPECT_EQ(single->_tempRankList[1].Rank->text(), "crosssingle.rankindex:2") << "a rank without a reward key";
    EXPECT_TRUE(single->_tempRankList[1].Go->activeSelf());
    // The surplus row is hidden and stays in the list, so code that walks the list must not take
    // its size for the number of entries.
    EXPECT_FALSE(single->_tempRankList[2].Go->activeSelf());

    // An answer carrying nothing but a name counts as no first place: the model's parent is hidden
    // and the name stays blank.
    Com::Message::S_GET_CROSS_SINGLE_FIRST none;
    none.set_name("x");
    single->UpdateModel(none);
    EXPECT_FALSE(single->ModelParent->gameObject()->activeSelf());
    EXPECT_EQ(single->RankName->text(), "");

    // Removes the first-place request sent on opening, so the entry is the only message left to
    // compare.
    sent.clear();
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    // Unlike the boss page, one click sends the request at once, with activity 95 and the fixed
    // room 1.
    single->OnClickEnterBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CROSS_ENTER ActID: 95 RoomID: 1"}));
}

// The boss list opens from its button and closes from its own close button, as the page ships.
TEST_F(CrossBossPage, TheBossListClosesFromItsOwnButton) {
    Open(true);
    ASSERT_TRUE(page->MonListPanel);
    page->OnClickShowMonBtn();
    EXPECT_TRUE(page->MonListPanel->activeSelf());
    engine::Ref<engine::Transform> close = page->MonListPanel->transform()->Find("CloseBtn");
    ASSERT_TRUE(close);
    engine::Ref<UIButton> button = close->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    // Running the button's own delegates tests the link stored in the template. Calling the page's
    // close method directly would pass even if the button were wired to nothing.
    EventDelegate::Execute(button->onClick);
    EXPECT_FALSE(page->MonListPanel->activeSelf());
}

// Every reward cell of the page shows its item's quality frame over the icon: the chosen boss's
// special rewards and drops, and the activity's rare rewards.
TEST_F(CrossBossPage, EveryRewardCellShowsItsItemsQualityFrame) {
    using config_tables_test::Store;
    // Each item has a different quality, so a frame on the wrong cell is noticed; quality 0 covers
    // the item without a frame.
    Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,2\n1002,4\n1003,6\n1004,0\n");
    // Key 46 names boss 501, and the key equal to that id holds its rewards in parts split by "/".
    // The first part gives the special rewards 1001 and 1004, so qualities 2 and 0; the second
    // gives the drop 1003, so quality 6. Item 1002 in the third part must not turn up among the
    // drops.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                      "KEY,VALUE,DESC\n46,501,\n501,\"1,1001,2;1,1004,1/1,1003,1/1,1002,1\",\n");
    // The reward entries are made into items as start-up has the guild home do it.
    const RewardCell::Services saved = RewardCell::services();
    InstallGuildLinks();
    // Puts the reward services back even when an ASSERT leaves the test early. It refers to the
    // saved copy, which is declared before it and so outlives it.
    struct Restore {
        const RewardCell::Services& s;
        ~Restore() { RewardCell::SetServices(s); }
    } restore{saved};
    PvpData::Instance().InitCrossServerBossData();
    // The rare rewards come from the activity row and not from the boss: 1002 and 1003 give
    // qualities 4 and 6.
    Open(true, "1,1002,1;1,1003,3");
    ASSERT_TRUE(page->SpecialGrid && page->DropGrid && page->RareGrid);
    struct Case {
        const char* grid;
        engine::Ref<engine::Transform> at;
        std::vector<int32_t> qualities;  // of the shown cells, in order; 0 shows no frame
    } cases[] = {
        {"special rewards", page->SpecialGrid->transform(), {2, 0}},
        {"drops", page->DropGrid->transform(), {6}},
        {"rare rewards", page->RareGrid->transform(), {4, 6}},
    };
    for (const Case& c : cases) {
        // Hidden children are skipped, since a grid may keep a template or spare cells that the
        // player does not see.
        std::vector<GuiBagItem*> shown;
        for (int i = 0; i < c.at->childCount(); ++i)
            if (c.at->GetChild(i)->gameObject()->activeSelf())
                if (auto cell = c.at->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) shown.push_back(cell.get());
        // Has to stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(shown.size(), c.qualities.size()) << c.grid;
        for (size_t k = 0; k < shown.size(); ++k) {
            ASSERT_TRUE(shown[k]->QualSprite) << c.grid << " cell " << k << " has its quality frame";
            // An empty frame name means the sprite must be hidden. Its name is then not compared,
            // as a hidden sprite may keep an old one.
            const std::string frame = BagConst::QualSpriteName(c.qualities[k]);
            EXPECT_EQ(shown[k]->QualSprite->gameObject()->activeSelf(), !frame.empty()) << c.grid << " cell " << k;
            if (!frame.empty()) EXPECT_EQ(shown[k]->QualSprite->spriteName(), frame) << c.grid << " cell " << k;
        }
    }
}

// The single challenge's activity rewards show in cells made from the page's own reward cell, each
// with its item's quality frame over the icon.
TEST_F(CrossBossPage, TheSingleChallengesRewardCellsShowTheirQualityFrames) {
    using config_tables_test::Store;
    Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,2\n1002,5\n");
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,DATE,START_HOUR,START_MIN,END_HOUR,END_MIN,REWARD_INFO\n"
                                 "95,\"1,2,3,4,5,6,7\",0,0,23,59,\"1,1001,2;1,1002,1\"\n");
    // Must exist before the page opens, since the reward cells are filled at that moment, and it
    // stays in place until the test ends.
    cellframes::GuildRewardCells rewardCells;
    engine::Ref<CrossSingle> single = OpenSingle();
    ASSERT_TRUE(single && single->RewardGrid);
    // Compares the shown cells in reward order: item 1001 gives quality 2 and item 1002 gives 5.
    EXPECT_EQ(cellframes::Shown(single->RewardGrid->transform()), cellframes::Of({2, 5}));
}

// Each ranking row's rewards show in cells made from the row's own cell (found by its name), each
// with its item's quality frame over the icon.
TEST_F(CrossBossPage, TheSingleChallengesRankRowsShowTheirRewardsQualityFrames) {
    using config_tables_test::Store;
    Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,3\n1002,6\n1003,4\n");
    // Each rank leads to its items through a reward key: rank 1 to 9501 with qualities 3 and 6,
    // rank 2 to 9502 with quality 4. The differing cell counts show whether one row's rewards leak
    // into the other.
    Store<T_base_common_reward>("CommonRewardContainer",
                                "REWARD_ID,REWARD\n9501,\"1,1001,3;1,1002,1\"\n9502,\"1,1003,2\"\n");
    Store<T_base_cross_single>("CrossSingleContainer", "FLOOR,RANK_REWARD\n1,\"1,9501;2,9502\"\n");
    cellframes::GuildRewardCells rewardCells;
    engine::Ref<CrossSingle> single = OpenSingle();
    ASSERT_TRUE(single);
    // At least two rows are needed for the indexing below; the exact number of rows is checked in
    // the ranking test.
    ASSERT_GE(single->_tempRankList.size(), 2u);
    const std::vector<std::string> want[] = {cellframes::Of({3, 6}), cellframes::Of({4})};
    for (size_t k = 0; k < 2; ++k) {
        const auto& row = single->_tempRankList[k];
        ASSERT_TRUE(row.Grid) << "row " << k;
        EXPECT_EQ(cellframes::Shown(row.Grid->transform()), want[k]) << "row " << k;
    }
}

}  // namespace
