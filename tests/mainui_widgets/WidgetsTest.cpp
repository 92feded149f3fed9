// The main screen's small widgets on the virtual clock: network marks, the roll line's order,
// the skill-use cards' places, the counted currency bar, the power count and the overlay's
// timed end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "features/mainui/DebuffUIEffect.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/MobileInfo.h"
#include "features/mainui/ShowPowerAndAdd.h"
#include "features/mainui/Pad_Features.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/template/Template.h"
#include "items/GuiBagItem.h"
#include "features/mainui/TitleShow.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/mainui/UISKillUseTipManager.h"
#include "hotfix/FillSlot.h"
#include "features/mainui/UIToolOpenFunction.h"
#include "features/mainui/UIToolRollTip.h"
#include "config/tables/T_base_menu_authority.h"
#include "features/mainui/tempTipIcon.h"
#include "ui/UIUtility.h"
#include "ui/widgets/RichText.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        // Texts of the group "common" come back as their own key and other groups come back empty,
        // so a widget that asks for an unexpected group shows up as missing text.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            return std::string(g) == "common" ? std::string(k) : std::string();
        });
    }
    // Runs after the test body has returned, when locals captured by reference in the hooks are
    // already gone. The hooks are therefore emptied before the runtime is reset, and the earlier
    // clock returns last so that the reset still happens under the virtual one.
    void TearDown() override {
        common::GameTexts::SetLanguage(nullptr);
        ToolTimeTips::CurrentPower = nullptr;
        TitleShow::Amounts = nullptr;
        tempTipIcon::RemoveTipIcon = nullptr;
        engine::Runtime::Reset(false);
        engine::SetClock(prev_);
    }
    // Each frame is 0.02 seconds long, so Frames(4) covers 0.08 seconds and Frames(200) covers 4
    // seconds.
    void Frames(int n) { engine::Runtime::RunFrames(n, 0.02f); }
    // Hands back the component rather than its object; the new object hangs under the parent,
    // which has to exist first.
    template <class T>
    static engine::Ref<T> Child(GO parent, const char* name) {
        GO g = engine::GameObject::Create(name, parent->transform());
        return g->AddComponent<T>();
    }
    std::shared_ptr<engine::VirtualClock> clock_;
    // The clock that was in place before SetUp, kept so TearDown can put it back for later tests.
    std::shared_ptr<engine::Clock> prev_;
};

TEST_F(Widgets, NetworkMarksFollowTheLatency) {
    struct Case {
        int ms;
        const char* mark;
    };
    // The cases sit on both sides of each limit: 99 against 100, and 200 against 201, so 100 and
    // 200 both belong to the second mark. A negative latency gives no mark at all.
    for (const Case& c : {Case{0, "wifi1"}, Case{99, "wifi1"}, Case{100, "wifi2"}, Case{200, "wifi2"},
                          Case{201, "wifi3"}, Case{-1, ""}})
        EXPECT_EQ(MobileInfo::WifiSprite(c.ms), c.mark) << c.ms;
    // The system line names the operating system and its version, not the platform.
    EXPECT_EQ(MobileInfo::GetMoblieSystem(), engine::Device::Facts().operatingSystem);
    // The equality above would also hold if the device gave the same text for both facts; this
    // check makes sure the two really differ.
    EXPECT_NE(MobileInfo::GetMoblieSystem(), engine::Device::Platform());
}

TEST_F(Widgets, CoinShortFormsAndTheCountedRightPart) {
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(9999), "9999");
    // From ten thousand the number is divided and keeps one decimal: 123456 / 10000 = 12.3456
    // gives 12.3, and 250000000 / 100000000 gives 2.5. 9999 is still below the first unit and
    // stays plain.
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(123456), "12.3wan");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(250000000), "2.5yi");
    GO bar = engine::GameObject::Create("TitleShow");
    auto title = bar->AddComponent<TitleShow>();
    title->RightBg = engine::GameObject::Create("RightBg", bar->transform());
    title->GoldLabel = Child<UILabel>(bar, "gold");
    // The gold label takes the fourth amount, 123456, which the short form turns into 12.3wan.
    TitleShow::Amounts = [] { return TitleShow::Money{1, 2, 3, 123456}; };
    // Shows are counted: two shows and one hide leave a count of 1, so the right part stays
    // visible. The second hide brings it to 0 and hides the part, and the third must not push it
    // to -1, or the next show would fail to bring it back.
    title->ShowTitle(true);
    title->ShowTitle(true);
    title->ShowTitle(false);
    EXPECT_TRUE(title->RightBg->activeSelf());
    title->ShowTitle(false);
    title->ShowTitle(false);
    EXPECT_FALSE(title->RightBg->activeSelf());
    EXPECT_EQ(title->ShowCount, 0);
    EXPECT_EQ(title->GoldLabel->text(), "12.3wan");
    // While the bar is inactive an update leaves the labels alone, so the gold text keeps 12.3wan
    // although the hook now reports 5.
    bar->SetActive(false);
    TitleShow::Amounts = [] { return TitleShow::Money{1, 2, 3, 5}; };
    title->UpdateMoney();
    EXPECT_EQ(title->GoldLabel->text(), "12.3wan");
}

TEST_F(Widgets, ThePowerFigureCountsInTwentiethsToTheGoal) {
    std::vector<int> shown;
    // The step is worked out anew from the remaining distance: 57 / 20 = 2.85, 54 / 20 = 2.7 and
    // 51 / 20 = 2.55 each give a step of 3. The loops end only on the exact goal, so near it a
    // step may neither shrink to 0 nor jump past, counting up or down.
    int current = 1000;
    while (current != 1057) shown.push_back(current = ToolTimeTips::StepTowards(current, 1057));
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{1003, 1006, 1009}));
    EXPECT_EQ(shown.back(), 1057);
    current = 1057;
    while (current != 1000) current = ToolTimeTips::StepTowards(current, 1000);
    EXPECT_EQ(current, 1000);
    // The strip counts on its own frames and leaves the toast a second after landing.
    GO strip = engine::GameObject::Create("strip");
    auto tips = strip->AddComponent<ToolTimeTips>();
    tips->curPowerLabel = Child<UILabel>(strip, "cur");
    tips->powerLabel = Child<UILabel>(strip, "power");
    tips->SetTime(100);
    ToolTimeTips::CurrentPower = [] { return 1000; };
    // The count starts from the hook's 1000 and runs to 1000 + 57 = 1057. Four frames bring
    // exactly the first step, 1003, and the 200 after them are enough for the rest.
    tips->ShowPower(57);
    EXPECT_EQ(tips->powerLabel->text(), "[60FF5CFF]57");
    Frames(4);
    EXPECT_EQ(tips->curPowerLabel->text(), "1003");
    Frames(200);
    EXPECT_EQ(tips->curPowerLabel->text(), "1057");
    // The hook still reports 1000, so this count begins there again. Thirty frames would be ample
    // to move it, as four sufficed for a step above; a value still at 1000 shows that MovePower
    // stopped the counting.
    tips->ShowPower(-57);
    EXPECT_EQ(tips->powerLabel->text(), "[D42B09FF]-57");
    tips->MovePower();
    Frames(30);
    EXPECT_EQ(tips->currentNum, 1000);  // the count ended with the toast
}

TEST_F(Widgets, TheRollLineScrollsMessagesInOrder) {
    GO line = engine::GameObject::Create("roll");
    auto roll = line->AddComponent<UIToolRollTip>();
    roll->labInfo = Child<RichText>(line, "lab");
    roll->Bg = engine::GameObject::Create("bg", line->transform());
    roll->_moveSpeed = 2000;  // fast enough to end each message in a few frames
    // The second argument is the number of runs: "a" rolls twice, "b" is queued behind it once,
    // and a message with 0 runs is never shown.
    roll->Show("a", 2, "x");
    roll->AddRoll("b");
    roll->Show("none", 0, "x");
    // Each start of a message: the line was idle in the frame before.
    std::vector<std::string> seen;
    bool was = false;
    // Waits for up to four starts although three are expected, so an extra message would be
    // caught. The 400 frames bound the wait when the line stays idle.
    for (int i = 0; i < 400 && seen.size() < 4; ++i) {
        Frames(1);
        // The two runs of "a" carry the same text, so they can be told apart only by the playing
        // flag, which has to drop for at least one frame between messages.
        if (roll->_isPlaying && !was) seen.push_back(roll->labInfo->text());
        was = roll->_isPlaying;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(Widgets, SkillUseCardsLineUpByTheCardsInUse) {
    GO mgrGo = engine::GameObject::Create("ToolSkillUseTip");
    // The manager stays inactive until the card under it has all its parts, so it becomes active
    // with a complete card to use and copy from.
    mgrGo->SetActive(false);
    GO card = engine::GameObject::Create("tip", mgrGo->transform());
    auto single = card->AddComponent<UISkillUseSingleTip>();
    single->tweenpos = card->AddComponent<TweenPosition>();
    single->sprite = Child<UISprite>(card, "icon");
    single->label = Child<UILabel>(card, "text");
    single->listener = card->AddComponent<UIEventListener>();
    auto mgr = mgrGo->AddComponent<UISKillUseTipManager>();
    mgrGo->SetActive(true);
    // The first request takes the card that already stands under the manager; the second finds it
    // in use and gets a new one, placed one slot along at x = -73.
    GO first = mgr->AddSkillUseTip("s", "fly", {});
    EXPECT_EQ(first, card);
    GO second = mgr->AddSkillUseTip("s", "swim", [] {});
    ASSERT_TRUE(second);
    EXPECT_NE(second, card);
    EXPECT_FLOAT_EQ(second->GetComponent<UISkillUseSingleTip>()->tweenpos->to.x, -73.0f);
    // A tap releases the card; its slot is free but its name stays until removed.
    second->GetComponent<UISkillUseSingleTip>()->listener->onClick(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(mgr->HasSkill("swim"));
    // The tapped card is free again, so this request reuses it instead of making a third, and it
    // returns to the same slot at x = -73.
    GO third = mgr->AddSkillUseTip("s", "ride", {});
    EXPECT_EQ(third, second);
    EXPECT_FLOAT_EQ(third->GetComponent<UISkillUseSingleTip>()->tweenpos->to.x, -73.0f);
    mgr->RemoveSkillUseTip("fly");
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(mgr->HasSkill("fly"));
    EXPECT_EQ(mgr->skilltips.size(), 2u);
}

TEST_F(Widgets, SkillUseCardsAndTheirManagerOfferTheirTeardownToScripts) {
    // Slots are found by these exact strings, so the spelling has to match the registered name
    // letter for letter, "OnDistroy" included.
    constexpr const char* kCard = "__UISkillUseSingleTip__OnDisable_Void__Delegate";
    constexpr const char* kManager = "__UISKillUseTipManager__OnDistroy_Void__Delegate";
    std::vector<std::string> ran;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kCard, [&](void*) { ran.push_back("card"); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kManager, [&](void*) { ran.push_back("manager"); }));
    GO mgrGo = engine::GameObject::Create("ToolSkillUseTip");
    GO card = engine::GameObject::Create("tip", mgrGo->transform());
    card->AddComponent<UISkillUseSingleTip>();
    mgrGo->AddComponent<UISKillUseTipManager>();
    card->SetActive(false);
    EXPECT_EQ(ran, (std::vector<std::string>{"card"}));
    // The card is already inactive here, so destroying the manager with it must not report the
    // card's disabling a second time; only the manager's entry is added.
    engine::DestroyImmediate(engine::Ref<engine::Object>(mgrGo));
    EXPECT_EQ(ran, (std::vector<std::string>{"card", "manager"}));
    // TearDown does not empty script slots, and both handlers refer to the local list, so they
    // must go before the test returns.
    hotfix::ClearSlot(kCard);
    hotfix::ClearSlot(kManager);
}

TEST_F(Widgets, TipIconTapsDropTheirKind) {
    GO cell = engine::GameObject::Create("cell");
    auto icon = cell->AddComponent<tempTipIcon>();
    std::vector<int> removed;
    tempTipIcon::RemoveTipIcon = [&](TipsIconType t) { removed.push_back(int(t)); };
    // The cell starts hidden so that the next check proves SetData itself shows it.
    cell->SetActive(false);
    icon->SetData(TipsIconType::Gai, 0);
    EXPECT_TRUE(cell->activeSelf());
    // The first tap reports the kind that was set, whose number is 10. CloseThis resets the kind,
    // so the second tap reports 0.
    icon->OnClickBtn();
    icon->CloseThis();
    icon->OnClickBtn();
    EXPECT_EQ(removed, (std::vector<int>{10, 0}));
    EXPECT_FALSE(cell->activeSelf());
}

TEST_F(Widgets, ATimedOverlayEndsAfterItsSeconds) {
    GO fx = engine::GameObject::Create("debuff");
    auto d = fx->AddComponent<DebuffUIEffect>();
    d->AtkObj = engine::GameObject::Create("atk", fx->transform());
    d->AtkObj->SetActive(false);
    // The overlay is given 3 seconds while the loop advances the clock by 5, one frame after each
    // second, so it has both the time and the frames to end itself.
    d->Show(true, 0, "poison", 3);
    EXPECT_TRUE(d->ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        clock_->AdvanceReal(1.0);
        Frames(1);
    }
    EXPECT_FALSE(d->ActiveSelf());
    // This second overlay has a duration of 0 and is ended by the explicit hide, with no frame run
    // in between.
    d->Show(true, 0, "low", 0);
    d->Show(false, 0, "", 0);
    EXPECT_FALSE(d->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(Widgets, TheOpenAnimationFliesToItsTargetAndEndsWithoutASprite) {
    // A position needs exactly three comma-separated parts, with an empty last one read as 0. Two
    // or four parts give the zero vector, which a caller cannot tell from a real position at the
    // origin.
    EXPECT_EQ(UIToolOpenFunction::GetPosition("120,-40,0"), engine::Vector3(120, -40, 0));
    EXPECT_EQ(UIToolOpenFunction::GetPosition("1,2"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(UIToolOpenFunction::GetPosition("120,-40,0,"), engine::Vector3(0, 0, 0)) << "four parts, one empty";
    EXPECT_EQ(UIToolOpenFunction::GetPosition("1,2,"), engine::Vector3(1, 2, 0)) << "three parts, the last empty";
    GO toolGo = engine::GameObject::Create("ToolOpenFunction");
    auto tool = toolGo->AddComponent<UIToolOpenFunction>();
    tool->tempTrans = engine::GameObject::Create("fly", toolGo->transform())->transform();
    GO target = engine::GameObject::Create("icon");
    T_base_menu_authority row;
    row.MENU_AUTHORITY_ID = 7, row.NAME = "背包", row.FLY_POS = "120,-40,0";
    int done = 0;
    tool->PlayEffect(row, target->transform(), [&] { ++done; });
    // No frame has run since the effect began, so the tap on the mask alone must finish the flight
    // and put the target at the row's FLY_POS.
    tool->OnClickMask({});
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(120, -40, 0));
    // The icon has no sprite: no label to show, the presentation closes and reports its end.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(toolGo->activeSelf());
}

}  // namespace

namespace {

TEST_F(Widgets, TheReserveWindowShowsTheReserveAgainstItsMaximumAndTheCounts) {
    // Replaces the fixture's language with one that also knows this window's format, whose {0}
    // receives reserve and maximum together. The "common" group must keep working because the
    // short number forms are still needed.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        if (g == "hpreservetip" && k == "hp") return std::string("储备{0}");
        return std::string(g) == "common" ? std::string(k) : std::string();
    });
    GO win = engine::GameObject::Create("HpReserveTip");
    auto tip = win->AddComponent<HpReserveTip>();
    tip->curnHpText = Child<UILabel>(win, "hp");
    auto cell = Child<GuiBagItem>(win, "item0");
    cell->CountLabel = Child<UILabel>(win, "num0");
    tip->Items = {cell};
    HpReserveTip::Reserve = [] { return int64_t(123456); };
    // With no count hook the cell falls back to x0. Once the hook is set below, the first number
    // of its entry, 2, is the count shown.
    HpReserveTip::BagCount = nullptr;
    tip->Show();
    EXPECT_EQ(tip->curnHpText->text(), "储备12.3wan/3000wan");
    EXPECT_EQ(cell->CountLabel->text(), "x0");
    HpReserveTip::BagCount = [](int32_t) { return HpReserveTip::BagEntry{2, 77}; };
    win->SetActive(false);
    tip->UpDataReserveHp();
    EXPECT_EQ(cell->CountLabel->text(), "x0");  // closed: nothing changes
    win->SetActive(true);
    tip->UpDataReserveHp();
    EXPECT_EQ(cell->CountLabel->text(), "x2");
    // These two hooks are not among those the fixture clears, so the test empties them itself.
    HpReserveTip::BagCount = nullptr;
    HpReserveTip::Reserve = nullptr;
}

}  // namespace

namespace {

TEST_F(Widgets, TheFeatureNoticeTemplateBindsItsPartsAndFliesToTheSentPlace) {
    // The template is read from the source tree; without the variable, the path is taken from the
    // working directory.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/mainui/ui/Pad_Features.json");
    ASSERT_TRUE(t);
    GO panel = t->Instantiate();
    auto pad = panel->GetComponent<Pad_Features>();
    ASSERT_TRUE(pad);
    // Nothing is assigned by hand here, so each of these references has to come from the
    // template's own bindings.
    for (bool bound : {bool(pad->closeBtn), bool(pad->sureBtn), bool(pad->sureBtnLab), bool(pad->tips),
                       bool(pad->tweenTransform), bool(pad->bgAlpha), bool(pad->tweenTransformTo)})
        EXPECT_TRUE(bound);
    // One allocated message serves both deliveries, first to the panel and then to the script, and
    // so it is released only after the second.
    auto* m = MsgOneParam<engine::Vector3>::Allocate(uint16_t(PadFeaturesEvents::SetTween), engine::Vector3(1, 2, 0));
    pad->ProcessEvent(*m);
    EXPECT_EQ(pad->tweenTransformTo->position(), engine::Vector3(1, 2, 0));
    // A script that takes the panel's message handling over gets the message itself.
    constexpr const char* kSlot = "__Pad_Features__ProcessEvent_MsgBase_Void__Delegate";
    uint16_t seen = 0;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, CorvEventFrame::MsgBase*)>(
        kSlot, [&](void*, CorvEventFrame::MsgBase* msg) { seen = msg ? msg->msgId : 0; }));
    pad->ProcessEvent(*m);
    // The handler writes to a local of this test, so the slot is emptied as soon as the delivery
    // is done.
    hotfix::ClearSlot(kSlot);
    MsgOneParam<engine::Vector3>::Release(m);
    EXPECT_EQ(seen, uint16_t(PadFeaturesEvents::SetTween));
}

}  // namespace

namespace {

TEST_F(Widgets, TheSecondPowerDisplayShowsARiseOrADropPart) {
    GO root = engine::GameObject::Create("showPower");
    auto d = root->AddComponent<ShowPowerAndAdd>();
    d->Add = engine::GameObject::Create("Add", root->transform());
    d->Minus = engine::GameObject::Create("Minus", root->transform());
    d->AddPowerLabel = Child<UILabel>(d->Add, "add");
    d->MinusPowerLabel = Child<UILabel>(d->Minus, "minus");
    ToolTimeTips::CurrentPower = [] { return 4321; };
    d->CurPowerLabelMinus = Child<UILabel>(d->Minus, "cur");
    // The drop part shows the bare amount, 57, without the sign that the toast puts before it. The
    // current power is the hook's 4321 as it stands, with the change not applied to it.
    d->ShowPower(-57);
    EXPECT_EQ(d->MinusPowerLabel->text(), "57");
    EXPECT_EQ(d->CurPowerLabelMinus->text(), "4321");
    EXPECT_TRUE(d->Minus->activeSelf());
    EXPECT_FALSE(d->Add->activeSelf());
    // A rise after a drop has to swap the parts, hiding the one left visible by the call before.
    d->ShowPower(8);
    EXPECT_EQ(d->AddPowerLabel->text(), "8");
    EXPECT_TRUE(d->Add->activeSelf());
    EXPECT_FALSE(d->Minus->activeSelf());
}

}  // namespace
