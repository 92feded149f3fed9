/*
 * Presents another player's request for a task item and sends the item on a tap. Show finds the
 * help row of the task, stores the player and item ids and notes whether the item is held.
 * OnClickBtn works from those stored values alone, so it depends on an earlier Show. The fixed
 * description lines are filled once, in Start.
 */
#include "features/task/ToolTaskQiuZhuTip.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_task_help.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using Q = ToolTaskQiuZhuTip;
CORV_TYPE(ToolTaskQiuZhuTip, engine::Behaviour, Field("TaskName", &Q::TaskName), Field("PlayerName", &Q::PlayerName),
          Field("JiangLi", &Q::JiangLi), Field("JiangLiIcon", &Q::JiangLiIcon), Field("BntName", &Q::BntName),
          Field("ItemBag", &Q::ItemBag), Field("TextDes", &Q::TextDes), Method("OnClickBtn", &Q::OnClickBtn),
          Method("OnClose", &Q::OnClose));

namespace {
std::string T(std::string_view key) { return common::GameTexts::Language("task", key); }
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ToolTaskQiuZhuTip::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolTaskQiuZhuTip__Start_Void__Delegate", this);
    // The label's position is part of its key: three labels read qiuzhudes_0, qiuzhudes_1 and
    // qiuzhudes_2.
    for (size_t i = 0; i < TextDes.size(); ++i) SetText(TextDes[i], T("qiuzhudes_" + std::to_string(i)));
}

void ToolTaskQiuZhuTip::Show(const Com::Message::S_CAN_GIVE_HELP_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolTaskQiuZhuTip__Show_S_CAN_GIVE_HELP_ITEM_Void__Delegate", this, &msg);
    const auto* table = LoadConfigManager::TaskHelpContainer;
    // A table that is not loaded is treated like a missing row.
    const T_base_task_help* row = table ? table->dict.Get(std::to_string(msg.taskid())) : nullptr;
    // Checked before any member changes, so a tip already open keeps its earlier request intact.
    if (!row) {
        engine::LogError("help request of task " + std::to_string(msg.taskid()) + " without a help row: ignored");
        return;
    }
    gameObject()->SetActive(true);
    _curnCof = row;
    _playerId = msg.playerid();
    _itemId = row->ITEM_ID;
    SetText(PlayerName, T("qiuzhuplayername") + msg.helpname());
    SetText(JiangLi, std::to_string(row->ADD_EXP));
    // Taken once per show: the button's text and the tap both follow this value, even if the bag
    // changes while the tip is open. Without an ItemNum callback the item counts as not held.
    isItem = MissionLinks::ItemNum && MissionLinks::ItemNum(_itemId) >= 1;
    SetText(BntName, T(isItem ? "qiuzhubtnname1" : "qiuzhubtnname2"));
    SetText(TaskName, T("taskname_type"));
    // The cell hides the count of a single item.
    if (ItemBag) ItemBag->SetValue(_itemId, BagItemType::Generic, 1, false);
}

void ToolTaskQiuZhuTip::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolTaskQiuZhuTip__OnClickBtn_Void__Delegate", this);
    // Without the item a tap sends nothing and the tip stays open.
    if (!isItem) return;
    // Both ids come from the last Show that found a help row.
    CServicesTask::SendGiveHelpItem(_playerId, _itemId);
    OnClose();
}

void ToolTaskQiuZhuTip::OnClose() {
    CORV_HOTFIX_HOOK(void, "__ToolTaskQiuZhuTip__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
