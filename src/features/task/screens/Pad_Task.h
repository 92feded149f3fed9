#pragma once
// The task panel (template "Pad_Task"): five tabs of toggle group 30 (other, entrust, main,
// daily, branch). The lists are rows cloned from one row template and reused; the entrust tab
// shows one entrust task and holds the entrust NPC page. It reads the task data and changes
// nothing in it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class GuiBagItem;
class TweenAlpha;
class TweenRotation;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class npc_type5;
class tempTask;
struct T_base_daily_task;
struct T_base_game_task;

class Pad_Task : public PadBase {
public:
    static constexpr int kToggleGroup = 30;
    // The tabs, by index.
    static constexpr int OtherTab = 0, EntrustTab = 1, MainTab = 2, DailyTab = 3, ZhixianTab = 4;
    // The common constant of the entrust tab's unlock level.
    static constexpr int32_t kEntrustUnlockKey = 1502;
    // The link row whose text leads to the entrust NPC.
    static constexpr int32_t kEntrustNpcLink = 370;

    // ---- fields, in the game's order ----
    engine::Ref<TweenRotation> AnimRot;
    engine::Ref<TweenAlpha> AnimAlp;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<tempTask> temptask;
    engine::Ref<npc_type5> Type5;
    engine::Ref<UIButton> XuanShangOpen;
    int oepnXuanShangLevel = 0;
    engine::Ref<UILabel> ChapNum, ChapName;
    engine::Ref<engine::GameObject> SuccessTip;
    engine::Ref<UISprite> Process;
    engine::Ref<UILabel> TaskName, TaskTarget, TaskDes;
    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<UIGrid> MainTaskRewardGrid;
    engine::Ref<UILabel> GoBtnlab;
    engine::Ref<engine::GameObject> GoBtnObj;
    std::vector<engine::Ref<tempTask>> ZhixianTaskList;
    engine::Ref<UITable> ZhixianGrid;
    std::vector<PlayerTaskData> zhiXianData;
    std::vector<engine::Ref<tempTask>> DailyTaskList;
    engine::Ref<UITable> DailyGrid;
    std::vector<PlayerTaskData> dailyData;
    engine::Ref<UILabel> noDailyTask;
    // The entrust page.
    engine::Ref<UILabel> misDesLab, misName, misDes, nanDu, misLab, jiangLi;
    engine::Ref<UISprite> DiffBg;
    engine::Ref<engine::GameObject> lingQu, fangQi, wanCheng, QianWang;
    engine::Ref<UILabel> lingQuLab, fangQiLab, wanChengLab, QianWangLab;
    engine::Ref<UIGrid> RunTaskRewardGrid;
    engine::Ref<engine::GameObject> CurnTaskObj;
    engine::Ref<UILabel> noMis, QianWangNpc;
    engine::Ref<engine::GameObject> QianWangNpcObj;
    engine::Ref<UILabel> noEntrustTask;
    const T_base_daily_task* _misEntrust = nullptr;
    // A copy of the accepted entrust task (the list's records change under the panel).
    std::optional<PlayerTaskData> _misTaskData;
    std::vector<engine::Ref<tempTask>> OtherTaskList;
    engine::Ref<UIGrid> OtherGrid;
    std::vector<engine::Ref<UILabel>> UpToggleLab;
    engine::Ref<UILabel> MainTaskReward, MainTaskGoBtnLab;

    static Pad_Task* Instance();

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void InitLanguage() override;
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void ShowPad(bool isShow) override;
    std::string GetCallBackUrl() override;
    void OnClosePad();

    // ---- tabs ----
    void UpdateTask(int id);
    void UpdateAllTask();
    void UpdateTaskList(engine::Ref<UIGrid> grid, std::vector<engine::Ref<tempTask>>& tempList,
                        const std::vector<PlayerTaskData>& data, engine::Ref<UITable> table, bool isArrange);
    void UpdateOtherTask();
    void UpdateZhixianTask();
    void UpdateDailyTask();
    void UpdateMainTask();
    std::vector<PlayerTaskData>& SortDailyTask(std::vector<PlayerTaskData>& list);
    static std::string GetTaskTarget(const T_base_game_task* data, const PlayerTaskData& task);
    static std::string GetTaskTarget(const T_base_daily_task* data, const PlayerTaskData& task);
    const std::vector<engine::Ref<tempTask>>& GetZhiXian() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<tempTask>>&, "__Pad_Task__GetZhiXian_List__Delegate", this);
        return ZhixianTaskList;
    }
    const std::vector<engine::Ref<tempTask>>& GetDailyTask() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<tempTask>>&, "__Pad_Task__GetDailyTask_List__Delegate", this);
        return DailyTaskList;
    }
    // The entrust lock for the player's level (shown and greyed below it).
    void CheckEntrustLock();

    // ---- entrust page ----
    void UpdateEntrustTask();
    bool CheckHasEntrustTask();
    void SetCurnSelectEntrustMisData(const T_base_daily_task* data, int misState);
    void SetButtonState(int state);
    static engine::Color GetDiffColor(int diff);
    static std::string GetDiffBg(int diff);
    void OpenTalkEntrust();
    bool GetEntrustTask(int taskType) const;
    void UpDataRunTaskProgressData();
    void InitEntrustTaskLab();
    // Whether the entrust NPC page is shown.
    bool EntrustNpcPageOpen() const;

    // ---- handlers ----
    void OnChangeUpToggleValue();
    void OnClickClose();
    void OnClickDontOpen();
    void OnClickLingQu();
    void OnClickWanCheng();
    void OnClickFangQi();
    void OnClickQianWang();

private:
    // The caption of the main go button before its link.
    std::string goCaption_;
    bool goCaptionKept_ = false;
};
