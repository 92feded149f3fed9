// The elf-predict data: its state from the trust and the tasks, the step count along a chain
// (a looping chain stops, logged), the end of the prediction and its effect, the succeeded
// tasks' text, the exam bank; and the prediction effect's merged rewards.
#include <gtest/gtest.h>

#include "uikit/UIGrid.h"

#include "items/GuiBagItem.h"

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_tiku.h"
#include "engine/object/GameObject.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/tutorial/ToolPredictEffect.h"
#include "config/tables/T_base_item.h"
#include "items/BagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

using S = Pad_ElfPredictData;

class ElfPredict : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // A chain 501 <- 502 <- 503 (its end), a task ending with an empty NEXT, a game task and a loop.
        config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                     "DAILY_TASK_ID,TYPE,FUN_TYPE,BEFORE_TASK_ID,NEXT_TASK_ID\n"
                                                     "501,17,60,0,502\n502,17,72,501,503\n503,17,60,502,0\n"
                                                     "504,17,60,,\n601,17,60,602,602\n602,17,60,601,601\n");
        data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
        ASSERT_NE(data, nullptr);
    }
    S* data = nullptr;
};

TEST_F(ElfPredict, StateFromTrustAndTasks) {
    const struct {
        int trust, cur, last;
        S::State before, expected;
    } cases[] = {
        {0, 0, 0, S::Ready, S::End},         // no trust, nothing in play: over for the day
        {0, 502, 0, S::End, S::DoTask},      // a task in play counts even without trust
        {5, 0, 0, S::End, S::Ready},         // nothing staked yet
        {5, 0, 999, S::AskTrust, S::AskTrust},  // last task without a row: unchanged
        {5, 0, 999, S::Ready, S::Ready},
        {5, 0, 501, S::Ready, S::AskTrust},  // the chain goes on
        {5, 0, 503, S::Ready, S::End},       // NEXT "0"
        {5, 0, 504, S::Ready, S::End},       // NEXT empty
        {5, 999, 501, S::Ready, S::AskTrust},  // a task in play without a row is no task
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trust << " " << c.cur << " " << c.last);
        data->SetTrustValue(c.trust);
        data->SetCurDoTask(c.cur);
        data->SetLastSubmitTask(c.last);
        data->SetState(c.before);
        EXPECT_EQ(data->GetState(), c.expected);
    }
    data->SetTrustValue(-5);
    EXPECT_EQ(data->TrustValue(), 0);
}

TEST_F(ElfPredict, SubmitCountFollowsTheChainAndStopsOnALoop) {
    data->SetLastSubmitTask(503);
    EXPECT_EQ(data->GetTaskSubmitNum(), 3);
    data->SetLastSubmitTask(501);
    EXPECT_EQ(data->GetTaskSubmitNum(), 1);
    data->SetLastSubmitTask(999);
    EXPECT_EQ(data->GetTaskSubmitNum(), 0);
    EXPECT_TRUE(errors.empty());
    data->SetLastSubmitTask(601);
    EXPECT_EQ(data->GetTaskSubmitNum(), 6);  // the table's row count
    EXPECT_TRUE(Logged("cycle"));
}

TEST_F(ElfPredict, CheckSuccEndsThePrediction) {
    // The effect, held by the tip manager, shows the result.
    engine::Ref<engine::GameObject> tipsObj = engine::GameObject::Create("ToolTipsManager");
    auto tips = tipsObj->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    engine::Ref<engine::GameObject> fxObj = engine::GameObject::Create("ToolPredictEffect");
    auto fx = fxObj->AddComponent<ToolPredictEffect>();
    fx->Effect2 = engine::GameObject::Create("Effect2", fxObj->transform());
    fxObj->SetActive(false);
    tips->ToolPredictEffect = engine::Ref<engine::Behaviour>(fx.get());

    const struct {
        int req, trust, stored, last;
        bool result, closes;
    } cases[] = {
        {20, -999, 20, 501, false, false},  // exactly enough
        {20, -999, 19, 501, true, true},    // failed: the chain goes on; the panel closes
        {20, -999, 19, 503, true, false},   // succeeded at the chain end
        {0, -5, 0, 501, true, true},        // a stake above the trust
        {0, -5, 0, 0, false, false},        // nothing handed in today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.req << " " << c.trust << " " << c.stored << " " << c.last);
        fxObj->SetActive(false);
        fx->Effect2->SetActive(false);
        ui.ids.clear();
        data->SetTrustValue(c.stored);
        data->SetLastSubmitTask(c.last);
        data->CheckSucc(c.req, c.trust);
        EXPECT_EQ(fxObj->activeSelf(), c.result);
        EXPECT_EQ(fx->Effect2->activeSelf(), c.result);
        EXPECT_EQ(ui.Count(39043), c.closes ? 1 : 0);
    }
    UIToolTipManager::SetInstance(nullptr);
}

TEST_F(ElfPredict, SucceededTasksAndQuestionBank) {
    const struct {
        const char* text;
        std::vector<int32_t> tasks;
    } cases[] = {{"", {0}}, {"5,,7", {5, 0, 7}}, {"x,9", {0, 9}}, {"501", {501}}};
    for (const auto& c : cases) {
        data->UpdateSucPredictTask(c.text);
        EXPECT_EQ(data->SucTask, c.tasks) << c.text;
    }
    config_tables_test::Store<T_base_tiku>("GuildQuizContainer", "ID,TYPE,QUESTION\n1,1,a\n2,2,b\n3,2,c\n4,3,d\n");
    data->InitData();
    ASSERT_EQ(data->Questions.size(), 2u);
    EXPECT_EQ(data->Questions[0].ID, 2);
    EXPECT_EQ(data->Questions[1].ID, 3);
    data->InitData();
    EXPECT_EQ(data->Questions.size(), 2u);  // refilled, not doubled
}

TEST_F(ElfPredict, ResultMergesTheRewardsOfTheSucceededTasks) {
    // Records take their id only from an item row.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n7,a\n8,b\n9,c\n");
    // 501 and 502 both give item 7 (5 and 3), 502 also item 9; 503 has no reward row, 999 no task.
    config_tables_test::Store<T_base_daily_task_reward>("DailyTaskRewardContainer",
                                                        "DAILY_TASK_ID,STAR,REWARD_INFO\n501,0,\"1,7,5\"\n"
                                                        "502,0,\"1,7,3;1,9,2\"\n502,1,\"1,8,1\"\n");
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool) -> BagItemPtr {
        if (f.size() < 3) return nullptr;
        BagItemPtr item = BagItem::Create(1, std::stoi(f[1]));
        item->Num = std::stoi(f[2]);
        item->IsBinding = item->ItemId == 9 ? 1 : 0;
        return item;
    };
    data->UpdateSucPredictTask("999,501,502,503");
    engine::Ref<engine::GameObject> fxObj = engine::GameObject::Create("ToolPredictEffect");
    auto fx = fxObj->AddComponent<ToolPredictEffect>();
    // A grid of reward cells as the tip carries it.
    engine::Ref<engine::GameObject> grid = engine::GameObject::Create("Grid", fxObj->transform());
    fx->Grid = grid->AddComponent<UIGrid>();
    fx->tempBagitem = engine::GameObject::Create("tempBagitem", fxObj->transform());
    fx->tempBagitem->AddComponent<GuiBagItem>();
    fx->tempBagitem->SetActive(false);
    fx->ShowEffect2(true);
    // The cells show the merged items themselves: the bound one keeps its mark.
    std::vector<int32_t> bound;
    for (int i = 0; i < grid->transform()->childCount(); ++i)
        if (auto cell = grid->transform()->GetChild(i)->gameObject()->GetComponent<GuiBagItem>(); cell && cell->bagItem())
            bound.push_back(cell->bagItem()->IsBinding);
    EXPECT_EQ(bound, (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(fx->_tmp2.size(), 2u);
    EXPECT_EQ(fx->_tmp2[0]->ItemId, 7);
    EXPECT_EQ(fx->_tmp2[0]->Num, 8);
    EXPECT_EQ(fx->_tmp2[1]->ItemId, 9);
    EXPECT_EQ(fx->_tmp2[1]->Num, 2);
    EXPECT_TRUE(fxObj->activeSelf());

    // Effect 1 ending while the result shows hides only effect 1; other types do nothing.
    fx->Effect2 = engine::GameObject::Create("Effect2", fxObj->transform());
    fx->FinishEvent(1);
    EXPECT_TRUE(fxObj->activeSelf());
    fx->FinishEvent(2);
    EXPECT_TRUE(fxObj->activeSelf());
    fx->FinishEvent(0);
    EXPECT_FALSE(fxObj->activeSelf());

    data->UpdateSucPredictTask("503");
    fx->ShowEffect2(false);
    EXPECT_TRUE(fx->_tmp2.empty());
    UIUtilityHost::GetBagItem = nullptr;
}

}  // namespace
