/*
 * Fills one entrust card from a task message and the player's record, and sends the accept, submit
 * and abandon requests for it. SetMisData is the way in: it finds the config row, keeps row and
 * message, and derives _misState, which SetButtonState turns into a stamp. The click handlers and
 * SetRewardDes work from the kept message, so before it is set they send nothing and return empty
 * text. A click does not alter the card; it takes another SetMisData to show a new state.
 */
#include "features/task/screens/WeiTuoItem.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/task/screens/TaskScreenShared.h"
#include "hotfix/Hook.h"
#include "protocol/proto/entrust_task.pb.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace taskscreens;

CORV_TYPE(WeiTuoItem, engine::Behaviour, Field("misName", &WeiTuoItem::misName), Field("misDes", &WeiTuoItem::misDes),
          Field("nanDu", &WeiTuoItem::nanDu), Field("misLab", &WeiTuoItem::misLab), Field("jiangLi", &WeiTuoItem::jiangLi),
          Field("DiffBg", &WeiTuoItem::DiffBg), Field("lingQu", &WeiTuoItem::lingQu), Field("fangQi", &WeiTuoItem::fangQi),
          Field("wanCheng", &WeiTuoItem::wanCheng), Field("lingQuLab", &WeiTuoItem::lingQuLab),
          Field("fangQiLab", &WeiTuoItem::fangQiLab), Field("wanChengLab", &WeiTuoItem::wanChengLab),
          Field("Select", &WeiTuoItem::Select), Field("YiLingQu", &WeiTuoItem::YiLingQu),
          Method("OnClickLingQu", &WeiTuoItem::OnClickLingQu), Method("OnClickWanCheng", &WeiTuoItem::OnClickWanCheng),
          Method("OnClickFangQi", &WeiTuoItem::OnClickFangQi), Method("OnChangeToggle", &WeiTuoItem::OnChangeToggle));

namespace {

// The finished value, used both for the message's task state and for _misState, whose other values
// are -1 for not accepted and the record's SubmitState.
constexpr int kDone = 2;

}  // namespace

void WeiTuoItem::SetMisData(const std::shared_ptr<Com::Message::weiTuoTaskMessage>& misID, const PlayerTaskData* taskData) {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__SetMisData_weiTuoTaskMessage_PlayerTaskData_Void__Delegate", this, misID,
                     taskData);
    if (!misID) return;
    if (const T_base_daily_task* row = MissionData::DailyTaskRow(misID->taskid()))
        _misData = row;
    else
        engine::LogWarningF("WeiTuoItem: entrust task {} has no daily row; the card keeps its task", misID->taskid());
    // Stops a card that has never had a config row. Its message stays unset too, so its buttons
    // send nothing.
    if (!_misData) return;
    _misMsg = misID;
    SetEffectColor(_misData->DIFF);
    SetText(misName, T("MissionName", _misData->NAME));
    SetText(misDes, T("DailyMissionDesc", _misData->DAILY_TASK_ID));
    // The message's finished state wins over the player's record. The record counts only when it
    // is for this very task: if card 12 is filled while the accepted task is 15, the card gets -1,
    // not the state of 15.
    if (misID->taskstate() == kDone)
        _misState = kDone;
    else if (taskData && taskData->TaskID == _misData->DAILY_TASK_ID)
        _misState = taskData->SubmitState;
    else
        _misState = -1;
    SetButtonState(_misState);
}

// Gives the outline colour of the task name, a different set from the text colours of Pad_Task. An
// unknown difficulty has no value, so the caller can leave the label alone.
std::optional<engine::Color> WeiTuoItem::EffectColor(int diff) {
    CORV_HOTFIX_HOOK(std::optional<engine::Color>, "__WeiTuoItem__EffectColor_Int32_Color__Delegate", nullptr, diff);
    switch (diff) {
        case 1: return engine::Color(60 / 255.0f, 179 / 255.0f, 113 / 255.0f, 1);
        case 2: return engine::Color(63 / 255.0f, 176 / 255.0f, 255 / 255.0f, 1);
        case 3: return engine::Color(167 / 255.0f, 64 / 255.0f, 220 / 255.0f, 1);
        default: return std::nullopt;
    }
}

void WeiTuoItem::SetEffectColor(int diff) {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__SetEffectColor_Int32_Void__Delegate", this, diff);
    // With no colour for the difficulty, the label keeps the outline it had, which on a reused
    // card is that of the task before.
    if (const auto c = EffectColor(diff); c && misName) misName->SetEffectColor(*c);
}

// Switches only the stamp, not the card's buttons. States 0 and 1 share the accepted stamp, 2 has
// the finished one, and anything else, such as -1, hides it.
void WeiTuoItem::SetButtonState(int state) {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__SetButtonState_Int32_Void__Delegate", this, state);
    if (!YiLingQu) return;
    const char* stamp = state == 0 || state == 1 ? "yijiequ" : state == kDone ? "yiwancheng" : nullptr;
    YiLingQu->gameObject()->SetActive(stamp != nullptr);
    if (stamp) YiLingQu->LoadTextureNow(stamp);
}

std::string WeiTuoItem::GetDiffBg(int diff) {
    CORV_HOTFIX_HOOK(std::string, "__WeiTuoItem__GetDiffBg_Int32_String__Delegate", nullptr, diff);
    // Every value other than 2 and 3 gets the sprite of the lowest difficulty.
    return diff == 3 ? "红" : diff == 2 ? "紫" : "绿";
}

// Builds and returns the reward text; despite its name it writes to no label.
std::string WeiTuoItem::SetRewardDes() const {
    CORV_HOTFIX_HOOK(std::string, "__WeiTuoItem__SetRewardDes_String__Delegate", this);
    const auto* rewards = LoadConfigManager::DailyTaskRewardContainer;
    const T_base_daily_task_reward* row =
        rewards && _misMsg ? rewards->dict.Get(std::to_string(_misMsg->taskid()) + "_0") : nullptr;
    // A task without its star-0 reward row shows no reward text.
    if (!row) return {};
    // Each record reads as every reward record of the game does (its kind decides the item); a
    // record that names nothing adds nothing.
    std::string text;
    // Records are split at semicolons and their fields at commas, so "a,b;c,d" makes two calls,
    // with {a, b} and {c, d}. The texts are joined without a separator, so any spacing has to come
    // from GetRewdDes.
    for (const std::string& record : SplitKeep(row->REWARD_INFO, ';'))
        text += ClanData::GetRewdDes(SplitKeep(record, ',')).value_or(std::string());
    return text;
}

// Sends without checking that the NPC page is open, unlike the handler of the same name in
// Pad_Task.
void WeiTuoItem::OnClickLingQu() {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__OnClickLingQu_GameObject_Void__Delegate", this);
    if (_misMsg) CServicesTask::SendAcceptDailyTask(_misMsg->taskid(), 0);
}

void WeiTuoItem::OnClickWanCheng() {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__OnClickWanCheng_GameObject_Void__Delegate", this);
    if (_misMsg) CServicesTask::SendSubmitDailyTask(_misMsg->taskid(), 1);
}

void WeiTuoItem::OnClickFangQi() {
    CORV_HOTFIX_HOOK(void, "__WeiTuoItem__OnClickFangQi_GameObject_Void__Delegate", this);
    if (_misMsg) CServicesTask::SendRemoveDailyTask(_misMsg->taskid());
}

// The NPC page handles the selection; scripts may add to it.
void WeiTuoItem::OnChangeToggle() { CORV_HOTFIX_HOOK(void, "__WeiTuoItem__OnChangeToggle_Void__Delegate", this); }
