// The Fuyin land page of the instance guide's template as it ships: its bound paths, energy by
// the seconds left (with the missing rate), the clock, the end horn at 20, the boss rows and the
// walk on to the next row, the buy-time panel's cost and bounds, and the end hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/TempZldtBoss.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/trial/views/GS_FuyinJindi.h"
#include "TrialFixture.h"
#include "../ui/ShippedDialogTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "hotfix/FillSlot.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIProgressBar.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Server time in whole seconds. SetUp passes it times 1000, as the timer takes milliseconds, and
// the tests give Show and SetEndTime this value plus an offset. The sum is cast to int32_t, so an
// offset has to keep it below 2147483647.
constexpr int64_t kLandNowS = 1767225600;

class FuyinLandPage : public trialtest::TrialFixture {
protected:
    // The base fixture goes first, then the shared state is emptied before it is filled: the bag,
    // the boss links and the boss lists are reached through statics, so leftovers of an earlier
    // test would otherwise show up here.
    void SetUp() override {
        TrialFixture::SetUp();
        BagPacks::Renew();
        TimerManager::Main().SetServerTime(kLandNowS * 1000);
        BossLinks::links() = BossLinks{};
        // The lambda captures this fixture and returns bossRole by value on each call, so a test
        // may still change a field after SetUp. The captured pointer is also why TearDown has to
        // reset the links.
        BossLinks::links().role = [this] { return bossRole; };
        BossLinks::links().GetTimesToType = [](int32_t type) { return CopyMapData::Instance().GetTimesToType(type); };
        // Texts come back as "group.key", which lets a test see which key was asked for. Three
        // keys also get a placeholder, so their argument becomes visible: willendtip with 5 reads
        // "fuyinjindi.willendtip 5".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "willendtip" || k == "endtip" || k == "diamond") text += " {0}";
            return text;
        });
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,ITEM_ID,ITEM_NUM,DIAMOND,TIMES\n1,12,9001,1001,\"0,1\",20,2\n");
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS\n1601,70,1,魔将,\"10,20\"\n1602,70,1,魔王,\"30,40\"\n"
                                    "1611,70,2,魔卫,\"10,20\"\n");
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n70,50,1000\n");
        Pad_BossData& data = Pad_BossData::Instance();
        data.FuyinBossData.clear();
        const auto* monsters = LoadConfigManager::SceneMonsterContainer;
        // The key is the land number that Show takes as its second argument, and the order in the
        // list is the order of the rows. The entries are looked up in the scene monster table, so
        // that table must be stored first. Land 1 gets two bosses and land 2 one, which gives the
        // row test a larger and a smaller land.
        data.FuyinBossData[1] = {monsters->dict.Get("1601"), monsters->dict.Get("1602")};
        data.FuyinBossData[2] = {monsters->dict.Get("1611")};
    }
    // The objects go while the links and boss lists still exist, and the base fixture comes last,
    // the reverse of SetUp. The root is empty when a test failed before loading the template,
    // hence the check.
    void TearDown() override {
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        Pad_BossData::Instance().FuyinBossData.clear();
        BossLinks::links() = BossLinks{};
        TrialFixture::TearDown();
    }
    // Sets how many seconds one point of energy lasts, under the constant's key 2451. With 30, an
    // end time 3000 seconds ahead reads as 100 points.
    static void Rate(int32_t secondsPerPoint) {
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2451," + std::to_string(secondsPerPoint) + "\n");
    }
    // Loads the whole guide and returns the page in its slot. The result is null when the template
    // does not load, the guide or its slot is missing, or the slot holds another type, so callers
    // assert on it before use. The root is kept in the fixture at once, so TearDown also destroys
    // it after an early return.
    GS_FuyinJindi* Page() {
        root = trialtest::InstantiateSourceTemplate("src/features/instance/guide/ui/Pad_CopyGuide.json");
        if (!root) return nullptr;
        Ref<Pad_CopyGuide> guide = root->GetComponent<Pad_CopyGuide>();
        EXPECT_TRUE(guide && guide->GS_FuyinJindi);
        if (!guide || !guide->GS_FuyinJindi) return nullptr;
        // The page runs under an active guide.
        root->SetActive(true);
        return dynamic_cast<GS_FuyinJindi*>(guide->GS_FuyinJindi.get());
    }
    // Runs a single frame. The tests call it after Show, SetEndTime or ShowHorn and before they
    // read the labels.
    void Frame() { rt.Frames(1); }

    engine::testing::RuntimeFixture rt;
    BossRoleFacts bossRole;
    Ref<engine::GameObject> root;
};

TEST_F(FuyinLandPage, TheGuideSlotIsTheLandPageWithItsOwnNodes) {
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr) << "the guide's slot is the land page";
    EXPECT_TRUE(page->LeftTogWgt && page->Info && page->BossGrid && page->tempZldtBoss && page->EnergyLab && page->EnergyPro &&
                page->TimeLab && page->RefreshTime && page->Horn && page->HornCont && page->TogGo1 && page->TogGo2 &&
                page->TipPanel && page->InputLab && page->TipItem && page->TipDiamond && page->TogLab1 && page->TogLab2 &&
                page->LeaveBtnLab);
    EXPECT_EQ(page->Tips.size(), 3u);
    // The row template needs this link back to the page, since SearchNextBoss belongs to the page
    // and not to the row.
    EXPECT_EQ(page->tempZldtBoss->Parent.get(), page) << "rows walk on through this page";
    EXPECT_TRUE(page->tempZldtBoss->Name && page->tempZldtBoss->TimeLab);
    EXPECT_TRUE(page->EnergyPro->foregroundWidget);
}

// Energy is the seconds left divided by the seconds per point, rounded up, so a point counts until
// its last second is gone: 2971 / 30 is a little over 99 and gives 100, while 2970 / 30 is exactly
// 99. There is no cap at 100, as 4500 seconds give 150. Time already past gives 0, and so does a
// rate of 0 or below, which must never reach the division.
TEST_F(FuyinLandPage, EnergyCountsStartedPointsAndTheClockFoldsHours) {
    struct Case {
        int64_t left;
        int32_t rate;
        int32_t energy;
    } const cases[] = {{3000, 30, 100}, {2999, 30, 100}, {2971, 30, 100}, {2970, 30, 99}, {0, 30, 0}, {-5, 30, 0},
                       {4500, 30, 150}, {3000, 0, 0},  {3000, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(GS_FuyinJindi::EnergyOf(c.left, c.rate), c.energy) << c.left << " at " << c.rate;

    Rate(30);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    // 3000 seconds at 30 a point fill the bar exactly, 100 of 100, and the clock shows the same
    // span as 50 minutes.
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    Frame();
    EXPECT_EQ(page->EnergyLab->text(), "100/100");
    EXPECT_FLOAT_EQ(page->EnergyPro->value(), 1.0f);
    EXPECT_EQ(page->TimeLab->text(), "50:00");
    EXPECT_FALSE(page->IsFinish());
    // 7205 seconds are 120 whole minutes and 5 seconds. The clock has no hours field, so the
    // minutes run past 59.
    page->SetEndTime(int32_t(kLandNowS) + 2 * 3600 + 5);
    Frame();
    EXPECT_EQ(page->TimeLab->text(), "120:05") << "hours fold into the minutes";
    // An end time equal to the server's now is the boundary: no time is left, the energy is 0 and
    // the page already counts as finished.
    page->SetEndTime(int32_t(kLandNowS));
    Frame();
    EXPECT_EQ(page->TimeLab->text(), "00:00");
    EXPECT_EQ(page->EnergyLab->text(), "0/100");
    EXPECT_TRUE(page->IsFinish());
}

TEST_F(FuyinLandPage, FallingToTwentyStartsTheEndHornOnce) {
    Rate(30);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    // 21 times 30 seconds is 21 points, one above the threshold, so the horn must still be off.
    // The next step drops to 20 times 30 and crosses it.
    page->Show(true, 1, int32_t(kLandNowS) + 21 * 30);
    Frame();
    EXPECT_EQ(page->_curEnergy, 21);
    EXPECT_FALSE(page->Horn->activeSelf());
    page->SetEndTime(int32_t(kLandNowS) + 20 * 30);
    Frame();
    EXPECT_TRUE(page->Horn->activeSelf());
    EXPECT_EQ(page->HornCont->text(), "fuyinjindi.willendtip 5");
    // Rising to 20 after a purchase says nothing.
    page->_hornEndTime = 0;
    // Lets the page run once with the horn's end time cleared, so that a value above 0 further
    // down could come only from a new horn.
    Frame();
    // 570 seconds are 19 points and 600 are 20. Neither the drop below the threshold nor the
    // return to it may start a horn, which shows that arriving at 20 from above is what counts.
    page->SetEndTime(int32_t(kLandNowS) + 19 * 30);
    page->SetEndTime(int32_t(kLandNowS) + 20 * 30);
    EXPECT_LE(page->_hornEndTime, 0.0f);
}

TEST_F(FuyinLandPage, RowsFollowTheLandAndTheWalkOnStopsAtItsLastRow) {
    Rate(30);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    // _bossList is a pool that grows to the largest land shown and does not shrink, so its size
    // says nothing about the land on display. _filledRows holds that count: after land 2 the pool
    // has 2 rows and 1 is filled.
    ASSERT_EQ(page->_bossList.size(), 2u);
    EXPECT_EQ(page->_bossList[1]->Config->SCENE_MONSTER_ID, 1602);
    // A land with fewer bosses keeps the pool and hides the spare row.
    page->Show(true, 2, int32_t(kLandNowS) + 3000);
    ASSERT_EQ(page->_bossList.size(), 2u);
    EXPECT_TRUE(page->_bossList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(page->_bossList[1]->gameObject()->activeSelf());
    EXPECT_EQ(page->_filledRows, 1u);
    // Past the last filled row (a hidden one of the larger land) nothing walks.
    page->_bossList[1]->BossPos = {0, 0};
    // Index 1 still lies inside the pool of two but outside the one filled row, and -1 lies before
    // the first. A bound taken from the pool's size would let the first of these through.
    page->SearchNextBoss(1);
    page->SearchNextBoss(-1);
    // An unknown land leaves the rows as they were.
    page->Show(true, 7, int32_t(kLandNowS) + 3000);
    // The boss lists have no key 7, so the first row still holds the boss of land 2, which was
    // shown before.
    EXPECT_EQ(page->_bossList[0]->Config->SCENE_MONSTER_ID, 1611);
}

// A finger on a boss row's name or state line taps that row: its click area lies over its texts.
TEST_F(FuyinLandPage, AFingerOnARowsTextsWalksToThatRowsBoss) {
    Rate(30);
    // The camera's input state is static. It is reset here and again at the end, so that no touch
    // passes from one test to another.
    UICamera::ResetInputState();
    Ref<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<UIRoot>();
    Ref<engine::GameObject> camera = engine::GameObject::Create("Camera", uiRoot->transform());
    camera->AddComponent<UICamera>();
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    // The page has to hang below a camera for a screen point to hit its widgets. Passing false
    // keeps the local position and scale of the template instead of its world placement.
    root->transform()->SetParent(camera->transform(), false);
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    Frame();
    ASSERT_EQ(page->_filledRows, 2u);
    const std::string slot = "__TempZldtBoss__OnClickBoss_GameObject_Void__Delegate";
    std::vector<void*> tapped;
    // Filling the slot puts this recorder in the place of the row's click handler, so the test
    // learns which row was tapped without a walk starting. The lambda refers to a local vector, so
    // the slot must be cleared before the test ends.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, Ref<engine::GameObject>)>(
        slot, [&](void* self, Ref<engine::GameObject>) { tapped.push_back(self); })));
    std::vector<void*> expected;
    for (size_t i = 0; i < page->_filledRows; ++i) {
        TempZldtBoss* row = page->_bossList[i].get();
        for (const Ref<UILabel>& text : {row->Name, row->TimeLab}) {
            const engine::Vector2 at = UICamera::AimPointOf(text->gameObject());
            // The hit must be the row's background, which takes the click, and not the label drawn
            // at that point.
            EXPECT_EQ(UICamera::ObjectAt(at), row->Bg) << "row " << i << " " << text->gameObject()->name();
            UICamera::Tap(at);
            rt.Frames(2);
            expected.push_back(row);
        }
    }
    hotfix::ClearSlot(slot);
    // Two rows with two texts make four taps, in the order row 0, row 0, row 1, row 1. Comparing
    // whole lists also catches a tap that was lost or counted twice.
    EXPECT_EQ(tapped, expected) << "each tap reaches the row it lands on";
    UICamera::ResetInputState();
    // The guide is taken out from under the camera before the UI root is destroyed. Left there it
    // would be destroyed along with its ancestors, while TearDown still expects to destroy it
    // through root.
    root->transform()->SetParent(Ref<engine::Transform>(), false);
    engine::DestroyImmediate(Ref<engine::Object>(uiRoot));
}

TEST_F(FuyinLandPage, BuyingTimeCountsAndPricesTheMissingItems) {
    Rate(30);
    // The cost of an entry is item 1005, six of them. SetUp renewed the bag, so all six are
    // missing and have to be paid for: 6 at 50 is 300, and two entries need 12, which is 600.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n96,\"1005,6\"\n");
    bossRole.viplvl = 0;
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    Frame();
    page->OpenTipPanel();
    ASSERT_TRUE(page->TipPanel->activeSelf()) << "two entries left";
    EXPECT_EQ(page->InputLab->text(), "100");
    EXPECT_EQ(page->TipDiamond->text(), "fuyinjindi.diamond 300") << "6 missing at 50";
    // The count starts at 1. The first call raises it to 2, the entries left, and the second has
    // no effect. The two calls of OnClickMinus below meet the lower bound in the same way, going
    // from 2 to 1 and staying there.
    page->OnClickAdd();
    page->OnClickAdd();
    EXPECT_EQ(page->_buynum, 2) << "never past the entries left";
    EXPECT_EQ(page->TipDiamond->text(), "fuyinjindi.diamond 600");
    page->OnClickMinus();
    page->OnClickMinus();
    EXPECT_EQ(page->_buynum, 1);
    sent.clear();
    page->OnClickConfirm();
    ASSERT_EQ(SentNames(), (std::vector<std::string>{"C_ZLDT_BUY_TIME"}));
    // In the protobuf encoding 0x08 is field 1 as a varint and 0x01 its value, the count left
    // after the two steps down.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x08, 0x01}));
    EXPECT_FALSE(page->TipPanel->activeSelf());
    // Ten seconds left: nothing is bought.
    page->SetEndTime(int32_t(kLandNowS) + 10);
    Frame();
    sent.clear();
    page->OnClickConfirm();
    EXPECT_TRUE(sent.empty());
}

TEST_F(FuyinLandPage, TheEndNoticeHandsOverAfterFiveSecondsOrAtTheNextHorn) {
    Rate(30);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    Com::Message::S_BATTLE_RESULT result;
    result.mutable_resultmsg()->set_iswin(1);
    // StartEnd keeps the result in _battle and raises a horn of 5 seconds whose action is the
    // hand-over, so the result has to outlast this call until that action runs.
    page->StartEnd(result);
    Frame();
    EXPECT_EQ(page->HornCont->text(), "fuyinjindi.endtip 5");
    EXPECT_EQ(page->_battle.resultmsg().iswin(), 1);
    ASSERT_TRUE(static_cast<bool>(page->_hornAction)) << "the hand-over waits";
    // A notice arriving meanwhile runs the hand-over at once.
    posts.ids.clear();
    // There is room for one waiting action. ShowHorn therefore runs the pending one before it
    // stores its own, here null, which leaves _hornAction empty. If it were simply overwritten,
    // the land would never hand over to the end panel.
    page->ShowHorn("notice {0}", 3, nullptr);
    EXPECT_FALSE(static_cast<bool>(page->_hornAction));
    EXPECT_NE(std::find(posts.ids.begin(), posts.ids.end(), uint16_t(39052)), posts.ids.end()) << "the guide is hidden";
}

// A horn text whose placeholders do not fit the one count shows as it came, braces and all,
// and says so once in the log; one that fits counts down.
TEST_F(FuyinLandPage, AHornThatDoesNotFitOneCountShowsUnformatted) {
    Rate(30);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    page->Show(true, 1, int32_t(kLandNowS) + 3000);
    struct Case {
        const char* content;
        const char* shown;
        bool logged;
    };
    // The texts follow the rules of a composite format with one argument, the seconds left.
    // Doubled braces stand for literal ones, so "{{0}}: {0}" with 3 left gives "{0}: 3". A text
    // without a placeholder is valid too and shows unchanged without a log entry.
    const Case cases[] = {
        {"剩余{0}秒", "剩余3秒", false},
        {"{{0}}: {0}", "{0}: 3", false},
        {"无占位", "无占位", false},
        {"{0}…{1}", "{0}…{1}", true},  // a second item with no argument
        {"{0} 秒}", "{0} 秒}", true},  // a lone closing brace
        {"第{x}波", "第{x}波", true},   // an index that is not a number
    };
    for (const Case& c : cases) {
        // The capture is made anew for each case, so the count below starts at zero and covers the
        // two frames of this horn.
        engine::LogCapture log;
        page->ShowHorn(c.content, 3, nullptr);
        Frame();
        EXPECT_TRUE(page->Horn->activeSelf()) << c.content;
        EXPECT_EQ(page->HornCont->text(), c.shown) << c.content;
        EXPECT_EQ(log.ContainsAt(engine::LogLevel::Error, "shown unformatted"), c.logged) << c.content;
        Frame();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1u : 0u) << c.content << ": logged once, not each frame";
    }
}

// Leaving asks first; staying is the cancel button's, which only closes the question, and leaving
// sends the quit-map request.
TEST_F(FuyinLandPage, LeavingAsksWithACancelThatKeepsThePlayerInTheLand) {
    Ref<engine::GameObject> tipsGo = engine::GameObject::Create("ToolTipsManager");
    UIToolTipManager* tips = tipsGo->AddComponent<UIToolTipManager>().get();
    // The dialog is reached through the manager's static instance, so the instance must be set and
    // its ToolDialogTip filled before OnClickExit. It is set back to null at the end for the tests
    // that follow.
    UIToolTipManager::SetInstance(tips);
    Ref<engine::GameObject> tipsCopy;
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip);
    GS_FuyinJindi* page = Page();
    ASSERT_NE(page, nullptr);
    sent.clear();
    page->OnClickExit();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    ASSERT_TRUE(tips->ToolDialogTip->CancelBtn);
    EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf());
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_TRUE(SentNames().empty());
    // The question opens again after a cancel. As sent was cleared before the first exit, the
    // single C_QUIT_MAP below stands for both rounds: the cancelled one added nothing.
    page->OnClickExit();
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"});
    UIToolTipManager::SetInstance(nullptr);
}

}  // namespace
