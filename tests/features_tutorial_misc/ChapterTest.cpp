// The chapter data (reward points, task ranges, whether there is something to show, the claim
// answer), the claim answer's handler, and the main screen's chapter widget.
#include <gtest/gtest.h>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_link.h"
#include "engine/object/GameObject.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/tutorial/ChapterHandlers.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "features/tutorial/missionChapter.h"
#include "protocol/proto/achievement.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// Loads a small chapter table and runs the chapter data, the claim answer's handler and the main
// screen's widget against it. Each test calls OnGetRewardInfo itself, since that call builds the
// chapter index and enters every reward point of the table. The current main task comes from the
// shared MissionData list, which MainTask rewrites before CheckShow or Updata reads it. Claim
// answers travel as serialized bytes through the handler into rewardPoint, and the interface
// messages recorded in ui.ids show who was told.
class Chapters : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Chapter 1: 100-102 (reward point 102); chapter 2: 200-201 (reward point 201, a link).
        config_tables_test::Store<T_base_chapter_reward>("ChapterRewardContainer",
                                                         "TASK_ID,CHAPTER_TYPE,CHAPTER_SCHEDULE,CHAPTER_LINK\n"
                                                         "100,1,20,\n102,1,100,\n200,2,40,\n201,2,100,7\n");
        config_tables_test::Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK\n7,go,[url=openui_chapter]>>[/url]\n");
        data = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData");
        // A fatal failure in SetUp skips the test body, so the tests can use data without a check
        // of their own.
        ASSERT_NE(data, nullptr);
    }
    // Leaves at most one task in the shared list, so cases cannot pile up; id 0 leaves it empty,
    // which stands for no main task. The widget reads back this Type 1 entry as its MainTaskID.
    void MainTask(int32_t id) {
        MissionData& m = MissionData::Instance();
        m.mPlayerTask.clear();
        if (id == 0) return;
        PlayerTaskData t;
        t.TaskID = id;
        t.Type = 1;
        m.mPlayerTask.push_back(t);
    }
    Pad_ChapterData* data = nullptr;
};

TEST_F(Chapters, IndexRewardsAndCheckShow) {
    EXPECT_FALSE(data->CheckShow());  // before the login data
    MainTask(101);
    // With a task inside chapter 1 the answer is still no, so the missing reward info alone is
    // enough to hide the chapter.
    EXPECT_FALSE(data->CheckShow());
    data->OnGetRewardInfo({});
    ASSERT_TRUE(data->chapterIndex);
    // An empty answer still enters both reward points, as 0 for open.
    EXPECT_EQ(data->rewardPoint, (std::map<int32_t, int32_t>{{102, 0}, {201, 0}}));
    EXPECT_EQ(data->chapterIndex->at(1).x, 100);
    EXPECT_EQ(data->chapterIndex->at(1).y, 102);
    EXPECT_EQ(data->chapterIndex->at(2).y, 201);
    EXPECT_EQ(data->MaxTaskId, 201);

    // A key that is no reward point is added as taken and changes no answer.
    data->OnGetRewardInfo({{102, 0}, {555, 0}});
    // The key's presence means taken, not its value: 102 arrives with 0 and is stored as 1.
    EXPECT_EQ(data->rewardPoint.at(102), 1);
    EXPECT_EQ(data->rewardPoint.at(555), 1);
    EXPECT_EQ(data->chapterIndex->size(), 2u);  // the index is built once

    const struct {
        int32_t mainTask;
        bool allTaken, expected;
    } cases[] = {
        {101, true, true},    // inside chapter 1
        {150, false, true},   // between chapters: a reward point still open
        {150, true, false},
        {300, true, false},   // past the last row, every reward taken
        {0, false, false},    // no main task
    };
    for (const auto& c : cases) {
        // Only 201 needs switching, because the second OnGetRewardInfo above already marked 102 as
        // taken.
        data->rewardPoint[201] = c.allTaken ? 1 : 0;
        MainTask(c.mainTask);
        EXPECT_EQ(data->CheckShow(), c.expected) << c.mainTask << " " << c.allTaken;
    }
}

TEST_F(Chapters, ClaimAnswerStoresAndTells) {
    data->OnGetRewardInfo({});
    const struct {
        int32_t task, success, stored;
    } cases[] = {{102, 1, 1}, {102, 0, 0}, {999, 1, -1}};
    // The cases share one map, so the refusal in the second has to turn the 1 stored by the first
    // back into 0. Task 999 is no reward point and must not be added; -1 is this test's mark for
    // an absent key.
    for (const auto& c : cases) {
        ui.ids.clear();
        Com::Message::S_GET_CHAPTER_REWARD msg;
        msg.set_taskid(c.task);
        msg.set_success(c.success);
        // The span below only views these bytes, so they need an owner that outlives the call.
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SGetChapterawardHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 4423);
        h.action();
        EXPECT_EQ(data->rewardPoint.count(c.task) ? data->rewardPoint.at(c.task) : -1, c.stored) << c.task;
        // The panel first, then the main screen, in every case.
        EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40236, 39229})) << c.task;
    }
}

TEST_F(Chapters, WidgetShowsTheChapterInPlay) {
    data->OnGetRewardInfo({});
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("missionChapter");
    auto widget = go->AddComponent<missionChapter>();
    widget->missName = engine::GameObject::Create("missName", go->transform())->AddComponent<UILabel>();
    widget->missProgress = engine::GameObject::Create("missProgress", go->transform())->AddComponent<UILabel>();
    widget->redPoint = engine::GameObject::Create("redPoint", go->transform())->AddComponent<UISprite>();

    // A task without a row takes the next row up: 101 shows row 102's 100%, and 103 shows row
    // 200's 40%. The red point ignores an open reward until the main task has passed it, so 102
    // still open gives no mark at 100 or 101 but does at 103.
    const struct {
        int32_t mainTask;
        const char *name, *progress;
        bool red;
    } cases[] = {
        {100, "chapter.name_1", "20%", false},
        {101, "chapter.name_1", "100%", false},
        {103, "chapter.name_2", "40%", true},  // chapter 1's reward open
        {900, "chapter.name_2[url=openui_chapter]>>[/url]", "100%", true},  // past the last row: its link
    };
    for (const auto& c : cases) {
        MainTask(c.mainTask);
        widget->Updata();
        EXPECT_EQ(widget->MainTaskID, c.mainTask);
        EXPECT_EQ(widget->missName->text(), c.name) << c.mainTask;
        EXPECT_EQ(widget->missProgress->text(), c.progress) << c.mainTask;
        EXPECT_EQ(widget->redPoint->gameObject()->activeSelf(), c.red) << c.mainTask;
    }
    // Without a main task later the id found before stays.
    MainTask(0);
    widget->Updata();
    EXPECT_EQ(widget->MainTaskID, 900);
    data->rewardPoint[102] = 1;
    data->rewardPoint[201] = 1;
    // The map was written directly, so the mark has to be recomputed by hand. Task 900 is past
    // both reward points, so it goes out only because both are now taken.
    widget->CheckRedPoint();
    EXPECT_FALSE(widget->redPoint->gameObject()->activeSelf());
}

TEST_F(Chapters, EmptyTableShowsNothing) {
    // Replaces the fixture's table before OnGetRewardInfo, because the index is built once and
    // would otherwise keep the old chapters.
    config_tables_test::Store<T_base_chapter_reward>("ChapterRewardContainer", "TASK_ID,CHAPTER_TYPE,CHAPTER_SCHEDULE\n");
    data->OnGetRewardInfo({{5, 0}});
    EXPECT_TRUE(data->chapterIndex && data->chapterIndex->empty());
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("missionChapter");
    auto widget = go->AddComponent<missionChapter>();
    widget->missName = engine::GameObject::Create("missName", go->transform())->AddComponent<UILabel>();
    // The marker text shows that Updata leaves the label alone when no chapter is found. The other
    // two widget fields stay unset, so this path has to manage without them.
    widget->missName->SetText("kept");
    MainTask(100);
    widget->Updata();
    EXPECT_EQ(widget->missName->text(), "kept");
}

}  // namespace
