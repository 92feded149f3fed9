// The task panel's entrust tab: the accepted entrust task, or the card selected on the
// entrust NPC page, with its buttons.
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/TaskScreenShared.h"
#include "features/task/screens/WeiTuoItem.h"
#include "features/task/screens/npc_type5.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/entrust_task.pb.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using namespace taskscreens;

namespace {

// One row per DIFF value, holding both the text colour and the sprite name, so GetDiffColor and
// GetDiffBg cannot disagree on which difficulties exist. Colour channels are written as n / 255
// because the engine colour takes floats from 0 to 1.
struct Difficulty {
    int diff;
    engine::Color color;
    const char* background;
};
constexpr Difficulty kDifficulties[] = {
    {1, {110 / 255.0f, 242 / 255.0f, 133 / 255.0f, 1}, "简单底"},
    {2, {254 / 255.0f, 234 / 255.0f, 75 / 255.0f, 1}, "普通底"},
    {3, {255 / 255.0f, 132 / 255.0f, 124 / 255.0f, 1}, "难度底"},
};

// Returns a pointer into the static table, so it stays valid, or null for a DIFF outside 1 to 3.
// Both callers must handle the null and each has its own fallback.
const Difficulty* FindDifficulty(int diff) {
    for (const Difficulty& d : kDifficulties)
        if (d.diff == diff) return &d;
    return nullptr;
}

// FUN_TYPE of the tasks that SetButtonState gives the go button instead of the complete button
// once they reach state 1.
constexpr int32_t kTalkGoal = 70;

// A tap runs the handler, then the first link of the button's caption when it has one.
template <class F>
void OnTap(const engine::Ref<engine::GameObject>& go, F f, engine::Ref<UILabel> Pad_Task::*caption = nullptr) {
    // A missing button is skipped. onClick is assigned, not added to, so running
    // InitEntrustTaskLab again does not make one tap fire twice.
    if (go)
        UIEventListener::Get(go)->onClick = [f, caption](engine::Ref<engine::GameObject>) {
            // The panel is looked up at the tap instead of being captured, so a handler that
            // outlives the panel finds no instance and does nothing.
            Pad_Task* p = Pad_Task::Instance();
            if (!p) return;
            (p->*f)();
            // The label is read through a member pointer after the handler has run, so the link
            // followed is the one in the caption at that moment, not the one present when the tap
            // was wired.
            if (caption) RunFirstLink(p->*caption);
        };
}

}  // namespace

bool Pad_Task::EntrustNpcPageOpen() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Task__EntrustNpcPageOpen_Boolean__Delegate", this);
    return Type5 && Type5->gameObject()->activeSelf();
}

// Chooses what the tab shows, in this order: an accepted entrust task, the first card of the open
// NPC page, or the noMis label when the page is closed. The old selection is dropped first, so the
// submit and abandon handlers cannot act on a task that has left the list.
void Pad_Task::UpdateEntrustTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateEntrustTask_Void__Delegate", this);
    _misEntrust = nullptr;
    _misTaskData.reset();
    for (const PlayerTaskData& t : MissionData::Instance().mDailyTask) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID);
        // Either entrust type counts and the first match in list order wins. Records without a
        // config row are passed over, so _misEntrust is never null when _misTaskData is set.
        if (row && (row->TYPE == MissionData::DailyEntrustTask || row->TYPE == MissionData::DailyRepeatEntrustTask)) {
            _misTaskData = t;
            _misEntrust = row;
            break;
        }
    }
    const bool pageOpen = EntrustNpcPageOpen();
    // CheckHasEntrustTask must stay the left operand: it also switches labels, and the other order
    // would skip it while the page is closed. With the page closed its false result does not end
    // the update, and the next line hides the label it may have shown.
    if (!CheckHasEntrustTask() && pageOpen) return;
    ShowOf(noEntrustTask, false);
    if (_misTaskData) {
        Show(CurnTaskObj, true);
        ShowOf(noMis, false);
        SetCurnSelectEntrustMisData(_misEntrust, _misTaskData->SubmitState);
    } else if (!pageOpen) {
        Show(CurnTaskObj, false);
        ShowOf(noMis, true);
    } else {
        const auto& cards = Type5->WeiTuoList();
        // Only an active first card is selected. Otherwise nothing is picked here and _misEntrust
        // stays null.
        if (!cards.empty() && cards[0] && cards[0]->gameObject()->activeSelf()) Type5->SetDefSelectCardIndex(0);
    }
}

// False only when the page has a list and that list is empty. A missing page or a null list counts
// as having tasks, so the empty notice is not shown before there is a list to judge.
bool Pad_Task::CheckHasEntrustTask() {
    CORV_HOTFIX_HOOK(bool, "__Pad_Task__CheckHasEntrustTask_Boolean__Delegate", this);
    ShowOf(noEntrustTask, false);
    if (!Type5) return true;
    const auto* list = Type5->CurrentList();
    if (!list || !list->empty()) return true;
    ShowOf(noEntrustTask, true);
    Show(CurnTaskObj, false);
    ShowOf(noMis, false);
    return false;
}

void Pad_Task::SetCurnSelectEntrustMisData(const T_base_daily_task* data, int misState) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__SetCurnSelectEntrustMisData_T_base_daily_task_Int32_Void__Delegate", this, data,
                     misState);
    // Stored before the null check, so passing null clears the selection but leaves the widgets as
    // they were.
    _misEntrust = data;
    if (!data) return;
    Show(CurnTaskObj, true);
    ShowOf(noMis, false);
    SetText(misName, T("MissionName", data->NAME));
    if (nanDu) {
        nanDu->SetText(T("dailymission", "dailydiff_" + std::to_string(data->DIFF)));
        nanDu->SetColor(GetDiffColor(data->DIFF));
    }
    if (DiffBg) DiffBg->SetSpriteName(GetDiffBg(data->DIFF));
    const std::string gonow = T("taskpanel", "gonow");
    const std::vector<std::string> pos = SplitKeep(data->TASKPOS, ',');
    // Three or more comma fields give a move link: a TASKPOS of "3,120,45" becomes
    // "[url=MoveToPos_3_120_45]" around the caption. Otherwise task 12 gets
    // "[url=AutoMis_12_1][/url]" before the caption. That link encloses no text but still works,
    // since FirstLink reads only the target.
    if (pos.size() >= 3 && !data->TASKPOS.empty())
        SetText(QianWangLab, "[url=MoveToPos_" + std::to_string(ExtensionMethods::ToInt(pos[0])) + "_" +
                                 std::to_string(ExtensionMethods::ToInt(pos[1])) + "_" +
                                 std::to_string(ExtensionMethods::ToInt(pos[2])) + "]" + gonow + "[/url]");
    else
        SetText(QianWangLab, "[url=AutoMis_" + std::to_string(data->DAILY_TASK_ID) + "_1][/url]" + gonow);
    // Reads _misEntrust for the talk case, so it has to come after the assignment above.
    SetButtonState(misState);
    // Puts the task's chat text in misLab, the same label UpDataRunTaskProgressData fills with
    // progress. Whichever runs last is what the player sees.
    SetText(misLab, T("DailyMissionChat", data->DAILY_TASK_ID));
    SetText(misDes, T("DailyMissionStory", data->DAILY_TASK_ID));
    const auto* rewards = LoadConfigManager::DailyTaskRewardContainer;
    // Reward rows are keyed by task id plus "_0", so task 12 looks up "12_0". Without the table,
    // the row or the template item, the grid is not touched.
    if (const T_base_daily_task_reward* reward =
            rewards ? rewards->dict.Get(std::to_string(data->DAILY_TASK_ID) + "_0") : nullptr;
        reward && tempBagItem)
        UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), reward->REWARD_INFO, RunTaskRewardGrid, true, false,
                                      "", false);
}

// Shows at most one of three buttons: -1 gives accept, 0 gives go, 1 gives complete, and other
// values such as 2 hide all three. A talk task in state 1 gets go instead, because its last step
// is still a walk to someone. The abandon button is not switched here.
void Pad_Task::SetButtonState(int state) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__SetButtonState_Int32_Void__Delegate", this, state);
    bool complete = false, accept = false, go = false;
    switch (state) {
        case 1:
            if (_misEntrust && _misEntrust->FUN_TYPE == kTalkGoal)
                go = true;
            else
                complete = true;
            break;
        case -1: accept = true; break;
        case 0: go = true; break;
        default: break;
    }
    Show(wanCheng, complete);
    Show(lingQu, accept);
    Show(QianWang, go);
}

engine::Color Pad_Task::GetDiffColor(int diff) {
    CORV_HOTFIX_HOOK(engine::Color, "__Pad_Task__GetDiffColor_Int32_Color__Delegate", nullptr, diff);
    const Difficulty* d = FindDifficulty(diff);
    // An unknown difficulty reads as white text.
    return d ? d->color : engine::Color::white();
}

std::string Pad_Task::GetDiffBg(int diff) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Task__GetDiffBg_Int32_String__Delegate", nullptr, diff);
    const Difficulty* d = FindDifficulty(diff);
    // An unknown difficulty falls back to the background of difficulty 1, so the sprite name is
    // never empty.
    return d ? d->background : kDifficulties[0].background;
}

void Pad_Task::OpenTalkEntrust() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OpenTalkEntrust_Void__Delegate", this);
    if (!Type5) return;
    Type5->Show(true);
    Type5->SetMisData();
}

// Matches one exact TYPE. To ask for an entrust task of either kind, as UpdateEntrustTask does, a
// caller must test both types.
bool Pad_Task::GetEntrustTask(int taskType) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Task__GetEntrustTask_Int32_Boolean__Delegate", this, taskType);
    for (const PlayerTaskData& t : MissionData::Instance().mDailyTask)
        if (const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID); row && row->TYPE == taskType)
            return true;
    return false;
}

void Pad_Task::UpDataRunTaskProgressData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpDataRunTaskProgressData_Void__Delegate", this);
    // Cleared first, so a selected card that has not been accepted, and so has no record in
    // mDailyTask, leaves the label blank.
    SetText(misLab, "");
    if (!_misEntrust) return;
    for (const PlayerTaskData& t : MissionData::Instance().mDailyTask)
        if (t.TaskID == _misEntrust->DAILY_TASK_ID) {
            // Passes the live record, not the copy in _misTaskData, which may be older than the
            // list.
            SetText(misLab, MissionData::GetDailyTaskFunDesc(_misEntrust, &t));
            return;
        }
}

void Pad_Task::InitEntrustTaskLab() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__InitEntrustTaskLab_Void__Delegate", this);
    SetText(lingQuLab, T("npcpanel", "lingqu"));
    SetText(fangQiLab, T("npcpanel", "fangqi"));
    SetText(wanChengLab, T("npcpanel", "wancheng"));
    SetText(jiangLi, T("task", "EntrustTaskReward"));
    SetText(misDesLab, T("task", "misdeslab"));
    SetText(noMis, T("task", "nomis"));
    SetText(noEntrustTask, T("task", "noEntrustTask"));
    std::string link;
    // Without the link row the caption is the plain go text, and a tap on it then only closes the
    // panel.
    if (const auto* links = LoadConfigManager::LinkContainer)
        if (const T_base_link* row = links->Dic.Get(kEntrustNpcLink)) link = row->LINK;
    SetText(QianWangNpc, T("taskpanel", "gonow") + link);
    OnTap(lingQu, &Pad_Task::OnClickLingQu);
    OnTap(wanCheng, &Pad_Task::OnClickWanCheng);
    OnTap(fangQi, &Pad_Task::OnClickFangQi);
    OnTap(QianWang, &Pad_Task::OnClickQianWang, &Pad_Task::QianWangLab);
    OnTap(QianWangNpcObj, &Pad_Task::OnClickClose, &Pad_Task::QianWangNpc);
}

// Accepting needs the NPC page open; otherwise a tip says so and nothing is sent. The sound plays
// in both cases, while submit and abandon stay silent when no task is selected.
void Pad_Task::OnClickLingQu() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickLingQu_Void__Delegate", this);
    if (!EntrustNpcPageOpen())
        MidTip(T("task", "neednpcnearby"));
    else if (_misEntrust)
        CServicesTask::SendAcceptDailyTask(_misEntrust->DAILY_TASK_ID, 0);
    ButtonSound();
}

void Pad_Task::OnClickWanCheng() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickWanCheng_Void__Delegate", this);
    if (!_misEntrust) return;
    CServicesTask::SendSubmitDailyTask(_misEntrust->DAILY_TASK_ID, 1);
    ButtonSound();
}

void Pad_Task::OnClickFangQi() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickFangQi_Void__Delegate", this);
    if (!_misEntrust) return;
    // Only the request goes out from here. The tab drops the task when UpdateEntrustTask next runs
    // and no longer finds it in mDailyTask.
    CServicesTask::SendRemoveDailyTask(_misEntrust->DAILY_TASK_ID);
    ButtonSound();
}

void Pad_Task::OnClickQianWang() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickQianWang_Void__Delegate", this);
    // Hides the panel only when the NPC page is open. The walk itself starts afterwards, when
    // OnTap runs the link in QianWangLab.
    if (EntrustNpcPageOpen()) ShowPad(false);
    ButtonSound();
}
