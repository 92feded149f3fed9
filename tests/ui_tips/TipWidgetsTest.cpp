// The animated parts of the layer: gain lines, the single-stack list, bubbles, rich text and the
// combat-power count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "TipsFixture.h"
#include "common/UtilityTools.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui/tips/UIToolTipPopMsgNew.h"
#include "ui/widgets/BubbleText.h"
#include "ui/widgets/NewShowPower.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/RollText.h"
#include "uikit/UIDrawCall.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "items/BagItem.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace {

using tipstest::TipsFixture;

class TipWidgets : public TipsFixture {};

float Y(const engine::Ref<UILabel>& l) { return l->transform()->localPosition().y; }

TEST_F(TipWidgets, GainLinesStackAndAFullStackSendsItsOldest) {
    UIToolTipPopMsgNew& lines = *tips->ToolPopTip->lab5;
    for (const char* t : {"a", "b", "c"}) lines.AddPopMsg(t, TipType::TYPE_EXP);
    rt.Frames(3, 0.02f);
    ASSERT_EQ(lines._curShowExp.size(), 3u);
    EXPECT_EQ(Y(lines.ExpLabs[0]) - Y(lines.ExpLabs[2]), 72);
    EXPECT_EQ(Y(lines.ExpLabs[1]) - Y(lines.ExpLabs[2]), 36);
    lines.AddPopMsg("d", TipType::TYPE_EXP);
    rt.Frames(1, 0.02f);
    EXPECT_EQ(lines._curShowExp.front().State, 1) << "the oldest leaves at once";
    rt.Frames(30, 0.02f);
    EXPECT_EQ(lines.ExpLabs[0]->text(), "d") << "the new line takes the label the oldest freed";
    // Other kinds go to the money stack.
    for (TipType t : {TipType::TYPE_NONE, TipType::TYPE_ITEM, TipType::TYPE_HONGZUAN}) lines.AddPopMsg("m", t);
    EXPECT_EQ(lines._cacheMoney.size() + lines._curShowMoney.size(), 3u);
}

TEST_F(TipWidgets, MoneyLinesInThePopFontsVocabulary) {
    EXPECT_EQ(UIToolPopTip::MoneyLine("-50", TipType::TYPE_BNDYB, ""), "-r5r0rtype3");
    EXPECT_EQ(UIToolPopTip::MoneyLine("100", TipType::TYPE_EXP, "(+10%)"), "100exp(+10%)");
    EXPECT_EQ(UIToolPopTip::MoneyLine("+5", TipType::TYPE_GOLDBUFF, ""), "jbjc+g5");
}

TEST_F(TipWidgets, ItemBubblesComeOnePerThreeTenthsOfASecondAlsoWhenTimeStands) {
    UIToolPopTip& pop = *tips->ToolPopTip;
    rt.clock().SetTimeScale(0);
    for (int i = 0; i < 10; ++i) pop.ShowItemPop(10000 + i, 1);
    EXPECT_EQ(pop._cacheSowItemList.size(), 9u);
    rt.Frames(50, 0.02f);  // one second
    EXPECT_EQ(pop._cacheSowItemList.size(), 6u);
    rt.Frames(100, 0.02f);
    EXPECT_TRUE(pop._cacheSowItemList.empty());
    rt.clock().SetTimeScale(1);
}

TEST_F(TipWidgets, EightFlightsTwoAtFirstThenOneAfterEachLanding) {
    UIToolPopTip& pop = *tips->ToolPopTip;
    for (int i = 0; i < 8; ++i) pop.ShowItem("item", 20000 + i, 1, false, UIToolPopTip::ShowPopItemType::ShowFly);
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 1);
    rt.Frames(31, 0.02f);  // 0.62 s
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 2);
    int maxInAir = 0;
    for (int i = 0; i < 800 && !(pop.ChecheItemInfo.empty() && pop.GetActiveGUIBagItemNum() == 0); ++i) {
        rt.Frames(1, 0.02f);
        maxInAir = std::max(maxInAir, pop.GetActiveGUIBagItemNum());
    }
    EXPECT_TRUE(pop.ChecheItemInfo.empty());
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 0);
    EXPECT_LE(maxInAir, 2);
    EXPECT_EQ(pop.CountNum, 0) << "the run ended";
}

// The flights take the pop area's curves from its template: the second stage of a normal flight
// NormalAc, the drop flights and the top display QueueAc.
TEST_F(TipWidgets, FlightsAndTheTopDisplayFollowTheTemplatesCurves) {
    UIToolPopTip& pop = *tips->ToolPopTip;
    auto keysOf = [](const engine::AnimationCurve& c) {
        std::vector<std::array<float, 4>> out;
        for (const engine::Keyframe& k : c.keys()) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return out;
    };
    using Keys = std::vector<std::array<float, 4>>;
    EXPECT_EQ(keysOf(pop.NormalAc), (Keys{{0, 0, 0, 0}, {1, 1, 2, 2}}));
    EXPECT_EQ(keysOf(pop.QueueAc), (Keys{{0, 0, 2, 2}, {1, 1, 0, 0}}));
    auto flying = [&] {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (const auto& slot : pop.itemIcon)
            if (slot && slot->activeSelf()) out.push_back(slot);
        return out;
    };
    for (int i = 0; i < 8; ++i) pop.ShowItem("item", 20000 + i, 1, false, UIToolPopTip::ShowPopItemType::ShowFly);
    rt.Frames(27, 0.02f);  // past the first stage of the first flight
    std::vector<engine::Ref<engine::GameObject>> air = flying();
    ASSERT_EQ(air.size(), 1u);
    ASSERT_TRUE(air[0]->GetComponent<TweenPosition>() && air[0]->GetComponent<TweenScale>());
    EXPECT_EQ(keysOf(air[0]->GetComponent<TweenPosition>()->animationCurve), keysOf(pop.NormalAc));
    EXPECT_EQ(keysOf(air[0]->GetComponent<TweenScale>()->animationCurve), keysOf(pop.NormalAc));
    bool sawDrop = false;
    for (int i = 0; i < 800 && !sawDrop; ++i) {
        rt.Frames(1, 0.02f);
        for (const auto& slot : flying()) {
            auto tp = slot->GetComponent<TweenPosition>();
            if (tp && tp->enabled() && tp->to == engine::Vector3(135, 270, 0)) {
                EXPECT_EQ(keysOf(tp->animationCurve), keysOf(pop.QueueAc));
                EXPECT_EQ(keysOf(slot->GetComponent<TweenScale>()->animationCurve), keysOf(pop.QueueAc));
                sawDrop = true;
            }
        }
    }
    EXPECT_TRUE(sawDrop) << "a long run switches to drop flights";
    ASSERT_TRUE(pop.ShowTopItem);
    BagItemPtr item = BagItem::Create(BagItemType::Generic, 30001);
    pop.ShowTopItemEffect(item);
    EXPECT_EQ(keysOf(pop.ShowTopItem->animationCurve), keysOf(pop.QueueAc));
    BagItemEntity::Release(item);
}

TEST_F(TipWidgets, SingleStackKeepsFiveTextsAndStartsOnePerSecond) {
    UIToolTipPopMsg& list = *tips->ToolPopTip->lab4;
    for (int i = 0; i < 6; ++i) list.AddPopText(std::to_string(i));
    EXPECT_EQ(list.cacheMsg.front(), "1");
    rt.Frames(51, 0.02f);  // the first a second after the list's start time
    EXPECT_EQ(list.msgList.size(), 1u);
    rt.Frames(25, 0.02f);
    EXPECT_EQ(list.msgList.size(), 1u) << "one line per second";
    rt.Frames(30, 0.02f);
    EXPECT_EQ(list.msgList.size(), 2u);
    // Faded lines go back to their own list.
    rt.Frames(600, 0.02f);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(TipWidgets, BubblesRiseByTheRoomTheNewOneNeedsInFiveSteps) {
    BubbleText& b = *tips->ToolPopTip->bubble;
    b.Add("first", 1, 0.3f, 0, 0);
    auto first = b.entries().back().origin;
    first->transform()->SetLocalPosition(engine::Vector3(0, 10, 0));
    b.Add("second", 1, 0.3f, 0, 0);
    std::vector<float> ys;
    for (int i = 0; i < 5; ++i) {
        rt.Frames(1, 0.02f);
        ys.push_back(first->transform()->localPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{16, 22, 28, 34, 40}));
    b.ClearToolTip();
    for (const auto& e : b.entries()) EXPECT_EQ(e.label->text(), "text");
}

// Two bubbles shown in one frame and a third within their stay: the newest of the two is the
// one the third makes room under, so the third never lands on it.
TEST_F(TipWidgets, ABubbleAfterTwoOfOneFramePushesTheNewestUp) {
    BubbleText& b = *tips->ToolPopTip->bubble;
    b.Add("first", 1, 0.3f, 0, 0);
    b.Add("second", 1, 0.3f, 0, 0);
    rt.Frames(10, 0.02f);
    b.Add("third", 1, 0.3f, 0, 0);
    rt.Frames(10, 0.02f);
    auto y = [&](const std::string& text) {
        for (const auto& e : b.entries())
            if (e.label && e.label->text() == text) return e.origin->transform()->localPosition().y;
        ADD_FAILURE() << "no bubble shows " << text;
        return 0.0f;
    };
    EXPECT_GT(y("second"), y("third")) << "the second is pushed up";
    EXPECT_GT(y("first"), y("second"));
}

TEST_F(TipWidgets, ABubbleStandsTwoSecondsThenRisesAndGoes) {
    BubbleText& b = *tips->ToolPopTip->bubble;
    b.Add("hello", 1, 0.3f, 0, 0);
    rt.Frames(90, 0.02f);
    EXPECT_NE(b.entries().back().time, 0);
    rt.Frames(120, 0.02f);
    for (const auto& e : b.entries()) EXPECT_EQ(e.time, 0) << "gone after about three seconds";
}

TEST_F(TipWidgets, RichTextPutsBlanksAndOneSpriteForACode) {
    auto go = engine::GameObject::Create("Rich");
    auto rich = go->AddComponent<RichText>();
    rich->mFontSize = 20;
    rich->SetWidth(400);
    rich->SetText("ab@ef001c");
    EXPECT_EQ(rich->text(), "ab@ef001c") << "no atlas: plain text";
    rich->SetAtlas(std::make_shared<UIAtlas>("emoticons"));
    rich->SetText("xy@ef001z");
    EXPECT_EQ(rich->text(), "xy    z");
    ASSERT_EQ(rich->sprites().size(), 1u);
    EXPECT_EQ(rich->sprites()[0].sprite_name, "f001");
    // Incomplete codes at the end stay text, and the loop ends.
    for (const char* tail : {"ab@e", "ab@ef0", "ab@ef01", "ab@e12"}) {
        rich->SetText(tail);
        EXPECT_EQ(rich->text(), tail);
    }
}

// A new atlas takes the label off its panel to be drawn again: it must come back on.
TEST_F(TipWidgets, ANewAtlasKeepsTheLabelDrawn) {
    auto go = engine::GameObject::Create("RichPanel");
    go->AddComponent<UIPanel>();
    auto rich = engine::GameObject::Create("Rich", go->transform())->AddComponent<RichText>();
    rich->mFontSize = 20;
    rich->SetWidth(400);
    rich->SetText("drawn");
    auto drawn = [&] {
        UIPanel::RebuildAllDrawCalls();
        for (const auto& dc : UIDrawCall::activeList())
            for (const auto& w : dc->widgets)
                if (w.get() == rich.get()) return true;
        return false;
    };
    ASSERT_TRUE(drawn());
    rich->SetAtlas(std::make_shared<UIAtlas>("emotion_atlas"));
    EXPECT_TRUE(drawn()) << "listed again on its panel";
    // A hidden label is not listed until it shows.
    rich->gameObject()->SetActive(false);
    rich->SetAtlas(std::make_shared<UIAtlas>("other"));
    EXPECT_FALSE(drawn());
    rich->gameObject()->SetActive(true);
    EXPECT_TRUE(drawn());
}

// Every rich label of the tips layer, as its template ships, carries the emoticon atlas, so a
// code in a tip shows its picture.
TEST_F(TipWidgets, TheTipLayersRichLabelsShowEmoticons) {
    std::vector<engine::Ref<RichText>> labels = tips->gameObject()->GetComponentsInChildren<RichText>(true);
    ASSERT_GE(labels.size(), 11u);
    for (const engine::Ref<RichText>& l : labels) {
        SCOPED_TRACE(l->gameObject()->name());
        ASSERT_TRUE(l->atlas());
        EXPECT_EQ(l->atlas()->name(), "emotion_atlas");
    }
    labels[0]->SetText("ok@ef001");
    ASSERT_EQ(labels[0]->sprites().size(), 1u);
    EXPECT_EQ(labels[0]->sprites()[0].sprite_name, "f001");
}

TEST_F(TipWidgets, ATallPictureOnANewLineOpensRoomAboveIt) {
    auto rich = engine::GameObject::Create("Rich")->AddComponent<RichText>();
    rich->mFontSize = 20;
    rich->SetWidth(400);
    rich->SetAtlas(std::make_shared<UIAtlas>("emoticons"));
    rich->SetText("ab@ef001");
    EXPECT_EQ(rich->text(), "ab    ") << "the first picture of a new label on the first line adds nothing";
    rich->SetText("ab\ncd@ef001");
    EXPECT_EQ(std::count(rich->text().begin(), rich->text().end(), '\n'), 3) << rich->text();
    EXPECT_EQ(rich->lastScale, 1) << "a new line of its own: its room counts afresh";
    rich->mFontSize = 27;
    rich->SetText("xy\nzz@ef002");
    EXPECT_EQ(std::count(rich->text().begin(), rich->text().end(), '\n'), 2) << "27 or more: the line break alone";
}

// A code's blanks break to a new line when the line they start on is not the text's first: the
// wrap test compares the start with the index after the blanks, which the cut text does not
// hold, so it reads the first character's line.
TEST_F(TipWidgets, AnEmoticonAfterTheFirstLineStartsALineOfItsOwn) {
    struct Case {
        const char* text;
        int fontSize;
        const char* shown;
    } cases[] = {
        {"ab@ef001", 20, "ab    "},                 // on the first line: no break
        {"abcdefghij@ef001", 20, "abcdefghij    "},  // still the first line
        {"ab\ncd@ef001", 20, "ab\ncd\n\n    "},    // the second line: a break, and a line of room above
        {"xy\nzz@ef002", 27, "xy\nzz\n    "},       // a picture no taller than a line: the break alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto rich = engine::GameObject::Create("Rich")->AddComponent<RichText>();
        rich->mFontSize = c.fontSize;
        rich->SetWidth(400);
        rich->SetAtlas(std::make_shared<UIAtlas>("emoticons"));
        rich->SetText(c.text);
        EXPECT_EQ(rich->text(), c.shown);
        ASSERT_EQ(rich->sprites().size(), 1u);
        engine::DestroyImmediate(rich->gameObject());
    }
}

TEST_F(TipWidgets, CombatPowerCountsDownToItsGoalInThirtyOneSteps) {
    TipServices::Get().combatPower = [] { return int64_t(1000); };
    NewShowPower& p = *tips->newShowPower;
    tips->ShowPowerChangeEff(-45);
    EXPECT_EQ(p.powerLabel->text(), "[D42B09FF]-45");
    std::vector<std::string> seen;
    for (int i = 0; i < 200 && p._closeAfterTime != 1; ++i) {
        rt.Frames(1, 0.02f);
        if (seen.empty() || seen.back() != p.curPowerLabel->text()) seen.push_back(p.curPowerLabel->text());
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "955");
    EXPECT_EQ(seen[1], "997");
    EXPECT_EQ(seen.size() - 1, 31u);  // the first entry is the label before the count
    // Later changes of the session count as the first did: the pop-in's finish entries of the
    // earlier shows are gone once they ran.
    ASSERT_TRUE(p.tweenScale);
    for (int change = 0; change < 3; ++change) {
        tips->ShowPowerChangeEff(-45);
        for (int i = 0; i < 200 && p._closeAfterTime != 1; ++i) rt.Frames(1, 0.02f);
        EXPECT_EQ(p.curPowerLabel->text(), "955");
        EXPECT_LE(p.tweenScale->onFinished.size(), 1u) << "after change " << change;
    }
    TipServices::Get().combatPower = nullptr;
}

// A change of combat power pops the display in from a third of its size to its full size, and
// the count starts once the pop-in ends.
TEST_F(TipWidgets, CombatPowerPopsInFromAThirdOfItsSize) {
    TipServices::Get().combatPower = [] { return int64_t(1000); };
    NewShowPower& p = *tips->newShowPower;
    ASSERT_TRUE(p.tweenScale && p.curPowerLabel);
    engine::Ref<engine::Transform> display = p.tweenScale->transform();
    const std::string before = p.curPowerLabel->text();
    tips->ShowPowerChangeEff(45);
    EXPECT_NEAR(display->localScale().x, 0.3f, 1e-4f);
    rt.Frames(25, 0.02f);
    EXPECT_GT(display->localScale().x, 0.35f);
    EXPECT_LT(display->localScale().x, 0.95f) << "growing";
    EXPECT_EQ(p.curPowerLabel->text(), before) << "the count waits for the pop-in";
    rt.Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(display->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(display->localScale().y, 1.0f);
    EXPECT_NE(p.curPowerLabel->text(), before) << "the count runs once the pop-in ends";
    TipServices::Get().combatPower = nullptr;
}

// A second change while the first still counts leaves that count running: it steps from the
// role's new power toward the new goal during the second pop-in, before the second count starts.
TEST_F(TipWidgets, ASecondPowerChangeLeavesTheRunningCountGoingTowardTheNewGoal) {
    int64_t power = 1000;
    TipServices::Get().combatPower = [&power] { return power; };
    NewShowPower& p = *tips->newShowPower;
    ASSERT_TRUE(p.tweenScale && p.curPowerLabel);
    tips->ShowPowerChangeEff(1000);
    rt.Frames(70, 0.02f);
    const std::string midway = p.curPowerLabel->text();
    ASSERT_NE(midway, "2000") << "still counting";
    power = 2000;
    tips->ShowPowerChangeEff(500);
    rt.Frames(10, 0.02f);
    ASSERT_LT(p.tweenScale->tweenFactor(), 1.0f) << "the second pop-in has not ended";
    const int shown = std::stoi(p.curPowerLabel->text());
    EXPECT_GT(shown, 2000) << "the first count steps from the new start: " << midway << " -> " << shown;
    EXPECT_LE(shown, 2500);
    for (int i = 0; i < 400 && p._closeAfterTime != 1; ++i) rt.Frames(1, 0.02f);
    EXPECT_EQ(p.curPowerLabel->text(), "2500") << "both end on the new goal";
    TipServices::Get().combatPower = nullptr;
}

// A power change as the layer ships: once the count ends, the number stands on screen with its
// change beside it, and a second after it the line goes. The second change comes back to the
// same place from where the first one parked it.
TEST_F(TipWidgets, CombatPowerShowsOnScreenWithItsChangeThenGoes) {
    TipServices::Get().combatPower = [] { return int64_t(1000); };
    NewShowPower& p = *tips->newShowPower;
    ASSERT_TRUE(p.show && p.curPowerLabel && p.powerLabel);
    engine::Ref<engine::GameObject> line = p.show->gameObject();
    // The label's rectangle in the layer's own units, whose centre is the screen's.
    auto rect = [&](const engine::Ref<UILabel>& l) {
        std::array<engine::Vector3, 4> c = l->worldCorners();
        engine::Vector3 a = go->transform()->InverseTransformPoint(c[0]);
        engine::Vector3 b = go->transform()->InverseTransformPoint(c[2]);
        return std::array<float, 4>{a.x, a.y, b.x, b.y};
    };
    auto onScreen = [](const std::array<float, 4>& r) {
        return r[0] >= -640 && r[2] <= 640 && r[1] >= -360 && r[3] <= 360 && r[2] > r[0];
    };
    for (int change = 0; change < 2; ++change) {
        tips->ShowPowerChangeEff(45);
        for (int i = 0; i < 400 && p._closeAfterTime != 1; ++i) rt.Frames(1, 0.02f);
        ASSERT_EQ(p._closeAfterTime, 1) << "change " << change;
        EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(line)) << "change " << change;
        EXPECT_EQ(p.curPowerLabel->text(), "1045");
        EXPECT_EQ(p.powerLabel->text(), "[60FF5CFF]45");
        const std::array<float, 4> power = rect(p.curPowerLabel), delta = rect(p.powerLabel);
        EXPECT_TRUE(onScreen(power)) << power[0] << "," << power[1] << " " << power[2] << "," << power[3];
        EXPECT_TRUE(onScreen(delta)) << delta[0] << "," << delta[1] << " " << delta[2] << "," << delta[3];
        EXPECT_LE(power[2], delta[0]) << "the change stands right of the number";
        EXPECT_LT(delta[1], power[3]);
        EXPECT_GT(delta[3], power[1]) << "on the number's row";
        rt.Frames(60, 0.02f);
        EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(line)) << "change " << change;
        EXPECT_FALSE(p.pic->gameObject()->activeSelf());
    }
    TipServices::Get().combatPower = nullptr;
}

// The tips layer's marquee as its template ships: four entries from its entry template, over its
// strip, scrolling in its panel, which clips them to the strip.
TEST_F(TipWidgets, TheTipLayersMarqueeHasItsEntriesPanelAndStrip) {
    engine::Ref<engine::Transform> at = tips->transform()->Find("ToolRollTip/Roll");
    ASSERT_TRUE(at);
    engine::Ref<RollText> roll = at->gameObject()->GetComponent<RollText>();
    ASSERT_TRUE(roll);
    ASSERT_TRUE(roll->template_);
    ASSERT_TRUE(roll->panel);
    ASSERT_TRUE(roll->bg);
    EXPECT_EQ(roll->bg->gameObject()->name(), "RollBg");
    roll->Add("公告@ef001", 1);
    ASSERT_EQ(roll->textList.size(), 4u);
    const RollText::Entry& shown = roll->textList.back();
    ASSERT_TRUE(shown.label);
    EXPECT_EQ(shown.label->sprites().size(), 1u) << "the entry's rich label has the emoticon atlas";
    EXPECT_EQ(shown.origin->transform()->localPosition().x, 0.5f * roll->panel->GetViewSize().x);
    EXPECT_TRUE(roll->panel->hasClipping());
    EXPECT_EQ(shown.origin->transform()->localPosition().x, 250.0f) << "a text starts at the strip's right edge";
    EXPECT_EQ(roll->GetCacheCount(), 0);
    EXPECT_TRUE(roll->bg->gameObject()->activeSelf()) << "the strip shows while a text scrolls";
}

TEST_F(TipWidgets, RollingTextsQueueBehindEachOtherAndTheFifthWaits) {
    auto feed = engine::GameObject::Create("Roll");
    auto roll = feed->AddComponent<RollText>();
    roll->panel = feed->AddComponent<UIPanel>();
    roll->panel->clipping = UIPanel::Clipping::SoftClip;
    roll->panel->SetBaseClipRegion(engine::Vector4(0, 0, 1000, 40));
    roll->bg = engine::GameObject::Create("bg", feed->transform())->AddComponent<UISprite>();
    roll->bg->gameObject()->SetActive(false);
    auto tpl = engine::GameObject::Create("Entry");
    engine::GameObject::Create("Label", tpl->transform())->AddComponent<RichText>();
    tpl->SetActive(false);
    roll->template_ = tpl;
    roll->Add("x", 0);
    EXPECT_TRUE(roll->bg->gameObject()->activeSelf());
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(roll->bg->gameObject()->activeSelf()) << "nothing scrolls";
    for (int i = 0; i < 5; ++i) roll->Add("line" + std::to_string(i), 1);
    EXPECT_EQ(roll->GetCacheCount(), 1);
    ASSERT_EQ(roll->textList.size(), 4u);
    std::vector<float> xs;
    for (const auto& e : roll->textList) xs.push_back(e.origin->transform()->localPosition().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs[0], 500) << "the first starts at the right edge";
    // Started in one frame, each stands behind the one before it, after the gap.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 500) << "entry " << i;
    roll->Add("two", 2);
    EXPECT_EQ(roll->GetCacheCount(), 3);
}

}  // namespace
