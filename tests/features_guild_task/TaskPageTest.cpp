// The guild task page from the guild panel's template: the parts it binds, the rows drawn by
// state, the re-deal price steps, the accept checks, the VIP experience and the share totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_guild_task_reward.h"
#include "engine/object/Transform.h"
#include "features/guild/panels/Clan_Activity.h"
#include "features/guild/panels/template_guild_task.h"
#include "features/guild/panels/template_rewardGuild_task.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using Task = Com::Message::GuildTaskMsg;
using TaskPtr = std::shared_ptr<Task>;

// Runs the guild task page inside the guild panel's template. Tests put task messages into clan,
// call the page's draw or click methods, and read labels, sprites and active flags back. Requests
// go the other way: the hook set in SetUp stores each one in sent as the message name, a space and
// the fields, so a request without fields ends in a space. The page must have been shown once
// before its rows can be used, and showing it sends requests of its own, so tests clear those
// before counting. MakeTask gives the tasks a shared table id and reward, leaving state and stars
// to vary.
TaskPtr MakeTask(int32_t id, int32_t state, int32_t star, int32_t reward = 101, std::string track = "1,5,0") {
    auto t = std::make_shared<Task>();
    t->set_playertaskid(id);
    t->set_guildtaskid(9001);
    t->set_state(state);
    t->set_star(star);
    t->set_rewardid(reward);
    t->set_trackinfo(std::move(track));
    return t;
}

// Seeds the tables, hooks outgoing requests, loads the tips layer and opens the panel, in that
// order, then keeps the task page for the tests. The page is left unshown, so each test decides
// when its first frame runs.
class TaskPage : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        // Expectations in the tests rest on these values: ten tasks a day, a grey re-deal button
        // at five used, and the price steps. Changing a number here changes those results.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1441,10,\n1676,5,\n1677,1,\n"
                                                                 "1678,3,\n1679,10,\n1680,20,\n1681,50,\n");
        // The only task row is 9001, the id MakeTask sets, so a task with another id has no table
        // row. LINK is the text a row shows when its task has no progress.
        Store<T_base_guild_task>("GuildTaskContainer",
                                 "TASK_ID,LEVEL,CAMP,NAME,TARGET_INFO,TARGET_NPC_ID,LINK,DESCRIPTION,FLYING_SHOES\n"
                                 "9001,1,0,n,,0,[url=openui_clan_2_5][/url],,0\n");
        // Rewards are triples separated by semicolons, quoted because they contain commas. REWARD
        // is drawn as 100 experience, 2000 money and 50 JiJing. SHARE_REWARD has no third triple,
        // which is why the share panel has no JiJing total to show.
        Store<T_base_guild_task_reward>("GuildTaskRewardContainer",
                                        "ID,TASK_LEVEL,STAR,REWARD,RATE,DOUBLE_REWARD,SHARE_REWARD,VIP_EXP\n"
                                        "101,1,2,\"0,2,100;0,1,2000;0,20,50\",1,,\"0,2,100;0,1,500\",0\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        LoadTips();
        Open();
        // The cast yields null if the object is not a Clan_Activity, and the assertion then stops
        // the setup before a test uses page.
        page = engine::Ref<Clan_Activity>(dynamic_cast<Clan_Activity*>(panel->TogActive->clan_activity.get()));
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        // The hook captured this fixture, so it must be dropped before the fixture is destroyed,
        // or a later send would write into a dead sent list.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        // The instance is shared by the whole process; clearing it keeps the next test from
        // reaching this test's tips layer.
        UIToolTipManager::SetInstance(nullptr);
        ClanPanelFixture::TearDown();
    }
    // The game's tips layer, for the pop tips and the confirmation dialog.
    void LoadTips() {
        // The template is read from the source tree. Without CORV_SOURCE_DIR the path is taken
        // from the working directory, so the test must then be started in the source root.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>().get();
        ASSERT_TRUE(tips);
        UIToolTipManager::SetInstance(tips);
        rt.Frames(1);
    }
    // The page shown on its own tab after the toggles' first frame; what it asked for dropped.
    void ShowPage() {
        ShowTab();
        page->gameObject()->SetActive(true);
        rt.Frames(1);
        // Showing the page sends the list request and the temple request. Without this clear,
        // every count of sent after ShowPage would be two too high.
        sent.clear();
    }
    // The activities tab and its entry pages' holder shown, the page itself not yet.
    void ShowTab() {
        // The walk starts at the parent, so the page's own flag stays as it was and a test can
        // switch it on separately to see what that sends.
        for (auto t = page->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Keeps the list's order, so the result can be compared with the expected drawing order. It
    // looks at each row's own flag and not at its parents, and skips empty references.
    std::vector<engine::Ref<template_guild_task>> ShownRows(const std::vector<engine::Ref<template_guild_task>>& rows) {
        std::vector<engine::Ref<template_guild_task>> out;
        for (const auto& r : rows)
            if (r && r->gameObject()->activeSelf()) out.push_back(r);
        return out;
    }

    engine::Ref<Clan_Activity> page;
    engine::Ref<engine::GameObject> tipsGo;
    std::vector<std::string> sent;
};

TEST_F(TaskPage, TheTemplateBindsEveryPartAndRowThePageReads) {
    const Clan_Activity& p = *page;
    EXPECT_EQ(panel->TogActive->Panels.at(5), page->gameObject());
    // An assertion and not an expectation, because the loop below indexes three entries.
    ASSERT_EQ(p.Toggles.size(), 3u);
    const char* tabs[] = {"ToggleTask", "ToggleOverTask", "ToggleShare"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.Toggles[i]);
        EXPECT_EQ(p.Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(p.Toggles[i]->group, Clan_Activity::kTabGroup);
    }
    EXPECT_TRUE(p.toggle_1 && p.toggle_2 && p.toggle_3 && p.task && p.guildTaskParent && p.TaskNoItemTip &&
                p.TaskNoItemTipLab && p.btn_openShare && p.btn_openShareLab && p.btn_refresh1 && p.btn_refreshLab &&
                p.TaskRed && p.tasktips);
    EXPECT_TRUE(p.taskNumObj && p.tasknum_title && p.tasknum_value && p.btn_refresh && p.btn_refresh_text &&
                p.refreshPrice && p.priceIcon && p.RefreshBtnLab);
    EXPECT_TRUE(p.mySharePanel && p.finishTaskParent && p.MyShareNoItemTip && p.MyShareNoItemTipLab);
    EXPECT_TRUE(p.share && p.OtherTaskParent && p.ShareNoItemTip && p.ShareNoItemTipLab && p.ShareDes &&
                p.SharePanelDes);
    EXPECT_TRUE(p.myShareRewardPanel && p.RewarTaskParent && p.ShareRewardNoItemTip && p.ShareRewardNoItemTipLab &&
                p.myShareRewardTitle && p.myShareRewardDes && p.ShareRewBtnLab && p.myShareRewardAllExpNum &&
                p.myShareRewardAllMoneyNum && p.myShareRewardAllJiJingNum);
    ASSERT_EQ(p.myShareRewardObj.size(), 3u);
    EXPECT_TRUE(p.titleTexture && p.TogActive && p.ClanPanle);
    EXPECT_EQ(p.ClanPanle, panel);

    // The rows are collected once the page first comes alive, hidden ones included.
    ShowPage();
    // Five rows exist in each list however many tasks there are; drawing fills and shows as many
    // as it needs and hides the others.
    ASSERT_EQ(p.guild_task_list.size(), 5u);
    ASSERT_EQ(p.finish_task_list.size(), 5u);
    ASSERT_EQ(p.other_task_list.size(), 5u);
    ASSERT_EQ(p.rewar_task_list.size(), 5u);
    // These three lists share one row type and can be checked together. The reward rows are of
    // another type with other parts, hence their own loop below.
    for (const auto* rows : {&p.guild_task_list, &p.finish_task_list, &p.other_task_list})
        for (const auto& r : *rows) {
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->tasktitle && r->taskname && r->tasktrack && r->awardtitle && r->awardExp && r->awardMoney &&
                        r->awardJiJing && r->awardgold && r->btn_do && r->btn_do_text && r->bagItem);
            EXPECT_EQ(r->stars.size(), 5u);
            // Only the finished tab's rows carry the share parts.
            const bool finished = rows == &p.finish_task_list;
            EXPECT_EQ(bool(r->ShareTexture && r->ShareNumLab && r->needLab && r->shareBtn && r->shareBtnLab), finished);
        }
    for (const auto& r : p.rewar_task_list) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->tasktitle && r->taskname && r->starsParent && r->awardExp && r->awardMoney && r->awardJiJing &&
                    r->ShareNumLab);
        EXPECT_EQ(r->RewardObj.size(), 3u);
    }
    // The texts expected in this file are language keys, not translated words.
    EXPECT_EQ(Text(p.toggle_2), "guildActivity.overmission");
    EXPECT_EQ(Text(p.TaskNoItemTipLab), "guildActivity.tips4");
}

TEST_F(TaskPage, ShowingAsksForTheListAndTheTempleAndTheOwnTasksAreDrawnByState) {
    ShowTab();
    // Cleared between showing the parents and showing the page, so the two requests counted below
    // come from the page itself.
    sent.clear();
    page->gameObject()->SetActive(true);
    rt.Frames(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "C_GUILD_TASK_GET_LIST ");
    EXPECT_EQ(sent[1], "C_GET_SHENDIAN_FLOOR_INFO ");

    // The tasks are given out of display order on purpose: ids 1, 2, 3, 4 must come out as 2, 4,
    // 1, with 3 left out because it is COMPLETE.
    clan->myGuildTask = {MakeTask(1, ClanData::NOTACCEPT, 2), MakeTask(2, ClanData::CANGET, 1, 101, "1,5,5"),
                         MakeTask(3, ClanData::COMPLETE, 5), MakeTask(4, ClanData::ACCEPT, 3, 101, "")};
    clan->ClanTaskFinshTimes = 3;
    page->HandleClanTaskList();
    const auto shown = ShownRows(page->guild_task_list);
    ASSERT_EQ(shown.size(), 3u);
    // CANGET, ACCEPT, NOTACCEPT; the claimed one stays hidden.
    EXPECT_EQ(shown[0]->getData()->playertaskid(), 2);
    EXPECT_EQ(shown[1]->getData()->playertaskid(), 4);
    EXPECT_EQ(shown[2]->getData()->playertaskid(), 1);
    EXPECT_EQ(Text(shown[0]->btn_do_text), "guildActivity.moreReward");
    EXPECT_EQ(shown[0]->btn_do->normalSprite(), "绿色按钮");
    EXPECT_EQ(Text(shown[1]->btn_do_text), "guildActivity.gonow");
    EXPECT_EQ(Text(shown[2]->btn_do_text), "guildActivity.missionAccept");
    EXPECT_EQ(shown[2]->btn_do->normalSprite(), "大按钮 黄色");
    // Progress: the count coloured by whether it reached the target; no progress shows the link.
    EXPECT_EQ(Text(shown[0]->tasktrack), "[2E5B90]guildtask.taskdes9001[198F4E](5/5)");
    // The second number of the track text is the target and the third the count: "1,5,0" is drawn
    // as (0/5), in the colour for a target not yet reached.
    EXPECT_EQ(Text(shown[2]->tasktrack), "[2E5B90]guildtask.taskdes9001[E74444](0/5)");
    EXPECT_EQ(Text(shown[1]->tasktrack), "[url=openui_clan_2_5][/url]");
    EXPECT_EQ(Text(shown[2]->taskname), "guildtask.taskname9001");
    // Stars are indexed from zero, so a 2-star task lights indexes 0 and 1, and index 2 is the
    // first grey one.
    EXPECT_EQ(shown[2]->stars[1]->spriteName(), "星星");
    EXPECT_EQ(shown[2]->stars[2]->spriteName(), "灰化五角星");
    EXPECT_EQ(Text(page->tasknum_value), "(3/10)");
    EXPECT_FALSE(Active(page->TaskNoItemTip));

    // With only a claimed task left: the tip, the open-share and the second refresh button.
    clan->myGuildTask = {MakeTask(3, ClanData::COMPLETE, 5)};
    page->HandleClanTaskList();
    EXPECT_TRUE(ShownRows(page->guild_task_list).empty());
    EXPECT_TRUE(Active(page->TaskNoItemTip) && Active(page->btn_openShare) && Active(page->btn_refresh1));
    // The grid orders by state too, higher first.
    auto a = page->guild_task_list[0], b = page->guild_task_list[1];
    // The data is set directly, without SetData, since the comparison needs no redraw. A positive
    // result puts the first argument after the second, so the NOTACCEPT row sorts behind the
    // CANGET one.
    a->data = MakeTask(7, ClanData::NOTACCEPT, 1);
    b->data = MakeTask(8, ClanData::CANGET, 1);
    EXPECT_GT(Clan_Activity::CustomSort(a->transform().get(), b->transform().get()), 0);
    EXPECT_LT(Clan_Activity::CustomSort(b->transform().get(), a->transform().get()), 0);
    // A row without a task compares as equal, so the sort can run over rows that were never
    // filled.
    b->data = nullptr;
    EXPECT_EQ(Clan_Activity::CustomSort(a->transform().get(), b->transform().get()), 0);
}

TEST_F(TaskPage, TheReDealPriceStepsAtItsThresholdsAndTheButtonGreysAtTheLimit) {
    // 1677 = 1, 1678 = 3; prices 10, 20, 50.
    const struct {
        // The count of re-deals already used, not the number of the coming one. The cases stand on
        // both sides of each step: 0 and 1 cost 10, 2 costs 20, and from 3 on the price stays at
        // 50.
        int32_t used;
        int32_t price;
    } cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 50}, {4, 50}};
    for (const auto& c : cases) EXPECT_EQ(Clan_Activity::RefreshPrice(c.used), c.price) << c.used;

    ShowPage();
    // The draw reads the used count from clan, so HandleClanTaskList has to run after each change
    // for the price and the grey state to follow.
    clan->ClanTaskRefreshTimes = 2;
    page->HandleClanTaskList();
    EXPECT_EQ(Text(page->refreshPrice), "20");
    EXPECT_EQ(page->priceIcon->spriteName(), "新绑钻（小）");
    EXPECT_FALSE(ExtensionMethods::isGray(page->btn_refresh));
    // Confirming the re-deal sends it; the server decides.
    page->OnClickRefresh();
    // The click alone only opens the dialog; the request waits for its confirm button.
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(tips->ToolDialogTip);
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_GUILD_TASK_REFRESH type: 1");
    clan->ClanTaskRefreshTimes = 5;
    page->HandleClanTaskList();
    EXPECT_TRUE(ExtensionMethods::isGray(page->btn_refresh));
}

TEST_F(TaskPage, AcceptingAsksWhenAStrongerTaskWaitsButNeverForASharedOneAndNotAtTheLimit) {
    ShowPage();
    // Both tasks are open and the second has more stars, which is what makes the 2-star row ask
    // first.
    clan->myGuildTask = {MakeTask(1, ClanData::NOTACCEPT, 2), MakeTask(2, ClanData::NOTACCEPT, 4)};
    page->HandleClanTaskList();
    engine::Ref<template_guild_task> two;
    for (const auto& r : ShownRows(page->guild_task_list))
        if (r->getData()->star() == 2) two = r;
    ASSERT_TRUE(two);
    // isNeedTips compares with the other waiting tasks: 4 stars are waiting against this row's 2,
    // so it is true.
    EXPECT_TRUE(two->isNeedTips());
    two->OnClickDo();
    EXPECT_TRUE(sent.empty());
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_GUILD_TASK_ACCEPT playerTaskID: 1");

    // A shared copy is accepted at once, with its share.
    sent.clear();
    // Only 1 star, while the 4-star task is still waiting in clan. An own task would bring up the
    // question here, so the direct send shows that the share id skips it.
    auto copy = MakeTask(9, ClanData::NOTACCEPT, 1);
    copy->set_shareid(77);
    copy->set_type(1);
    two->SetData(copy, panel);
    two->OnClickDo();
    ASSERT_EQ(sent.size(), 1u);
    // Type and share id appear only for the shared copy; the own task above went out with its id
    // alone.
    EXPECT_EQ(sent[0], "C_GUILD_TASK_ACCEPT playerTaskID: 9 type: 1 shareID: 77");

    // At the day's limit: the tip and nothing sent.
    sent.clear();
    // Ten finished tasks equal the day's limit. The row still holds the shared copy, so the limit
    // applies to shared tasks too.
    clan->ClanTaskFinshTimes = 10;
    two->OnClickDo();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(TakeTip(), "guildActivity.missionlimit");
}

TEST_F(TaskPage, ARowTapMakesItsTaskCurrentForTheAcceptClaimAndDoubleButtons) {
    ShowPage();
    // No row has been tapped yet, so there is no current task and both buttons must return without
    // sending.
    page->OnClickAccept();
    page->OnClickDone();
    EXPECT_TRUE(sent.empty());
    clan->myGuildTask = {MakeTask(5, ClanData::NOTACCEPT, 2)};
    page->HandleClanTaskList();
    // The tap stores the row's task in currentTask, which the accept, claim and double buttons
    // then use.
    page->guild_task_list[0]->OnClickRow();
    ASSERT_TRUE(page->currentTask);
    page->OnClickAccept();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_GUILD_TASK_ACCEPT playerTaskID: 5");
    EXPECT_EQ(TakeTip(), "guild.guildTaskShow");
    sent.clear();
    page->OnClickDone();
    page->OnClickDouble();
    ASSERT_EQ(sent.size(), 2u);
    // The plain claim leaves type unset, so it is missing from the text; the double claim differs
    // only by type 1.
    EXPECT_EQ(sent[0], "C_GUILD_TASK_SUBMIT playerTaskID: 5");
    EXPECT_EQ(sent[1], "C_GUILD_TASK_SUBMIT playerTaskID: 5 type: 1");
    // No boss is ever current: the head button only tells so, and the page ships it switched off,
    // so no finger meets it even with a task selected.
    page->OnClickHead();
    EXPECT_EQ(TakeTip(), "guildActivity.NoHeadTip");
    engine::Ref<engine::Transform> head = page->transform()->Find("task/CurrentTask/btn_head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->gameObject()->activeSelf());
}

TEST_F(TaskPage, VipElevenDoublesTheShownExperience) {
    ShowPage();
    clan->myGuildTask = {MakeTask(1, ClanData::NOTACCEPT, 2)};
    // The two levels on either side of the step: 10 still shows the table's 100, 11 shows 200.
    // Money and JiJing must stay the same at both.
    const struct {
        int32_t vip;
        const char* exp;
    } cases[] = {{10, "100"}, {11, "200"}};
    for (const auto& c : cases) {
        // The level is read while drawing, so the list is drawn again after each change.
        role.viplvl = c.vip;
        page->HandleClanTaskList();
        EXPECT_EQ(Text(page->guild_task_list[0]->awardExp), c.exp) << c.vip;
        EXPECT_EQ(Text(page->guild_task_list[0]->awardMoney), "2000");
        EXPECT_EQ(Text(page->guild_task_list[0]->awardJiJing), "50");
    }
}

TEST_F(TaskPage, FinishedTasksShowTheirShareStateAndTheRewardPanelTotalsPerTaker) {
    ShowPage();
    // Four finished tasks cover the cases: too few stars to share, shared with two takers, shared
    // with three, and shareable but not yet shared.
    auto three = MakeTask(1, ClanData::COMPLETE, 3);
    auto fourShared = MakeTask(2, ClanData::COMPLETE, 4);
    fourShared->set_sharestate(1);
    fourShared->set_sharetasknum(2);
    fourShared->set_sharetaskacceptnum(2);
    auto fiveShared = MakeTask(3, ClanData::COMPLETE, 5);
    fiveShared->set_sharestate(1);
    // Only sharetasknum is set here, not the accept count. The totals below still count three
    // takers for this task, so they are built from sharetasknum.
    fiveShared->set_sharetasknum(3);
    auto fourOpen = MakeTask(4, ClanData::COMPLETE, 4);
    clan->myFinishGuildTask = {three, fourShared, fiveShared, fourOpen};
    // Choosing the tab switches the panels and draws the finished list, so no separate
    // HandleClanTaskList call is needed.
    page->SetTogIndex(1);
    EXPECT_EQ(page->type, Clan_Activity::FinishedTasks);
    EXPECT_TRUE(Active(page->mySharePanel));
    EXPECT_FALSE(Active(page->task));
    const auto shown = ShownRows(page->finish_task_list);
    ASSERT_EQ(shown.size(), 4u);
    // Not yet shared first.
    EXPECT_EQ(shown[0]->getData()->sharestate(), 0);
    EXPECT_EQ(shown[1]->getData()->sharestate(), 0);
    for (const auto& r : shown) {
        EXPECT_FALSE(Active(r->btn_do->gameObject()));
        const Task& t = *r->getData();
        // Below 4 stars the row shows the requirement label in place of the share button.
        if (t.star() < 4) {
            EXPECT_TRUE(Active(r->needLab->gameObject()));
            EXPECT_FALSE(Active(r->shareBtn));
        } else if (t.sharestate() == 0) {
            EXPECT_TRUE(Active(r->shareBtn));
            EXPECT_FALSE(Active(r->ShareNumLab->gameObject()));
        }
    }
    // The share reply turns the open 4-star row into the count out of three.
    auto replied = std::make_shared<Task>(*fourOpen);
    replied->set_sharestate(1);
    replied->set_sharetaskacceptnum(1);
    page->UpdataShareState(replied);
    engine::Ref<template_guild_task> row;
    for (const auto& r : shown)
        if (r->getData()->playertaskid() == 4) row = r;
    ASSERT_TRUE(row);
    EXPECT_FALSE(Active(row->shareBtn));
    EXPECT_TRUE(Active(row->ShareNumLab->gameObject()));
    EXPECT_EQ(Text(row->ShareNumLab), "guildActivity.sharecount");

    // Two rows of 2 and 3 takers, 100 experience and 500 money each: 500 and 2500.
    page->OnOpenShareRewardPanel();
    EXPECT_TRUE(Active(page->myShareRewardPanel));
    // Task 4 counts as shared after the reply but has no sharetasknum, and it does not appear
    // among the two reward rows.
    ASSERT_EQ(page->tempList.size(), 2u);
    // The reward for one taker. The label beside it gives the number of takers, and only the
    // panel's totals multiply the two.
    EXPECT_EQ(page->rewar_task_list[0]->RewardExp(), 100);
    EXPECT_EQ(Text(page->rewar_task_list[0]->ShareNumLab), "x2");
    EXPECT_EQ(Text(page->myShareRewardAllExpNum), "x500");
    EXPECT_EQ(Text(page->myShareRewardAllMoneyNum), "x2500");
    EXPECT_TRUE(Active(page->myShareRewardObj[0]) && Active(page->myShareRewardObj[1]));
    // No JiJing part: its total stays hidden.
    EXPECT_FALSE(Active(page->myShareRewardObj[2]));
}

TEST_F(TaskPage, TheDailyNoticeGoesOutAtTheLimitAndATaskWithoutItsRowKeepsWhatItShowed) {
    ShowPage();
    // One below the limit of ten: the notice must not go out yet.
    clan->ClanTaskFinshTimes = 9;
    page->UpateSendTaskOverMsg();
    EXPECT_TRUE(sent.empty());
    // Every claim reply at or past the limit sends it again.
    clan->ClanTaskFinshTimes = 10;
    page->UpateSendTaskOverMsg();
    page->UpateSendTaskOverMsg();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "C_SEND_CHAT chatType: 2 content: \"guildActivity.tasktips1\"");

    sent.clear();
    clan->ClanTaskFinshTimes = 0;
    clan->myGuildTask = {MakeTask(1, ClanData::NOTACCEPT, 2)};
    page->HandleClanTaskList();
    auto row = page->guild_task_list[0];
    // A CANGET task with 5 stars would change both the button text and the third star if it were
    // drawn. Its id 4242 has no table row, so SetData leaves the earlier look in place.
    auto stray = MakeTask(2, ClanData::CANGET, 5);
    stray->set_guildtaskid(4242);
    row->SetData(stray, panel);
    EXPECT_EQ(Text(row->btn_do_text), "guildActivity.missionAccept");
    EXPECT_EQ(row->stars[2]->spriteName(), "灰化五角星");
    // A claimable task would normally send its claim on this click; without its table row nothing
    // goes out.
    row->OnClickDo();
    EXPECT_TRUE(sent.empty());
    // A hidden page draws nothing.
    page->gameObject()->SetActive(false);
    clan->myGuildTask.clear();
    page->HandleClanTaskList();
    EXPECT_TRUE(row->gameObject()->activeSelf());
}

TEST_F(TaskPage, GoingToAnAcceptedTaskOpensNothingOnTheWayBackAndHidesTheAppArea) {
    ShowPage();
    clan->myGuildTask = {MakeTask(1, ClanData::ACCEPT, 2)};
    page->HandleClanTaskList();
    // The flag is static and may hold any value from before; setting it to true first makes the
    // later false the click's doing.
    PadHost::IsShowApp = true;
    page->guild_task_list[0]->OnClickDo();
    EXPECT_EQ(panel->OpenType, PadConst::OpenUiType::DoNothing);
    EXPECT_FALSE(PadHost::IsShowApp);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
