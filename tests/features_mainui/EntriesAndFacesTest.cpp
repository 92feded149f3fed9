// The main screen's feature entries (their rules, the open tip, the pet sprite), its two faces
// with the empty-screen watchdog, and the pet-feed reminder, on the panel's template.
#include <gtest/gtest.h>

#include "common/UtilityTools.h"
#include "features/team/Pad_TeamData.h"

#include "../ui/RecordPointSpy.h"

#include "ui/AppType.h"

#include "features/role/PlayerFunData.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "uikit/UIButton.h"
#include "engine/io/Device.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_common_reward.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/WelfareRole.h"
#include "config/tables/T_base_menu_authority.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "config_tables/TableFixture.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "session/CharInfo.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "engine/io/Settings.h"
#include "features_mainui/MainGuiTemplate.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/ToolInstancePetTip.h"
#include "uikit/TweenPosition.h"
#include "features/pvp/panel/PvpMultipItem.h"
#include "features/pvp/PvpData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "engine/object/Routine.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "world/combat/SkillChangeController.h"
#include "world/skills/skillsInfo.h"

namespace {

// The fixture gives each test its own data folder, role, tooltip manager and text hook, and
// TearDown takes them away again. Tests store the tables they need, call Load for a live main
// screen, then set fields on it and call its methods directly. PlayerManager and UIToolTipManager
// hold plain pointers into this object, so those pointers must be cleared before the fixture dies.
class Entries : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // gtest runs TearDown even after a skip in SetUp, so TearDown repeats this test of the
        // variable. Without it, a skipped test would tear down tables and a folder that were not
        // set up.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder, which TearDown deletes whole.
        dir_ = std::filesystem::temp_directory_path() / ("features_mainui_entries_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        savedData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        // Level 30 and cid 7 are the values the tables below are written against: a row with
        // SHOW_LEVEL 99 is out of reach, one with 1 is reached, and the lottery test answers for
        // cid 7.
        role.level = 30;
        role.cid = 7;
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        // Texts come back as "group.key", so a test can tell which text was asked for, as in
        // "AppTipSmall.2", without a language table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        // The screen goes first, while the role, the tips and the text hook it works with are
        // still in place.
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        Pad_MainGUI::SetInstance(nullptr);
        Pad_MainGUI::AccountRoleOf = nullptr;
        Pad_MainGUI::LoadingShown = nullptr;
        // The pet data is reached through a global getter and not owned by the fixture, so pets
        // left in it would carry over into the next test. The getter may give null.
        if (PetData* data = PetData::Get()) data->PetInfos.clear();
        BagPacks::Renew();
        PadHost::Reset();
        // The data folder is pointed back before the temporary one is removed, so the path does
        // not name a deleted folder.
        engine::paths::SetDataFolder(savedData_);
        std::filesystem::remove_all(dir_);
        StoredTables::TearDown();
    }
    // The pet of that id and kind, the only one the pet data holds.
    PlayerPetPtr OwnPet(int32_t id, int32_t baseId, int32_t grade) {
        PetData* data = PetData::Get();
        if (!data) return nullptr;
        auto pet = std::make_shared<PlayerPetInfo>(baseId);
        pet->fake = false;
        pet->Id = id;
        pet->Grade = grade;
        // The assignment replaces the whole list, so a second call drops the pet of the first. The
        // returned pointer shares the stored pet: a test that changes its Grade later changes what
        // the pet data holds.
        data->PetInfos = {pet};
        return pet;
    }
    // Puts the template's main screen into go_ and runs one frame before handing out its
    // component. The result is null when the template gives no object, which is why the tests
    // assert on it. The pointer lives as long as go_; a test that loads again destroys the old
    // object first, since this overwrites the reference.
    Pad_MainGUI* Load() {
        go_ = InstantiateMainGui();
        if (!go_) return nullptr;
        rt.Frames(1);
        return go_->GetComponent<Pad_MainGUI>().get();
    }
    // Rows follow the column order of the header below. For example "3,,0,0,99,0,,2,,0,0" is entry
    // 3 with no task, open way 0, open day 0, show level 99, no guide and IS_APPEAR 2. A list
    // inside one cell needs quotes, as in "5,9". Every row must end with a line break.
    void Menu(const std::string& rows) {
        config_tables_test::Store<T_base_menu_authority>(
            "MenuAuthorityContainer",
            "MENU_AUTHORITY_ID,TASK_ID,OPEN_WAY,OPEN_DAY,SHOW_LEVEL,ZZ_LEVEL,GUIDE_ID,IS_APPEAR,TYPE,TYPE_LEVEL,TYPE_TASKID\n" +
                rows);
    }

    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    RoleInfo role;
    UIToolTipManager tips;
    // TearDown destroys whatever this still holds, so a test that destroys the screen itself sets
    // it to null or loads a new one.
    engine::Ref<engine::GameObject> go_;
    std::filesystem::path dir_, savedData_;
};

// Most rows differ from a plain open entry in one rule, so a wrong answer points at that rule. The
// role is level 30, on mission 500, with guide 5 reached, on the server's first day.
TEST_F(Entries, CheckAppShowRules) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    TimerManager& tm = TimerManager::Main();
    // The opening day counts as day 1 from its start, so OPEN_DAY 1 is met after one millisecond
    // while OPEN_DAY 2 is not.
    tm.ServerOpenTime = tm.GetServerMilliseconds() - 1;  // one millisecond into the opening day
    role.cur_mission_id = 500;
    // The record is read from the settings under the tutorial's key prefix. With 5 stored, the
    // guide cell "5,9" is met and "6,9" is not; a cell with the single number 6 sets no condition.
    engine::Settings::SetInt(Pad_Tutorial::KeyPrefix() + "guildid", 5);  // the guide record reached guide 5
    // The mission rows trace as follows with mission 500: task 500 with open way 0 is still
    // locked, task 500 with open way 1 is open, and task 501 with open way 1 is locked because 501
    // is past 500. "x1" and "12a" check that a malformed task neither fails nor hides the entry.
    Menu("1,,0,0,99,0,,0,,0,0\n"     // always shown, even below its level
         "2,,0,0,1,0,,1,,0,0\n"      // never shown
         "3,,0,0,99,0,,2,,0,0\n"     // level not reached
         "4,500,0,0,1,0,,2,,0,0\n"   // the current mission locks it
         "5,500,1,0,1,0,,2,,0,0\n"   // ... unless it opens with that mission
         "6,501,1,0,1,0,,2,,0,0\n"   // a later mission locks it
         "9,,0,1,1,0,,2,,0,0\n"      // day 1 from the first millisecond
         "10,,0,2,1,0,,2,,0,0\n"     // day 2 not yet
         "11,,0,0,1,0,\"5,9\",2,,0,0\n"  // guide 5 reached
         "12,,0,0,1,0,\"6,9\",2,,0,0\n"  // guide 6 not reached
         "13,,0,0,1,0,6,2,,0,0\n"    // one part: no guide rule
         "14,x1,0,0,1,0,,2,,0,0\n"    // no number reads 0: no mission locks it
         "15,12a,0,0,1,0,,2,,0,0\n");
    const struct {
        int id;
        bool shown;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}, {5, true}, {6, false}, {9, true},
                 {10, false}, {11, true}, {12, false}, {13, true}, {14, true}, {15, true}};
    for (const auto& c : cases) EXPECT_EQ(gui->CheckAppShow(c.id), c.shown) << "entry " << c.id;
}

TEST_F(Entries, LotteryEntryFollowsTheRolesAgeWindow) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Entry 56 gets a row that passes the general rules, so the results below depend on the age
    // window alone.
    Menu("56,,0,0,1,0,,2,,0,0\n");
    // Key 111 holds the first and last day of the role's life on which the entry shows, both
    // included.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n111,\"3,7\"\n");
    CharInfo info;
    info.cid = 7;
    // The hook refers to the local info, so changing info.crtm in the loop changes the role's age
    // without setting the hook again. It answers for cid 7, the fixture's role, and gives null for
    // others.
    Pad_MainGUI::AccountRoleOf = [&info](int cid) { return cid == info.cid ? &info : nullptr; };
    TimerManager& tm = TimerManager::Main();
    const int32_t now = tm.GetServerSeconds();
    // Days in UTC+8: created at 10:00 local of some day D; now is "now".
    const int32_t localMidnightNow = now - ((now + 8 * 3600) % 86400);
    // Adding 8 hours before the remainder gives the seconds since local midnight: for now = 100000
    // that is 128800 % 86400 = 42400, so midnight was at 57600. The 36000 is 10:00. The creation
    // day is day 1, so two midnights back is day 3. Days are counted by calendar date and not by
    // full 24 hours, so the results hold at whatever hour the test runs.
    const struct {
        int32_t created;
        bool shown;
    } cases[] = {
        {localMidnightNow - 1 * 86400 + 36000, false},  // day 2
        {localMidnightNow - 2 * 86400 + 36000, true},   // day 3
        {localMidnightNow - 6 * 86400 + 36000, true},   // day 7
        {localMidnightNow - 8 * 86400 + 36000, false},  // day 9
    };
    for (const auto& c : cases) {
        info.crtm = uint32_t(c.created);
        EXPECT_EQ(gui->CheckAppShow(56), c.shown) << c.created;
    }
    // A value with a single number forms no window, so the age is not looked at: the role is still
    // the one from day 9 and the entry shows.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n111,3\n");
    EXPECT_TRUE(gui->CheckAppShow(56));
}

TEST_F(Entries, OnlyTheFirstMatchingTipShowsAndAnOpenEntryGivesNone) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_GE(gui->APPIcon.size(), 3u);
    // Entries 2 and 3 both have TYPE 2 with TYPE_LEVEL 30, the role's level, so both match and
    // table order decides between them.
    Menu("1,,0,0,1,0,,2,1,0,0\n"   // about to appear, but its icon is on already
         "2,,0,0,1,0,,2,2,30,0\n"  // the role's level: the first match
         "3,,0,0,1,0,,2,2,30,0\n");
    // Entry n has its icon at index n - 1, so this is the icon of entry 1. Being on, it rules that
    // entry out, and the search goes on to entry 2.
    gui->APPIcon[0]->SetActive(true);
    gui->CheckAppTip();
    ASSERT_TRUE(gui->AppTip);
    EXPECT_TRUE(gui->AppTip->activeSelf());
    // The tip hangs under the icon of the entry it announces: index 1 is entry 2, the same number
    // that picks the caption's text key.
    EXPECT_EQ(gui->AppTip->transform()->parent().get(), gui->APPIcon[1]->transform().get());
    EXPECT_EQ(gui->AppTipSmallLab->text(), "AppTipSmall.2");
}

// The function tip's background is its caption's width and 65 more, the caption as wide as its
// text: a short caption gives a narrow tip, a longer one a wider tip.
TEST_F(Entries, TheFunctionTipsBackgroundFitsItsCaption) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_GE(gui->APPIcon.size(), 3u);
    Menu("1,,0,0,1,0,,2,1,0,0\n2,,0,0,1,0,,2,2,30,0\n");
    gui->APPIcon[0]->SetActive(true);
    std::string caption;
    // Only the tip's caption is replaced; other texts keep the "group.key" form. The hook reads
    // the local variable by reference, so the loop changes the caption by assigning to it.
    common::GameTexts::SetLanguage([&caption](std::string_view g, std::string_view k) {
        return g == "AppTipSmall" ? caption : std::string(g) + "." + std::string(k);
    });
    std::vector<int> widths;
    for (const char* text : {"新", "新功能开启了快去看看吧"}) {
        caption = text;
        // The second pass runs with the tip already showing, so it also checks that an open tip
        // takes over a new caption and is measured again.
        gui->CheckAppTip();
        ASSERT_TRUE(gui->AppTip && gui->AppTipBg && gui->AppTipSmallLab);
        ASSERT_TRUE(gui->AppTip->activeSelf());
        EXPECT_EQ(gui->AppTipSmallLab->text(), text);
        EXPECT_EQ(gui->AppTipBg->width(), gui->AppTipSmallLab->width() + 65) << text;
        widths.push_back(gui->AppTipBg->width());
    }
    // The hook above refers to a local of this test, so the fixture's own hook goes back in its
    // place.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_LT(widths[0], widths[1]) << "a longer caption, a wider tip";
    // With the fixed 65 added, a width under 100 means the one-character caption is under 35 wide.
    // A label that kept a fixed template width would not pass this.
    EXPECT_LT(widths[0], 100) << "one character's tip is no wider than its text";
}

// The divine entry's check hands its result to the player-function data, whose red dot reads it.
TEST_F(Entries, TheDivineCheckSetsThePlayerFunctionDatasRedDotFlag) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The icon list is indexed by the AppType value itself, so the bounds check comes before any
    // use of the slot.
    const size_t slot = size_t(AppType::Divine);
    ASSERT_LT(slot, gui->APPIcon.size());
    ASSERT_TRUE(gui->APPIcon[slot]);
    PlayerFunData fun;
    auto saved = PlayerFunData::Current;
    // The check finds its target through this hook. It is pointed at a local object here and must
    // be put back before that object goes out of scope.
    PlayerFunData::Current = [&fun] { return &fun; };
    // Divination state 0 raises the flag and state 1 drops it. Running 0 first means the second
    // round has to clear a flag that is set.
    for (const auto& [state, flag] : {std::pair{0, true}, std::pair{1, false}}) {
        gui->APPIcon[slot]->SetActive(true);
        role.divinationState = state;
        gui->CheckDivine();
        EXPECT_EQ(fun.CheckDivineRed, flag) << "divination state " << state;
    }
    PlayerFunData::Current = saved;
    role.divinationState = 0;
}

TEST_F(Entries, PetSpriteNames) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The role names a fighting pet while the pet data holds none yet, which gives an empty name.
    role.PetUseId = 77;
    EXPECT_EQ(gui->GetPetName(), "");
    // The fighting pet's icon: the kind padded to three digits, unpadded below 1.
    const std::pair<int, const char*> icons[] = {{-3, "pet_-3"}, {0, "pet_0"}, {5, "pet_005"},   {9, "pet_009"},   {10, "pet_010"},
                                                 {42, "pet_042"},  {99, "pet_099"},  {100, "pet_100"}, {123, "pet_123"}};
    for (auto [base, name] : icons) {
        // The id stays 77, the role's fighting pet, and only the kind changes, so the name must
        // come from the kind and not from the id.
        OwnPet(77, base, 1);
        EXPECT_EQ(gui->GetPetName(), name) << base;
    }
    role.PetUseId = 78;
    EXPECT_EQ(gui->GetPetName(), "") << "a fighting pet the pet data does not hold";
}

TEST_F(Entries, TwoPortraitTapsBringTheGroupsBack) {
    // Each round loads a fresh screen, because the taps leave the groups moved and the flags
    // changed.
    for (bool allButtons : {false, true}) {
        Pad_MainGUI* gui = Load();
        ASSERT_NE(gui, nullptr);
        gui->isShowAllBtn = allButtons;
        std::vector<bool> joystick;
        PadHost::ShowJoyStick = [&joystick](bool on) { joystick.push_back(on); };
        // The first tap opens the head menu: appOpen turns false while IsShowApp turns true, and
        // the first group is already at y 300 before another frame has run.
        gui->OnClickAppHead();
        EXPECT_FALSE(gui->appOpen);
        EXPECT_TRUE(Pad_MainGUI::IsShowApp());
        EXPECT_EQ(gui->AllGUIPanel[0]->transform()->localPosition().y, 300);
        gui->OnClickAppHead();
        // The groups need frames to get back to their places after the second tap; their positions
        // are read once these have passed.
        rt.Frames(20);
        EXPECT_TRUE(gui->appOpen);
        EXPECT_FALSE(Pad_MainGUI::IsShowApp());
        EXPECT_EQ(gui->AllGUIPanel[0]->transform()->localPosition().y, 0);
        EXPECT_EQ(gui->AllGUIPanel[8]->transform()->localPosition().x, 4);
        // Panel 7 has two resting places, x 98 with all buttons shown and x -80 without, and the
        // joystick comes back only in the second case. Only the last joystick report is checked,
        // since several may arrive on the way.
        EXPECT_EQ(gui->AllGUIPanel[7]->transform()->localPosition().x, allButtons ? 98 : -80) << allButtons;
        ASSERT_FALSE(joystick.empty());
        EXPECT_EQ(joystick.back(), !allButtons);
        PadHost::ShowJoyStick = nullptr;
        // The reference is cleared after the destroy so that TearDown does not destroy the same
        // screen again if the next load fails.
        engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        go_ = nullptr;
    }
}

// The portrait's taps report their level's record point to the platform: opening at level 26
// "2" and closing "6", opening at level 19 "3"; nothing without the switch or at other levels.
TEST_F(Entries, PortraitTapsReportTheirLevelsRecordPoint) {
    testsupport::RecordPointSpy spy;
    ASSERT_TRUE(spy.Ready());
    std::vector<std::string>& reports = spy.reports;
    role.playerid = 5001;
    // A report reads "player id, Level and number, point". The level 19 row has an opening point
    // but no closing one, so the second tap must stay silent there, and level 30 has neither.
    const struct {
        int level;
        const char* post;
        std::vector<std::string> opened, closed;
    } cases[] = {{26, "True", {"5001 Level26 2"}, {"5001 Level26 6"}},
                 {19, "True", {"5001 Level19 3"}, {}},
                 {26, "False", {}, {}},
                 {30, "True", {}, {}}};
    for (const auto& c : cases) {
        config_tables_test::Store<T_base_general>("generalContainer",
                                                  std::string("KEY,VALUE\nOpenInlandPost,") + c.post + "\n");
        role.level = c.level;
        Pad_MainGUI* gui = Load();
        ASSERT_NE(gui, nullptr);
        // Whatever loading the screen reported is dropped, and the list is cleared again between
        // the taps, so each comparison sees one tap.
        reports.clear();
        gui->OnClickAppHead();
        EXPECT_EQ(reports, c.opened) << c.level << " " << c.post;
        reports.clear();
        gui->OnClickAppHead();
        EXPECT_EQ(reports, c.closed) << c.level << " " << c.post;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        go_ = nullptr;
    }
}

TEST_F(Entries, CrossServerPlayRefusesTheHeadMenu) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // A corps battle (24) and every cross-server battle type keep the menu shut; a plain map opens it.
    const struct {
        int32_t battleType;
        bool refused;
    } cases[] = {{21, true}, {22, true}, {23, true}, {24, true}, {30, true}, {31, true}, {0, false}};
    for (const auto& c : cases) {
        role.PlayerBattleType = c.battleType;
        // Both flags are put back before every tap. IsShowApp is static and a tap that opens the
        // menu changes it, so the next case would otherwise start from an open menu.
        gui->appOpen = true;
        Pad_MainGUI::SetIsShowApp(false);
        gui->OnClickAppHead();
        EXPECT_EQ(Pad_MainGUI::IsShowApp(), !c.refused) << "battle type " << c.battleType;
    }
    role.PlayerBattleType = 0;
}

TEST_F(Entries, WatchdogRestoresAnEmptyScreenAfterASecond) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    bool loading = false, instance = false;
    Pad_MainGUI::LoadingShown = [&loading] { return loading; };
    PadHost::CheckInInstance = [&instance] { return instance; };
    // The screen counts as empty when neither the main face nor the head menu is marked as shown.
    const auto empty = [&] {
        PadHost::MainGuiIsShow = false;
        PadHost::HeadMenuIsShow = false;
    };
    // The first two cases stand on either side of the one-second limit. The last two wait twice as
    // long as needed, so it is the loading screen or the instance that holds the watchdog back,
    // not the time.
    struct Case {
        bool loading, instance;
        float seconds;
        bool restored;
    } cases[] = {{false, false, 0.9f, false}, {false, false, 1.1f, true}, {true, false, 2, false}, {false, true, 2, false}};
    for (const Case& c : cases) {
        loading = c.loading;
        instance = c.instance;
        // The count starts from zero in every case, so time gathered in the case before cannot
        // restore the screen early.
        gui->CheckTime = 0;
        empty();
        // Frames last 0.1 s, so the 0.9 s case runs nine of them and stays under a second, while
        // 1.1 s runs eleven and passes it.
        for (float t = 0; t < c.seconds; t += 0.1f) {
            rt.Frames(1, 0.1f);
            // The loop stops on the frame that restores the face; emptying the screen once more
            // would wipe out the result being tested.
            if (PadHost::MainGuiIsShow) break;
            empty();
        }
        EXPECT_EQ(PadHost::MainGuiIsShow, c.restored) << c.seconds << " " << c.loading << c.instance;
    }
}

TEST_F(Entries, PetFeedTipTiming) {
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\npettipstime,20\n");
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE\n801,5005\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->PetFeed);
    role.PetUseId = 3;
    PlayerPetPtr pet = OwnPet(3, 3, 1);
    // The bag gets one item 801, the kind stored above with SUB_TYPE 5005, so the role has food to
    // give when the reminder is due.
    google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> food;
    food.Add()->set_itemid(801);
    food[0].set_location(1);
    BagPacks::Instance().GetBagData(food, false);
    // _currentTime keeps the moment the tip last came up, as shownAt shows further down. Setting
    // it far back keeps an earlier showing from delaying this one, and the zeroed check time
    // starts the 5 s wait afresh.
    gui->_currentTime = -100;
    gui->CheckPetFeedTime = 0;
    // Ten frames make a second. Adding 0.5 before the cut to int rounds to the nearest count, so a
    // product that falls just short of a whole number does not lose a frame: 4.8 gives 48 frames
    // and 5.2 gives 52.
    const auto run = [this](float seconds) {
        for (int i = 0; i < int(seconds * 10 + 0.5f); ++i) rt.Frames(1, 0.1f);
    };
    // The runs add up to 4.8, 5.2, 10.4 and 15.6 s. The tip comes up at about 5 s, so at 10.4 s it
    // is some 5 s old and still there, and at 15.6 s it is past its 10 s.
    run(4.8f);
    EXPECT_FALSE(gui->_showFeedTip);  // nothing in the first 5 s
    run(0.4f);
    EXPECT_TRUE(gui->_showFeedTip);
    const float shownAt = gui->_currentTime;
    run(5.2f);
    EXPECT_TRUE(gui->_showFeedTip);  // still within its 10 s
    run(5.2f);
    EXPECT_FALSE(gui->_showFeedTip);
    // The time is unchanged, so the tip was shown once and did not come up again in between.
    EXPECT_FLOAT_EQ(gui->_currentTime, shownAt);
    // A pet of grade 4 never gets the tip.
    pet->Grade = 4;
    gui->_currentTime = -100;
    // The run is again longer than the 5 s between checks, so the tip stays away because of the
    // grade and not for lack of a check.
    run(5.2f);
    EXPECT_FALSE(gui->_showFeedTip);
}

TEST_F(Entries, RedDotPassRequestsInOrderAndLightsTheSummaryDots) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    std::vector<int> asked;
    // The listener writes to a local list, so it must be removed before the test ends. It is the
    // same object that is later passed to RemoveGameEvent.
    GameCallBack<AppType> listen([&asked](AppType t) { asked.push_back(int(t)); });
    GameEvents::AddGameEvent(eGameEventTypes::PushCheckRedCommand, listen);
    // A zero time lets the first pass through even if loading the screen has just made one; the
    // second call then falls within the 1.5 s.
    gui->lastTm = 0;
    gui->CheckAllRed();
    gui->CheckAllRed();  // within 1.5 s: refused
    GameEvents::RemoveGameEvent(eGameEventTypes::PushCheckRedCommand, listen);
    // One pass asks for 42 entries, so a second accepted pass would have made it 84. The checks
    // below pin the ends and two neighbouring pairs of positions in the order.
    ASSERT_EQ(asked.size(), 42u);
    using A = AppType;
    EXPECT_EQ(asked.front(), int(A::Boss));
    EXPECT_EQ(asked[21], int(A::Market));
    EXPECT_EQ(asked[22], int(A::Mail));
    EXPECT_EQ(asked[40], int(A::LotteryNormal));
    EXPECT_EQ(asked.back(), int(A::SetHeadRed));

    // Which entries light which summary dot (their icons on); a hidden entry lights nothing.
    const struct {
        // The cases cover an entry that lights both dots, ones that light a single dot and ones
        // that light neither, such as Boss, although the check passed to SetRedIcon answers true
        // every time.
        A type;
        bool head, upRight;
    } cases[] = {{A::Transform, true, true}, {A::Pvp, false, true}, {A::FirstCharge, false, true},
                 {A::Skill, true, false},    {A::Boss, false, false}, {A::Pet, false, false}};
    for (const auto& c : cases) {
        gui->_headRedRed = gui->_upRightRed = false;
        const size_t slot = size_t(c.type);
        ASSERT_LT(slot, gui->APPIcon.size());
        gui->APPIcon[slot]->SetActive(true);
        gui->SetRedIcon(c.type, [] { return true; });
        EXPECT_EQ(gui->_headRedRed, c.head) << int(c.type);
        EXPECT_EQ(gui->_upRightRed, c.upRight) << int(c.type);
        // The flags are cleared before the second call because SetRedIcon has just raised them;
        // what is read afterwards comes from the hidden icon alone.
        gui->_headRedRed = gui->_upRightRed = false;
        gui->APPIcon[slot]->SetActive(false);
        gui->SetRedIcon(c.type, [] { return true; });
        EXPECT_FALSE(gui->_headRedRed || gui->_upRightRed) << int(c.type);
    }
}

// Drawing the summary dots: the head dot by its flag always; the upper-right bar's dot only while
// the bar is folded (its unfold button in place), so an unfolded bar keeps it as unfolding left it.
TEST_F(Entries, TheUpperRightDotIsDrawnOnlyWhileTheBarIsFolded) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->HeadRed && gui->UpRightRed && gui->AppExpandBtn);
    // The unfolded bar starts with its unfold button moved out; folded, the button stands in the bar.
    const engine::Vector3 start = gui->AppExpandBtn->transform()->localPosition(), inPlace{520, 300, 0};
    // "before" and "after" are the state of the upper-right dot around the call. In the folded
    // cases it changes to match the flag; in the unfolded ones the flag says the opposite of the
    // dot and the dot stays as it was.
    const struct {
        const char* what;
        bool folded, flag, before, after;
    } cases[] = {
        {"folded, lit", true, true, false, true},     {"folded, dark", true, false, true, false},
        {"unfolded, lit", false, true, false, false}, {"unfolded, dark", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The button is kept active so that its position alone decides between folded and
        // unfolded; the helper asserted below would also report an inactive button as moved out.
        gui->AppExpandBtn->SetActive(true);
        gui->AppExpandBtn->transform()->SetLocalPosition(c.folded ? inPlace : UtilityTools::outScreenPosition);
        ASSERT_EQ(!UtilityTools::isMoveOutOrInActive(gui->AppExpandBtn), c.folded);
        gui->UpRightRed->SetActive(true);
        gui->HeadRed->SetActive(true);
        UtilityTools::ShowOrHideRedIcon(gui->UpRightRed, c.before);
        // The head dot starts opposite to its flag, so the call has to change it in every case for
        // the last check to pass.
        UtilityTools::ShowOrHideRedIcon(gui->HeadRed, !c.flag);
        gui->_headRedRed = gui->_upRightRed = c.flag;
        gui->SetHeadAndUpRightRed();
        EXPECT_EQ(UtilityTools::RedIconIsShow(gui->UpRightRed), c.after);
        EXPECT_EQ(UtilityTools::RedIconIsShow(gui->HeadRed), c.flag) << "the head dot follows its flag";
    }
    gui->AppExpandBtn->transform()->SetLocalPosition(start);
}

// A team application vibrates the phone once, only for the team's leader with the team's
// vibration on.
TEST_F(Entries, ATeamApplicationVibratesOnlyTheLeaderWithVibrationOn) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_TeamData& team = Pad_TeamData::Instance();
    // The team data is a shared instance and the id hook is static, so all three values are saved
    // here and put back at the end.
    const auto savedOwn = Pad_TeamData::OwnFighterId;
    const std::string savedLeader = team._leaderFighterId;
    const bool savedVibrate = team.isCheckVibrate();
    Pad_TeamData::OwnFighterId = [] { return std::string("f_me"); };
    const struct {
        const char* leader;
        bool vibrate;
        int count;
    } cases[] = {{"f_me", true, 1}, {"f_me", false, 0}, {"f_other", true, 0}, {"", true, 0}};
    for (const auto& c : cases) {
        team._leaderFighterId = c.leader;
        team.SetisCheckVibrate(c.vibrate);
        // The device's count keeps running over the whole process, so each case compares it with
        // the value just before the call.
        const int before = engine::Device::VibrationCount();
        gui->ApplyTeamVibrate();
        EXPECT_EQ(engine::Device::VibrationCount() - before, c.count) << "leader " << c.leader << " vibrate " << c.vibrate;
    }
    team._leaderFighterId = savedLeader;
    team.SetisCheckVibrate(savedVibrate);
    Pad_TeamData::OwnFighterId = savedOwn;
}

TEST_F(Entries, AGatherWhoseButtonWentAwayStillEndsWithItsRequest) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->FreeGo && gui->freeCollectUISprite);
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    // Sent messages are recorded by type name through the client's send hook. The hook is shared
    // and refers to a local list, so the old one is put back at the end.
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    gui->freeTime = 1;
    gui->FreeMonster = "m_404";
    gui->FreeGo->SetActive(true);
    // The coroutine runs on the main screen and not on FreeGo, so hiding that button does not end
    // it.
    gui->StartCoroutine(gui->FreeCollect());
    // 25 frames of 0.02 s are half of the one-second gather, which should put the fill near 0.5.
    for (int i = 0; i < 25; ++i) rt.Frames(1, 0.02f);
    EXPECT_GT(gui->freeCollectUISprite->fillAmount(), 0.4f);
    gui->StopFreeCollect();  // the player walked off
    EXPECT_FALSE(gui->FreeGo->activeSelf());
    // Another 0.6 s brings the total to 1.1 s, past the gather's end. The request must then have
    // gone out exactly once, with the monster and the fill reset, although the button was hidden
    // halfway.
    for (int i = 0; i < 30; ++i) rt.Frames(1, 0.02f);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_START_GATHER_MONSTER"), 1);
    EXPECT_TRUE(gui->FreeMonster.empty());
    EXPECT_EQ(gui->freeCollectUISprite->fillAmount(), 0);
    h.OnClientSendRpcData = saved;
}

TEST_F(Entries, MatchWatcherLeavesTheQueueOnceItsActivityCloses) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_ActiveData* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
    ASSERT_NE(active, nullptr);
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    // Type 2 depends on activity 26: with it open the wait goes on, and with only 25 open it ends.
    // Types 1, 2 and 3 each have their own leave message; type 0 is no match, so the wait ends
    // without one.
    const struct {
        int type;
        std::vector<int> open;
        bool waiting;
        const char* leave;
    } cases[] = {{2, {26}, true, nullptr},
                 {2, {25}, false, "Com.Message.C_HZJJ_CLEAR_MATE"},
                 {1, {}, false, "Com.Message.C_HUNDUN_CLEAR_MATE"},
                 {3, {}, false, "Com.Message.C_RYJJ_CLEAR_MATE"},
                 {0, {}, false, nullptr}};
    for (const auto& c : cases) {
        sent.clear();
        PvpData::Instance()._startType = c.type;
        // The activities of the case run all day, every day; the others have no row.
        std::string rows = "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE\n";
        for (int id : c.open) rows += std::to_string(id) + ",0,0,23,59,\"1,2,3,4,5,6,7\"\n";
        config_tables_test::Store<T_base_daily_activity>("DailyActivityContainer", rows);
        // Every case first starts the wait and then runs one watcher step, so a false result means
        // that this step ended it.
        gui->PvpStartWait();
        gui->UpdatePvpStart();
        EXPECT_EQ(gui->_pvpStartWait, c.waiting) << c.type;
        // Only the leave messages are counted, since others may pass through the same hook. The
        // count shows that one was sent, and the check after it that it was the right one.
        const int leaves = int(std::count_if(sent.begin(), sent.end(), [](const std::string& n) { return n.find("CLEAR_MATE") != std::string::npos; }));
        EXPECT_EQ(leaves, c.leave ? 1 : 0) << c.type;
        if (c.leave) EXPECT_NE(std::find(sent.begin(), sent.end(), c.leave), sent.end()) << c.type;
    }
    PvpData::Instance()._startType = 0;
    h.OnClientSendRpcData = saved;
}

TEST_F(Entries, OfflineRewardShortcutClearsItsFlagOpensItsPanelAndHides) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    Pad_WelFareData* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData");
    ASSERT_NE(welfare, nullptr);
    welfare->firstShowOff = true;
    // A bare object stands in for the shortcut so that hiding it can be observed. The test creates
    // it, so the test also destroys it.
    gui->OfflineReward = engine::GameObject::Create("OfflineReward");
    // RunShortcut looks a handler up by name and returns whether it ran one.
    ASSERT_TRUE(gui->RunShortcut("OnClickOfflineReward"));
    EXPECT_FALSE(welfare->firstShowOff);
    EXPECT_EQ(links, (std::vector<std::string>{"openui_offline"}));
    EXPECT_FALSE(gui->OfflineReward->activeSelf());
    EXPECT_TRUE(gui->RunShortcut("OnClickTaskIcon"));
    engine::DestroyImmediate(engine::Ref<engine::Object>(gui->OfflineReward));
    PadHost::Linkfun = nullptr;
}

TEST_F(Entries, InstancePetTipSlidesInOnlyWithTheIconsPackedAndTheScreenFace) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("InstancePetTip");
    engine::Ref<ToolInstancePetTip> tip = go->AddComponent<ToolInstancePetTip>();
    tip->Tween = go->AddComponent<TweenPosition>();
    tips.InstancePetTip = tip;
    // Slid in: the slide tween plays backwards.
    auto slidIn = [&] { return tip->Tween->enabled() && tip->Tween->direction() == UITweener::Direction::Reverse; };
    // Only the first row meets all four conditions. Each of the others changes one of them: the
    // icons unfolded, the head menu open, the call asking to hide, the tip inactive.
    const struct {
        bool active, upAppShow, headMenu, show, slidIn;
    } cases[] = {{true, false, false, true, true},  {true, true, false, true, false},
                 {true, false, true, true, false},  {true, false, false, false, false},
                 {false, false, false, true, false}};
    for (const auto& c : cases) {
        // The tween is switched off before each case. Its direction stays reversed after the first
        // one, so without this the later cases would still look slid in.
        tip->Tween->SetEnabled(false);
        go->SetActive(c.active);
        gui->isUpAppShow = c.upAppShow;
        PadHost::IsShowApp = c.headMenu;
        gui->ShowInstancePetHelp(c.show);
        EXPECT_EQ(slidIn(), c.slidIn) << c.active << c.upAppShow << c.headMenu << c.show;
    }
    PadHost::IsShowApp = false;
    // The tooltip manager lets go of the tip before its object is destroyed.
    tips.InstancePetTip = {};
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(Entries, AMatchWaitOfThePvpPageStartsTheMainScreensWatcher) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The item is not given the screen, so its wait has to reach the loaded main screen by itself.
    PvpMultipItem item;
    item.SetButtonState(true);  // outside the mode's open time nothing changes
    EXPECT_FALSE(gui->_pvpStartWait);
    item._isActiveTime = true;
    item.SetButtonState(true);
    EXPECT_TRUE(item._startWait);
    EXPECT_TRUE(gui->_pvpStartWait);
}

TEST_F(Entries, LoginGiftLineOfTheArtifactReward) {
    // The level is the gate for the artifact's line: at level 30 the first case stays under 40,
    // the others that show the artifact's row are at 40.
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nactiface_level,40\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->loginGiftDes);
    T_base_login_reward row, other;
    row.REWARD_ID = 7;
    other.REWARD_ID = 8;
    Pad_ShenQiData& artifact = *Pad_ShenQiData::Current();
    // This makes reward 7 the artifact's reward. Reward 8 is compared against it and takes the
    // ordinary line.
    artifact.ShenQi = &row;
    // Below the gate the line is the artifact's own text. At level 40 with perfect 100 and residue
    // 5 it is "receive"; with 99 and 0 it is hint 15; with artifact 3 owned it falls back to the
    // hint numbered by the reward, 7. Reward 8 gives hint 8 even at level 30, because the
    // artifact's rules do not touch it.
    const struct {
        const T_base_login_reward* shown;
        int level, owned, perfect, residue;
        const char* line;
    } cases[] = {{&row, 30, 0, 0, 5, "login_gift.shenQiReceive"},
                 {&row, 40, 0, 100, 5, "login_gift.receive"},
                 {&row, 40, 0, 99, 0, "login_gift.receivetips_15"},
                 {&row, 40, 3, 100, 0, "login_gift.receivetips_7"},
                 {&other, 30, 0, 0, 0, "login_gift.receivetips_8"}};
    for (const auto& c : cases) {
        role.level = c.level;
        artifact.GetShenQiData().shenQiID = c.owned;
        artifact.GetShenQiData().JFInfo.perfectNum = c.perfect;
        artifact.GetShenQiData().JFInfo.JC_residue = c.residue;
        gui->ShowAdvanceTips(0, c.shown);
        EXPECT_EQ(gui->loginGiftDes->text(), c.line) << c.level << " " << c.owned << " " << c.perfect;
    }
    EXPECT_EQ(gui->loginLabel->text(), "login_gift.name_8");
    // The pointer leads to a local row and the artifact data outlives the test, so both are reset.
    artifact.ShenQi = nullptr;
    artifact.GetShenQiData() = ShenQiInfo();
}

// The gift line asks about the row it shows: "receive" only when that row can be taken now,
// whatever the other rows are.
TEST_F(Entries, LoginGiftLineAsksWhetherTheShownRewardCanBeTaken) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->loginGiftDes);
    Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gift, nullptr);
    // Reward 1: login day 5; reward 2: level 30; reward 3: level 20, already taken.
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT\n101,123,5\n102,122,30\n103,122,20\n");
    config_tables_test::Store<T_base_login_reward>("LoginGiftContainer",
                                                   "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX\n1,101,0,2\n2,102,0,2\n3,103,0,2\n");
    // The gift list is built from the two tables stored above, so they must come first. The
    // received list names common reward ids: 103 marks reward 3 as taken.
    gift->InitLoginGiftData();
    gift->UpdateHaveReceiveList({103}, false);
    // The role hook reads this variable by reference, so lowering it later changes the login day
    // without a new hook.
    int32_t loginDay = 5;
    WelfareRole::Read = [&loginDay] {
        WelfareRoleValues v;
        v.LoginDay = loginDay;
        return std::optional<WelfareRoleValues>(v);
    };
    PadHost::Player.level = 30;
    const auto& rows = gift->loginGiftList;
    ASSERT_EQ(rows.size(), 3u);
    // Rewards 1 and 2 are both reached; reward 1 comes first.
    const struct {
        // The number is an index into the rows, so 1 is reward 2. It is reached at level 30 and
        // must say "receive" although reward 1 stands before it; index 2 is reward 3, whose level
        // is reached but which is already taken.
        size_t shown;
        const char* line;
    } cases[] = {{1, "login_gift.receive"}, {0, "login_gift.receive"}, {2, "login_gift.receivetips_3"}};
    for (const auto& c : cases) {
        gui->ShowAdvanceTips(0, rows[c.shown]);
        EXPECT_EQ(gui->loginGiftDes->text(), c.line) << c.shown;
    }

    // The level rises past reward 2's gate after the summary was made: the screen shows the first
    // open reward, which is not yet reached, so its line is the hint, not "receive".
    // The level as the gift data reads it, with or without the role link.
    auto level = [this](int32_t l) {
        role.level = l;
        PadHost::Player.level = l;
    };
    loginDay = 1;
    level(25);
    // With login day 1 against 5 and level 25 against 30, nothing can be taken when this summary
    // is made.
    gift->GetLoginGiftInfo();
    level(30);
    ASSERT_EQ(gift->GetFirstCanReceiveData(), rows[0]);
    gui->LoginGiftAdvance();
    EXPECT_EQ(gui->loginGiftDes->text(), "login_gift.receivetips_1");
    WelfareRole::Read = nullptr;
}

// The skill switch list sits beside the skill pad as the main screen ships: its entries come
// from the placed template into the placed grid, and a click closes the placed panel.
TEST_F(Entries, TheSkillSwitchListIsPlacedBesideTheSkillPad) {
    ASSERT_TRUE(Load());
    SkillChangeController* list = SkillChangeController::Instance();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->grid);
    ASSERT_TRUE(list->skillItem);
    ASSERT_TRUE(list->PanelSkillChange);
    EXPECT_EQ(list->transform()->parent()->gameObject()->name(), "SkillArea");
    skillsInfo skill;
    skill.SkId = 1203;
    int chosen = 0;
    // The callback writes the picked skill's id into a local, which starts at 0 so that 1203 can
    // only come from the click below.
    list->AddCanChangeSkill(skill, "skill_1203", "切换", [&](const skillsInfo& s) { chosen = int(s.SkId); });
    list->OpenChangeSKill({}, nullptr);
    EXPECT_TRUE(list->PanelSkillChange->activeInHierarchy());
    ASSERT_EQ(list->changeskills.size(), 1u);
    const ChangeSkill& entry = list->changeskills[0];
    ASSERT_TRUE(entry.info);
    EXPECT_EQ(entry.SkillBtn->transform()->parent(), list->grid->transform());
    EXPECT_TRUE(entry.SkillBtn->activeSelf());
    ASSERT_TRUE(entry.info->label);
    EXPECT_EQ(entry.info->label->text(), "切换");
    EXPECT_NE(entry.info->label.get(), list->skillItem->GetComponentInChildren<UILabel>(true).get())
        << "the entry has its own label, not the template's";
    ASSERT_TRUE(entry.info->listener && entry.info->listener->onClick);
    entry.info->listener->OnClick();
    EXPECT_EQ(chosen, 1203);
    EXPECT_FALSE(list->PanelSkillChange->activeSelf());
    // The used entry stays in the list and is marked free instead of being removed.
    EXPECT_TRUE(list->changeskills[0].isFree);
}

// The menu entry whose icon is the skill pad's shape-shift button gives the pad the level the
// button shows from; the first level given stays.
TEST_F(Entries, TheShapeShiftEntryGivesTheSkillPadItsLevelOnce) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->playerskillusec);
    PlayerSkillUseController& pad = *gui->playerskillusec;
    ASSERT_TRUE(pad.ShapeChangeBtn);
    engine::Ref<UISprite> button = pad.ShapeChangeBtn->GetComponent<UISprite>();
    ASSERT_TRUE(button);
    ASSERT_GT(gui->AppIcons.size(), 12u);
    // Entry 12 has its icon at index 11. Putting the pad's own button sprite there is what makes
    // it the shape-shift entry, while entry 1 with level 15 is there to be passed over.
    gui->AppIcons[11] = button;
    Menu("1,,0,0,15,0,,2,,0,0\n"
         "12,,0,0,25,0,,2,,0,0\n");
    // Zero counts as no level given yet, so this clears whatever loading the screen may have set.
    pad.shapeLevel = 0;
    gui->SetAppIcon();
    EXPECT_EQ(pad.shapeLevel, 25) << "only the shape-shift entry's level";
    Menu("12,,0,0,40,0,,2,,0,0\n");
    gui->SetAppIcon();
    EXPECT_EQ(pad.shapeLevel, 25) << "kept once set";
    // A repeated id is the table's last row of it, given once.
    pad.shapeLevel = 0;
    // Since the first level given stays, handing over both rows in turn would leave 25. Getting 30
    // shows that the last row was picked before the pad was told.
    Menu("12,,0,0,25,0,,2,,0,0\n"
         "12,,0,0,30,0,,2,,0,0\n");
    gui->SetAppIcon();
    EXPECT_EQ(pad.shapeLevel, 30);
}

// A pad slot emptied and filled again shows its new skill's icon.
TEST_F(Entries, ASkillSlotFilledAgainShowsItsIcon) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->playerskillusec);
    PlayerSkillUseController& pad = *gui->playerskillusec;
    SkillBtnContainer* slot = nullptr;
    // The loop has no break, so the slot used is the last one that has an icon.
    for (const auto& c : pad.skillBtnContainersList)
        if (c && c->skillicon) slot = c.get();
    ASSERT_NE(slot, nullptr);
    pad.ChangeSkill(slot, 101, 101);
    EXPECT_FALSE(slot->skillicon->IsMoveOut);
    // Skill 0 empties the slot. Its icon is then moved out, and the next fill has to bring it
    // back.
    pad.ChangeSkill(slot, 0, 0);
    EXPECT_TRUE(slot->skillicon->IsMoveOut);
    pad.ChangeSkill(slot, 102, 102);
    EXPECT_FALSE(slot->skillicon->IsMoveOut) << "the refilled slot shows its icon";
    EXPECT_EQ(slot->skillId, 102);
}

// The questionnaire button as its template ships it: shown while the general key holds an
// address (an empty value counts as none), and its tap hands that address to the browser.
TEST_F(Entries, TheQuestionnaireButtonShowsOnlyWithItsAddressAndOpensIt) {
    const struct {
        const char* rows;
        bool shown;
    } cases[] = {{"", false}, {"Questionnaire,\n", false}, {"Questionnaire,https://survey.example.test/q?id=3\n", true}};
    for (const auto& c : cases) {
        // The table is stored before the screen is loaded, because the button's visibility is read
        // right after loading with no further call.
        config_tables_test::Store<T_base_general>("generalContainer", std::string("KEY,VALUE\n") + c.rows);
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        Pad_MainGUI* gui = Load();
        ASSERT_NE(gui, nullptr);
        ASSERT_TRUE(gui->QuestionnaireBtn) << "the template binds the button";
        EXPECT_EQ(gui->QuestionnaireBtn->activeSelf(), c.shown) << c.rows;
    }
    // The opened addresses pile up over the process, so the tap is checked as one more than
    // before. The screen still loaded is that of the last case, the one with an address.
    const size_t before = engine::Device::OpenedUrls().size();
    auto button = go_->GetComponent<Pad_MainGUI>()->QuestionnaireBtn->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    button->OnClick();
    ASSERT_EQ(engine::Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(engine::Device::OpenedUrls().back(), "https://survey.example.test/q?id=3");
}

}  // namespace

// The head menu shows the entries whose feature icons the main screen shows, laid out without
// gaps, and hides the others (a feature not open yet, one without a row).
TEST_F(Entries, HeadMenuEntriesFollowTheirFeaturesIcons) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->HeadMenuApps, nullptr) << "the template binds the head menu's entries";
    // Level 10 meets the skill and pet rows, which ask for 1, and falls short of forging's 99.
    role.level = 10;
    Menu("19,,0,0,1,0,,2,,0,0\n"    // the skills: open
         "21,,0,0,99,0,,2,,0,0\n"   // forging: above the role's level
         "25,,0,0,1,0,,2,,0,0\n");  // the pets: open
    gui->CheckLevelOrMission(false);
    // The lookup gives null for an unknown name instead of failing, so all four names are asserted
    // before their objects are used. The number in a name is the menu id less one: HeadApp18
    // belongs to entry 19.
    auto entry = [gui](const std::string& name) {
        engine::Ref<engine::Transform> t = gui->HeadMenuApps->transform()->Find(name);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    };
    ASSERT_TRUE(entry("HeadApp18_Skill") && entry("HeadApp20_Forege") && entry("HeadApp24_Pet") && entry("HeadApp41_Marry"));
    EXPECT_TRUE(entry("HeadApp18_Skill")->activeSelf());
    EXPECT_TRUE(entry("HeadApp24_Pet")->activeSelf());
    EXPECT_FALSE(entry("HeadApp20_Forege")->activeSelf());
    EXPECT_FALSE(entry("HeadApp41_Marry")->activeSelf());
    EXPECT_EQ(entry("HeadApp18_Skill")->transform()->localPosition().x, 0);
    // Entries stand 120 apart. With forging hidden the pets take the second place at 120; once
    // forging shows they move to the third, at 240.
    EXPECT_EQ(entry("HeadApp24_Pet")->transform()->localPosition().x, 120) << "the shown entries close up";
    // Forging opens: its entry comes back between the two.
    role.level = 99;
    // Level 99 equals forging's SHOW_LEVEL, so reaching the level is enough and it need not be
    // passed.
    gui->CheckLevelOrMission(false);
    EXPECT_TRUE(entry("HeadApp20_Forege")->activeSelf());
    EXPECT_EQ(entry("HeadApp24_Pet")->transform()->localPosition().x, 240);
}
