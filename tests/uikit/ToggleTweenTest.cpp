#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenColor.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIToggle.h"
#include "uikit/UIToggledObjects.h"

using namespace engine;

class UIToggleTest : public UiFixture {
protected:
    std::vector<std::string> changes;
    Ref<UIToggle> Make(const std::string& name, int group, bool startsActive) {
        auto t = Child(panelGo(), name)->AddComponent<UIToggle>();
        t->group = group;
        t->startsActive = startsActive;
        EventDelegate::Add(t->onChange, EventDelegate([this] {
            changes.push_back(UIToggle::current->name() + (UIToggle::current->value() ? "+" : "-"));
        }));
        return t;
    }
};

TEST_F(UIToggleTest, GroupsAreExclusiveAndStartStatesApplyAtTheFirstFrame) {
    auto a = Make("a", 1, true), b = Make("b", 1, false), c = Make("c", 1, false);
    auto free = Make("free", 0, false);
    EXPECT_TRUE(a->value());  // start state before the first frame
    rt.Frames(1);
    EXPECT_EQ(UIToggle::GetActiveToggle(1), a);
    changes.clear();
    b->Set(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_FALSE(a->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(1), b);
    // A click on the chosen member keeps it on; a free toggle flips.
    b->OnClick();
    EXPECT_TRUE(b->value());
    free->OnClick();
    EXPECT_TRUE(free->value());
    // Silent sets change the value without callbacks.
    changes.clear();
    c->Set(true, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(c->value());
    EXPECT_FALSE(b->value());
    EXPECT_EQ(UIToggle::current, nullptr);
}

// The kind toggles of a list panel: no group, the change handler switches the other toggles
// off and acts for the one that is on. A tap on a second toggle selects it with one action:
// the toggle switched off from inside the handler does not enter the handler again.
TEST_F(UIToggleTest, AToggleSwitchedInsideAHandlerDoesNotRunTheHandlersAgain) {
    std::vector<Ref<UIToggle>> kinds;
    std::vector<std::string> acted, entered;
    for (const char* name : {"0", "1", "2"}) {
        auto t = Child(panelGo(), name)->AddComponent<UIToggle>();
        EventDelegate::Add(t->onChange, EventDelegate([&] {
            UIToggle* tog = UIToggle::current;
            ASSERT_NE(tog, nullptr);
            entered.push_back(tog->name() + (tog->value() ? "+" : "-"));
            for (auto& k : kinds)
                if (k.get() != tog) k->Set(false, true);
            if (tog->value()) acted.push_back(tog->name());
        }));
        kinds.push_back(t);
    }
    rt.Frames(1);
    entered.clear();
    kinds[0]->OnClick();
    EXPECT_EQ(acted, (std::vector<std::string>{"0"}));
    kinds[1]->OnClick();
    EXPECT_EQ(acted, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(entered, (std::vector<std::string>{"0+", "1+"}));
    EXPECT_FALSE(kinds[0]->value());
    EXPECT_TRUE(kinds[1]->value());
    EXPECT_FALSE(kinds[2]->value());
    EXPECT_EQ(UIToggle::current, nullptr);
    // Outside any handler the same switch is told as before.
    kinds[2]->Set(true, true);
    EXPECT_EQ(acted.back(), "2");
}

// A tab's handler shows a page that selects its own entry: the page's group toggles switched
// from inside the tab's handler. The entry switched on is told (its handler sees itself as the
// current toggle, the tab is current again afterwards); the entry switched off is not.
TEST_F(UIToggleTest, AToggleSwitchedOnInsideAHandlerIsTold) {
    auto tab = Make("tab", 0, false);
    auto first = Make("first", 7, false), second = Make("second", 7, true);
    std::vector<std::string> tabSaw;
    rt.Frames(1);
    EventDelegate::Add(tab->onChange, EventDelegate([&] {
        first->Set(true, true);
        second->Set(false, true);
        tabSaw.push_back(UIToggle::current ? UIToggle::current->name() : "none");
    }));
    changes.clear();
    tab->OnClick();
    EXPECT_EQ(changes, (std::vector<std::string>{"tab+", "first+"}));
    EXPECT_EQ(tabSaw, (std::vector<std::string>{"tab"}));
    EXPECT_TRUE(first->value());
    EXPECT_FALSE(second->value());
    EXPECT_EQ(UIToggle::current, nullptr);
    // Already on: switching it on again tells no one.
    changes.clear();
    tab->OnClick();
    tab->OnClick();
    EXPECT_EQ(changes, (std::vector<std::string>{"tab-", "tab+"}));
}

TEST_F(UIToggleTest, ActiveSpriteShowsTheValue) {
    auto t = Make("t", 0, false);
    auto mark = Sprite(t->gameObject(), "Checkmark", 10, 10);
    t->activeSprite = mark;
    rt.Frames(1);
    EXPECT_EQ(mark->alpha(), 0);
    t->Set(true);
    EXPECT_EQ(mark->alpha(), 1);
}

// A tab's two captions: the on caption while the toggle is on, the plain one while it is off,
// whether the value changes by a tap, from code or silently.
TEST_F(UIToggleTest, ToggledObjectsShowOneCaptionAtATime) {
    auto a = Make("a", 3, true), b = Make("b", 3, false);
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> captions;
    for (auto& t : {a, b}) {
        auto plain = Child(t->gameObject(), "Label"), on = Child(t->gameObject(), "LabelOn");
        auto shows = t->gameObject()->AddComponent<UIToggledObjects>();
        shows->activate = {on};
        shows->deactivate = {plain};
        captions.emplace_back(plain, on);
    }
    auto expect = [&](bool aOn) {
        EXPECT_EQ(captions[0].second->activeSelf(), aOn);
        EXPECT_EQ(captions[0].first->activeSelf(), !aOn);
        EXPECT_EQ(captions[1].second->activeSelf(), !aOn);
        EXPECT_EQ(captions[1].first->activeSelf(), aOn);
    };
    rt.Frames(1);
    expect(true);
    b->Set(true);
    rt.Frames(1);
    expect(false);
    a->Set(true, false);
    rt.Frames(1);
    expect(true);
}

class UITweenTest : public UiFixture {};

TEST_F(UITweenTest, PositionTweenRunsToItsEndOnTheVirtualClockAndFinishes) {
    auto go = Child(panelGo(), "Mover");
    auto tw = TweenPosition::Begin(go, 1.0f, {100, 0, 0});
    int finished = 0;
    tw->SetOnFinished(EventDelegate([&] {
        ++finished;
        EXPECT_EQ(UITweener::current, tw.get());
    }));
    rt.Frames(1, 0.1f);  // starts the clock
    rt.Frames(5, 0.1f);
    EXPECT_NEAR(go->transformRef().localPosition().x, 50, 0.01);
    rt.Frames(6, 0.1f);
    EXPECT_EQ(go->transformRef().localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->enabled());
    // Reverse from the end goes back to the start.
    tw->PlayReverse();
    rt.Frames(12, 0.1f);
    EXPECT_EQ(go->transformRef().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(finished, 2);
}

TEST_F(UITweenTest, FinishActionsCanBeAddedReplacedAndRemoved) {
    Child(panelGo(), "Fader");
    auto tw = TweenAlpha::Begin(panelGo(), 0.2f, 0.0f);
    std::vector<int> calls;
    EventDelegate one([&] { calls.push_back(1); }, this, "one");
    tw->AddOnFinished(one);
    tw->AddOnFinished(EventDelegate([&] { calls.push_back(2); }, this, "two"));
    tw->AddOnFinished(EventDelegate([&] { calls.push_back(1); }, this, "one"));  // equal: not added twice
    tw->RemoveOnFinished(EventDelegate([] {}, this, "two"));
    rt.Frames(10, 0.05f);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    tw->SetOnFinished(EventDelegate([&] { calls.push_back(3); }));
    tw->PlayReverse();
    rt.Frames(10, 0.05f);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
}

TEST_F(UITweenTest, DelayAndTimeScale) {
    auto go = Child(panelGo(), "S");
    auto tw = TweenScale::Begin(go, 0.5f, {2, 2, 2});
    tw->delay = 0.5f;
    tw->ignoreTimeScale = false;
    tw->ResetToBeginning();
    rt.clock().SetTimeScale(0);
    rt.Frames(20, 0.1f);
    EXPECT_EQ(go->transformRef().localScale(), Vector3(1, 1, 1));
    rt.clock().SetTimeScale(1);
    rt.Frames(4, 0.1f);  // clock start + 0.3 of the delay
    EXPECT_EQ(go->transformRef().localScale(), Vector3(1, 1, 1));
    rt.Frames(10, 0.1f);
    EXPECT_EQ(go->transformRef().localScale(), Vector3(2, 2, 2));
}

TEST_F(UITweenTest, PingPongKeepsRunning) {
    auto go = Child(panelGo(), "P");
    auto tw = TweenColor::Begin(go->AddComponent<UISprite>()->gameObject(), 1.0f, Color::black());
    tw->style = UITweener::Style::PingPong;
    rt.Frames(16, 0.1f);  // 1.5 s: back half way
    EXPECT_TRUE(tw->enabled());
    EXPECT_NEAR(go->GetComponent<UISprite>()->color().r, 0.5f, 0.06f);
}

// The spring easing overshoots the end on its way and lands exactly on it.
TEST_F(UITweenTest, SpringOvershootsAndSettlesOnTheEnd) {
    auto go = Child(panelGo(), "Box");
    go->transformRef().SetLocalScale(Vector3::zero());
    auto tw = TweenScale::Begin(go, 2.0f, Vector3::one());
    tw->from = Vector3::zero();
    tw->method = UITweener::Method::Spring;
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        rt.Frames(1, 0.1f);
        peak = std::max(peak, go->transformRef().localScale().x);
    }
    EXPECT_GT(peak, 1.05f) << "a spring passes its end";
    rt.Frames(5, 0.1f);
    EXPECT_FALSE(tw->enabled());
    EXPECT_EQ(go->transformRef().localScale(), Vector3::one());
}
