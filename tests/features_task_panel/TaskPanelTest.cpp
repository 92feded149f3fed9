// The task panel from its template beside the code: what the classes read of it, the tab
// lists and their orders, the main tab's go link, the entrust lock, the entrust page's states
// and difficulty, the entrust cards' stamps and accept request, and the rows' go labels.
#include <gtest/gtest.h>

#include "items/GuiBagItem.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/UIToolmissonTip.h"
#include "features/task/screens/WeiTuoItem.h"
#include "features/task/screens/tempJiaoFei.h"
#include "features/team/UIToolJiaoFeiTip.h"
#include "config/tables/T_base_lhjf.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_npc.h"
#include "world/objects/NpcManager.h"
#include "features/task/screens/npc_type5.h"
#include "features/task/screens/tempTask.h"
#include "features_task/TaskFixture.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "engine/io/Device.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "resources/DynamicUIManager.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenRotation.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using tasktest::TaskFixture;

class TaskPanel : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        const char* src = std::getenv("CORV_SOURCE_DIR");
        if (!src) GTEST_SKIP() << "no source folder";
        role.level_(30);
        PlayerManager::characterInfo = &role;
        GameTasks("90010,,1,11,,0,0,,0,name_90010\n"
                  "10,,2,11,,0,0,,0,b10\n20,,2,11,,0,0,,0,b20\n30,,2,11,,0,0,,0,b30\n");
        Daily("DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,TARGET_NPC_ID,DIFF,TASKPOS\n"
              "1,a,2,60,0,1,\n2,b,2,60,0,1,\n3,c,1,60,0,1,\n9,e9,9,60,0,2,\n10,e10,10,70,0,5,\n17,p,17,60,0,1,\n"
              "31,k3,3,60,0,1,\n95030,w,9,60,0,2,\"12,34,5\"\n");
        auto text = engine::files::ReadAllText(std::filesystem::path(src) / "src/features/task/ui/Pad_Task.json");
        ASSERT_TRUE(text);
        auto t = engine::Template::Parse(*text, "Pad_Task");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        ASSERT_TRUE(go);
        go->SetActive(true);
        rt.Frames(2);
        pad = go->GetComponent<Pad_Task>();
        ASSERT_TRUE(pad);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        TaskFixture::TearDown();
    }
    static void Daily(const std::string& csv) {
        config_tables_test::Store<T_base_daily_task>("DailyTaskContainer", csv);
    }
    static PlayerTaskData Task(int32_t id, int32_t type, int32_t state = 0, const std::string& track = "") {
        return PlayerTaskData(track, id, 0, state, id, type, 0, 0, false, 0);
    }
    static std::shared_ptr<Com::Message::PlayerAcceptTaskMsg> Offer(int32_t id, int32_t type) {
        auto m = std::make_shared<Com::Message::PlayerAcceptTaskMsg>();
        m->set_taskid(id);
        m->set_type(type);
        return m;
    }
    static std::shared_ptr<Com::Message::weiTuoTaskMessage> Entry(int32_t id, int32_t state) {
        auto m = std::make_shared<Com::Message::weiTuoTaskMessage>();
        m->set_taskid(id);
        m->set_taskstate(state);
        return m;
    }
    static std::vector<int32_t> Ids(const std::vector<PlayerTaskData>& list) {
        std::vector<int32_t> out;
        for (const PlayerTaskData& t : list) out.push_back(t.TaskID);
        return out;
    }
    static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    RoleInfo role;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_Task> pad;
};

TEST_F(TaskPanel, TemplateBindsEveryFieldThePanelItsRowsAndCardsRead) {
    ASSERT_EQ(pad->Toggles.size(), 5u);
    const char* names[] = {"OtherTask", "RunTask", "MainTask", "DailyTask", "ZhixianTask"};
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(pad->Toggles[i]);
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Task::kToggleGroup);
    }
    EXPECT_EQ(pad->ChildPanel.size(), 5u);
    EXPECT_EQ(pad->UpToggleLab.size(), 10u);
    for (const auto& l : pad->UpToggleLab) EXPECT_TRUE(l);
    EXPECT_TRUE(pad->AnimRot && pad->AnimAlp && pad->Mask && pad->temptask && pad->Type5 && pad->XuanShangOpen);
    for (const auto* l : {&pad->ChapNum, &pad->ChapName, &pad->TaskName, &pad->TaskTarget, &pad->TaskDes, &pad->GoBtnlab,
                          &pad->noDailyTask, &pad->misDesLab, &pad->misName, &pad->misDes, &pad->nanDu, &pad->misLab,
                          &pad->jiangLi, &pad->lingQuLab, &pad->fangQiLab, &pad->wanChengLab, &pad->QianWangLab,
                          &pad->noMis, &pad->QianWangNpc, &pad->noEntrustTask, &pad->MainTaskReward, &pad->MainTaskGoBtnLab})
        EXPECT_TRUE(*l);
    for (const auto* g : {&pad->SuccessTip, &pad->GoBtnObj, &pad->lingQu, &pad->fangQi, &pad->wanCheng, &pad->QianWang,
                          &pad->CurnTaskObj, &pad->QianWangNpcObj})
        EXPECT_TRUE(*g);
    EXPECT_TRUE(pad->Process && pad->DiffBg && pad->tempBagItem && pad->MainTaskRewardGrid && pad->RunTaskRewardGrid &&
                pad->ZhixianGrid && pad->DailyGrid && pad->OtherGrid);
    // The row template.
    const tempTask& row = *pad->temptask;
    EXPECT_TRUE(row.Title && row.Target && row.Des && row.Grid && row.tempBagItem && row.Star && row.Down &&
                row.RewardLab && row.GoBtnLab && row.GoBtnSp);
    EXPECT_EQ(row.Parent.get(), pad.get());
    EXPECT_EQ(row.Stars.size(), 10u);
    EXPECT_TRUE(row.GoBtnSp->gameObject()->GetComponent<UIButton>());
    // The entrust NPC page and its card template.
    const npc_type5& page = *pad->Type5;
    EXPECT_EQ(page.TaskPad.get(), pad.get());
    ASSERT_EQ(page.Toggles.size(), 2u);
    EXPECT_EQ(page.Toggles[0]->gameObject()->name(), "RepeatToggle");
    EXPECT_EQ(page.Toggles[1]->gameObject()->name(), "DayToggle");
    ASSERT_TRUE(page.TempWeiTuoItem && page.Parent && page.NoTaskLab && page.NoTaskCard);
    EXPECT_TRUE(page.Parent->gameObject()->GetComponent<UIGrid>());
    const WeiTuoItem& card = *page.TempWeiTuoItem;
    EXPECT_TRUE(card.misName && card.misDes && card.nanDu && card.misLab && card.jiangLi && card.DiffBg && card.lingQu &&
                card.fangQi && card.wanCheng && card.lingQuLab && card.fangQiLab && card.wanChengLab && card.Select &&
                card.YiLingQu);
    EXPECT_TRUE(card.gameObject()->GetComponentInChildren<UIToggle>(true));
    // The captions.
    EXPECT_EQ(pad->UpToggleLab[2]->text(), "task.UpToggleLab1");
    EXPECT_EQ(pad->UpToggleLab[3]->text(), "task.UpToggleLab1");
    EXPECT_EQ(pad->noMis->text(), "task.nomis");
    EXPECT_EQ(pad->CurrentToggleIndex, Pad_Task::MainTab);
}

// The small task tip rides in the panel's template, hidden, with its text and its two close
// buttons: it shows on Show(id, true) and either button hides it.
TEST_F(TaskPanel, TaskTipShipsInTheTemplateAndBothButtonsCloseIt) {
    engine::Ref<engine::Transform> node = go->transformRef().Find("MissonTip");
    ASSERT_TRUE(node);
    auto tip = node->gameObject()->GetComponent<UIToolmissonTip>();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    ASSERT_TRUE(tip->Desc);
    EXPECT_FALSE(tip->Desc->text().empty());
    for (const char* button : {"BtnSure", "BtnClose"}) {
        tip->Show(7, true);
        EXPECT_TRUE(node->gameObject()->activeSelf()) << button;
        engine::Ref<engine::Transform> b = node->Find(button);
        ASSERT_TRUE(b) << button;
        auto ub = b->gameObject()->GetComponent<UIButton>();
        ASSERT_TRUE(ub) << button;
        EventDelegate::Execute(ub->onClick);
        EXPECT_FALSE(node->gameObject()->activeSelf()) << button;
    }
}

TEST_F(TaskPanel, BranchTabOrdersByIdThenTheTeasers) {
    Data().mPlayerTask = {Task(30, 2), Task(90010, 1), Task(10, 2), Task(20, 2)};
    PlayerTaskData teaser = Task(7, 2);
    teaser.isUnopened = true;
    Data().mUnopenedTask = {teaser};
    pad->UpdateZhixianTask();
    EXPECT_EQ(Ids(pad->zhiXianData), (std::vector<int32_t>{10, 20, 30, 7}));
    // Rows are made for the shortfall and reused; spare rows hide.
    ASSERT_EQ(pad->ZhixianTaskList.size(), 4u);
    const engine::Ref<tempTask> first = pad->ZhixianTaskList[0];
    EXPECT_EQ(first->TaskID, 10);
    Data().mPlayerTask = {Task(20, 2)};
    Data().mUnopenedTask.clear();
    pad->UpdateZhixianTask();
    ASSERT_EQ(pad->ZhixianTaskList.size(), 4u);
    EXPECT_EQ(pad->ZhixianTaskList[0].get(), first.get());
    EXPECT_TRUE(Active(pad->ZhixianTaskList[0]->gameObject()));
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(Active(pad->ZhixianTaskList[i]->gameObject()));
}

TEST_F(TaskPanel, DailyTabListsKindsInTheExchangeOrderAndOnlyListedOffers) {
    struct Case {
        std::vector<int32_t> accepted;
        std::vector<std::pair<int32_t, int32_t>> offers;  // id, task type
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        // Kinds [2, 2, 1] named 1, 2, 3 show as 3, 2, 1.
        {{1, 2, 3}, {}, {3, 2, 1}},
        // Offers of kinds 9, 10, 3 and 17 are not listed; kind 1 is, and offers of another
        // task type never are.
        {{1}, {{9, 3}, {10, 3}, {31, 3}, {17, 3}, {3, 2}, {3, 3}}, {3, 1}},
        // Entrust kinds and ids without a daily row stay off the tab.
        {{9, 95030, 4242, 2}, {{4343, 3}}, {2}},
    };
    for (const Case& c : cases) {
        Data().mDailyTask.clear();
        for (int32_t id : c.accepted) Data().mDailyTask.push_back(Task(id, 3));
        Data().mAcceptTask.clear();
        for (const auto& [id, type] : c.offers) Data().mAcceptTask.push_back(Offer(id, type));
        pad->UpdateDailyTask();
        EXPECT_EQ(Ids(pad->dailyData), c.shown);
    }
    // The listed offer is a fresh record with state -1.
    Data().mDailyTask.clear();
    Data().mAcceptTask = {Offer(3, 3)};
    pad->UpdateDailyTask();
    ASSERT_EQ(pad->dailyData.size(), 1u);
    EXPECT_EQ(pad->dailyData[0].SubmitState, -1);
    // Nothing at all: the empty text replaces the list.
    Data().mAcceptTask.clear();
    pad->UpdateDailyTask();
    EXPECT_TRUE(Active(pad->noDailyTask->gameObject()));
    EXPECT_FALSE(Active(pad->DailyGrid->transform()->parent()->gameObject()));
}

TEST_F(TaskPanel, MainTabKeepsOneGoLinkAndTheLockHidesAtTheUnlockLevel) {
    Data().mPlayerTask = {Task(90010, 1, 0, "1,1102,10,5")};
    pad->GoBtnlab->SetText("前往");
    pad->UpdateMainTask();
    pad->UpdateMainTask();
    EXPECT_EQ(pad->GoBtnlab->text(), "前往[url=AutoMis_90010][/url]");
    EXPECT_EQ(pad->TaskName->text(), "MissionName.name_90010");
    // The go button's tap runs its one link.
    links.clear();
    UIEventListener::Get(pad->GoBtnObj)->onClick(pad->GoBtnObj);
    EXPECT_EQ(links, (std::vector<std::string>{"AutoMis_90010"}));
    // No chapter row: empty chapter labels, no bar, no mark.
    EXPECT_EQ(pad->ChapNum->text(), "");
    EXPECT_FALSE(Active(pad->Process->gameObject()));
    struct Chapter {
        const char* schedule;
        bool mark;
        float fill;
    };
    for (const Chapter& c : {Chapter{"100", true, 1.0f}, Chapter{"35", false, 0.35f}}) {
        config_tables_test::Store<T_base_chapter_reward>(
            "ChapterRewardContainer", std::string("TASK_ID,CHAPTER_TYPE,CHAPTER_SCHEDULE\n90010,2,") + c.schedule + "\n");
        pad->UpdateMainTask();
        EXPECT_EQ(pad->ChapNum->text(), "chapter.stitle_2");
        EXPECT_EQ(Active(pad->SuccessTip), c.mark) << c.schedule;
        EXPECT_TRUE(Active(pad->Process->gameObject()));
        EXPECT_FLOAT_EQ(pad->Process->fillAmount(), c.fill);
    }

    struct Lock {
        int unlock, level;
        bool shown;
    };
    for (const Lock& l : {Lock{10, 10, false}, Lock{10, 9, true}, Lock{-1, 1, false}}) {
        pad->oepnXuanShangLevel = l.unlock;
        role.level_(uint32_t(l.level));
        pad->CheckEntrustLock();
        EXPECT_EQ(Active(pad->XuanShangOpen->gameObject()), l.shown) << l.unlock << " " << l.level;
    }
}

TEST_F(TaskPanel, GoalLinesOfKillCollectAndTalk) {
    GameTasks("201,,1,12,,0,0,,0,c\n202,,1,11,,0,0,,0,k\n203,,1,10,,0,9,,0,t\n");
    Daily("DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,TARGET_NPC_ID\n301,c,1,71,0\n302,k,1,60,0\n303,t,1,70,0\n");
    struct Case {
        int32_t id;
        bool game;
        const char* track;
        const char* line;
    };
    const Case cases[] = {
        {201, true, "0,77,5", "[6a4824]task.targetcol[229c9b]ItemName.77(0/5)"},
        {201, true, "0,77,5,2", "[6a4824]task.targetcol[229c9b]ItemName.77(2/5)"},
        {202, true, "1102,10,4", "[6a4824]task.targetkill[229c9b]MonsterName.1102(4/10)"},
        {203, true, "", "[6a4824]task.targettalk[229c9b]NpcName.9"},
        {301, false, "0,77,5", "[6a4824]task.targetcol[229c9b]ItemName.77(0/5)"},
        {302, false, "1102,10,4", "[6a4824]task.targetkill[229c9b]MonsterName.1102(4/10)"},
        // A track lacking the fields its goal reads gives the empty line.
        {302, false, "1102", ""},
        {201, true, "0", ""},
    };
    for (const Case& c : cases) {
        const PlayerTaskData t = Task(c.id, c.game ? 1 : 3, 0, c.track);
        const std::string line = c.game ? Pad_Task::GetTaskTarget(MissionData::GameTaskRow(c.id), t)
                                        : Pad_Task::GetTaskTarget(MissionData::DailyTaskRow(c.id), t);
        EXPECT_EQ(line, c.line) << c.id << " " << c.track;
    }
}

// Each offered entrust card answers a tap: turning another card on shows its task in the panel.
TEST_F(TaskPanel, TurningAnEntrustCardOnShowsItsTask) {
    auto offer = [](int id) {
        auto e = std::make_shared<Com::Message::weiTuoTaskMessage>();
        e->set_taskid(id);
        return e;
    };
    MissionData::Instance().mRepeatWeiTuoTask = {offer(9), offer(10)};
    pad->Type5->transform()->parent()->gameObject()->SetActive(true);  // the page the NPC opens
    pad->Type5->gameObject()->SetActive(true);
    pad->Type5->SetCurrentIndex(npc_type5::RepeatTab);
    pad->Type5->SetMisData();
    rt.Frames(1);  // the new cards come up
    std::vector<engine::Ref<UIToggle>> toggles;
    for (const auto& card : pad->Type5->WeiTuoList())
        if (card && card->gameObject()->activeSelf())
            toggles.push_back(card->gameObject()->GetComponentInChildren<UIToggle>(true));
    ASSERT_EQ(toggles.size(), 2u);
    ASSERT_TRUE(toggles[1]->gameObject()->activeInHierarchy());
    toggles[1]->Set(true, true);  // as a tap turns it on
    ASSERT_TRUE(pad->_misEntrust);
    EXPECT_EQ(pad->_misEntrust->DAILY_TASK_ID, 10);
    // The card turned on shows its selection frame; the other one does not.
    for (size_t i = 0; i < toggles.size(); ++i) {
        const engine::Ref<UISprite> frame = pad->Type5->WeiTuoList()[i]->Select
                                                ? pad->Type5->WeiTuoList()[i]->Select->GetComponent<UISprite>()
                                                : engine::Ref<UISprite>();
        ASSERT_TRUE(frame) << i;
        EXPECT_EQ(toggles[i]->activeSprite.get(), frame.get()) << i;
        const bool shows = frame->gameObject()->activeInHierarchy() && frame->alpha() > 0.5f;
        EXPECT_EQ(shows, i == 1) << i;
    }
    MissionData::Instance().mRepeatWeiTuoTask.clear();
}

// More cards than the page is wide: the card container clips them and scrolls sideways, so a
// drag brings the last card into view; a tab change puts the list back at its start.
TEST_F(TaskPanel, EntrustCardsBeyondThePageWidthScrollIntoView) {
    npc_type5& page = *pad->Type5;
    page.transform()->parent()->gameObject()->SetActive(true);
    page.gameObject()->SetActive(true);
    Data().mRepeatWeiTuoTask = {Entry(1, 0), Entry(2, 0), Entry(3, 0), Entry(9, 0), Entry(10, 0), Entry(17, 0)};
    Data().mDayWeiTuoTask = {Entry(31, 0)};
    page.SetCurrentIndex(npc_type5::RepeatTab);
    page.SetMisData();
    rt.Frames(2);
    ASSERT_TRUE(page.Parent);
    engine::Ref<UIPanel> clip = page.Parent->gameObject()->GetComponent<UIPanel>();
    engine::Ref<UIScrollView> sv = page.Parent->gameObject()->GetComponent<UIScrollView>();
    ASSERT_TRUE(clip && sv) << "the card container carries a clipping panel and a scroll view";
    EXPECT_EQ(sv->movement, UIScrollView::Movement::Horizontal);
    ASSERT_EQ(page.WeiTuoList().size(), 6u);
    auto seen = [&](size_t i) {
        return clip->IsVisible(*page.WeiTuoList()[i]->gameObject()->GetComponent<UISprite>());
    };
    EXPECT_TRUE(seen(0));
    EXPECT_FALSE(seen(5));
    // The card's own collider hands a drag on to the container's scroll view.
    engine::Ref<UIDragScrollView> drag = page.WeiTuoList()[5]->gameObject()->GetComponent<UIDragScrollView>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->scrollView, sv);
    ASSERT_TRUE(sv->shouldMoveHorizontally());
    sv->MoveRelative(engine::Vector3(-600, 0, 0));
    sv->RestrictWithinBounds(true);
    EXPECT_TRUE(seen(5));
    EXPECT_FALSE(seen(0));
    // The day tab and back: the list starts at its first card again.
    ASSERT_EQ(page.Toggles.size(), 2u);
    page.Toggles[npc_type5::DayTab]->Set(true, true);
    page.Toggles[npc_type5::RepeatTab]->Set(true, true);
    rt.Frames(1);
    EXPECT_TRUE(seen(0));
    EXPECT_FALSE(seen(5));
    Data().mRepeatWeiTuoTask.clear();
    Data().mDayWeiTuoTask.clear();
}

TEST_F(TaskPanel, EntrustPageButtonsByStateAndDifficultyLooks) {
    const T_base_daily_task* kill = MissionData::DailyTaskRow(9);
    const T_base_daily_task* talk = MissionData::DailyTaskRow(10);
    ASSERT_TRUE(kill && talk);
    struct Case {
        const T_base_daily_task* row;
        int state;
        bool complete, accept, go;
    };
    const Case cases[] = {
        {kill, 1, true, false, false}, {kill, -1, false, true, false}, {kill, 0, false, false, true},
        {kill, 2, false, false, false}, {talk, 1, false, false, true},
    };
    for (const Case& c : cases) {
        pad->SetCurnSelectEntrustMisData(c.row, c.state);
        EXPECT_EQ(Active(pad->wanCheng), c.complete) << c.state;
        EXPECT_EQ(Active(pad->lingQu), c.accept) << c.state;
        EXPECT_EQ(Active(pad->QianWang), c.go) << c.state;
    }
    // Difficulty 5 (row 10): white text on the first background; the empty position runs
    // the daily task.
    EXPECT_EQ(pad->DiffBg->spriteName(), "简单底");
    const engine::Color white = pad->nanDu->color();
    EXPECT_EQ(white.r, 1.0f);
    EXPECT_EQ(white.g, 1.0f);
    EXPECT_EQ(white.b, 1.0f);
    EXPECT_EQ(pad->QianWangLab->text(), "[url=AutoMis_10_1][/url]taskpanel.gonow");
    pad->SetCurnSelectEntrustMisData(MissionData::DailyTaskRow(95030), 0);
    EXPECT_EQ(pad->QianWangLab->text(), "[url=MoveToPos_12_34_5]taskpanel.gonow[/url]");
    EXPECT_EQ(pad->DiffBg->spriteName(), "普通底");

    // Accept with the NPC page closed: only the hint, nothing sent.
    sent.clear();
    pad->OnClickLingQu();
    EXPECT_TRUE(sent.empty());
    // The accepted entrust task shows with its complete button.
    Data().mDailyTask = {Task(2, 3), Task(95030, 3, 1, "1102,60,3"), Task(9, 3)};
    pad->UpdateEntrustTask();
    ASSERT_TRUE(pad->_misEntrust);
    EXPECT_EQ(pad->_misEntrust->DAILY_TASK_ID, 95030);
    EXPECT_TRUE(Active(pad->CurnTaskObj) && Active(pad->wanCheng));
    // NPC page closed and no entrust task: the "no task" text.
    Data().mDailyTask.clear();
    pad->UpdateEntrustTask();
    EXPECT_FALSE(Active(pad->CurnTaskObj));
    EXPECT_TRUE(Active(pad->noMis->gameObject()));
    // NPC page open on an empty tab: only the "no entrust task" text.
    pad->Type5->gameObject()->SetActive(true);
    Data().mRepeatWeiTuoTask.clear();
    pad->UpdateEntrustTask();
    EXPECT_TRUE(Active(pad->noEntrustTask->gameObject()));
    EXPECT_FALSE(Active(pad->CurnTaskObj));
    EXPECT_FALSE(Active(pad->noMis->gameObject()));
}

TEST_F(TaskPanel, EntrustCardsStampTheirStateAndAcceptSendsTheTaskAlone) {
    npc_type5& page = *pad->Type5;
    page.gameObject()->SetActive(true);
    page.SetCurrentIndex(npc_type5::DayTab);
    Data().mDayWeiTuoTask = {Entry(9, 0), Entry(95030, 0), Entry(95030, 2), Entry(4242, 0)};
    Data().mDailyTask = {Task(95030, 3, 1)};
    page.SetMisData();
    // Done entries move to the front; the entry without a daily row gets no card.
    ASSERT_EQ(page.WeiTuoList().size(), 3u);
    struct Stamp {
        int32_t id, state;
        bool stamped;
        const char* texture;
    };
    const Stamp expected[] = {{95030, 2, true, "yiwancheng"}, {9, -1, false, ""}, {95030, 1, true, "yijiequ"}};
    for (size_t i = 0; i < 3; ++i) {
        const WeiTuoItem& card = *page.WeiTuoList()[i];
        EXPECT_EQ(card.MisMsg()->taskid(), expected[i].id) << i;
        EXPECT_EQ(card.MisState(), expected[i].state) << i;
        EXPECT_EQ(Active(card.YiLingQu->gameObject()), expected[i].stamped) << i;
        if (expected[i].stamped) EXPECT_EQ(card.YiLingQu->TextureName, expected[i].texture) << i;
    }
    // The card name's outline by difficulty; difficulty 4 keeps it.
    EXPECT_FALSE(WeiTuoItem::EffectColor(4));
    EXPECT_EQ(WeiTuoItem::GetDiffBg(3), "红");
    EXPECT_EQ(page.WeiTuoList()[1]->SetRewardDes(), "");
    // The card's accept tap: C_ACCEPT_DAILY_TASK with the task id only.
    sent.clear();
    page.WeiTuoList()[2]->OnClickLingQu();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_ACCEPT_DAILY_TASK");
    EXPECT_EQ(sent[0].second, (tasktest::Bytes{0x08, 0xB6, 0xE6, 0x05}));
}

// A card's reward text joins what the game's reward-record reader gives for each record of the
// task's star-0 row: the record's kind decides the item (an equipment record names its piece by
// level, quality and kind), and a record that names nothing adds nothing.
TEST_F(TaskPanel, EntrustCardRewardTextReadsEachRecordByItsKind) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY\n"
                                                            "1001,N1001,1,1000,0,1\n6001,E6001,10,6000,100,2\n");
    ClanData::ClearEquipList();
    config_tables_test::Store<T_base_daily_task_reward>(
        "DailyTaskRewardContainer", "DAILY_TASK_ID,STAR,REWARD_INFO\n95030,0,\"1,1001,5;3,10,2,100,1,0;1,4040,2\"\n");
    npc_type5& page = *pad->Type5;
    page.gameObject()->SetActive(true);
    page.SetCurrentIndex(npc_type5::DayTab);
    Data().mDayWeiTuoTask = {Entry(95030, 0)};
    page.SetMisData();
    ASSERT_EQ(page.WeiTuoList().size(), 1u);
    EXPECT_EQ(page.WeiTuoList()[0]->SetRewardDes(), "N1001:5\nE6001:1\n");
    ClanData::ClearEquipList();
}

TEST_F(TaskPanel, ATabSwitchShowsThePageAtOnceAndFillsItThreeFramesLater) {
    Data().mDailyTask = {Task(3, 3)};
    ASSERT_TRUE(pad->dailyData.empty());
    pad->Toggles[Pad_Task::DailyTab]->Set(true, true);
    EXPECT_EQ(pad->CurrentToggleIndex, Pad_Task::DailyTab);
    EXPECT_TRUE(Active(pad->ChildPanel[Pad_Task::DailyTab]));
    EXPECT_FALSE(Active(pad->ChildPanel[Pad_Task::MainTab]));
    EXPECT_TRUE(pad->dailyData.empty());
    rt.Frames(3);
    EXPECT_EQ(Ids(pad->dailyData), (std::vector<int32_t>{3}));
    // An index past the last tab is ignored.
    pad->UpdateTask(7);
    pad->SetCurrentToggle(9);
    EXPECT_EQ(pad->CurrentToggleIndex, Pad_Task::DailyTab);
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_task_3");
}

TEST_F(TaskPanel, RowGoLabelsAndStarRefresh) {
    GameTasks("100,,1,83,,0,0,,0,m\n101,,1,11,,0,0,,0,m\n102,,1,10,,0,0,,0,m\n103,,1,11,,0,0,,0,m\n");
    Daily("DAILY_TASK_ID,NAME,TYPE,FUN_TYPE\n3,c,1,60\n11,w,11,60\n");
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nTransformation_task,\"103,104\",\n");
    const tempTask& proto = *pad->temptask;
    engine::Ref<tempTask> row = engine::Instantiate(pad->temptask, proto.transform()->parent(), false);
    ASSERT_TRUE(row);
    struct Case {
        PlayerTaskData task;
        std::string label, sprite;
    };
    const Case cases[] = {
        {Task(100, 1, 0, "0,0,7,8;0,0,9,10"),
         "taskpanel.gonow[url=openui_copymap_7_8]\n[/url][url=openui_copymap_9_10][/url]", tempTask::kBlueSprite},
        {Task(101, 1, 0, "1102,10,5"), "[url=AutoMis_101][/url]taskpanel.gonow", tempTask::kBlueSprite},
        {Task(102, 1, 1), "[url=AutoMis_102][/url]taskpanel.gonow", tempTask::kBlueSprite},
        {Task(101, 1, 1), "[url=AutoMis_101][/url]taskpanel.getreward", tempTask::kGreenSprite},
        {Task(3, 3, -1), "[url=DailyTask_3][/url]taskpanel.accept", tempTask::kYellowSprite},
        // A finished transformation task is handed in.
        {Task(103, 1, 1), "[url=SubmitTask_103][/url]taskpanel.getreward", tempTask::kGreenSprite},
    };
    for (const Case& c : cases) {
        row->SetInfo(c.task, 1);
        EXPECT_EQ(row->GoBtnLab->text(), c.label) << c.task.TaskID;
        EXPECT_EQ(row->GoBtnSp->spriteName(), c.sprite) << c.task.TaskID;
    }
    // The weekly run at its week's limit: the limit text as goal and no go button.
    row->SetInfo(Task(11, 3, 0, "1102,10,0"), 1);
    EXPECT_EQ(row->Target->text(), "[229c9b]missiondata.dayruntask");
    EXPECT_FALSE(row->GoBtnSp->gameObject()->activeSelf());
    // A "getreward" label leaves the panel as it is; the maximum star only tells.
    pad->gameObject()->SetActive(true);
    row->SetInfo(Task(101, 1, 1), 1);
    row->OnClickGoBtn();
    EXPECT_TRUE(pad->gameObject()->activeSelf());
    // The star refresh of a daily task with stars: at the top star it only tells.
    row->SetInfo(Task(3, 3, 0, "1102,10,0"), 1);
    sent.clear();
    row->Config.Star = 10;
    row->OnClickRefreshBtn();
    EXPECT_TRUE(sent.empty());
    Data().ShowDailyStarRefreshTips = false;
    row->Config.Star = 3;
    row->OnClickRefreshBtn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_REFRESH_TASK_STAR");
}

}  // namespace

namespace {

// The bandit tip with its rows: filled once from the bandit table, recounted from the dead
// bandits the NPC manager records; the go target is the first living bandit in table order.
class JiaoFeiTip : public tasktest::TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        config_tables_test::Store<T_base_lhjf>("lhjfContainer", "lhjf_ID,TYPE,MAP_ID,VALUE,DETAIL,DES\n1,1,1,3,东郊,\n2,1,2,2,西岭,\n");
        config_tables_test::Store<T_base_npc>("NpcContainer",
                                              "NPC_ID,TYPE,NAME,MAP_ID\n5,11,a,1\n6,1,b,1\n7,11,c,1\n8,11,d,2\n");
        tipObj = engine::GameObject::Create("ToolJiaoFeiTip");
        tip = tipObj->AddComponent<UIToolJiaoFeiTip>();
        for (int i = 0; i < 2; ++i) {
            auto row = engine::GameObject::Create("Row" + std::to_string(i), tipObj->transform());
            auto r = row->AddComponent<tempJiaoFei>();
            r->numNpc = engine::GameObject::Create("numNpc", row->transform())->AddComponent<UILabel>();
            r->mapName = engine::GameObject::Create("mapName", row->transform())->AddComponent<UILabel>();
            row->SetActive(false);
            rows.push_back(r);
            tip->itemList.push_back(engine::Ref<engine::Behaviour>(r.get()));
        }
        NpcManager::CreateInstance();
    }
    // The runtime's reset drops objects without their OnDestroy: the manager goes here, or its
    // instance would outlive it into the next test.
    void TearDown() override {
        if (NpcManager* npcs = NpcManager::Instance()) engine::DestroyImmediate(npcs->gameObject());
        TaskFixture::TearDown();
    }
    engine::Ref<engine::GameObject> tipObj;
    engine::Ref<UIToolJiaoFeiTip> tip;
    std::vector<engine::Ref<tempJiaoFei>> rows;
};

TEST_F(JiaoFeiTip, RowsFillOnceAndCountTheLivingBandits) {
    NpcManager& npcs = *NpcManager::Instance();
    npcs.JiaoFeiNpcDeadNum.clear();
    tip->Show(true);
    EXPECT_TRUE(tip->isShow());
    EXPECT_EQ(rows[0]->mapName->text(), "东郊");
    EXPECT_EQ(rows[0]->numNpc->text(), "剩余数量：3");
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    // No dead bandit recorded: the first bandit of the map in table order.
    ASSERT_TRUE(rows[0]->FirstLivingBandit());
    EXPECT_EQ(rows[0]->FirstLivingBandit()->NPC_ID, 5);
    npcs.JiaoFeiNpcDeadNum[1] = {{5, 2}};
    tip->Show(true);
    EXPECT_EQ(rows[0]->numNpc->text(), "剩余数量：2");
    EXPECT_EQ(rows[0]->FirstLivingBandit()->NPC_ID, 7);
    // All of a map's bandits dead: no target, the go button only closes the tip.
    npcs.JiaoFeiNpcDeadNum[2] = {{8, 2}};
    EXPECT_FALSE(rows[1]->FirstLivingBandit());
    rows[1]->OnClickGo();
    EXPECT_EQ(rows[1]->numNpc->text(), "剩余数量：2");
    tip->Close();
    EXPECT_FALSE(tip->isShow());
    EXPECT_FALSE(tipObj->activeSelf());
}

}  // namespace

namespace {

// The task panel's uses of the tips layer's real template: the star refresh's dialog and its
// do-not-show-again choice, and the bandit tip's rows placed in the template.
class TaskPanelTips : public TaskPanel {
protected:
    void SetUp() override {
        TaskPanel::SetUp();
        if (!pad) return;
        auto t = engine::Template::Load(std::filesystem::path(std::getenv("CORV_SOURCE_DIR")) /
                                        "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        rt.Frames(1);
        ASSERT_TRUE(UIToolTipManager::Instance());
    }
    void TearDown() override {
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        TaskPanel::TearDown();
    }
    engine::Ref<engine::GameObject> tipsGo;
};

TEST_F(TaskPanelTips, ATickedConfirmSkipsTheDialogOfLaterStarRefreshes) {
    Daily("DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,COST\n3,c,1,60,20\n");
    engine::Ref<tempTask> row = engine::Instantiate(pad->temptask, pad->temptask->transform()->parent(), false);
    row->SetInfo(Task(3, 3, 0, "1102,10,0"), 1);
    UIToolDialogTip& dialog = *UIToolTipManager::Instance()->ToolDialogTip;
    sent.clear();
    row->OnClickRefreshBtn();
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(dialog.gameObject()->activeSelf());
    ASSERT_TRUE(dialog.DontShowAgain && dialog.DontShowAgain->gameObject()->activeSelf());
    EXPECT_FALSE(dialog.DontShowAgain->value());
    dialog.DontShowAgain->Set(true, true);
    dialog.OnClickSure();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_REFRESH_TASK_STAR");
    EXPECT_FALSE(Data().ShowDailyStarRefreshTips);
    row->OnClickRefreshBtn();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(dialog.gameObject()->activeSelf());
}

// The refresh button lies in the star row: a finger finds it on a daily task with stars only,
// and its tap (confirmed by a finger on the dialog) asks to refresh that task. A tap that still
// reaches a row without stars (a main task, a daily kind without stars, a teaser row that kept
// the id of the daily task it showed before) sends nothing.
TEST_F(TaskPanelTips, OnlyADailyTaskWithStarsOffersTheStarRefresh) {
    GameTasks("101,,1,11,,0,0,,0,m\n");
    Daily("DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,COST\n3,c,1,60,20\n4,d,2,60,30\n11,w,11,60,0\n");
    config_tables_test::Store<T_base_false_task>("FalseTaskContainer", "ID,DISAPPEAR,REWARD_INFO\n7,20,\n");
    engine::Device::Reset();
    UICamera::ResetInputState();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    go->transform()->SetParent(root->transform(), false);
    tipsGo->transform()->SetParent(root->transform(), false);
    engine::Ref<tempTask> row = engine::Instantiate(pad->temptask, pad->temptask->transform()->parent(), false);
    ASSERT_TRUE(row);
    row->gameObject()->SetActive(true);
    engine::Ref<engine::Transform> btn = row->transform()->Find("Star/RefreshBtn");
    ASSERT_TRUE(btn) << "the refresh button lies in the star row";
    ASSERT_TRUE(btn->gameObject()->GetComponent<UIButton>());
    auto reached = [&] {
        const engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(btn->gameObject()));
        return hit && hit->transform()->IsChildOf(*btn);
    };
    UIToolDialogTip& dialog = *UIToolTipManager::Instance()->ToolDialogTip;
    PlayerTaskData teaser = Task(7, 1);
    teaser.isUnopened = true;
    struct Case {
        const char* what;
        PlayerTaskData task;
        bool offered;
        int32_t refreshed;  // the task id the confirmed tap asks for; 0: nothing sent
    };
    const Case cases[] = {
        {"daily experience task", Task(3, 3, 0, "1102,10,0"), true, 3},
        {"main task", Task(101, 1, 0, "1102,10,5"), false, 0},
        {"daily tough task", Task(4, 3, -1), true, 4},
        {"weekly run", Task(11, 3, 0, "1102,10,0"), false, 0},
        {"daily task again", Task(3, 3, 0, "1102,10,0"), true, 3},
        {"teaser on the daily task's row", teaser, false, 0},
    };
    for (const Case& c : cases) {
        Data().ShowDailyStarRefreshTips = true;
        row->SetInfo(c.task, 1);
        rt.Frames(1);
        sent.clear();
        EXPECT_EQ(btn->gameObject()->activeInHierarchy(), c.offered) << c.what;
        EXPECT_EQ(reached(), c.offered) << c.what;
        if (c.offered) {
            ASSERT_TRUE(UICamera::Tap(UICamera::AimPointOf(btn->gameObject()))) << c.what;
            rt.Frames(1);
            ASSERT_TRUE(dialog.gameObject()->activeInHierarchy()) << c.what << ": the cost is asked first";
            EXPECT_TRUE(sent.empty()) << c.what;
            ASSERT_TRUE(dialog.SureBtn);
            ASSERT_TRUE(UICamera::Tap(UICamera::AimPointOf(dialog.SureBtn))) << c.what;
            rt.Frames(1);
        } else {
            // A tap that still arrives on the hidden button.
            row->OnClickRefreshBtn();
            rt.Frames(1);
            EXPECT_FALSE(dialog.gameObject()->activeInHierarchy()) << c.what;
        }
        if (c.refreshed == 0) {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].first, "C_REFRESH_TASK_STAR") << c.what;
        Com::Message::C_REFRESH_TASK_STAR req;
        ASSERT_TRUE(req.ParseFromArray(sent[0].second.data(), int(sent[0].second.size())));
        EXPECT_EQ(req.taskid(), c.refreshed) << c.what;
    }
    go->transform()->SetParent(nullptr, false);
    tipsGo->transform()->SetParent(nullptr, false);
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    UICamera::ResetInputState();
}

// The row's reward cell carries the parts a reward shows: its frame, quality and count.
TEST_F(TaskPanel, TheRowsRewardCellCarriesItsFrameAndQuality) {
    const GuiBagItem& cell = *pad->temptask->tempBagItem;
    ASSERT_TRUE(cell.BgSprite && cell.QualSprite && cell.IconSprite && cell.CountLabel);
    EXPECT_EQ(cell.BgSprite->gameObject().get(), cell.gameObject().get());
    EXPECT_TRUE(cell.QualSprite->transform()->IsChildOf(*cell.transform()));
    EXPECT_NE(cell.QualSprite.get(), cell.IconSprite.get());
}

// Opening the panel turns its background in from edge-on while it fades in, to face the player
// at the end; closing puts both back at their start for the next opening.
TEST_F(TaskPanel, OpeningTurnsTheBackgroundInAndClosingPutsItBack) {
    ASSERT_TRUE(pad->AnimRot && pad->AnimAlp);
    engine::Ref<engine::Transform> bg = pad->AnimRot->transform();
    engine::Ref<UISprite> sprite = bg->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(sprite);
    pad->ShowPad(false);
    EXPECT_NEAR(engine::Quaternion::Angle(bg->localRotation(), engine::Quaternion::identity()), 90.0f, 0.1f)
        << "a closed panel's background waits edge-on";
    pad->ShowPad(true);
    rt.Frames(3, 0.02f);
    const float turning = engine::Quaternion::Angle(bg->localRotation(), engine::Quaternion::identity());
    EXPECT_GT(turning, 1.0f);
    EXPECT_LT(turning, 89.0f);
    rt.Frames(20, 0.02f);
    EXPECT_NEAR(engine::Quaternion::Angle(bg->localRotation(), engine::Quaternion::identity()), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    pad->ShowPad(false);
    EXPECT_NEAR(engine::Quaternion::Angle(bg->localRotation(), engine::Quaternion::identity()), 90.0f, 0.1f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
}

// The main task's rewards show in cells made from the panel's reward cell, each with its quality
// frame shown.
TEST_F(TaskPanel, TheMainTasksRewardCellsShowTheirQualityFrames) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY\n"
                                                            "1001,N1001,1,1000,0,3\n1002,N1002,1,1000,0,5\n");
    GameTasks("90010,,1,11,,0,0,\"1,1001,2;1,1002,1\",0,name_90010\n");
    Data().mPlayerTask = {Task(90010, 1, 0, "1,1102,10,5")};
    pad->UpdateMainTask();
    std::vector<std::string> frames;
    for (engine::Transform* child : pad->MainTaskRewardGrid->transform()->children()) {
        engine::Ref<GuiBagItem> cell = child->gameObject()->GetComponent<GuiBagItem>();
        if (!cell || !child->gameObject()->activeSelf()) continue;
        ASSERT_TRUE(cell->QualSprite) << child->GetPath();
        EXPECT_TRUE(cell->QualSprite->gameObject()->activeSelf()) << child->GetPath();
        EXPECT_NE(cell->QualSprite.get(), cell->IconSprite.get());
        frames.push_back(child->GetPath());
    }
    // (The frames' sprites come from the common atlas, which the full client's run shows.)
    EXPECT_EQ(frames.size(), 2u) << "one framed cell per reward";
}

TEST_F(TaskPanelTips, TheBanditTipsRowsComeFromItsTemplate) {
    config_tables_test::Store<T_base_lhjf>("lhjfContainer", "lhjf_ID,TYPE,MAP_ID,VALUE,DETAIL,DES\n1,1,1,3,东郊,\n");
    UIToolTipManager::Instance()->ShowJiaoFei();
    auto* tip = dynamic_cast<UIToolJiaoFeiTip*>(UIToolTipManager::Instance()->ToolJiaoFeiTip.get());
    ASSERT_TRUE(tip);
    ASSERT_GE(tip->itemList.size(), 3u);
    auto* first = dynamic_cast<tempJiaoFei*>(tip->itemList[0].get());
    ASSERT_TRUE(first && first->numNpc && first->mapName);
    EXPECT_TRUE(tip->isShow());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->mapName->text(), "东郊");
    EXPECT_EQ(first->numNpc->text(), "剩余数量：3");
    EXPECT_FALSE(tip->itemList[1]->gameObject()->activeSelf());
}

}  // namespace
