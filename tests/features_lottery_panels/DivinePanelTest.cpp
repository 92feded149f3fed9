// The divination panel from its packaged template: its bound paths, no result without a stroke,
// the divined words and reward of the last row for the level kept for the day and shown again on
// reopening, the claim request, the date labels, and stored results of another day, with the
// separator's letters inside a key, or with a word index outside its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_divination.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/object/Transform.h"
#include "engine/io/Settings.h"
#include "features/lottery/panels/Pad_Divine.h"
#include "features/welfare/AwardData.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIWidget.h"
#include "world/effects/overlay/DrawLine.h"

namespace {

using engine::Ref;

// 2026-01-05 (a Monday) at noon UTC: the same date in every time zone.
constexpr int64_t kMonday = 1767614400000LL;

// Sets up a role of level 30 on a fixed day, with nothing stored, so that the panel opens on its
// drawing page unless a test stores a result first.
class DivinePanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Word lists are single texts joined by '_'. Suits has indices 0 to 2, Lucks and Padded 0
        // and 1. The key Padded contains the letters "add", which also separate the date from the
        // rest of a stored result.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "Divine" && k == "EarlySuit") return std::string("早_晚");
            if (g == "Divine" && k == "EarlyLuck") return std::string("平");
            if (g == "Divine" && k == "Suits") return std::string("出行_交友_练功");
            if (g == "Divine" && k == "Lucks") return std::string("大吉_小吉");
            if (g == "Divine" && k == "Padded") return std::string("挖宝_钓鱼");
            return std::string(g) + "." + std::string(k);
        });
        // Level 30 fits both rows, 1 to 40 and 20 to 60. The last match counts, so the tests
        // expect the Suits and Lucks words and item 1002, not the first row's 1001.
        config_tables_test::Store<T_base_divination>(
            "DivinationContainer",
            "ID,TYPE,RAND_MIN,RAND_MAX,NEED_LEVEL_MIN,NEED_LEVEL_MAX,NEED_PRO,REWARD_INFO,PARAM\n"
            "1,1,1,100,1,40,0,\"1,1001,5\",\"EarlySuit,EarlyLuck\"\n"
            "2,1,1,100,20,60,0,\"1,1002,2\",\"Suits,Lucks\"\n");
        savedAward = GameDataManager::awardData;
        // A fresh object starts without divined items, and the shared one is put back in TearDown.
        GameDataManager::awardData = std::make_shared<AwardData>("", "");
        // The role's id is part of the settings key: 77 gives "divine77".
        role.cid = 77;
        role.level = 30;
        role.divinationState = 0;
        TimerManager::Main().SetServerTime(kMonday);
        // Settings outlast a panel. A result left for this day would open the panel on its result
        // page and skip the drawing.
        engine::Settings::DeleteKey("divine77");
    }
    void TearDown() override {
        engine::Settings::DeleteKey("divine77");
        GameDataManager::awardData = savedAward;
        PanelFixture::TearDown();
    }
    // A missing label reads "<unset>" and so differs from the empty text that an index outside its
    // list leaves.
    static std::vector<std::string> Names(const Pad_Divine& pad) {
        std::vector<std::string> names;
        for (const auto& l : pad.SutitNameLab) names.push_back(l ? l->text() : "<unset>");
        return names;
    }
    std::shared_ptr<AwardData> savedAward;
};

TEST_F(DivinePanel, ADrawnStrokeDivinesTheLastRowsWordsKeptForTheDayAndTheClaimIsSent) {
    Pad_Divine* pad = OpenPanel<Pad_Divine>("Pad_Divine", "ShowPad_Divine");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // The sizes are asserted because index 2 is used right below.
    ASSERT_EQ(pad->SutitLab.size(), 3u);
    ASSERT_EQ(pad->SutitNameLab.size(), 3u);
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->DrawLineObj, root), "WriteObj/Pad/Board/DrawArea"},
        {PathOf(pad->WriteAreaLab, root), "WriteObj/WriteAreaLab"},
        {PathOf(pad->DivineLab, root), "WriteObj/DivineBtn/Label"},
        {PathOf(pad->DayLab, root), "DivineObj/Date/Day"},
        {PathOf(pad->WeekLab, root), "DivineObj/Date/Week"},
        {PathOf(pad->YearAndMonthLab, root), "DivineObj/Date/YearAndMonth"},
        {PathOf(pad->SutitNameLab[2], root), "DivineObj/Suits/2/Name"},
        {PathOf(pad->SutitLab[2], root), "DivineObj/Suits/2/Caption"},
        {PathOf(pad->GetAwdLab, root), "DivineObj/GetAwdBtn/Label"},
        {PathOf(pad->Title2, root), "Title2"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    // The captions fix the meaning of the slots: 1 is a suit and 2 is the luck, which is how the
    // words are checked further down.
    EXPECT_EQ(pad->SutitLab[1]->text(), "Divine.Suit");
    EXPECT_EQ(pad->SutitLab[2]->text(), "Divine.Luck");
    EXPECT_TRUE(Active(pad->WriteObj));
    EXPECT_FALSE(Active(pad->DivineObj));
    EXPECT_EQ(pad->WriteAreaLab->text(), "Divine.DrawArea");

    // No stroke: nothing is divined or stored.
    Tap(pad->DivineBtn);
    EXPECT_FALSE(Active(pad->DivineObj));
    EXPECT_FALSE(engine::Settings::HasKey("divine77"));

    ASSERT_TRUE(pad->DrawLineObj->DrawAct);
    // The callback is run by hand in place of a pointer stroke. It clears the hint but is not what
    // allows the divination; that is the Drawed flag set next.
    pad->DrawLineObj->DrawAct();
    EXPECT_EQ(pad->WriteAreaLab->text(), "");
    pad->DrawLineObj->Drawed = true;
    Tap(pad->DivineBtn);
    EXPECT_FALSE(Active(pad->WriteObj));
    ASSERT_TRUE(Active(pad->DivineObj));
    // The words are drawn at random, so the checks ask for membership: two different suits, then
    // one luck.
    const std::vector<std::string> words = Names(*pad);
    const std::vector<std::string> suits = {"出行", "交友", "练功"}, lucks = {"大吉", "小吉"};
    EXPECT_NE(std::find(suits.begin(), suits.end(), words[0]), suits.end()) << words[0];
    EXPECT_NE(std::find(suits.begin(), suits.end(), words[1]), suits.end()) << words[1];
    EXPECT_NE(words[0], words[1]);
    EXPECT_NE(std::find(lucks.begin(), lucks.end(), words[2]), lucks.end()) << words[2];
    ASSERT_TRUE(GameDataManager::awardData->DivineItems);
    ASSERT_EQ(GameDataManager::awardData->DivineItems->size(), 1u);
    EXPECT_EQ((*GameDataManager::awardData->DivineItems)[0]->ItemId, 1002);
    // A search from the end limited to position 0 is a prefix test. The text is the date, "add",
    // both list keys and the reward; the word indices after them are random and left out of the
    // comparison.
    EXPECT_EQ(engine::Settings::GetString("divine77").rfind("2026:1:5add" "Suits_Lucks_1,1002,2_", 0), 0u)
        << engine::Settings::GetString("divine77");
    // The day label is padded to two digits, while the stored date and the month label keep plain
    // numbers: 5 January gives "05", "2026:1:5" and "1common.Month".
    EXPECT_EQ(pad->DayLab->text(), "05");
    EXPECT_EQ(pad->WeekLab->text(), "common.Monday");
    EXPECT_EQ(pad->YearAndMonthLab->text(), "2026common.Year1common.Month");

    // Reopened the same day: the drawing area stays hidden and the same words show.
    GameDataManager::awardData->DivineItems.reset();
    pad->ShowPad(false);
    rt.Frames(2);
    // The pointer is taken again from the new opening; the one from before the close must not be
    // used any more.
    pad = OpenPanel<Pad_Divine>("Pad_Divine", "ShowPad_Divine");
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(Active(pad->WriteObj));
    EXPECT_TRUE(Active(pad->DivineObj));
    EXPECT_EQ(Names(*pad), words);
    // The items were reset before the close, so finding 1002 here shows that they were rebuilt
    // from the stored text.
    ASSERT_TRUE(GameDataManager::awardData->DivineItems);
    EXPECT_EQ((*GameDataManager::awardData->DivineItems)[0]->ItemId, 1002);

    tables.sent.clear();
    Tap(pad->GetAwdBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(Com::Message::C_GET_DIVINATION_AWD()));
    // The claim went out with state 0. With state 1 the same tap sends nothing, so the count stays
    // at one.
    role.divinationState = 1;
    Tap(pad->GetAwdBtn);
    EXPECT_EQ(tables.sent.size(), 1u);
}

TEST_F(DivinePanel, StoredResultsOfAnotherDayOrWithTheSeparatorInAKeyOrAnIndexOutsideItsList) {
    // One stored text and what opening the panel makes of it: whether the result page shows, its
    // three words, and whether a warning is logged.
    struct Case {
        const char* name;
        std::string stored;
        bool restored;
        std::vector<std::string> words;
        bool warned;
    };
    // The last three numbers index suit, suit and luck. "1_0_1" on Padded and Lucks gives 钓鱼, 挖宝,
    // 小吉. In "0_7_1" the 7 lies beyond the three suits, so the middle word stays empty and a
    // warning is logged, while the other two still show. The second case also writes the separator
    // in capitals.
    const Case cases[] = {
        {"yesterday", "2026:1:4addSuits_Lucks_1,1002,2_0_1_0", false, {}, false},
        {"a key holding the letters", "2026:1:5ADDPadded_Lucks_1,1002,2_1_0_1", true, {"钓鱼", "挖宝", "小吉"}, false},
        {"an index outside its list", "2026:1:5addSuits_Lucks_1,1002,2_0_7_1", true, {"出行", "", "小吉"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetString("divine77", c.stored);
        // The capture is made anew for each case and before the opening, so it holds just the
        // lines that this stored text causes.
        engine::LogCapture cap;
        Pad_Divine* pad = OpenPanel<Pad_Divine>("Pad_Divine", "ShowPad_Divine");
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(Active(pad->WriteObj), !c.restored);
        EXPECT_EQ(Active(pad->DivineObj), c.restored);
        // A result that is not restored has no words to compare.
        if (c.restored) EXPECT_EQ(Names(*pad), c.words);
        bool warned = false;
        for (const auto& l : cap.Lines()) warned |= l.message.find("outside the list") != std::string::npos;
        EXPECT_EQ(warned, c.warned);
        // The panel is closed between cases so that the next opening reads the new stored text.
        pad->ShowPad(false);
        rt.Frames(2);
    }
}

// The pad reads the pointer through the panel's own camera four levels above it, which sees the
// UI as the UI camera does (no warning when the panel opens): a stroke pressed inside its area is
// drawn and counts, one pressed outside it is not.
TEST_F(DivinePanel, AStrokeInsideTheDrawAreaIsDrawnThroughThePanelsCamera) {
    // Capturing starts before the panel opens, because a missing camera would be reported during
    // the opening.
    engine::LogCapture cap;
    // This camera is the yardstick: the panel's own camera has to map the same world points to the
    // same screen points.
    Ref<UICamera> cam = ui->UIParent->gameObject()->AddComponent<UICamera>();
    Pad_Divine* pad = OpenPanel<Pad_Divine>("Pad_Divine", "ShowPad_Divine");
    ASSERT_NE(pad, nullptr);
    DrawLine* draw = pad->DrawLineObj.get();
    ASSERT_NE(draw, nullptr);
    rt.Frames(1);
    ASSERT_TRUE(draw->camera) << "the camera four levels above the pad";
    // The draw area lies at WriteObj/Pad/Board/DrawArea, so four steps up is the panel's root
    // object, where the camera is expected.
    EXPECT_EQ(draw->camera.get(), pad->gameObject()->GetComponent<engine::Camera>().get());
    for (const auto& l : cap.Lines()) EXPECT_EQ(l.message.find("no camera"), std::string::npos) << l.message;
    ASSERT_TRUE(draw->Sp && draw->Parent);
    const auto corners = draw->Sp->worldCorners();
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The centre and two opposite corners together would reveal a shift as well as a wrong scale;
    // half a pixel is allowed for rounding.
    for (const engine::Vector3& p : {centre, corners[0], corners[2]}) {
        const engine::Vector3 seen = draw->camera->WorldToScreenPoint(p), ui = cam->WorldToScreenPoint(p);
        EXPECT_NEAR(seen.x, ui.x, 0.5f);
        EXPECT_NEAR(seen.y, ui.y, 0.5f);
    }
    const engine::Vector3 inside = cam->WorldToScreenPoint(centre);
    // Adds the whole diagonal to the far corner: with corners at (0,0) and (10,6) the point is
    // (20,12), well clear of the area.
    const engine::Vector3 outside = cam->WorldToScreenPoint(corners[2] + (corners[2] - corners[0]));

    engine::Input::Install();
    // The pointer moves before the button goes down, so the press itself lands outside.
    engine::Input::SimulateMouseMove({outside.x, outside.y});
    engine::Input::SimulateMouseButton(0, true);
    rt.Frames(2);
    engine::Input::SimulateMouseButton(0, false);
    rt.Frames(1);
    EXPECT_FALSE(draw->Drawed) << "outside the area";
    EXPECT_EQ(draw->Parent->childCount(), 0);

    engine::Input::SimulateMouseMove({inside.x, inside.y});
    engine::Input::SimulateMouseButton(0, true);
    rt.Frames(2);
    // Moving with the button held is what gives the stroke a length.
    engine::Input::SimulateMouseMove({inside.x + 5, inside.y + 5});
    rt.Frames(2);
    engine::Input::SimulateMouseButton(0, false);
    rt.Frames(1);
    EXPECT_TRUE(draw->Drawed);
    ASSERT_EQ(draw->Parent->childCount(), 1);
    // The number 0 shows that the press outside used up no line.
    EXPECT_EQ(draw->Parent->GetChild(0)->gameObject()->name(), "Line0");
    EXPECT_EQ(pad->WriteAreaLab->text(), "") << "the first stroke clears the hint";
    // Here the flag was set by a real stroke and not by hand as in the first test.
    Tap(pad->DivineBtn);
    EXPECT_TRUE(Active(pad->DivineObj)) << "the drawn stroke lets the divination go on";
    // The simulated input is shared state and would carry over into later tests.
    engine::Input::Reset();
}

}  // namespace
