// The chapter panel: the chapter it opens on, the progress bar of a finished, current and
// later chapter (the filling stopped or restarted by paging), paging at the ends, and the
// claim button with the claimed mark; and the chapter effect panel's countdown and its one
// fold.
#include <gtest/gtest.h>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/task/MissionData.h"
#include "features/tutorial/Pad_Chapter.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "features/tutorial/Pad_ChapterEffect.h"
#include "features/tutorial/TutorialHooks.h"
#include "protocol/proto/achievement.pb.h"
#include "ui/PadHost.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"

namespace {

class ChapterPanel : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Chapter 1 ends at 102, chapter 2 at 201.
        config_tables_test::Store<T_base_chapter_reward>("ChapterRewardContainer",
                                                         "TASK_ID,CHAPTER_TYPE,CHAPTER_SCHEDULE\n"
                                                         "100,1,50,\n102,1,100,\n200,2,40,\n201,2,100,\n");
        data = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData");
        data->OnGetRewardInfo({});
        PadHost::PlayUISound = [this] { ++sounds; };
        MissionData::Instance().GameTaskID = 100;
        go = engine::GameObject::Create("Pad_Chapter");
        go->SetActive(false);
        panel = go->AddComponent<Pad_Chapter>();
        panel->processbar = Child("processbar")->AddComponent<UIProgressBar>();
        panel->processbar_text = Child("processbar_text")->AddComponent<UILabel>();
        panel->btn_get_bg = Child("btn_get_bg")->AddComponent<UITexture>();
        panel->btn_get = Child("btn_get")->AddComponent<UIButton>();
        panel->got_bg = Child("got_bg")->AddComponent<UITexture>();
    }
    void TearDown() override {
        PadHost::PlayUISound = nullptr;
        MissionData::Instance().GameTaskID = 0;
        Fixture::TearDown();
    }
    engine::Ref<engine::GameObject> Child(const char* name) { return engine::GameObject::Create(name, go->transform()); }
    int Shown() const { return panel->loadedConfig ? panel->loadedConfig->TASK_ID : 0; }
    float Bar() const { return panel->processbar->value(); }

    Pad_ChapterData* data = nullptr;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_Chapter> panel;
    int sounds = 0;
};

TEST_F(ChapterPanel, OpensOnTheFirstUnclaimedChapterAndFillsItsBar) {
    go->SetActive(true);
    EXPECT_EQ(Shown(), 102);
    EXPECT_TRUE(panel->isShowProcessbarEffect);
    rt.Frames(12, 0.2f);  // 2.4 s: not yet
    EXPECT_TRUE(panel->isShowProcessbarEffect);
    rt.Frames(2, 0.2f);
    EXPECT_FALSE(panel->isShowProcessbarEffect);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    // The claim button: grey (102 is ahead of 100) but shown; no mark yet.
    EXPECT_TRUE(panel->btn_get->gameObject()->activeSelf());
    EXPECT_FALSE(panel->got_bg->gameObject()->activeSelf());
    panel->OnClickGet();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_GET_CHAPTER_REWARD req;
    req.ParseFromString(sent[0].second);
    EXPECT_EQ(req.taskid(), 102);
    EXPECT_EQ(data->rewardPoint.at(102), 0);  // nothing changes before the answer

    // The answer moves the panel to chapter 2 (the next unclaimed); a refused claim offers it again.
    data->UpdateAward(102, 1);
    EXPECT_EQ(Shown(), 201);
    data->UpdateAward(201, 1);
    EXPECT_EQ(Shown(), 201);  // all claimed: the last row
    EXPECT_TRUE(panel->got_bg->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btn_get->gameObject()->activeSelf());
    data->UpdateAward(201, 0);
    EXPECT_TRUE(panel->btn_get->gameObject()->activeSelf());
    EXPECT_FALSE(panel->got_bg->gameObject()->activeSelf());
}

TEST_F(ChapterPanel, PagingStopsOrRestartsTheFilling) {
    MissionData::Instance().GameTaskID = 200;  // chapter 2 in play
    data->rewardPoint[102] = 1;
    go->SetActive(true);
    EXPECT_EQ(Shown(), 201);
    rt.Frames(2, 0.2f);
    panel->OnClickLeft();  // a finished chapter: full at once
    EXPECT_EQ(Shown(), 102);
    EXPECT_FALSE(panel->isShowProcessbarEffect);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(panel->processbar_text->text(), "100%");
    panel->OnClickLeft();  // the first chapter: nothing changes, the sound plays
    EXPECT_EQ(Shown(), 102);
    EXPECT_EQ(sounds, 2);
    panel->OnClickRight();  // back to the chapter in play: filling from 0
    EXPECT_EQ(Shown(), 201);
    EXPECT_TRUE(panel->isShowProcessbarEffect);
    EXPECT_FLOAT_EQ(panel->processbarValue, 0.0f);
    panel->OnClickRight();  // the last chapter
    EXPECT_EQ(Shown(), 201);
    EXPECT_EQ(sounds, 4);

    // A later chapter while filling: 0% and it stays so after the 3-frame recheck.
    MissionData::Instance().GameTaskID = 100;
    MissionData::Instance().mPlayerTask.clear();
    panel->MainTaskID = 100;
    panel->UpdateChapter(&LoadConfigManager::ChapterRewardContainer->list[3]);
    EXPECT_FALSE(panel->isShowProcessbarEffect);
    rt.Frames(4, 0.02f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(panel->processbar_text->text(), "0%");
}

TEST_F(ChapterPanel, EffectCountsDownAndFoldsOnce) {
    // The show stops the main player's auto-play and, with no guide on screen, its end turns it back on.
    std::vector<std::string> autoPlay;
    TutorialHooks::Get().stopAutoPlay = [&autoPlay] { autoPlay.push_back("stop"); };
    TutorialHooks::Get().resumeAutoPlay = [&autoPlay] { autoPlay.push_back("run"); };
    engine::Ref<engine::GameObject> fxObj = engine::GameObject::Create("Pad_ChapterEffect");
    fxObj->SetActive(false);
    auto fx = fxObj->AddComponent<Pad_ChapterEffect>();
    fx->CloseTimeShow = engine::GameObject::Create("CloseTimeShow", fxObj->transform())->AddComponent<UILabel>();
    fx->ChapterName = engine::GameObject::Create("ChapterName", fxObj->transform())->AddComponent<UILabel>();
    fx->TweenScaleEffect = engine::GameObject::Create("Scale", fxObj->transform())->AddComponent<TweenScale>();
    fx->SetChapterData(102);
    EXPECT_EQ(fx->ChapterName->text(), "chapter.stitle_1");
    EXPECT_EQ(fx->GetCallBackUrl(), "openui_chapterEffect_102");
    fx->SetChapterData(999);  // no row: unchanged
    EXPECT_EQ(fx->GetCallBackUrl(), "openui_chapterEffect_102");
    fxObj->SetActive(true);
    EXPECT_EQ(fx->CloseTimeShow->text(), "12s");
    fx->bCloseCount = true;
    rt.Frames(110, 0.02f);  // two ticks of a second
    EXPECT_EQ(fx->CloseTime, 10);
    EXPECT_EQ(fx->CloseTimeShow->text(), "10s");
    // A tap starts the fold once; without particles the panel hides when the fold ends and
    // counts from 12 again next time.
    fx->Close();
    EXPECT_TRUE(Pad_ChapterEffect::bPlayerClickClose);
    fx->Close();
    EXPECT_TRUE(fxObj->activeSelf());
    rt.Frames(30, 0.02f);
    EXPECT_FALSE(fxObj->activeSelf());
    EXPECT_FALSE(Pad_ChapterEffect::bPlayerClickClose);
    EXPECT_EQ(fx->CloseTime, 12);
    EXPECT_EQ(autoPlay, (std::vector<std::string>{"stop", "run"}));
    TutorialHooks::Get().stopAutoPlay = nullptr;
    TutorialHooks::Get().resumeAutoPlay = nullptr;
}

}  // namespace
