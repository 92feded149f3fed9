/*
 * Runs the task panel, whose tabs are filled from the shared MissionData. ShowPad, the UI messages
 * and the tab toggles lead to UpdateTask, which sends a tab index to that tab's filler. The list
 * tabs gather their records and hand them to UpdateTaskList, which reuses the rows it made
 * earlier; the main tab writes its labels directly. CurrentToggleIndex links these parts: the
 * toggle handler sets it, and the refresh message, the delayed fill and the callback url read it.
 * Click callbacks find the panel through Instance, which is set in Awake and cleared in OnDestroy.
 */
#include "features/task/screens/Pad_Task.h"

#include <algorithm>
#include <array>
#include <climits>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_npc.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "features/task/screens/PadTaskEvents.h"
#include "features/task/screens/TaskScreenShared.h"
#include "features/task/screens/npc_type5.h"
#include "features/task/screens/tempTask.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/task.pb.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using namespace taskscreens;

CORV_TYPE(Pad_Task, PadBase, Field("AnimRot", &Pad_Task::AnimRot), Field("AnimAlp", &Pad_Task::AnimAlp),
          Field("Mask", &Pad_Task::Mask), Field("temptask", &Pad_Task::temptask), Field("Type5", &Pad_Task::Type5),
          Field("XuanShangOpen", &Pad_Task::XuanShangOpen), Field("oepnXuanShangLevel", &Pad_Task::oepnXuanShangLevel),
          Field("ChapNum", &Pad_Task::ChapNum), Field("ChapName", &Pad_Task::ChapName),
          Field("SuccessTip", &Pad_Task::SuccessTip), Field("Process", &Pad_Task::Process),
          Field("TaskName", &Pad_Task::TaskName), Field("TaskTarget", &Pad_Task::TaskTarget),
          Field("TaskDes", &Pad_Task::TaskDes), Field("tempBagItem", &Pad_Task::tempBagItem),
          Field("MainTaskRewardGrid", &Pad_Task::MainTaskRewardGrid), Field("GoBtnlab", &Pad_Task::GoBtnlab),
          Field("GoBtnObj", &Pad_Task::GoBtnObj), Field("ZhixianGrid", &Pad_Task::ZhixianGrid),
          Field("DailyGrid", &Pad_Task::DailyGrid), Field("noDailyTask", &Pad_Task::noDailyTask),
          Field("misDesLab", &Pad_Task::misDesLab), Field("misName", &Pad_Task::misName),
          Field("misDes", &Pad_Task::misDes), Field("nanDu", &Pad_Task::nanDu), Field("misLab", &Pad_Task::misLab),
          Field("jiangLi", &Pad_Task::jiangLi), Field("DiffBg", &Pad_Task::DiffBg), Field("lingQu", &Pad_Task::lingQu),
          Field("fangQi", &Pad_Task::fangQi), Field("wanCheng", &Pad_Task::wanCheng),
          Field("QianWang", &Pad_Task::QianWang), Field("lingQuLab", &Pad_Task::lingQuLab),
          Field("fangQiLab", &Pad_Task::fangQiLab), Field("wanChengLab", &Pad_Task::wanChengLab),
          Field("QianWangLab", &Pad_Task::QianWangLab), Field("RunTaskRewardGrid", &Pad_Task::RunTaskRewardGrid),
          Field("CurnTaskObj", &Pad_Task::CurnTaskObj), Field("noMis", &Pad_Task::noMis),
          Field("QianWangNpc", &Pad_Task::QianWangNpc), Field("QianWangNpcObj", &Pad_Task::QianWangNpcObj),
          Field("noEntrustTask", &Pad_Task::noEntrustTask), Field("OtherGrid", &Pad_Task::OtherGrid),
          Field("UpToggleLab", &Pad_Task::UpToggleLab), Field("MainTaskReward", &Pad_Task::MainTaskReward),
          Field("MainTaskGoBtnLab", &Pad_Task::MainTaskGoBtnLab),
          Method("OnChangeUpToggleValue", &Pad_Task::OnChangeUpToggleValue),
          Method("OnClickClose", &Pad_Task::OnClickClose), Method("OnClickDontOpen", &Pad_Task::OnClickDontOpen),
          Method("OnClickLingQu", &Pad_Task::OnClickLingQu), Method("OnClickWanCheng", &Pad_Task::OnClickWanCheng),
          Method("OnClickFangQi", &Pad_Task::OnClickFangQi), Method("OnClickQianWang", &Pad_Task::OnClickQianWang),
          Method("OnClosePad", &Pad_Task::OnClosePad));

namespace {

engine::Ref<Pad_Task> s_panel;

// The tab toggles' names, by tab index.
constexpr std::array<std::string_view, 5> kTabNames = {"OtherTask", "RunTask", "MainTask", "DailyTask", "ZhixianTask"};
// The daily kinds whose offers the daily tab lists.
constexpr std::array<int32_t, 6> kListedOfferKinds = {16, 11, 1, 2, 8, 5};

// Tasks of these two kinds are kept off the daily tab.
bool IsEntrustKind(int32_t type) {
    return type == MissionData::DailyEntrustTask || type == MissionData::DailyRepeatEntrustTask;
}

// The daily kind a task sorts by; a task without a daily row (a teaser) sorts last.
int32_t SortKind(const PlayerTaskData& t) {
    const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID);
    return row ? row->TYPE : INT32_MAX;
}

// May be null; the callers here then count the level as 0.
RoleInfo* Role() { return PlayerManager::characterInfo; }

// The goal lines of a row's track ("monster,need,have" or "kind,item,need[,have]"), the same for
// game and daily tasks.
const std::string& TrackPiece(const std::vector<std::string>& f, size_t i) {
    // The empty string is static, so the returned reference stays valid for an index past the end
    // too.
    static const std::string kNone;
    return i < f.size() ? f[i] : kNone;
}

std::string CollectLine(const std::vector<std::string>& f) {
    // The item id is the second piece, the need the third and the count the optional fourth:
    // "2,501,10" ends in "(0/10)" and "2,501,10,4" in "(4/10)" for item 501. A shorter track gives
    // no line.
    if (f.size() < 3) return {};
    return "[6a4824]" + T("task", "targetcol") + "[229c9b]" + T("ItemName", TrackPiece(f, 1)) +
           (f.size() < 4 ? "(0/" + TrackPiece(f, 2) + ")" : "(" + TrackPiece(f, 3) + "/" + TrackPiece(f, 2) + ")");
}

std::string KillLine(const std::vector<std::string>& f) {
    // The track holds the need before the count, and the line prints them the other way round:
    // "301,10,4" gives monster 301 with "(4/10)".
    if (f.size() < 3) return {};
    return "[6a4824]" + T("task", "targetkill") + "[229c9b]" + T("MonsterName", TrackPiece(f, 0)) + "(" +
           TrackPiece(f, 2) + "/" + TrackPiece(f, 1) + ")";
}

}  // namespace

Pad_Task* Pad_Task::Instance() {
    CORV_HOTFIX_HOOK(Pad_Task*, "__Pad_Task__get_Instance_Object__Delegate", nullptr);
    // Null before Awake and after OnDestroy, so callers have to check it.
    return s_panel.get();
}

// ---------------------------------------------------------------- lifecycle

void Pad_Task::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__Awake_Void__Delegate", this);
    // The instance and the tab index are set before the base Awake, so both already hold while the
    // base runs.
    s_panel = engine::Ref<Pad_Task>(this);
    // The panel opens on the main tab, whose toggle the template turns on.
    CurrentToggleIndex = MainTab;
    PadBase::Awake();
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [](engine::Ref<engine::GameObject>) {
            // Looks the panel up at click time instead of capturing this, so a click that comes
            // after the panel is gone does nothing.
            if (Pad_Task* p = Pad_Task::Instance()) p->ShowPad(false);
        };
    // Without the table or the row the unlock level keeps its earlier value. CheckEntrustLock
    // reads a negative level as no lock.
    if (const auto* table = LoadConfigManager::CommonConstantContainer)
        if (const T_base_common_constant* row = table->dict.Get(std::to_string(kEntrustUnlockKey)))
            oepnXuanShangLevel = row->VALUE;
}

void Pad_Task::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTaskEvents>();
}

void Pad_Task::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // Keeps the tab that was open last: tab index 3 leaves "openui_task_3".
    needCallBackUrl = "openui_task_" + std::to_string(CurrentToggleIndex);
}

void Pad_Task::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnDestroy_Void__Delegate", this);
    // Clears the slot only if this panel still holds it, so destroying an older panel leaves a
    // newer one reachable.
    if (s_panel.get() == this) s_panel = {};
    PadBase::OnDestroy();
}

void Pad_Task::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__InitLanguage_Void__Delegate", this);
    // Two neighbouring labels share one caption: k = 1 writes labels 2 and 3 with the text
    // UpToggleLab1. With an odd number of labels the last one is written alone, thanks to the
    // bound check inside the loop.
    for (size_t k = 0; 2 * k < UpToggleLab.size(); ++k) {
        const std::string caption = T("task", "UpToggleLab" + std::to_string(k));
        SetText(UpToggleLab[2 * k], caption);
        if (2 * k + 1 < UpToggleLab.size()) SetText(UpToggleLab[2 * k + 1], caption);
    }
    // The lock cover carries the same caption as the second label pair.
    if (XuanShangOpen)
        if (engine::Ref<UILabel> lab = XuanShangOpen->gameObject()->GetComponentInChildren<UILabel>(true))
            lab->SetText(T("task", "UpToggleLab1"));
    if (GoBtnObj)
        UIEventListener::Get(GoBtnObj)->onClick = [](engine::Ref<engine::GameObject>) {
            Pad_Task* p = Pad_Task::Instance();
            if (!p) return;
            // Closing comes before the link runs, yet p is still read afterwards, so closing must
            // hide the panel and not destroy it. The link is the one UpdateMainTask last wrote
            // into GoBtnlab.
            p->OnClickClose();
            RunFirstLink(p->GoBtnlab);
        };
    SetText(MainTaskReward, T("task", "MainTaskReward"));
    SetText(MainTaskGoBtnLab, T("task", "MainTaskGoBtnLab"));
    SetText(noDailyTask, T("task", "noDailyTask"));
    InitEntrustTaskLab();
}

bool Pad_Task::OnBeforeProcessEvent(CorvEventFrame::MsgBase& arg0) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Task__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &arg0);
    // Returning false would make ProcessEvent drop the message; this panel lets each one through.
    return true;
}

void Pad_Task::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (PadTaskEvents(msg.msgId)) {
        // Refreshes the current tab alone; the others are filled when they are switched to or when
        // the panel next opens. UpdateDailyData, in contrast, rebuilds the daily list whichever
        // tab is on show.
        case PadTaskEvents::UpdateData: UpdateTask(CurrentToggleIndex); break;
        case PadTaskEvents::UpdateDailyData: UpdateDailyTask(); break;
        case PadTaskEvents::SetCurrentToggle:
            // A message whose payload is not a single int32_t fails the cast and is ignored.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        case PadTaskEvents::OpenTalkEntrust: OpenTalkEntrust(); break;
        case PadTaskEvents::RefreshEntrustData:
            if (Type5) Type5->SetMisData();
            break;
        default: break;
    }
}

void Pad_Task::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (isShow) {
        CheckEntrustLock();
        if (AnimRot) AnimRot->PlayForward();
        if (AnimAlp) AnimAlp->PlayForward();
        // Fills all tabs on opening, since an UpdateData message refreshes no more than the
        // current one and the rest may be out of date.
        UpdateAllTask();
    } else {
        // Puts both animations back to their start so that the next opening plays them in full.
        if (AnimRot) AnimRot->ResetToBeginning();
        if (AnimAlp) AnimAlp->ResetToBeginning();
        // Type5 is used without a check of its own, so EntrustNpcPageOpen may return true only
        // while Type5 is set.
        if (EntrustNpcPageOpen()) Type5->Show(false);
    }
}

std::string Pad_Task::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Task__GetCallBackUrl_String__Delegate", this);
    // Built anew on each call, because the tab may have changed since OnDisable last stored the
    // url.
    needCallBackUrl = "openui_task_" + std::to_string(CurrentToggleIndex);
    return needCallBackUrl;
}

void Pad_Task::OnClosePad() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClosePad_Void__Delegate", this);
    ShowPad(false);
}

// ---------------------------------------------------------------- tabs

void Pad_Task::UpdateTask(int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateTask_Int32_Void__Delegate", this, id);
    // An index outside the known tabs does nothing, so the lists stay as they were.
    switch (id) {
        case OtherTab: UpdateOtherTask(); break;
        case EntrustTab: UpdateEntrustTask(); break;
        case MainTab: UpdateMainTask(); break;
        case DailyTab: UpdateDailyTask(); break;
        case ZhixianTab: UpdateZhixianTask(); break;
        default: break;
    }
}

void Pad_Task::UpdateAllTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateAllTask_Void__Delegate", this);
    // Relies on the tab constants being consecutive from OtherTab to ZhixianTab; a tab added
    // outside that range would not be filled on opening.
    for (int tab = OtherTab; tab <= ZhixianTab; ++tab) UpdateTask(tab);
}

void Pad_Task::UpdateTaskList(engine::Ref<UIGrid> grid, std::vector<engine::Ref<tempTask>>& tempList,
                              const std::vector<PlayerTaskData>& data, engine::Ref<UITable> table, bool isArrange) {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateTaskList_UIGrid_List_List_UITable_Boolean_Void__Delegate", this, grid,
                     &tempList, &data, table, isArrange);
    // The table wins when both a table and a grid are given. With neither, no new row can be made.
    engine::Ref<engine::Transform> parent =
        table ? table->transform() : grid ? grid->transform() : engine::Ref<engine::Transform>{};
    // The row list grows to the longest data seen and does not shrink. The template and the parent
    // are needed only for new rows, so a refresh that fits the existing rows works without them.
    if (tempList.size() < data.size()) {
        if (!temptask || !parent) {
            engine::LogError("Pad_Task: no row template or list parent; the list stays as it was");
            return;
        }
        while (tempList.size() < data.size()) {
            engine::Ref<tempTask> row = engine::Instantiate(temptask, parent, false);
            // A failed copy has to end the loop, as the list would not grow and the loop would
            // never finish. The fill below then covers the rows there are.
            if (!row) break;
            tempList.push_back(row);
        }
    }
    for (size_t i = 0; i < tempList.size(); ++i) {
        const engine::Ref<tempTask>& row = tempList[i];
        if (!row) continue;
        // Turning each row off first is what hides the surplus: with 5 rows and 3 records, rows 4
        // and 5 stay off. The others are switched on again before SetInfo, which gets a number
        // counted from 1.
        row->gameObject()->SetActive(false);
        if (i < data.size()) {
            row->gameObject()->SetActive(true);
            row->SetInfo(data[i], int(i) + 1);
        }
    }
    // Layout comes last, once it is settled which rows are shown. The table is laid out by a
    // direct call, the grid through its reposition flag.
    if (!isArrange) return;
    if (table)
        table->Reposition();
    else if (grid)
        grid->SetRepositionNow(true);
}

void Pad_Task::UpdateOtherTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateOtherTask_Void__Delegate", this);
    // Passes no records, so this tab lists nothing and hides whatever rows it holds.
    UpdateTaskList(OtherGrid, OtherTaskList, {}, {}, true);
}

void Pad_Task::UpdateZhixianTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateZhixianTask_Void__Delegate", this);
    MissionData& md = MissionData::Instance();
    zhiXianData.clear();
    for (const PlayerTaskData& t : md.mPlayerTask)
        if (t.Type == MissionData::EXTENSION_TASK) zhiXianData.push_back(t);
    std::stable_sort(zhiXianData.begin(), zhiXianData.end(),
                     [](const PlayerTaskData& a, const PlayerTaskData& b) { return a.TaskID < b.TaskID; });
    // Unopened tasks are added after the sort, which keeps them below the open ones whatever their
    // ids: open tasks 30 and 10 with an unopened 5 show as 10, 30, 5.
    for (const PlayerTaskData& t : md.mUnopenedTask)
        if (t.Type == MissionData::EXTENSION_TASK) zhiXianData.push_back(t);
    UpdateTaskList({}, ZhixianTaskList, zhiXianData, ZhixianGrid, true);
}

void Pad_Task::UpdateDailyTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateDailyTask_Void__Delegate", this);
    MissionData& md = MissionData::Instance();
    // The list is rebuilt from three sources: the daily tasks held, the offers that can be
    // accepted and the unopened ones. The sort afterwards mixes them by kind, so the order of
    // gathering matters only among tasks of the same kind.
    dailyData.clear();
    for (const PlayerTaskData& t : md.mDailyTask) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID);
        if (!row) {
            engine::LogWarningF("Pad_Task: daily task {} has no daily row; left off the daily tab", t.TaskID);
            continue;
        }
        if (!IsEntrustKind(row->TYPE)) dailyData.push_back(t);
    }
    std::vector<PlayerTaskData> more;
    for (const auto& offer : md.mAcceptTask) {
        // Null offers are skipped here, which the uses of offer below depend on.
        if (!offer || offer->type() != MissionData::DAILY_TASK) continue;
        const T_base_daily_task* row = MissionData::DailyTaskRow(offer->taskid());
        if (!row) {
            engine::LogWarningF("Pad_Task: offered daily task {} has no daily row; not listed", offer->taskid());
            continue;
        }
        if (std::find(kListedOfferKinds.begin(), kListedOfferKinds.end(), row->TYPE) == kListedOfferKinds.end())
            continue;
        // An offer is no PlayerTaskData, so one is built from its track, star, id and type, with
        // fixed values for the rest. The arguments go by position and must stay in step with the
        // constructor.
        more.emplace_back(offer->currenttrack(), 0, offer->star(), -1, offer->taskid(), offer->type(), 0, 0, false, 0);
    }
    for (const PlayerTaskData& t : md.mUnopenedTask)
        if (t.Type == MissionData::DAILY_TASK) more.push_back(t);
    dailyData.insert(dailyData.end(), more.begin(), more.end());
    SortDailyTask(dailyData);

    engine::Ref<engine::GameObject> listObj;
    // The parent of the table is what gets hidden for an empty list, so everything under it goes
    // too. Without a table listObj stays empty.
    if (DailyGrid)
        if (engine::Transform* p = DailyGrid->transform()->parent().get()) listObj = p->gameObject();
    if (dailyData.empty()) {
        ShowOf(noDailyTask, true);
        Show(listObj, false);
        // Returns without touching the rows: the old ones remain under the hidden parent until the
        // next list with entries overwrites them.
        return;
    }
    // The parent is shown before the fill, so the rows are switched on and laid out under a
    // visible list.
    Show(listObj, true);
    ShowOf(noDailyTask, false);
    UpdateTaskList({}, DailyTaskList, dailyData, DailyGrid, true);
}

// Sorts the caller's list in place by kind, lowest first, and returns that same list. Equal kinds
// can change places: kinds 2(a), 2(b), 1 become 1, 2(b), 2(a), because the first and last entries
// are swapped. A stable sort would therefore show a different order.
std::vector<PlayerTaskData>& Pad_Task::SortDailyTask(std::vector<PlayerTaskData>& list) {
    CORV_HOTFIX_HOOK(std::vector<PlayerTaskData>&, "__Pad_Task__SortDailyTask_List_List__Delegate", this, &list);
    // The exchange sort of the game (not stable): the order it leaves is the order on screen.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (SortKind(list[j]) < SortKind(list[i])) std::swap(list[i], list[j]);
    return list;
}

void Pad_Task::UpdateMainTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__UpdateMainTask_Void__Delegate", this);
    PlayerTaskData* task = MissionData::Instance().GetMainTask();
    // Without a main task, or without its row, the tab keeps what it showed before.
    if (!task) return;
    const T_base_game_task* row = MissionData::GameTaskRow(task->TaskID);
    if (!row) return;
    if (const T_base_chapter_reward* chapter = MissionData::GetChapterRewardConfig(row->GAME_TASK_ID)) {
        SetText(ChapNum, T("chapter", "stitle_" + std::to_string(chapter->CHAPTER_TYPE)));
        SetText(ChapName, T("chapter", "bstitle_" + std::to_string(chapter->CHAPTER_TYPE)));
        // The tip needs the exact text "100", while the bar below reads the same text as a number:
        // "45" fills it to 0.45.
        Show(SuccessTip, chapter->CHAPTER_SCHEDULE == "100");
        if (Process) {
            // Has to be switched on again, because a task without a chapter hides the bar.
            Process->gameObject()->SetActive(true);
            Process->SetFillAmount(ExtensionMethods::ToFloat(chapter->CHAPTER_SCHEDULE) / 100.0f);
        }
    } else {
        // Clears the chapter part so that the chapter of the previous task does not stay on
        // screen.
        SetText(ChapNum, "");
        SetText(ChapName, "");
        Show(SuccessTip, false);
        ShowOf(Process, false);
    }
    SetText(TaskName, T("MissionName", row->NAME));
    SetText(TaskTarget, MissionData::GetBaseGetTaskTarget(row, task));
    SetText(TaskDes, T("maintask", "maintaskdes_" + std::to_string(row->GAME_TASK_ID)));
    if (tempBagItem)
        UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), row->REWARD_INFO, MainTaskRewardGrid, true, false, "",
                                      false);
    if (GoBtnlab) {
        // The caption is what the label shows before its link; a refresh replaces the link.
        std::string caption = GoBtnlab->text();
        // Cutting at the old link stops links from piling up: "Go[url=AutoMis_12][/url]" becomes
        // "Go" and then gets the link for the new task, say AutoMis_13. Otherwise the old link
        // would stay first in the text. The caption itself must therefore not contain a link.
        if (const size_t at = caption.find("[url="); at != std::string::npos) caption.erase(at);
        GoBtnlab->SetText(caption + "[url=AutoMis_" + std::to_string(row->GAME_TASK_ID) + "][/url]");
    }
}

std::string Pad_Task::GetTaskTarget(const T_base_game_task* data, const PlayerTaskData& task) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Task__GetTaskTarget_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, data, &task);
    if (!data) return {};
    // The progress is read from the task's own current track, not from the row; the row only
    // decides which kind of line is made.
    const std::vector<std::string> f = SplitKeep(task.CurrentTrack, ',');
    switch (data->FUN_TYPE) {
        case 12: return CollectLine(f);
        case 11: return KillLine(f);
        // A talk goal needs no track, so it gets its line even when the track is empty.
        case 10: return "[6a4824]" + T("task", "targettalk") + "[229c9b]" + T("NpcName", data->TARGET_NPC_ID);
        default: return {};
    }
}

std::string Pad_Task::GetTaskTarget(const T_base_daily_task* data, const PlayerTaskData& task) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Task__GetTaskTarget_T_base_daily_task_PlayerTaskData_String__Delegate",
                     nullptr, data, &task);
    if (!data) return {};
    const std::vector<std::string> f = SplitKeep(task.CurrentTrack, ',');
    // The same three kinds of goal as for game tasks, under the numbers of the daily table: 71
    // collects, 60 kills and 70 talks. Other numbers give an empty text.
    switch (data->FUN_TYPE) {
        case 71: return CollectLine(f);
        case 60: return KillLine(f);
        case 70: {
            const T_base_npc* npc =
                LoadConfigManager::NpcContainer ? LoadConfigManager::NpcContainer->dict.Get(data->TARGET_NPC_ID) : nullptr;
            // The name is taken straight from the NPC row, not from the language texts as for game
            // tasks. Without a row the caption stands alone.
            return "[6a4824]" + T("task", "targettalk") + "[229c9b]" + (npc ? npc->NAME : std::string());
        }
        default: return {};
    }
}

void Pad_Task::CheckEntrustLock() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__CheckEntrustLock_Void__Delegate", this);
    if (!XuanShangOpen) return;
    const int level = Role() ? int(Role()->level_()) : 0;
    // The unlock level itself is enough: with 30 set, level 29 is locked and level 30 is open. A
    // negative setting means no lock. OnClickDontOpen repeats this test the other way round, so
    // the two must change together.
    const bool open = oepnXuanShangLevel < 0 || level >= oepnXuanShangLevel;
    // The object is the cover of the locked tab, so it shows exactly while the tab is closed.
    XuanShangOpen->gameObject()->SetActive(!open);
    if (!open) ExtensionMethods::SetGray(XuanShangOpen, true);
}

// ---------------------------------------------------------------- handlers

void Pad_Task::OnChangeUpToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnChangeUpToggleValue_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Only the toggle that has just been turned on goes further; the one being turned off, or a
    // toggle of another group, is ignored.
    if (!t || !t->value() || t->group != kToggleGroup) return;
    const std::string& name = t->gameObject()->name();
    for (size_t i = 0; i < kTabNames.size(); ++i)
        if (kTabNames[i] == name) CurrentToggleIndex = int(i);
    SetChildPanel(CurrentToggleIndex);
    // The page shows first; its list fills three frames later.
    engine::Ref<Pad_Task> self(this);
    DelayAction(3, [self] {
        // The panel may be gone when the delay ends, hence the check. The tab index is read at
        // that moment, so after a quick second switch the tab then open gets filled.
        if (self) self->UpdateTask(self->CurrentToggleIndex);
    });
    ButtonSound();
}

void Pad_Task::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickClose_Void__Delegate", this);
    // Closes only a panel on show, so a repeated close does not run the hide steps again.
    if (IsShow()) ShowPad(false);
}

void Pad_Task::OnClickDontOpen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Task__OnClickDontOpen_Void__Delegate", this);
    const int level = Role() ? int(Role()->level_()) : 0;
    // The tip names the level needed and appears only while the tab is really locked; the click
    // sound plays either way.
    if (oepnXuanShangLevel >= 0 && level < oepnXuanShangLevel)
        MidTip(common::StringFormat::Format(T("textmsg", "text37"), {oepnXuanShangLevel}));
    ButtonSound();
}
