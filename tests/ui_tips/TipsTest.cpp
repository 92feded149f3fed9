// The tips of the layer: dialog, buy dialog, keypad, input pad, countdown, prompt handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TipsFixture.h"
#include "common/GameTexts.h"
#include "../world_scene/TableRows.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"
#include "features/social/SocialData.h"
#include "features/social/SocialHandlers.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "items/BagItem.h"
#include "ui/tips/TipItemParts.h"
#include "ui/tips/ToolCountDown.h"
#include "resources/DynamicUIManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "ui/tips/UIToolDialogBuyTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/tips/UIToolInputTips.h"
#include "hotfix/FillSlot.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/TipServices.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIGrid.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using tipstest::TipsFixture;

// Opens the tips held by the fixture, presses their keys and buttons through direct calls, and
// reads back labels, positions and callback counts. Time moves by hand: Frames(50, 0.02f) plays
// one second, so countdowns run without real waiting. Two prompt tests drive the network handler
// instead, one through its text filling and one from serialized bytes to the friend list. The
// language function, item tables, tip services, link handler and patch slots are reached through
// static calls, so a test that replaces one puts it back before it ends.
class Tips : public TipsFixture {
protected:
    UIToolDialogTip& dialog() { return *tips->ToolDialogTip; }
    // Local x of confirm, which tells the two layouts apart: 0 when it stands alone, 75 when
    // cancel stands beside it.
    float SureX() { return dialog().SureBtn->transform()->localPosition().x; }
    // Local y of the row holding the buttons: 50 for a plain dialog, 0 when the toggle or the
    // showtips flag is given.
    float RowY() { return dialog().ButtonParent->localPosition().y; }
};

// Runs all the cases on one dialog object, so every show must also undo the layout of the one
// before. The last case proves it: it follows two shows with a cancel button and still expects
// confirm back at x 0 and cancel hidden.
TEST_F(Tips, DialogButtonsAndRowByWhatTheShowGives) {
    struct Case {
        bool cancel, toggle, showtips;
        float sureX, rowY;
    } cases[] = {{false, false, false, 0, 50}, {true, false, false, 75, 50}, {true, true, false, 75, 0},
                 {false, false, true, 0, 0}};
    for (const Case& c : cases) {
        // An empty function stands for "no cancel" or "no toggle", and that alone decides whether
        // the part shows. The text holds a backslash and the letter n as two characters; the title
        // must turn them into a real line break.
        tips->ShowDialogTip("a\\nb", [] {}, c.cancel ? std::function<void()>([] {}) : nullptr,
                            c.toggle ? std::function<void(bool)>([](bool) {}) : nullptr, "", c.showtips, false, "", "");
        EXPECT_EQ(SureX(), c.sureX);
        EXPECT_EQ(dialog().CancelBtn->activeSelf(), c.cancel);
        EXPECT_EQ(RowY(), c.rowY);
        EXPECT_EQ(dialog().labTitle->text(), "a\nb");
    }
}

// What each of the three filling shows leaves on screen: every button the player sees says what
// it is (a caption or its sprite); the go button, which only a message with a link can use, is
// not among them.
TEST_F(Tips, EveryShownDialogButtonHasACaptionOrASprite) {
    // The default captions come from the language table.
    common::GameTexts::SetLanguage(
        [](std::string_view group, std::string_view key) { return std::string(group) + "." + std::string(key); });
    // The three overloads under test: plain actions, actions with a toggle and its caption, and
    // actions with a count. The empty strings leave the button captions to the defaults, and the
    // count of 0.0f gives the timed form no time to run.
    const std::vector<std::function<void()>> shows = {
        [&] { tips->ShowDialogTip("full", [] {}, [] {}); },
        [&] { tips->ShowDialogTip("toggle", "", "", [] {}, [] {}, [](bool) {}, "选项"); },
        [&] { tips->ShowDialogTip("timed", "", "", [] {}, [] {}, 0.0f, 0, false); },
    };
    for (size_t i = 0; i < shows.size(); ++i) {
        SCOPED_TRACE(i);
        shows[i]();
        std::vector<std::string> shown;
        for (const auto& button : dialog().gameObject()->GetComponentsInChildren<UIButton>()) {
            const auto go = button->gameObject();
            // Tested through the hierarchy, because a button that is active itself is still unseen
            // when a parent is hidden.
            if (!go->activeInHierarchy()) continue;
            shown.push_back(go->name());
            const auto label = go->GetComponentInChildren<UILabel>();
            const auto sprite = go->GetComponent<UISprite>();
            // The label may sit on any child, but the sprite is looked for on the button object
            // itself. Either one is enough, so a cross drawn as an icon passes without text.
            EXPECT_TRUE((label && !label->text().empty()) || (sprite && !sprite->spriteName().empty())) << go->name();
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Go"), 0);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Close"), 1);
    }
    // The language function is not part of the fixture's dialog, so it is taken out here to keep
    // later tests from reading "group.key" texts.
    common::GameTexts::SetLanguage(nullptr);
}

// Covers both kinds of count. Type 0 holds confirm back until the time is up; type 1 runs cancel
// by itself at the end and hides the dialog.
TEST_F(Tips, ATypeZeroCountLocksConfirmAndATypeOneCountCancelsOnce) {
    int sure = 0, cancel = 0;
    tips->ShowDialogTip("wait", "", "", [&] { ++sure; }, [&] { ++cancel; }, 5.0f, 0, false);
    dialog().OnClickSure();
    EXPECT_EQ(sure, 0) << "locked while the count runs";
    // One frame leaves 4.98 of the 5 seconds, and the label drops the fraction, so it reads 4 and
    // not 5.
    rt.Frames(1, 0.02f);
    EXPECT_EQ(dialog().labTime->text(), "4秒");
    // 300 frames of 0.02 are 6 seconds, past the 5 second count, so confirm now goes through.
    rt.Frames(300, 0.02f);
    dialog().OnClickSure();
    EXPECT_EQ(sure, 1);

    tips->ShowDialogTip("auto", "", "", [&] { ++sure; }, [&] { ++cancel; }, 3.0f, 1, false);
    // 4 seconds pass against a count of 3. Cancel must have run exactly once although frames go on
    // after the end.
    rt.Frames(200, 0.02f);
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(dialog().gameObject()->activeSelf());
    // A new dialog starts without the old counts.
    tips->ShowDialogTip("cancel count", "", "", [&] { ++sure; }, [&] { ++cancel; }, 30.0f, 1, false);
    // Replaces the dialog while its 30 second count still runs. The 40 seconds played next would
    // fire the old cancel if the new show had kept that count, so cancel staying at 1 and the
    // dialog staying open prove it was dropped.
    tips->ShowDialogTip("plain", [&] { ++sure; }, nullptr);
    rt.Frames(2000, 0.02f);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(dialog().gameObject()->activeSelf());
    dialog().OnClickSure();
    EXPECT_EQ(sure, 2);
}

// Taps go on three texts: a link with an address, a link with an empty one, and no link. Only
// KEY_1 reaches the link handler, and confirm runs once over all three taps, so a tap without a
// usable address does not confirm as well.
TEST_F(Tips, TheGoButtonFollowsTheFirstLinkThenConfirms) {
    std::vector<std::string> links;
    PadHost::Linkfun = [&](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    int sure = 0;
    for (const char* text : {"go [url=KEY_1]there[/url]", "[url=]empty", "no link"}) {
        tips->ShowDialogTip(text, [&] { ++sure; }, nullptr);
        dialog().OnClickGo();
    }
    EXPECT_EQ(links, (std::vector<std::string>{"KEY_1"}));
    EXPECT_EQ(sure, 1);
    // The handler holds the local list by reference, so it must be gone before the test returns.
    PadHost::Linkfun = nullptr;
}

TEST_F(Tips, DontShowAgainIsReadInsideTheConfirmAction) {
    // Starts as true, so a confirm action that never runs, or runs without seeing the toggle,
    // fails the check.
    bool again = true;
    tips->ShowDialogTip("once", [&] { again = tips->ToolDialogTip->CanShowAgain(); }, nullptr, true, false);
    dialog().DontShowAgain->Set(true, true);
    dialog().OnClickSure();
    EXPECT_FALSE(again);
    // Showing the same text again must clear the tick left by the previous show, which is why the
    // dialog can be shown again.
    tips->ShowDialogTip("once", [] {}, nullptr, true, false);
    EXPECT_TRUE(dialog().CanShowAgain());
}

// Follows the count through stepping, typing and buying. It stops at the limit and does not go
// below 1 while the limit allows 1, and the price follows the count.
TEST_F(Tips, BuyDialogKeepsItsCountInRange) {
    UIToolDialogBuyTip& buy = *tips->toolDialogBuyTip;
    std::vector<int> bought;
    tips->ShowToolDialogBuyTip(true, "Potion", 2, 7, 99, [&](int n) { bought.push_back(n); });
    // Ten steps of ten would pass the limit of 99, so the count stops there and the total becomes
    // 99 * 7 = 693.
    for (int i = 0; i < 10; ++i) buy.ChangeInputNum("Add10");
    EXPECT_EQ(buy.NumInput->text(), "99");
    EXPECT_EQ(buy.totalPrice, 693);
    buy.NumInput->SetText("abc");
    // Text that is no number falls back to a count of 1 instead of keeping the old 99.
    buy.OnChangeInputNum();
    EXPECT_EQ(buy.buyCnt, 1);
    buy.ChangeInputNum("minus");
    EXPECT_EQ(buy.NumInput->text(), "1");
    buy.OnClickBuy();
    EXPECT_EQ(bought, (std::vector<int>{1}));
    EXPECT_FALSE(buy.gameObject()->activeSelf());
    // The buy action is dropped once used, so a closed dialog keeps no hold on its caller's
    // function.
    EXPECT_TRUE(buy.ClickBuy.empty());

    // With a limit of 0 the lower bound gives way too: adding leaves 0, and buying still runs the
    // action and hands it 0.
    tips->ShowToolDialogBuyTip(true, "Potion", 0, 7, 0, [&](int n) { bought.push_back(n); });
    buy.ChangeInputNum("Add");
    EXPECT_EQ(buy.NumInput->text(), "0");
    buy.OnClickBuy();
    EXPECT_EQ(bought.back(), 0);
}

// Digits are taken as typed, and the range is applied only on confirming. That lets 123 stand in
// the target until "o" brings it down to the maximum of 100.
TEST_F(Tips, KeypadDigitsRangeAndTheMaskConfirmingTwice) {
    ToolNumKeyBoard& pad = *tips->ToolNumKeyBoard;
    auto target = engine::GameObject::Create("Target")->AddComponent<UILabel>();
    int changes = 0;
    pad.Show(target, 1, 100, [&] { ++changes; }, 10, 20);
    EXPECT_EQ(target->text(), "");
    for (const char* k : {"1", "2", "3"}) pad.PressKey(k);
    EXPECT_EQ(target->text(), "123");
    pad.PressKey("o");
    EXPECT_EQ(target->text(), "100");
    EXPECT_EQ(changes, 1);
    pad.Show(target, 1, 100, [&] { ++changes; }, 10, 20);
    pad.PressKey("5");
    pad.OnClickMask();
    // The count was 1 before this show, so the tap on the mask ran the callback twice. Callers
    // must bear a repeated call.
    EXPECT_EQ(changes, 3);
    // The range is upside down on purpose, and there is no callback, so confirming must also cope
    // with an empty function.
    pad.Show(target, 5, 3, nullptr, 0, 0);
    pad.PressKey("9");
    pad.ConfirmCheck();
    EXPECT_EQ(target->text(), "5") << "a minimum above the maximum wins";
    target->SetText("123456789");
    // Nine digits are the most the target takes; a tenth is ignored, not shifted in.
    pad.PressKey("1");
    EXPECT_EQ(target->text(), "123456789");
    // This key does not take off one digit: the target ends at the minimum, 5.
    pad.PressKey("x");
    EXPECT_EQ(target->text(), "5");
}

// Unlike the number keypad, this pad applies its maximum at each key and hands the new value on at
// once.
TEST_F(Tips, InputPadCapsAtItsMaximumAndClosesOnce) {
    std::vector<std::string> saved;
    int closed = 0;
    tips->ShowInputTips(true, [&](const std::string& s) { saved.push_back(s); }, [&] { ++closed; },
                        engine::Vector3(0, 0, 0), 500);
    UIToolInputTips& pad = *tips->ToolInputTips;
    // Traced with the maximum of 500: 6, then 60, then 600 cut to 500, then 50 as del drops the
    // last digit, then 500 from max. That makes five values for five keys.
    for (const char* k : {"btn_6", "btn_0", "btn_0", "del", "max"}) pad.PressKey(k);
    EXPECT_EQ(saved, (std::vector<std::string>{"6", "60", "500", "50", "500"}));
    pad.PressKey("ok");
    EXPECT_EQ(closed, 1) << "hiding runs close, which hides every tip: the callbacks still run once";
    EXPECT_FALSE(pad.gameObject()->activeSelf());
    EXPECT_EQ(saved.size(), 5u) << "ok hands nothing";
    // The pad is hidden already, so hiding all tips again must not run its close callback a second
    // time.
    tips->SetToolTipsHide();
    EXPECT_EQ(closed, 1);
}

// Plays a 5 second countdown through: c4 after 1 second, c1 after 4, and the callback and hiding
// by 5.2.
TEST_F(Tips, CountdownShowsItsSymbolsAndEndsOnce) {
    ToolCountDown& cd = *tips->ToolCountDown;
    int done = 0;
    cd.Show(5, "go", [&] { ++done; });
    EXPECT_EQ(cd.Count->text(), "c5");
    rt.Frames(50, 0.02f);
    EXPECT_EQ(cd.Count->text(), "c4");
    rt.Frames(150, 0.02f);
    EXPECT_EQ(cd.Count->text(), "c1");
    rt.Frames(60, 0.02f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(cd.gameObject()->activeSelf());
    // Each digit carries its own "c" prefix, so a number of several digits is spelled digit by
    // digit.
    EXPECT_EQ(ToolCountDown::GetCountLab(12), "c1c2");
    // No time: it ends at the next frame, its callback once.
    cd.Show(0, "now", [&] { ++done; });
    rt.Frames(2, 0.02f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(cd.gameObject()->activeSelf());
    // A new countdown finishes the running one first.
    cd.Show(5, "a", [&] { ++done; });
    // The first countdown's callback raises done from 2 to 3 at once. A result of 13 would mean
    // that the new one had ended too.
    cd.Show(5, "b", [&] { done += 10; });
    EXPECT_EQ(done, 3);
}

// Values are split at commas and put into the %s marks from left to right. A mark without a value
// stays as written, and values without a mark are dropped. "$1" and "$&" must come out unchanged,
// since a regex replacement would expand them. An empty value string still counts as one empty
// value, so "[%s]" becomes "[]".
TEST_F(Tips, PromptValuesFillTheTextLiterally) {
    using NetSocket::Handler::SSystemPromptInfoHandler;
    struct Case {
        const char* text;
        const char* values;
        const char* shown;
    } cases[] = {{"%s got %s gold", "Zhang,300", "Zhang got 300 gold"},
                 {"%s got %s gold", "Zhang", "Zhang got %s gold"},
                 {"no values", "a,b", "no values"},
                 {"%s and %s", "$1,$&", "$1 and $&"},
                 {"[%s]", "", "[]"}};
    for (const Case& c : cases) EXPECT_EQ(SSystemPromptInfoHandler::FillPrompt(c.text, c.values), c.shown) << c.text;
}

TEST_F(Tips, PromptSevenMarksTheFirstFriendOfThatName) {
    auto* social = PadDataManager::Get<SocialData>("_socialData");
    ASSERT_NE(social, nullptr);
    // Emptied first so that the three buddies added below sit at indexes 0 to 2, where the checks
    // look.
    social->buddy_friend_list.clear();
    // The name occurs twice, so marking every match would show up as a flag on the last buddy.
    for (const char* name : {"Li", "Zhang", "Zhang"}) {
        auto b = std::make_shared<msg_buddy>();
        b->name = name;
        b->flag = 0;
        social->buddy_friend_list.push_back(b);
    }
    Com::Message::S_SYSTEM_PROMPT_INFO msg;
    msg.set_id(7);
    msg.set_promptinfo("Zhang");
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SSystemPromptInfoHandler h;
    // The handler is fed serialized bytes and must parse them before action() can use the message.
    // The span owns nothing, so the byte string has to be a named local that outlives the call.
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8402);
    h.action();
    EXPECT_EQ(social->buddy_friend_list[0]->flag, 0);
    EXPECT_EQ(social->buddy_friend_list[1]->flag, 1);
    EXPECT_EQ(social->buddy_friend_list[2]->flag, 0);
}

// Checks two ways into the reward tip: a list shown at once, whose length places the grid, and bag
// rewards collected over several calls and shown together later.
TEST_F(Tips, RewardRowsPlaceTheGridAndBagRewardsAreGathered) {
    // Rewards are records of the item table.
    LoadConfigManager::ResetTables();
    scene_test::Store("ItemContainer", T_base_item::Desc(),
                      {{{"ITEM_ID", 1}}, {{"ITEM_ID", 2}}, {{"ITEM_ID", 3}}, {{"ITEM_ID", 4}}, {{"ITEM_ID", 5}},
                       {{"ITEM_ID", 7}}, {{"ITEM_ID", 8}}, {{"ITEM_ID", 142101}}, {{"ITEM_ID", 142103}}});
    ToolShowRewardTip& tip = *tips->ToolShowReward;
    auto items = [](std::initializer_list<std::pair<int, int>> l) {
        std::vector<BagItemPtr> v;
        for (auto [id, n] : l) {
            BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
            b->ItemId = id;
            b->Num = n;
            v.push_back(b);
        }
        return v;
    };
    tip.ShowRewardTip(items({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), nullptr, false);
    // Five rewards move the grid to y -5 while four leave it at 5, so the placement changes
    // between those two counts.
    EXPECT_EQ(tip.Grid->transform()->localPosition().y, -5);
    tip.ShowRewardTip(items({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), nullptr, false);
    EXPECT_EQ(tip.Grid->transform()->localPosition().y, 5);
    EXPECT_EQ(tip.reslefttime, 8);
    ASSERT_TRUE(tip.Title);
    EXPECT_EQ(tip.Title->TextureName, "gongxihuode") << "the heading is the named texture loader's";
    // The last argument makes the tip gather instead of showing. Counts are summed by item id over
    // both calls: item 7 gets 3 + 2 = 5 and item 8 gets 1.
    tip.ShowRewardTip(items({{7, 3}}), nullptr, true);
    tip.ShowRewardTip(items({{7, 2}, {8, 1}}), nullptr, true);
    EXPECT_EQ(tip.bagItemNum, (std::map<int, int>{{7, 5}, {8, 1}}));
    // 1.2 seconds let the tip's tick come round, which turns the gathered counts into a list of
    // one entry per id.
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(tip.isBoxTip) << "the gathered list showed at the tick";
    ASSERT_EQ(tip.bagItemList.size(), 2u);
    EXPECT_EQ(tip.bagItemList[0]->Num, 5);
    // Closing takes the tapped object, and an empty reference must do as well. It also clears the
    // list, so the next show starts without old rewards.
    tip.ClosePanel({});
    EXPECT_FALSE(tip.gameObject()->activeSelf());
    EXPECT_TRUE(tip.bagItemList.empty());
    // Drops the rows stored above so that later tests do not find them in the item table.
    LoadConfigManager::ResetTables();
}

// A downloaded fix of the reward tip's close is handed the object the player tapped (the time
// line under the grid), and stands in for the close.
TEST_F(Tips, TheRewardTipsClosePatchGetsTheTappedObject) {
    ToolShowRewardTip& tip = *tips->ToolShowReward;
    ASSERT_TRUE(tip.LeftTime);
    tip.gameObject()->SetActive(true);
    rt.Frames(1);
    // The slot is found by this exact text, which spells out the class, method, argument and
    // return types; a changed letter would name another slot.
    constexpr const char* kSlot = "__ToolShowRewardTip__ClosePanel_GameObject_Void__Delegate";
    std::vector<engine::Ref<engine::GameObject>> handed;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, engine::Ref<engine::GameObject>)>(
        kSlot, [&](void*, engine::Ref<engine::GameObject> go) { handed.push_back(go); })));
    UIEventListener::Get(tip.LeftTime->gameObject())->OnClick();
    // An empty function frees the slot. This must come before the second tap, which checks the
    // tip's own close, and before the captured list goes out of scope.
    hotfix::FillSlot(kSlot, std::function<void(void*, engine::Ref<engine::GameObject>)>{});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].get(), tip.LeftTime->gameObject().get());
    EXPECT_TRUE(tip.gameObject()->activeSelf()) << "the patch stands in for the close";
    UIEventListener::Get(tip.LeftTime->gameObject())->OnClick();
    EXPECT_FALSE(tip.gameObject()->activeSelf()) << "unpatched, the tap closes the tip";
}

// The item tip as the compare tip drives it: what it was asked to show.
class ItemTipSpy : public engine::Behaviour, public ItemTipCalls {
public:
    // Writes the call down as one line, with 0 for a null item and a word for each flag that is
    // set, so a test can compare the whole sequence as text.
    void Show(BagItemPtr bi, bool isShow, bool isShowBtn) override {
        calls.push_back("Show " + std::to_string(bi ? bi->ItemId : 0) + (isShow ? " shown" : "") + (isShowBtn ? " buttons" : ""));
    }
    void ShowCompareItem(BagItemPtr item, BagItemPtr myItem) override {
        calls.push_back("Compare " + std::to_string(item ? item->ItemId : 0) + " with " + std::to_string(myItem ? myItem->ItemId : 0));
    }
    // Kept in call order, since the order of hiding, comparing and showing is itself under test.
    std::vector<std::string> calls;
};

// An item the bag shows is compared with the worn piece of its display slot, found through the
// item's sub-type and the server slot it leads to; with none worn there, it shows alone with
// its buttons.
TEST_F(Tips, TheCompareTipTakesTheWornPieceOfTheItemsSlot) {
    LoadConfigManager::ResetTables();
    scene_test::Store("ItemContainer", T_base_item::Desc(),
                      {{{"ITEM_ID", 31}}, {{"ITEM_ID", 11}}, {{"ITEM_ID", 71}}, {{"ITEM_ID", 51}}});
    TipServices& s = TipServices::Get();
    // A copy of the whole set of services, put back at the end. The replacements below capture
    // locals of this test and must not be called after it.
    const TipServices saved = s;
    T_base_item ring, sword, axe, boots;
    ring.SUB_TYPE = 3;
    sword.SUB_TYPE = 1;
    axe.SUB_TYPE = 7;
    boots.SUB_TYPE = 5;
    auto make = [](int id, const T_base_item* row) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
        b->ItemId = id;
        b->ItemConfig = row;
        return b;
    };
    BagItemPtr wornRing = make(31, &ring), wornSword = make(11, &sword);
    s.wornEquipment = [&] { return std::vector<BagItemPtr>{wornRing, wornSword}; };
    // Sub-type n leads to server slot 10n, which is display slot n, but for server slot 70 (the
    // axe's), which shares the sword's display slot 1.
    s.equipSvrPos = [](int sub, bool second) { return second ? 0 : sub * 10; };
    // The axe goes from sub-type 7 to server slot 70 to display slot 1, and the worn sword from 1
    // to 10 to 1, so the two are compared although their sub-types differ. The boots go from 5 to
    // 50 to 5, where nothing is worn.
    s.equipPosBySvrPos = [](int pos) { return pos == 70 ? 1 : pos / 10; };
    auto spyGo = engine::GameObject::Create("ToolTipItem");
    engine::Ref<ItemTipSpy> spy = spyGo->AddComponent<ItemTipSpy>();
    tips->ToolTipItem = spy;
    tips->ShowCompareTip(make(71, &axe));
    tips->ShowCompareTip(make(51, &boots));
    // The compare first hides the open tips (the item tip among them).
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"Show 0 buttons", "Compare 71 with 11", "Show 51 shown buttons"}));
    s = saved;
    LoadConfigManager::ResetTables();
    // The layer lets go of the spy before its object is destroyed, so it is not left pointing at a
    // dead tip.
    tips->ToolTipItem = {};
    engine::DestroyImmediate(engine::Ref<engine::Object>(spyGo));
}

// The item tip's reference part as the template carries it: equipment with the bag open says
// it is worn and lets the main table move the panel (the bottom line shown); a consumable with
// the bag closed says it is owned and lets the bottom table move it.
TEST_F(Tips, TheItemTipsReferencePartFollowsTheItemsKindAndTheBag) {
    engine::Ref<TipItemReference> ref;
    // Passing true also searches inactive objects, as the part may be hidden in the template.
    for (auto& c : go->GetComponentsInChildren<TipItemReference>(true)) ref = c;
    ASSERT_TRUE(ref && ref->IsMine && ref->mainTable && ref->bottomTable && ref->BottomLine);
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
    TipServices& s = TipServices::Get();
    const TipServices saved = s;
    T_base_item armour, potion;
    armour.ITEM_ID = 61;
    armour.TYPE = 6000;
    potion.ITEM_ID = 62;
    potion.TYPE = 1;
    struct Case {
        const T_base_item* row;
        bool bagOpen;
        const char* text;
        bool mainControls, line;
    };
    for (const Case& c : {Case{&armour, true, "ToopTip/IsEqp", true, true}, Case{&potion, false, "ToopTip/IsMine", false, false}}) {
        SCOPED_TRACE(c.text);
        // The flag is copied into the function, so the function does not depend on the loop's case
        // object.
        s.bagPanelShown = [open = c.bagOpen] { return open; };
        BagItemPtr item = BagItem::Create(BagItemType::Generic, c.row->ITEM_ID);
        item->ItemConfig = c.row;
        // Set to the opposite of the expected state first, so the check passes only if
        // InitReferenceData sets the line itself.
        ref->BottomLine->SetActive(!c.line);
        ref->InitReferenceData(item);
        EXPECT_EQ(ref->IsMine->text(), c.text);
        EXPECT_EQ(ref->mainTable->isControlPanel, c.mainControls);
        // Just one of the two tables may move the panel, so both flags are checked as opposites.
        EXPECT_EQ(ref->bottomTable->isControlPanel, !c.mainControls);
        EXPECT_EQ(ref->BottomLine->activeSelf(), c.line);
        BagItemEntity::Release(item);
    }
    s = saved;
    common::GameTexts::SetLanguage(nullptr);
}

// The array form's patch is handed the items as one array, under the name array slots carry.
TEST_F(Tips, TheRewardTipsArrayFormPatchGetsTheItemsAsOneArray) {
    ToolShowRewardTip& tip = *tips->ToolShowReward;
    constexpr const char* kSlot = "__ToolShowRewardTip__ShowRewardTip_BagItem_arr__Boolean_Void__Delegate";
    std::vector<int> ids;
    bool bag = false;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const std::vector<BagItemPtr>*, bool)>(
        kSlot, [&](void*, const std::vector<BagItemPtr>* items, bool isbab) {
            // The patch receives a pointer to the caller's list, so the ids are copied out during
            // the call.
            for (const BagItemPtr& b : *items) ids.push_back(b->ItemId);
            bag = isbab;
        })));
    const std::vector<BagItemPtr> two = {BagItem::Create(BagItemType::Generic, 7), BagItem::Create(BagItemType::Generic, 8)};
    two[0]->ItemId = 7;
    two[1]->ItemId = 8;
    // Passing the address picks the array overload; the other tests pass the list by value and
    // reach a different form.
    tip.ShowRewardTip(&two, true);
    hotfix::FillSlot(kSlot, std::function<void(void*, const std::vector<BagItemPtr>*, bool)>{});
    EXPECT_EQ(ids, (std::vector<int>{7, 8}));
    EXPECT_TRUE(bag);
    EXPECT_TRUE(tip.reward.empty()) << "the patch stands in for the form";
}

// Shows two functions on one entry, as when an entry is reused. The second show must replace the
// first action and not add to it, and running the action also hides the entry.
TEST_F(Tips, NpcFunctionEntriesRunTheirLatestAction) {
    auto go = engine::GameObject::Create("Entry");
    go->AddComponent<UILabel>();
    auto entry = go->AddComponent<ItemNpcInfo>();
    int first = 0, second = 0;
    npcFunctionItem a{"a", [&] { ++first; }}, b{"b", [&] { ++second; }};
    entry->show(&a);
    entry->show(&b);
    entry->OnClickDoAction();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
