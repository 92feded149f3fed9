#pragma once
// The guild task page of the activities tab: the own tasks, the finished tasks that can be
// shared, the tasks other members shared, the paid re-deal with its price and the share reward
// panel. It keeps no task state: every draw reads the guild data object. A tapped row makes its
// task the one the accept, claim and double-claim buttons act on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class Pad_Clan;
class Tog_Active;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class GuiBagItem;
class template_guild_task;
class template_rewardGuild_task;
struct T_base_guildboss;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Clan_Activity : public ClanPageBase {
public:
    // The tabs' toggle group; the tab types by toggle name.
    static constexpr int kTabGroup = 6;
    enum TabType : int { OwnTasks = 1, FinishedTasks = 2, SharedTasks = 3 };
    // The sharer's copy is taken by at most this many members.
    static constexpr int kShareTakers = 3;

    // --- tabs ---
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<UILabel> toggle_1, toggle_2, toggle_3;
    // --- own tasks ---
    engine::Ref<engine::GameObject> task;
    engine::Ref<UIGrid> guildTaskParent;
    engine::Ref<engine::GameObject> TaskNoItemTip;
    engine::Ref<UILabel> TaskNoItemTipLab;
    engine::Ref<engine::GameObject> btn_openShare;
    engine::Ref<UILabel> btn_openShareLab;
    engine::Ref<engine::GameObject> btn_refresh1;
    engine::Ref<UILabel> btn_refreshLab;
    engine::Ref<engine::GameObject> TaskRed;
    engine::Ref<UILabel> tasktips;
    // --- counter and re-deal ---
    engine::Ref<engine::GameObject> taskNumObj;
    engine::Ref<UILabel> tasknum_title, tasknum_value;
    engine::Ref<UIButton> btn_refresh;
    engine::Ref<UILabel> btn_refresh_text;
    engine::Ref<UILabel> refreshPrice;
    engine::Ref<UISprite> priceIcon;
    engine::Ref<UILabel> RefreshBtnLab;
    // --- finished tasks ---
    engine::Ref<engine::GameObject> mySharePanel;
    engine::Ref<UIGrid> finishTaskParent;
    engine::Ref<engine::GameObject> MyShareNoItemTip;
    engine::Ref<UILabel> MyShareNoItemTipLab;
    // --- shared tasks ---
    engine::Ref<engine::GameObject> share;
    engine::Ref<UIGrid> OtherTaskParent;
    engine::Ref<engine::GameObject> ShareNoItemTip;
    engine::Ref<UILabel> ShareNoItemTipLab, ShareDes, SharePanelDes;
    // --- share reward panel ---
    engine::Ref<engine::GameObject> myShareRewardPanel;
    engine::Ref<UIGrid> RewarTaskParent;
    engine::Ref<engine::GameObject> ShareRewardNoItemTip;
    engine::Ref<UILabel> ShareRewardNoItemTipLab, myShareRewardTitle, myShareRewardDes, ShareRewBtnLab;
    std::vector<engine::Ref<engine::GameObject>> myShareRewardObj;  // experience, money, JiJing
    engine::Ref<UILabel> myShareRewardAllExpNum, myShareRewardAllMoneyNum, myShareRewardAllJiJingNum;
    // --- other ---
    engine::Ref<UITexture> titleTexture;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<Pad_Clan> ClanPanle;

    int type = OwnTasks;
    int TaskMaxNum = 0;
    std::vector<engine::Ref<template_guild_task>> guild_task_list, finish_task_list, other_task_list;
    std::vector<engine::Ref<template_rewardGuild_task>> rewar_task_list;
    std::vector<TaskPtr> tempList;
    TaskPtr currentTask;
    const T_base_guildboss* currentBoss = nullptr;

    // --- lifecycle ---
    void Awake() override;
    void OnEnable() override;

    void Init();
    // Routed guild events.
    void HandleClanTaskList() override;
    void UpateSendTaskOverMsg() override;
    void UpdataShareState(TaskPtr task) override;
    void UpdateOtherShareTask() override;
    void SetTogIndex(int tog) override;

    void OnToggleTabs();
    void UpdatePage();
    void UpdateTask();
    void UpdateFinishTask();
    void UpdateRewardTask();
    void UpdatePrice();
    // The re-deal price at n re-deals today.
    static int32_t RefreshPrice(int32_t n);

    // Buttons.
    void OnClickRefresh();
    void OnClickReset();
    void OnClickOpenShare();
    void OnClickRefreshShare();
    void OnOpenShareRewardPanel();
    void OnCloseShareRewardPanel();
    void OnClickClose();
    void OnClickAccept();
    void OnClickDone();
    void OnClickDouble();
    void OnClickHead();
    // A row's tap: its task becomes the current one.
    void SelectTask(TaskPtr t);
    // One item cell per ";"-separated reward key under parent, made as needed and kept.
    void ShowAwardItemWindow(engine::Ref<UIGrid> parent, const std::string& award,
                             std::vector<engine::Ref<GuiBagItem>>& list);
    // Grid order of two task rows: the higher state first; 0 when either has no task.
    static int CustomSort(engine::Transform* t2, engine::Transform* t1);

private:
    void DrawRows(std::vector<TaskPtr>& tasks, const std::vector<engine::Ref<template_guild_task>>& rows,
                  bool complete, const engine::Ref<UIGrid>& grid);
};
