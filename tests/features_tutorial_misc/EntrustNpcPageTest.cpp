// The entrust NPC page: the mission data's own list reordered at each fill (accepted and done
// entries first), the tip line, and the refresh caption with its cost line.
#include <gtest/gtest.h>

#include <memory>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_refresh_weituo_task.h"
#include "engine/object/Objects.h"
#include "engine/object/GameObject.h"
#include "features/task/MissionData.h"
#include "features/task/screens/npc_type5.h"
#include "protocol/proto/entrust_task.pb.h"
#include "uikit/UILabel.h"

namespace {

class EntrustNpcPage : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                     "DAILY_TASK_ID,TYPE,FUN_TYPE,DIFF\n1,10,60,1\n2,10,60,2\n3,10,60,3\n4,10,60,1\n");
        go = engine::GameObject::Create("Type5");
        page = go->AddComponent<npc_type5>();
        page->DailyTipDes = Label("DailyTipDes");
        page->RefreshLab = Label("RefreshLab");
        page->RefreshNeedItem = Label("RefreshNeedItem");
    }
    void TearDown() override {
        MissionData::Instance().mRepeatWeiTuoTask.clear();
        MissionData::Instance().RefreshNum = 0;
        Fixture::TearDown();
    }
    engine::Ref<UILabel> Label(const char* name) {
        return engine::GameObject::Create(name, go->transform())->AddComponent<UILabel>();
    }
    static std::shared_ptr<Com::Message::weiTuoTaskMessage> Entry(int id, int state) {
        auto e = std::make_shared<Com::Message::weiTuoTaskMessage>();
        e->set_taskid(id);
        e->set_taskstate(state);
        return e;
    }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& e : MissionData::Instance().mRepeatWeiTuoTask) ids.push_back(e->taskid());
        return ids;
    }
    engine::Ref<engine::GameObject> go;
    engine::Ref<npc_type5> page;
};

TEST_F(EntrustNpcPage, EachFillReordersTheMissionDatasList) {
    // A offered, B accepted, C offered, D done.
    MissionData::Instance().mRepeatWeiTuoTask = {Entry(1, 0), Entry(2, 1), Entry(3, 0), Entry(4, 2)};
    page->SetMisData();
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(page->DailyTipDes->text(), "taskpanel.repeattipdes");
    page->SetMisData();
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 1, 3}));  // the two accepted entries swap each pass
}

TEST_F(EntrustNpcPage, RefreshCaptionAndCostLine) {
    config_tables_test::Store<T_base_refresh_weituo_task>("RefreshWeiTuoTaskContainer",
                                                          "NUM,COST_MONEY,COST_DIAMOND,COST_BINDDIAMOND\n"
                                                          "0,100,0,5\n1,200,10,0\n");
    const struct {
        int freeNum, refreshNum, maxNum;
        std::string caption, cost;
    } cases[] = {
        {3, 1, 1, "npcpanel.refreshfreenum", ""},
        {3, 3, 1, "npcpanel.refresh", "npcpanel.refreshconsumenpcpanel.refreshgoldnpcpanel.refreshbdyb"},  // NUM 0
        {0, 1, 1, "npcpanel.refresh", "npcpanel.refreshconsumenpcpanel.refreshgoldnpcpanel.refreshyb"},    // NUM 1
    };
    for (const auto& c : cases) {
        page->freeNum = c.freeNum;
        page->refreshMaxShconsume = c.maxNum;
        MissionData::Instance().RefreshNum = c.refreshNum;
        page->SetRefreshLab();
        EXPECT_EQ(page->RefreshLab->text(), c.caption) << c.refreshNum;
        EXPECT_EQ(page->RefreshNeedItem->text(), c.cost) << c.refreshNum;
    }
}

// The page as it ships, switched off: its first show reads the day's free refreshes it has
// just taken from the constants (the first talk to an entrust NPC of a session).
TEST_F(EntrustNpcPage, TheFirstShowAlreadyKnowsTheFreeRefreshes) {
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1503,2,\n");
    config_tables_test::Store<T_base_refresh_weituo_task>("RefreshWeiTuoTaskContainer",
                                                          "NUM,COST_MONEY,COST_DIAMOND,COST_BINDDIAMOND\n1,200,0,0\n");
    engine::Ref<engine::GameObject> shelf = engine::GameObject::Create("Type5Shelf");
    shelf->SetActive(false);
    engine::Ref<npc_type5> first = shelf->AddComponent<npc_type5>();
    first->RefreshLab = engine::GameObject::Create("RefreshLab", shelf->transform())->AddComponent<UILabel>();
    first->RefreshNeedItem = engine::GameObject::Create("RefreshNeedItem", shelf->transform())->AddComponent<UILabel>();
    MissionData::Instance().RefreshNum = 1;
    first->Show(true);
    EXPECT_EQ(first->RefreshLab->text(), "npcpanel.refreshfreenum");
    EXPECT_EQ(first->RefreshNeedItem->text(), "") << "a free refresh priced on the first show";
    engine::DestroyImmediate(shelf);
}

// The day's free refreshes come from the common constants: with one refresh made of two free,
// the caption is the free one and no price shows.
TEST_F(EntrustNpcPage, TheFreeRefreshesOfADayComeFromTheConstants) {
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1503,2,\n");
    config_tables_test::Store<T_base_refresh_weituo_task>("RefreshWeiTuoTaskContainer",
                                                          "NUM,COST_MONEY,COST_DIAMOND,COST_BINDDIAMOND\n1,200,0,0\n");
    page->Awake();
    EXPECT_EQ(page->freeNum, 2);
    MissionData::Instance().RefreshNum = 1;
    page->SetRefreshLab();
    EXPECT_EQ(page->RefreshLab->text(), "npcpanel.refreshfreenum");
    EXPECT_EQ(page->RefreshNeedItem->text(), "");
    MissionData::Instance().RefreshNum = 3;  // one paid refresh made: the next costs row 1's price
    page->SetRefreshLab();
    EXPECT_EQ(page->RefreshLab->text(), "npcpanel.refresh");
    EXPECT_EQ(page->RefreshNeedItem->text(), "npcpanel.refreshconsumenpcpanel.refreshgold");
}

}  // namespace
