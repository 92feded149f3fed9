/*
 * Runs the guild task page with its three tabs of own, finished and shared tasks. Requests go out
 * through CServicesGuild; the lists are read from ClanData, sorted there in place by the Update
 * methods and handed to DrawRows, which fills row objects that already lie under the grids. Init
 * has to gather those rows and the task limit before anything is drawn. OnToggleTabs stores the
 * open tab in type and UpdatePage shows its panel. The accept, done and double handlers act on
 * currentTask, so SelectTask has to come before them.
 */
#include "features/guild/panels/Clan_Activity.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guildboss.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/GuildTaskRows.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/template_guild_task.h"
#include "features/guild/panels/template_rewardGuild_task.h"
#include "features/social/CServicesChat.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// Members are registered under strings that the compiler does not compare with the C++ names, so
// renaming a member leaves its string as it was. A new widget or handler needs its own entry here.
CORV_TYPE(Clan_Activity, ClanPageBase, Field("Toggles", &Clan_Activity::Toggles),
          Field("toggle_1", &Clan_Activity::toggle_1), Field("toggle_2", &Clan_Activity::toggle_2),
          Field("toggle_3", &Clan_Activity::toggle_3), Field("task", &Clan_Activity::task),
          Field("guildTaskParent", &Clan_Activity::guildTaskParent), Field("TaskNoItemTip", &Clan_Activity::TaskNoItemTip),
          Field("TaskNoItemTipLab", &Clan_Activity::TaskNoItemTipLab),
          Field("btn_openShare", &Clan_Activity::btn_openShare),
          Field("btn_openShareLab", &Clan_Activity::btn_openShareLab),
          Field("btn_refresh1", &Clan_Activity::btn_refresh1), Field("btn_refreshLab", &Clan_Activity::btn_refreshLab),
          Field("TaskRed", &Clan_Activity::TaskRed), Field("tasktips", &Clan_Activity::tasktips),
          Field("taskNumObj", &Clan_Activity::taskNumObj), Field("tasknum_title", &Clan_Activity::tasknum_title),
          Field("tasknum_value", &Clan_Activity::tasknum_value), Field("btn_refresh", &Clan_Activity::btn_refresh),
          Field("btn_refresh_text", &Clan_Activity::btn_refresh_text),
          Field("refreshPrice", &Clan_Activity::refreshPrice), Field("priceIcon", &Clan_Activity::priceIcon),
          Field("RefreshBtnLab", &Clan_Activity::RefreshBtnLab), Field("mySharePanel", &Clan_Activity::mySharePanel),
          Field("finishTaskParent", &Clan_Activity::finishTaskParent),
          Field("MyShareNoItemTip", &Clan_Activity::MyShareNoItemTip),
          Field("MyShareNoItemTipLab", &Clan_Activity::MyShareNoItemTipLab), Field("share", &Clan_Activity::share),
          Field("OtherTaskParent", &Clan_Activity::OtherTaskParent),
          Field("ShareNoItemTip", &Clan_Activity::ShareNoItemTip),
          Field("ShareNoItemTipLab", &Clan_Activity::ShareNoItemTipLab), Field("ShareDes", &Clan_Activity::ShareDes),
          Field("SharePanelDes", &Clan_Activity::SharePanelDes),
          Field("myShareRewardPanel", &Clan_Activity::myShareRewardPanel),
          Field("RewarTaskParent", &Clan_Activity::RewarTaskParent),
          Field("ShareRewardNoItemTip", &Clan_Activity::ShareRewardNoItemTip),
          Field("ShareRewardNoItemTipLab", &Clan_Activity::ShareRewardNoItemTipLab),
          Field("myShareRewardTitle", &Clan_Activity::myShareRewardTitle),
          Field("myShareRewardDes", &Clan_Activity::myShareRewardDes),
          Field("ShareRewBtnLab", &Clan_Activity::ShareRewBtnLab),
          Field("myShareRewardObj", &Clan_Activity::myShareRewardObj),
          Field("myShareRewardAllExpNum", &Clan_Activity::myShareRewardAllExpNum),
          Field("myShareRewardAllMoneyNum", &Clan_Activity::myShareRewardAllMoneyNum),
          Field("myShareRewardAllJiJingNum", &Clan_Activity::myShareRewardAllJiJingNum),
          Field("titleTexture", &Clan_Activity::titleTexture), Field("TogActive", &Clan_Activity::TogActive),
          Field("ClanPanle", &Clan_Activity::ClanPanle), Method("OnToggleTabs", &Clan_Activity::OnToggleTabs),
          Method("OnClickRefresh", &Clan_Activity::OnClickRefresh), Method("OnClickReset", &Clan_Activity::OnClickReset),
          Method("OnClickOpenShare", &Clan_Activity::OnClickOpenShare),
          Method("OnClickRefreshShare", &Clan_Activity::OnClickRefreshShare),
          Method("OnOpenShareRewardPanel", &Clan_Activity::OnOpenShareRewardPanel),
          Method("OnCloseShareRewardPanel", &Clan_Activity::OnCloseShareRewardPanel),
          Method("OnClickClose", &Clan_Activity::OnClickClose), Method("OnClickAccept", &Clan_Activity::OnClickAccept),
          Method("OnClickDone", &Clan_Activity::OnClickDone), Method("OnClickDouble", &Clan_Activity::OnClickDouble),
          Method("OnClickHead", &Clan_Activity::OnClickHead));

namespace {

using guildtaskrows::Text;
using TaskPtr = ClanPageBase::TaskPtr;

constexpr int32_t kClanChannel = 2;
// Asked about the guild temple with this floor: all floors.
constexpr int32_t kAllFloors = 0;
// The sprite is found by this exact name; the brackets are full-width characters, and ASCII ones
// would make a different name.
constexpr const char* kPriceSprite = "新绑钻（小）";

// Tab toggles by object name.
constexpr std::array<std::pair<std::string_view, int>, 3> kTabs = {{
    {"ToggleTask", Clan_Activity::OwnTasks},
    {"ToggleOverTask", Clan_Activity::FinishedTasks},
    {"ToggleShare", Clan_Activity::SharedTasks},
}};

// The labels Init fills once.
struct FixedLabel {
    // A pointer to member rather than a label, so the table can be constexpr and Init applies it
    // to its own instance.
    engine::Ref<UILabel> Clan_Activity::*label;
    const char* key;
};
// Init walks the whole table, so a further fixed text needs one more row here and no other code.
constexpr FixedLabel kFixedLabels[] = {
    {&Clan_Activity::TaskNoItemTipLab, "tips4"},
    {&Clan_Activity::ShareNoItemTipLab, "tips1"},
    {&Clan_Activity::MyShareNoItemTipLab, "tips2"},
    {&Clan_Activity::ShareRewardNoItemTipLab, "tips3"},
    {&Clan_Activity::toggle_1, "mission"},
    {&Clan_Activity::toggle_2, "overmission"},
    {&Clan_Activity::toggle_3, "share"},
    {&Clan_Activity::tasknum_title, "missionLeft"},
    {&Clan_Activity::btn_refresh_text, "missionReset"},
    {&Clan_Activity::tasktips, "tasktips"},
    {&Clan_Activity::myShareRewardTitle, "des_2"},
    {&Clan_Activity::myShareRewardDes, "des_3"},
    {&Clan_Activity::ShareDes, "des_5"},
    {&Clan_Activity::SharePanelDes, "shareneeddes"},
    {&Clan_Activity::ShareRewBtnLab, "des_6"},
    {&Clan_Activity::RefreshBtnLab, "missionRefresh"},
    {&Clan_Activity::btn_openShareLab, "openShareLab"},
    {&Clan_Activity::btn_refreshLab, "refreshLab"},
};

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// For a Ref to a GameObject both overloads match equally well and the language prefers this
// non-template one. Widgets go to the template, which switches the object they sit on.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A borrowed pointer that may be null. The methods below fetch it anew on each call and test it
// instead of storing it.
ClanData* Clan() { return GameDataManager::clanData.get(); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

int32_t Constant(const char* id) { return LoadConfigManager::GetCommonConstant(id); }

// Rows are collected, not created, so the number lying under a grid sets how many tasks it can
// show. Without a grid the list is empty and the drawing loops do nothing.
template <class Row>
std::vector<engine::Ref<Row>> RowsUnder(const engine::Ref<UIGrid>& grid) {
    return grid ? grid->gameObject()->GetComponentsInChildren<Row>(true) : std::vector<engine::Ref<Row>>{};
}

// The grid placed again and its scroll view back at the top.
void Reposition(const engine::Ref<UIGrid>& grid) {
    if (!grid) return;
    // The cells are placed first, so the scroll view is reset against their new positions.
    grid->Reposition();
    if (auto view = UITools::FindInParents<UIScrollView>(grid->gameObject())) view->ResetPosition();
}

// Reorders the caller's list itself, which here is the one inside ClanData. Tasks of equal state
// keep their relative order, so a redraw does not shuffle them, and a null entry counts as state
// 0.
void SortByStateDescending(std::vector<TaskPtr>& tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskPtr& a, const TaskPtr& b) {
        return (a ? a->state() : 0) > (b ? b->state() : 0);
    });
}

}  // namespace

void Clan_Activity::Awake() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__Awake_Void__Delegate", this);
    ClanPageBase::Awake();
    Init();
    // The braces copy two Refs, not the grids, so the settings reach the real grids. The
    // finished-task grid is left out: its order comes from the share state, which CustomSort does
    // not look at.
    for (const engine::Ref<UIGrid>& grid : {guildTaskParent, OtherTaskParent}) {
        if (!grid) continue;
        grid->sorting = UIGrid::Sorting::Custom;
        grid->onCustomSort = &Clan_Activity::CustomSort;
    }
}

void Clan_Activity::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__Init_Void__Delegate", this);
    // Read once and kept; both the counter text in HandleClanTaskList and the limit test in
    // UpateSendTaskOverMsg use this value.
    TaskMaxNum = Constant("1441");
    LoadTextureUi(titleTexture, "guildtasktitle", true, {});
    for (const FixedLabel& f : kFixedLabels)
        if (const engine::Ref<UILabel>& l = this->*f.label) l->SetText(Text(f.key));
    guild_task_list = RowsUnder<template_guild_task>(guildTaskParent);
    finish_task_list = RowsUnder<template_guild_task>(finishTaskParent);
    other_task_list = RowsUnder<template_guild_task>(OtherTaskParent);
    rewar_task_list = RowsUnder<template_rewardGuild_task>(RewarTaskParent);
}

// Sends the requests and draws nothing; the own-task rows are filled when HandleClanTaskList is
// called.
void Clan_Activity::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnEnable_Void__Delegate", this);
    CServicesGuild::SendGuildTaskGetList();
    CServicesGuild::SendTempleInfo(kAllFloors);
}

void Clan_Activity::HandleClanTaskList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__HandleClanTaskList_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (!clan) return;
    // With a limit of 5, four refreshes leave 1 and the button stays lit; the fifth leaves 0 and
    // turns it gray.
    const bool spent = Constant("1676") - clan->ClanTaskRefreshTimes < 1;
    if (btn_refresh) {
        ExtensionMethods::SetGray(btn_refresh, spent);
        if (btn_refresh_text) {
            btn_refresh_text->SetColor(spent ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::white());
            btn_refresh_text->SetEffectStyle(spent ? UILabel::Effect::None : UILabel::Effect::Outline);
        }
    }
    // Redraws the own-task rows whichever tab is open. The shared list has its own event,
    // UpdateOtherShareTask.
    UpdateTask();
    UpdatePrice();
    if (tasknum_value)
        tasknum_value->SetText(
            common::StringFormat::Format("({0}/{1})", int64_t(clan->ClanTaskFinshTimes), int64_t(TaskMaxNum)));
}

// Row i stands for task i, so the list has to be sorted before the call. The complete flag picks
// which tasks may appear: true for finished ones, false for the others. A task of the wrong kind
// hides its row instead of passing it to the next task: for a finished task followed by an open
// one and complete = false, row 0 is hidden and row 1 shown.
void Clan_Activity::DrawRows(std::vector<TaskPtr>& tasks, const std::vector<engine::Ref<template_guild_task>>& rows,
                             bool complete, const engine::Ref<UIGrid>& grid) {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__DrawRows_List_List_Boolean_Object_Void__Delegate", this, tasks, rows,
                     complete, grid);
    bool any = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        template_guild_task* row = rows[i] ? rows[i].get() : nullptr;
        if (!row) continue;
        // Rows beyond the end of the list get null and are hidden, which clears what an earlier,
        // longer list had put there.
        const TaskPtr t = i < tasks.size() ? tasks[i] : nullptr;
        const bool shown = t && (t->state() == ClanData::COMPLETE) == complete;
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        row->SetData(t, ClanPanle);
        any = true;
    }
    if (tasks.size() > rows.size())
        engine::LogWarningF("Clan_Activity: {} tasks for {} rows; the rest stay unshown", tasks.size(), rows.size());
    // These three belong to the own-task tab alone. They depend on whether a row was shown, not on
    // the list size, so a list holding nothing but finished tasks also brings up the empty tip and
    // the two buttons.
    if (grid == guildTaskParent) {
        Show(btn_openShare, !any);
        Show(btn_refresh1, !any);
        Show(TaskNoItemTip, !any);
    }
    // Comes last because the grid's custom sort reads the task stored in each row, which SetData
    // has just replaced.
    Reposition(grid);
}

void Clan_Activity::UpdateTask() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdateTask_Void__Delegate", this);
    ClanData* clan = Clan();
    if (!IsShow() || !clan) return;
    Show(TaskRed, clan->Red.TaskRed);
    // Has to precede DrawRows, which pairs rows and tasks by index.
    SortByStateDescending(clan->myGuildTask);
    DrawRows(clan->myGuildTask, guild_task_list, false, guildTaskParent);
}

void Clan_Activity::UpdateFinishTask() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdateFinishTask_Void__Delegate", this);
    ClanData* clan = Clan();
    if (!IsShow() || !clan) return;
    Show(MyShareNoItemTip, clan->myFinishGuildTask.empty());
    // Ascending, unlike the other two lists: tasks with the lowest share state come first, and a
    // null entry counts as 0.
    std::stable_sort(clan->myFinishGuildTask.begin(), clan->myFinishGuildTask.end(),
                     [](const TaskPtr& a, const TaskPtr& b) {
                         return (a ? a->sharestate() : 0) < (b ? b->sharestate() : 0);
                     });
    DrawRows(clan->myFinishGuildTask, finish_task_list, true, finishTaskParent);
}

void Clan_Activity::UpdateOtherShareTask() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdateOtherShareTask_Void__Delegate", this);
    ClanData* clan = Clan();
    if (!IsShow() || !clan) return;
    Show(ShareNoItemTip, clan->OtherShaerTask.empty());
    SortByStateDescending(clan->OtherShaerTask);
    DrawRows(clan->OtherShaerTask, other_task_list, false, OtherTaskParent);
}

// Lists the finished tasks that someone has taken through sharing and adds up their rewards.
// tempList is rebuilt on each call and holds shared pointers to the same task objects as ClanData,
// so nothing is copied.
void Clan_Activity::UpdateRewardTask() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdateRewardTask_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (!IsShow() || !clan) return;
    tempList.clear();
    for (const TaskPtr& t : clan->myFinishGuildTask)
        if (t && t->state() == ClanData::COMPLETE && t->sharetasknum() > 0) tempList.push_back(t);
    Show(ShareRewardNoItemTip, tempList.empty());
    // The slots are exp, money and JiJing, in the same order as labels and myShareRewardObj below;
    // changing one order means changing all three. The sums are 64-bit because each reward is
    // multiplied by the number of takers.
    int64_t totals[3] = {0, 0, 0};
    for (size_t i = 0; i < rewar_task_list.size(); ++i) {
        template_rewardGuild_task* row = rewar_task_list[i] ? rewar_task_list[i].get() : nullptr;
        if (!row) continue;
        const bool shown = i < tempList.size();
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The row gets its task before the reward getters are read, so the amounts belong to this
        // task. A reward of 100 exp with 3 takers adds 300.
        row->SetData(tempList[i]);
        const int64_t takers = row->getData() ? row->getData()->sharetasknum() : 1;
        totals[0] += int64_t(row->RewardExp()) * takers;
        totals[1] += int64_t(row->RewardMoney()) * takers;
        totals[2] += int64_t(row->RewardJiJing()) * takers;
    }
    const engine::Ref<UILabel> labels[] = {myShareRewardAllExpNum, myShareRewardAllMoneyNum,
                                           myShareRewardAllJiJingNum};
    for (size_t i = 0; i < 3; ++i) {
        // The object list is filled from outside this code and may be shorter than three; a
        // missing entry becomes null, which Show skips.
        const engine::Ref<engine::GameObject> obj = i < myShareRewardObj.size() ? myShareRewardObj[i] : nullptr;
        // Hidden first, so a total that is now 0 does not leave an earlier amount on screen.
        Show(obj, false);
        if (totals[i] <= 0) continue;
        Show(obj, true);
        if (labels[i])
            labels[i]->SetText(common::StringFormat::Format("x{0}", UIUtility::GetSuitBagItemNum(totals[i])));
    }
    Reposition(RewarTaskParent);
}

// Three price steps by the number of refreshes made. The first bound is inclusive and the second
// exclusive: with 1677 = 2 and 1678 = 5, n from 0 to 2 costs constant 1679, 3 and 4 cost 1680, and
// 5 or more costs 1681.
int32_t Clan_Activity::RefreshPrice(int32_t n) {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_Activity__RefreshPrice_Int32_Int32__Delegate", nullptr, n);
    if (n <= Constant("1677")) return Constant("1679");
    if (n < Constant("1678")) return Constant("1680");
    return Constant("1681");
}

// Without guild data the price for 0 refreshes is shown. OnClickRefresh reads this label back for
// its question, so the text has to stay the bare number.
void Clan_Activity::UpdatePrice() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdatePrice_Void__Delegate", this);
    const ClanData* clan = Clan();
    const int32_t price = RefreshPrice(clan ? clan->ClanTaskRefreshTimes : 0);
    if (refreshPrice) refreshPrice->SetText(std::to_string(price));
    if (priceIcon) priceIcon->SetSpriteName(kPriceSprite);
}

void Clan_Activity::UpateSendTaskOverMsg() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpateSendTaskOverMsg_Void__Delegate", this);
    const ClanData* clan = Clan();
    // Nothing records that the message was sent: each call made with the limit reached posts it to
    // chat again, so the caller decides how often it appears.
    if (!clan || clan->ClanTaskFinshTimes < TaskMaxNum) return;
    CServicesChat::SendChat(kClanChannel, common::StringFormat::Format(Text("tasktips1"), {}), 0, 0, 0, 0, 0);
}

// Rows are matched by playertaskid because the message may be another object than the one the row
// holds. With the finished tab closed they are left alone, since UpdatePage redraws them when it
// opens. The reward list is refreshed in both cases.
void Clan_Activity::UpdataShareState(TaskPtr t) {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdataShareState_GuildTaskMsg_Void__Delegate", this, t);
    if (t && mySharePanel && mySharePanel->activeSelf())
        for (const engine::Ref<template_guild_task>& row : finish_task_list)
            if (row && row->getData() && row->getData()->playertaskid() == t->playertaskid()) row->UpDataShareState(t);
    UpdateRewardTask();
}

// The index counts positions in Toggles. Each toggle is told on or off, so an index outside the
// list passes false to all of them.
void Clan_Activity::SetTogIndex(int tog) {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__SetTogIndex_Int32_Void__Delegate", this, tog);
    for (size_t i = 0; i < Toggles.size(); ++i)
        if (Toggles[i]) Toggles[i]->Set(int(i) == tog, true);
}

void Clan_Activity::OnToggleTabs() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnToggleTabs_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // The handler serves several toggles and acts just for one that is on and in the tab group;
    // the one being switched off would otherwise trigger a second page update.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    const std::string& name = tog->gameObject()->name();
    // A name missing from kTabs leaves type unchanged. The type has to be set before UpdatePage,
    // which reads nothing else to choose the panel.
    for (const auto& [tabName, tabType] : kTabs)
        if (name == tabName) type = tabType;
    ExtensionMethods::SetActiveRightToggleTextColor(Toggles);
    UpdatePage();
    ClickSound();
}

// Hides everything first, so no panel of the former tab stays behind and an unknown type shows
// none. The finished and shared lists are redrawn on opening; the own tasks are not, as
// HandleClanTaskList keeps their rows current while other tabs are open.
void Clan_Activity::UpdatePage() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__UpdatePage_Void__Delegate", this);
    Show(task, false);
    Show(mySharePanel, false);
    Show(share, false);
    Show(taskNumObj, false);
    if (type == OwnTasks) {
        Show(taskNumObj, true);
        Show(task, true);
    } else if (type == FinishedTasks) {
        Show(mySharePanel, true);
        UpdateFinishTask();
    } else if (type == SharedTasks) {
        Show(share, true);
        Show(taskNumObj, true);
        UpdateOtherShareTask();
    }
}

void Clan_Activity::OnClickRefresh() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickRefresh_Void__Delegate", this);
    ClickSound();
    const ClanData* clan = Clan();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!clan || !tips) return;
    // The label's text is preferred so that the question names the price the player sees; it is
    // computed again when the label is absent.
    const std::string price = refreshPrice ? refreshPrice->text() : std::to_string(RefreshPrice(clan->ClanTaskRefreshTimes));
    const std::string left = std::to_string(Constant("1676") - clan->ClanTaskRefreshTimes);
    // The request goes out on confirmation alone. The callbacks capture nothing, so they do not
    // depend on the page still existing when the player answers.
    tips->ShowDialogTip(DebugTrace::Printf(common::GameTexts::Language("guild", "resetCost"), price, left),
                        [] { CServicesGuild::SendGuildTaskRefresh(1); }, [] {});
}

void Clan_Activity::OnClickReset() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickReset_Void__Delegate", this);
    OnClickRefresh();
}

void Clan_Activity::OnClickOpenShare() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickOpenShare_Void__Delegate", this);
    // A position in Toggles, not a tab type; OnToggleTabs finds the type by the toggle's object
    // name.
    SetTogIndex(2);
}

void Clan_Activity::OnClickRefreshShare() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickRefreshShare_Void__Delegate", this);
    CServicesGuild::SendGuildTaskGetList();
    ClickSound();
}

void Clan_Activity::OnOpenShareRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnOpenShareRewardPanel_Void__Delegate", this);
    // Filled before the panel is shown, so it does not open with the rows and totals of an earlier
    // visit.
    UpdateRewardTask();
    Show(myShareRewardPanel, true);
    ClickSound();
}

void Clan_Activity::OnCloseShareRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnCloseShareRewardPanel_Void__Delegate", this);
    Show(myShareRewardPanel, false);
    ClickSound();
}

// Hides this page and gives the view back to TogActive, which shows its common part again.
void Clan_Activity::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (TogActive) TogActive->SetCommonShow(true);
    ClickSound();
}

void Clan_Activity::OnClickAccept() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickAccept_Void__Delegate", this);
    // Just a task not yet accepted is sent; with another state, or no task selected, the click
    // makes its sound and nothing more. The pad closes and the tip appears at once, without
    // waiting for an answer.
    if (currentTask && currentTask->state() == ClanData::NOTACCEPT) {
        CServicesGuild::SendGuildTaskAccept(currentTask->playertaskid(), 0, 0);
        if (ClanPanle) ClanPanle->ShowPad(false);
        MidTip(common::GameTexts::Language("guild", "guildTaskShow"));
    }
    ClickSound();
}

void Clan_Activity::OnClickDone() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickDone_Void__Delegate", this);
    if (currentTask) CServicesGuild::SendGuildTaskSubmit(currentTask->playertaskid(), 0);
    ClickSound();
}

// The same submit as OnClickDone, but with 1 instead of 0 as last argument.
void Clan_Activity::OnClickDouble() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickDouble_Void__Delegate", this);
    if (currentTask) CServicesGuild::SendGuildTaskSubmit(currentTask->playertaskid(), 1);
}

void Clan_Activity::OnClickHead() {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__OnClickHead_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (currentBoss && clan) {
        // Find gives a pointer to a stored pointer, so both are tested before the message is read.
        // A player id of 0 counts as nobody, and the click then falls through to the tip.
        if (const auto* floor = clan->clanBossInfo.Find(currentBoss->FLOOR); floor && *floor && (*floor)->playerid() != 0) {
            CServicesPlayer::SendSelectBasePlayer(int((*floor)->playerid()), 103);
            return;
        }
    }
    MidTip(Text("NoHeadTip"));
}

// The page shares ownership, so the task outlives a change of the lists it came from. Passing null
// clears the choice, and the accept, done and double handlers then send nothing.
void Clan_Activity::SelectTask(TaskPtr t) {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__SelectTask_GuildTaskMsg_Void__Delegate", this, t);
    currentTask = std::move(t);
}

// The caller owns the cell list and passes the same one again: it grows when an award needs more
// cells and otherwise is reused, with the surplus hidden rather than destroyed.
void Clan_Activity::ShowAwardItemWindow(engine::Ref<UIGrid> parent, const std::string& award,
                                        std::vector<engine::Ref<GuiBagItem>>& list) {
    CORV_HOTFIX_HOOK(void, "__Clan_Activity__ShowAwardItemWindow_UIGrid_String_List_Void__Delegate", this, parent,
                     award, &list);
    if (!parent) return;
    std::vector<std::string> keys;
    // Splits at semicolons: "a;b" gives the keys a and b. An empty award skips the loop, so there
    // are no keys and all existing cells are hidden below.
    for (size_t start = 0; !award.empty();) {
        const size_t c = award.find(';', start);
        keys.push_back(award.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    GuiBagItemTools* tools = GuiBagItemTools::instance();
    while (list.size() < keys.size()) {
        engine::Ref<GuiBagItem> cell = tools ? tools->CreateGuiBagItem(parent->transform()) : engine::Ref<GuiBagItem>();
        if (!cell) {
            engine::LogError("Clan_Activity: no item cell factory; the award shows fewer items");
            // Leaving the loop is needed, as a factory that yields no cell would keep it running
            // forever. Cells made so far are still filled.
            break;
        }
        list.push_back(cell);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (i >= keys.size()) {
            list[i]->gameObject()->SetActive(false);
            continue;
        }
        // A key without item information leaves its cell as it was.
        const std::optional<ItemInfoData> info = LoadConfigManager::GetItemInfoData(keys[i]);
        if (!info) continue;
        list[i]->gameObject()->SetActive(true);
        list[i]->SetIntValue(info->Id);
        list[i]->SetLock(info->IsBnd);
    }
    // Placed last, when it is settled which cells are active.
    parent->Reposition();
}

// Comparer for the own and shared grids. A negative result puts the first argument ahead, so
// higher states come first, matching SortByStateDescending: states 2 and 1 give -1.
int Clan_Activity::CustomSort(engine::Transform* t2, engine::Transform* t1) {
    CORV_HOTFIX_HOOK(int, "__Clan_Activity__CustomSort_Object_Object_Int32__Delegate", nullptr, t2, t1);
    auto taskOf = [](engine::Transform* t) -> TaskPtr {
        if (!t) return nullptr;
        auto row = t->gameObject()->GetComponent<template_guild_task>();
        return row ? row->getData() : nullptr;
    };
    const TaskPtr a = taskOf(t2), b = taskOf(t1);
    // A child without a row component or without a task compares as equal to everything.
    if (!a || !b) return 0;
    return b->state() < a->state() ? -1 : b->state() > a->state() ? 1 : 0;
}
