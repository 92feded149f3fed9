// The guide flow: the start checks, the auto-play click times, a tap during a step's delay, a
// missing step, a queued guide, typing through a colour tag.
#include "features_tutorial/GuideFixture.h"
#include "common/GameTexts.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace {

using tutorialtest::GuideFixture;
constexpr int32_t kClickTutorial = 2, kCloseAllPanel = 12, kMainTask = 1;

class GuideFlow : public GuideFixture {};

TEST_F(GuideFlow, ClickTimesCountFromEachDisplay) {
    // Three steps without pointers: delays 0, 0 and 1000 ms, then the closing step.
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,3,12,90010,90010,0,0,1000\n"
           "2,4,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    Mark();
    pad->CheckTutorial(false);
    EXPECT_TRUE(pad->IsShow());
    EXPECT_EQ(Pad_Tutorial::GuildID, 2);
    Millis(6050);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, kClickTutorial);
    EXPECT_NEAR(commands[0].second, 6000, 20);

    Mark();
    pad->OnNext();  // step 2, delay 0: 1500 + 0 + 500
    Millis(2100);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].second, 2000, 20);

    Mark();
    pad->OnNext();  // step 3 shown 1000 ms after it is read: then 2000 + 1000 + 500
    Millis(1000 + 3600);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].second, 1000 + 3500, 30);
}

// A step that names a skill plays the new-skill notice with the step's ids; the notice's end
// moves the guide on. A step without one plays nothing.
TEST_F(GuideFlow, AStepWithASkillPlaysTheNewSkillNoticeAndItsEndMovesOn) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,3,12,90010,90010,0,0,0\n2,4,12,90010,90010,1,0,0\n");
    for (GuildData& row : db.GuildDatas)
        if (row.GuildID == 2 && row.GuildIndex == 2) row.SkillID = "1001_2001";
    std::vector<std::string> played;
    std::function<void()> end;
    const auto savedPlay = TutorialHooks::Get().playNewSkill;
    TutorialHooks::Get().playNewSkill = [&](const std::string& ids, std::function<void()> done) {
        played.push_back(ids);
        end = std::move(done);
    };
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    EXPECT_TRUE(played.empty()) << "step 1 names no skill";
    pad->OnNext();
    Millis(100);
    ASSERT_EQ(played, (std::vector<std::string>{"1001_2001"}));
    EXPECT_EQ(Pad_Tutorial::GuildIndex, 2);
    ASSERT_TRUE(end);
    end();
    Millis(100);
    EXPECT_EQ(Pad_Tutorial::GuildIndex, 3) << "the notice's end is the step's OnNext";
    EXPECT_EQ(played.size(), 1u);
    TutorialHooks::Get().playNewSkill = savedPlay;
}

TEST_F(GuideFlow, ALaterStepTimerReplacesTheEarlierOne) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,3,12,90010,90010,0,0,0\n2,4,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    pad->OnNext();  // step 2: its click timer at 2000
    Millis(500);
    Mark();
    pad->OnNext();  // step 3 before step 2's timer ran: only step 3's remains (2500 later)
    Millis(6000);
    std::vector<int32_t> at;
    for (auto [c, ms] : commands)
        if (c == kClickTutorial) at.push_back(ms);
    // Step 3's 2500 ms; the other is the first step's own timer, 6000 ms from its display.
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 2500, 20);
    EXPECT_NEAR(at[1], 5500, 20);
}

TEST_F(GuideFlow, ClosingStepSendsThePanelsAwayAndBackToTheMainTask) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    Mark();
    pad->OnNext();
    EXPECT_FALSE(pad->IsShow());
    Millis(2100);
    std::vector<int32_t> kinds;
    for (auto [c, at] : commands)
        if (c != kClickTutorial) kinds.push_back(c);
    EXPECT_EQ(kinds, (std::vector<int32_t>{kCloseAllPanel, kMainTask}));
}

TEST_F(GuideFlow, OnlyTheFirstDueGuideCountsAndStartsOncePerRole) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,1,0,0\n3,1,12,90010,90010,0,1,0\n3,2,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    EXPECT_EQ(Pad_Tutorial::GuildID, 2);
    EXPECT_EQ(engine::Settings::GetString("3_100_2"), "done");
    pad->OnNext();  // guide 2 ends
    EXPECT_FALSE(pad->IsShow());
    pad->CheckTutorial(false);  // guide 2 is done: nothing starts, guide 3 is never looked at
    EXPECT_FALSE(pad->IsShow());
    EXPECT_NE(engine::Settings::GetString("3_100_3"), "done");
}

TEST_F(GuideFlow, AQueuedGuideOfTaskMinusOneStartsByPanel) {
    Guides("7,1,12,-1,-1,0,1,0\n7,2,12,-1,-1,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    EXPECT_FALSE(pad->IsShow());  // never by progress
    pad->DoGuildById({"7"});
    EXPECT_TRUE(pad->IsShow());
    EXPECT_EQ(Pad_Tutorial::GuildID, 7);
}

TEST_F(GuideFlow, TapDuringADelayDoesNotShowTheSkippedStepLater) {
    // Step 2 waits 1000 ms; a tap in between moves to step 3, which ends the guide.
    Guides("2,1,12,90010,90010,0,1,0,,,,,first\n2,2,12,90010,90010,0,0,1000,,,,,second\n"
           "2,3,12,90010,90010,0,0,0,,,,,third\n2,4,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    ASSERT_TRUE(pad->LeftWord);
    EXPECT_EQ(pad->LeftWord->text(), "first");
    pad->OnNext();  // step 2 read, shown in 1000 ms
    Millis(300);
    pad->OnNext();  // step 3 at once
    EXPECT_EQ(pad->LeftWord->text(), "third");
    Millis(1000);
    EXPECT_EQ(pad->LeftWord->text(), "third");
}

TEST_F(GuideFlow, AMissingStepEndsTheGuide) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,4,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    pad->OnNext();
    EXPECT_TRUE(pad->IsShow());
    pad->OnNext();  // no step 3
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(GuideFlow, StepShowsOnlyAtItsExactLevel) {
    struct Case {
        int roleLevel;
        bool shown;
    };
    for (Case c : {Case{12, true}, Case{13, false}, Case{11, false}}) {
        engine::Settings::DeleteAll();
        Guides("2,1,11,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,3,12,90010,90010,1,0,0\n");
        role.level = uint32_t(c.roleLevel);
        Pad_Tutorial* pad = Panel();
        ASSERT_NE(pad, nullptr);
        Pad_Tutorial::GuildID = 2;
        Pad_Tutorial::GuildIndex = 2;
        pad->DoGuildNow();
        EXPECT_EQ(pad->IsShow(), c.shown) << "level " << c.roleLevel;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        go = {};
    }
}

// The talk shows its first piece typed and its second as the tip; a camera step's action plays the
// sound its audio-name text names.
TEST_F(GuideFlow, TalkWordsAndTipAndTheCameraStepsSound) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,0,0,0\n2,3,12,90010,90010,1,0,0\n");
    for (GuildData& row : db.GuildDatas) {
        if (row.GuildID != 2 || row.GuildIndex != 1) continue;
        row.NpcWords = "words|tip|more";
        row.NeedMethodPanel = "CameraController";
        row.NeedMethod = "Turn";
        row.NeedMethodParam = "1_2";
    }
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "audioname" && k == "new_xy_5" ? std::string("xinshou_5") : std::string(g) + "." + std::string(k);
    });
    engine::Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    ASSERT_TRUE(pad->LeftWordTip);
    EXPECT_EQ(pad->LeftWordTip->text(), "tip") << "only the second piece";
    audio->aManager_Sound->_lastPlaySoundName.clear();
    pad->OnNext();
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "xinshou_5");
    common::GameTexts::SetLanguage(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
}

TEST_F(GuideFlow, TypingMovesThroughAColourTag) {
    const std::string word = "[ff0000]ab[-]";
    std::vector<std::string> shown;
    int index = 0;
    while (Pad_Tutorial::CheckBBCode(word, index, index)) shown.push_back(word.substr(0, size_t(index)));
    EXPECT_EQ(shown, (std::vector<std::string>{"[ff0000]a", "[ff0000]ab"}));
    EXPECT_GE(index, int(word.size()));  // then the whole text
}

}  // namespace
