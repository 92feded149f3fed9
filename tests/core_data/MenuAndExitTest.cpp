// The menu opening rule and the two quit prompts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/T_base_menu_authority.h"
#include "config_tables/TableFixture.h"
#include "core/data/exit_control.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/LoadingPad.h"
#include "common/TimerManager.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/Objects.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "ui/PadHost.h"
#include "ui/UIToolBoxTip.h"
#include "ui/links/TextLinks.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using config_tables_test::Store;
using config_tables_test::StoredTables;

namespace {

// Runs the step machine's routines.
class Krell : public engine::Behaviour {};

class MenuAuthorityTest : public StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PlayerManager::characterInfo = &role;
        sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }
    void Rows(const std::string& rows) {
        Store<T_base_menu_authority>("MenuAuthorityContainer",
                                     "MENU_AUTHORITY_ID,TASK_ID,OPEN_DAY,SHOW_LEVEL,ZZ_LEVEL,COMING_DES\n" + rows);
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<SystemManager> sys;
};

TEST_F(MenuAuthorityTest, MissingTableAndMissingRow) {
    engine::LogCapture log;
    EXPECT_EQ(sys->IsMenuAuthorityOpened(1), "菜单权限表为空或则未加载");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "菜单权限表为空或则未加载"));
    Rows("1,,0,0,0,closed\n");
    EXPECT_EQ(sys->IsMenuAuthorityOpened(77), "Id配置有误:77");
}

TEST_F(MenuAuthorityTest, DayMissionLevelAndTransferConditions) {
    Rows("1,1005,0,0,0,after mission\n"
         "2,,0,30,0,level 30\n"
         "3,,0,30,2,level 30 transfer 2\n"
         "4,,3,1,0,day 3\n"
         "5,,0,0,0,always\n"
         "6,abc,0,0,0,broken\n");
    struct Case {
        int id;
        int mission, level, zz, days;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1, 1005, 1, 0, 9, "after mission"},  // the mission itself must be done
        {1, 1006, 1, 0, 9, "-1"},
        {2, 0, 30, 0, 9, "-1"},
        {2, 0, 29, 0, 9, "level 30"},
        {3, 0, 30, 1, 9, "level 30 transfer 2"},
        {3, 0, 30, 2, 9, "-1"},
        {4, 0, 99, 9, 2, "day 3"},  // closed whatever the level
        {4, 0, 99, 9, 3, "-1"},
        {5, 0, 0, 0, 0, "-1"},
        {1, 9999, 1, 0, -1, "after mission"},  // a negative day count is before any open day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        role.cur_mission_id = c.mission;
        role.level = c.level;
        role.ZzLevel = c.zz;
        role.OpenServiceDays = c.days;
        EXPECT_EQ(sys->IsMenuAuthorityOpened(c.id), c.expected);
    }
    engine::LogCapture log;
    EXPECT_EQ(sys->IsMenuAuthorityOpened(6), "broken") << "a TASK_ID that is no number keeps the feature closed";
    EXPECT_TRUE(log.Contains("abc"));
}

// The panels' menu gate that the text links install: the first row of the panel key that is not
// IS_APPEAR 1 decides; a blocking level hides the transfer level and the other way round. The
// day is counted from the server's opening time.
TEST_F(MenuAuthorityTest, PanelMenuGate) {
    Store<T_base_menu_authority>("MenuAuthorityContainer",
                                 "MENU_AUTHORITY_ID,PAD_MENU,IS_APPEAR,TASK_ID,OPEN_WAY,OPEN_DAY,SHOW_LEVEL,ZZ_LEVEL\n"
                                 "1,bag,1,,0,0,99,0\n"
                                 "2,bag,0,,0,0,30,2\n"
                                 "3,shop,0,1005,1,0,0,0\n"
                                 "4,mall,0,1005,0,3,0,0\n");
    InstallTextLinks();
    ASSERT_TRUE(PadHost::CheckOpenCondition);
    TimerManager& timers = TimerManager::Main();
    const int64_t savedOpen = timers.ServerOpenTime;
    timers.ServerOpenTime = 1'000'000'000'000;
    struct Case {
        const char* pad;
        int level, zz, mission, days;
        int wantLevel, wantZz;
    };
    const std::vector<Case> cases = {
        {"bag", 29, 2, 0, 9, 30, -1},   // level blocks: the transfer level is not shown
        {"bag", 30, 1, 0, 9, -1, 2},    // transfer level blocks
        {"bag", 30, 2, 0, 9, -1, -1},   // open
        {"shop", 1, 0, 1005, 9, -1, -1},  // the task itself is enough with OPEN_WAY 1
        {"shop", 1, 0, 1004, 9, 0, 0},    // blocked by the task only: the row's own values
        {"mall", 1, 0, 1005, 9, 0, 0},    // OPEN_WAY 0: the task must be done
        {"mall", 1, 0, 1006, 2, 0, 0},    // a day too early
        {"mall", 1, 0, 1006, 3, -1, -1},
        {"none", 1, 0, 0, 0, -1, -1},     // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pad) + " level " + std::to_string(c.level));
        role.level = uint32_t(c.level);
        role.ZzLevel = c.zz;
        role.cur_mission_id = c.mission;
        role.OpenServiceDays = c.days;
        // Half a day into day c.days (day 0: the opening moment itself).
        timers.SetServerTime(timers.ServerOpenTime + (c.days > 0 ? int64_t(c.days) * 86'400'000 - 43'200'000 : 0));
        const PadOpenCondition got = PadHost::CheckOpenCondition(c.pad);
        EXPECT_EQ(got.level, c.wantLevel);
        EXPECT_EQ(got.transferLevel, c.wantZz);
    }
    timers.ServerOpenTime = savedOpen;
    PadHost::Reset();
}

// The loading panel with its game error dialog, as the game manager copies it in.
class ExitPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Ref<engine::GameObject> padGo = engine::GameObject::Create("LoadingPad");
        pad = padGo->AddComponent<LoadingPad>();
        engine::Ref<engine::GameObject> dialogGo = engine::GameObject::Create("GameErrorDialog", padGo->transform());
        dialog = dialogGo->AddComponent<GameErrorDialog>();
        dialog->CancelBtn = engine::GameObject::Create("Cancel", dialogGo->transform());
        pad->mGameErrorDialog = dialog;
        dialogGo->SetActive(false);
        sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
        krell = engine::GameObject::Create("Krell")->AddComponent<Krell>();
    }
    void TearDown() override { GameManager::GameStep = nullptr; }

    engine::testing::RuntimeFixture rt;
    engine::Ref<LoadingPad> pad;
    engine::Ref<GameErrorDialog> dialog;
    engine::Ref<SystemManager> sys;
    engine::Ref<Krell> krell;
};

TEST_F(ExitPromptTest, SystemPromptOutsideTheLoginStepAndCancel) {
    GameStepManager steps(krell.get());
    GameManager::GameStep = &steps;

    steps.CurGameStep = eGameStep::LoginStep;
    sys->ShowExit();
    EXPECT_FALSE(dialog->IsShowing()) << "no prompt in the login step";

    steps.CurGameStep = eGameStep::Map;
    sys->ShowExit();
    ASSERT_TRUE(dialog->IsShowing());
    EXPECT_TRUE(dialog->CancelBtn->activeSelf()) << "two buttons";
    ASSERT_TRUE(dialog->ActionOnSure);
    ASSERT_TRUE(dialog->ActionOnCancel);
    sys->ShowExit();  // held key: set up again with the same content
    ASSERT_TRUE(dialog->IsShowing());

    dialog->ActionOnCancel();
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_EQ(steps.CurGameStep, eGameStep::Map);
    EXPECT_FALSE(engine::Device::QuitRequested());
}

TEST_F(ExitPromptTest, NothingWithoutTheLoadingPanel) {
    GameStepManager steps(krell.get());
    GameManager::GameStep = &steps;
    steps.CurGameStep = eGameStep::Map;  // a step where the prompt would open
    // The dialog outlives its panel here, so a prompt reaching it would show.
    dialog->transform()->SetParent(nullptr);
    engine::DestroyImmediate(pad->gameObject());
    sys->ShowExit();
    sys->OnClickClose();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Device::QuitRequested());
}

TEST_F(ExitPromptTest, BoxPromptOnTheBackKeyAndCancel) {
    sys->GameName = "G";
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Exit");
    engine::Ref<exit_control> prompt = go->AddComponent<exit_control>();
    EXPECT_EQ(exit_control::instance(), prompt.get());
    prompt->ShowExit();  // no box tip: nothing happens

    engine::Ref<engine::GameObject> boxGo = engine::GameObject::Create("Box");
    engine::Ref<UIToolBoxTip> box = boxGo->AddComponent<UIToolBoxTip>();
    box->titleName = engine::GameObject::Create("Name", boxGo->transform())->AddComponent<UILabel>();
    boxGo->SetActive(false);
    prompt->toolbox = box;
    prompt->ShowExit();
    ASSERT_TRUE(boxGo->activeSelf());
    EXPECT_EQ(box->titleName->text(), "你确定要退出吗？");

    box->OnClickCancel();
    EXPECT_FALSE(boxGo->activeSelf());
    EXPECT_FALSE(engine::Device::QuitRequested());

    engine::DestroyImmediate(go);
    EXPECT_EQ(exit_control::instance(), nullptr);
}

}  // namespace
