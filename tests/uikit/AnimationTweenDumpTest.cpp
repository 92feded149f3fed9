/*
 * Drives sprite animations, tween groups, the screen dump and panel clip notices through the
 * fixture's panel. Time passes only where a test calls rt.Frames with a count and a step length,
 * so the expected frame or position follows from their product. Callbacks write into local
 * counters or lists, which are then compared with the expected number and order of notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/dump/ScreenDump.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIDump.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISpriteAnimation.h"

using namespace engine;

class AnimationTweenDumpTest : public UiFixture {};

TEST_F(AnimationTweenDumpTest, SpriteAnimationStepsFramesOnTheClockAndTellsItsEnd) {
    // The atlas gets the names out of order and one with a foreign prefix. The animation must pick
    // those starting with 1_0 and sort them, or the steps below would show the wrong sprites.
    for (const char* n : {"1_002", "1_000", "1_001", "2_000"}) atlas->AddSprite(UISpriteData{n, 0, 0, 20, 20});
    auto s = Sprite(panelGo(), "effect", 20, 20);
    s->SetSpriteName("1_000");
    auto anim = s->owner()->AddComponent<UISpriteAnimation>();
    anim->SetNamePrefix("1_0");
    anim->SetFramesPerSecond(10);
    anim->SetLoop(false);
    int finished = 0;
    anim->onFinished = [&] { ++finished; };

    // At 10 frames per second a sprite lasts 0.1 s, two clock steps. The running times are 0.05,
    // 0.1, 0.2, 0.3 and 0.8 s: the last sprite also gets its full 0.1 s before playing ends at 0.3
    // s, and it stays on show afterwards.
    struct Step {
        int frames;  // of 0.05 s
        const char* sprite;
        bool playing;
    } steps[] = {{1, "1_000", true}, {1, "1_001", true}, {2, "1_002", true}, {2, "1_002", false}, {10, "1_002", false}};
    for (const auto& st : steps) {
        rt.Frames(st.frames, 0.05f);
        EXPECT_EQ(s->spriteName(), st.sprite);
        EXPECT_EQ(anim->isPlaying(), st.playing);
    }
    EXPECT_EQ(anim->spriteNames(), (std::vector<std::string>{"1_000", "1_001", "1_002"}));
    // The ten extra steps after the end must not report it again.
    EXPECT_EQ(finished, 1);

    // Rewound and looping it goes round without an end notice.
    anim->SetLoop(true);
    anim->ResetToBeginning();
    EXPECT_EQ(s->spriteName(), "1_000");
    rt.Frames(7, 0.05f);  // 0.35 s: three frames on, past the last one
    EXPECT_EQ(s->spriteName(), "1_000");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationTweenDumpTest, PlayTweenPlaysItsGroupForwardAndBack) {
    auto btn = Sprite(panelGo(), "Header", 40, 30, {}, 0, true);
    auto block = Child(panelGo(), "Rows");
    auto move = block->AddComponent<TweenPosition>();
    move->from = Vector3(0, 0, 0);
    move->to = Vector3(0, -100, 0);
    // Shorter than the 15 steps of 0.02 s (0.3 s) run after each tap, so the tween has always
    // finished when its position is read.
    move->duration = 0.2f;
    move->SetEnabled(false);
    auto other = block->AddComponent<TweenPosition>();  // another group: left alone
    other->tweenGroup = 1;
    other->SetEnabled(false);
    auto play = btn->owner()->AddComponent<UIPlayTween>();
    play->tweenTarget = block;
    play->playDirection = UITweener::Direction::Toggle;
    int finishes = 0;
    play->onFinished.push_back(EventDelegate([&] {
        ++finishes;
        // UIPlayTween::current is set to the sender only for the callback to identify it, so it is
        // checked in here and not after the tap.
        EXPECT_EQ(UIPlayTween::current, play.get());
    }));

    struct Case {
        float y;
        int finishes;
    } cases[] = {{-100, 1}, {0, 2}, {-100, 3}};
    // Toggle reverses the direction on each tap: to -100, back to 0, then to -100 again. The
    // finish count adds up over the cases. One active tween means that the tween of group 1 on the
    // same object was not started.
    for (const auto& c : cases) {
        ASSERT_TRUE(UICamera::TapObject(btn->gameObject()));
        EXPECT_EQ(play->activeTweens(), 1);
        rt.Frames(15, 0.02f);
        EXPECT_NEAR(block->transformRef().localPosition().y, c.y, 0.01f);
        EXPECT_EQ(finishes, c.finishes);
        EXPECT_FALSE(other->enabled());
    }

    // A disabled play-tween ignores the tap.
    play->SetEnabled(false);
    UICamera::TapObject(btn->gameObject());
    rt.Frames(15, 0.02f);
    EXPECT_EQ(finishes, 3);
}

TEST_F(AnimationTweenDumpTest, ParkedWidgetsAreNotInTheDump) {
    UIDump::Install();
    Label(panelGo(), "Shown", "here");
    auto parked = Label(panelGo(), "Parked", "away");
    parked->owner()->transformRef().SetLocalPosition(Vector3(0, 10000, 0));
    auto edge = Label(panelGo(), "Edge", "edge", 200, 40);
    edge->owner()->transformRef().SetLocalPosition(Vector3(700, 0, 0));  // half on the screen
    std::string dump = ScreenDump::Render();
    EXPECT_NE(dump.find("label \"here\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("label \"edge\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("away"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("Parked"), std::string::npos) << dump;
    // Bringing the same label back shows that its position alone kept it out of the dump.
    parked->owner()->transformRef().SetLocalPosition(Vector3(0, 0, 0));
    EXPECT_NE(ScreenDump::Render().find("label \"away\""), std::string::npos);
}

TEST_F(AnimationTweenDumpTest, ClipMoveTellsEveryListenerInOrder) {
    std::vector<std::string> heard;
    // Add returns the handle that Remove needs. The second listener reads the new offset, so the
    // value is stored before anyone is told.
    int a = panel->onClipMove.Add([&](UIPanel&) { heard.push_back("a"); });
    panel->onClipMove.Add([&](UIPanel& p) { heard.push_back("b " + std::to_string(int(p.clipOffset().y))); });
    panel->SetClipOffset(Vector2(0, 5));
    panel->onClipMove.Remove(a);
    panel->SetClipOffset(Vector2(0, 6));
    panel->SetClipOffset(Vector2(0, 6));  // no move, no notice
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b 5", "b 6"}));
}
