/*
 * Turns role-growth and related server replies into calls on the data objects, interface messages
 * or a tip. The action methods unpack _msg and pass on the whole message or a small record built
 * from it; the data objects called here do the rest. The table at the end ties message ids to
 * handler factories. That one array feeds both the registered list and RoleReplyHandlerEntries.
 */
#include "features/role/RoleReplyHandlers.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RolePosts.h"
#include "features/role/RoleRecords.h"
#include "features/role/RoleUiEvents.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

// The reply goes on whole. _msg is dereferenced without a test, so it must be set before action
// runs.
void SGetShengwangDailyRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetShengwangDailyRewardHandler__action_Void__Delegate", this);
    Pad_PrestigeData::Instance().HandleGetShengWangDailyReward(*_msg);
}

void SCheckTransferFlagHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCheckTransferFlagHandler__action_Void__Delegate", this);
    // Only flag 1 grants the transfer; another value, 0 or 2 for instance, withdraws an earlier
    // grant. The result is stored before the two posts, so a panel reading it on either one finds
    // the new answer.
    MissionData::Instance().IsCanTransfer = _msg->flag() == 1;
    // The transfer panel's page first, then the job change panel (each acts only while shown).
    PostUi(RoleUiEvents::CheckTransfer);
    PostUi(RoleUiEvents::handleCheckChangeJob);
}

void SEquipmentUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentUpLevelHandler__action_Void__Delegate", this);
    // advancelevel fills step and uplevel fills level. UpdateStepsData takes a list, so the single
    // record goes in as a list of one.
    StepLvData step;
    step.step = _msg->advancelevel();
    step.level = _msg->uplevel();
    step.exp = _msg->exp();
    step.isClockStep = false;
    Pad_RoleInfoData::Instance().UpdateStepsData({step});
}

void STransferUpStarLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STransferUpStarLevelHandler__action_Void__Delegate", this);
    // Get can give null, so the pointer is tested; without the object the reply is logged and
    // dropped.
    if (auto* transfer = Pad_TransferData::Get())
        transfer->OnTransferUpLevelMsgReturn(*_msg);
    else
        engine::LogError("S_TRANSFER_LEVEL_STAR: no transfer data object; star not recorded");
}

void SUseHeadShowHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUseHeadShowHandler__action_Void__Delegate", this);
    Pad_SystemSetData::UseHeadShow data;
    data.WearHeadShowID = _msg->wearheadshowid();
    data.WearHeadShowFrameID = _msg->wearheadshowframeid();
    // Copies the repeated field's elements, so data holds its own list instead of a view into the
    // message.
    data.OwnHeadShow.assign(_msg->ownheadshow().begin(), _msg->ownheadshow().end());
    data.PlayerCustomHeadShow = _msg->playercustomheadshow();
    Pad_SystemSetData::Instance().HandleUseHeadShow(data);
}

void SGetWaBaoRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWaBaoRewardHandler__action_Void__Delegate", this);
    DoAction();
}

void SGetWaBaoRewardHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWaBaoRewardHandler__DoAction_Void__Delegate", this);
    // DoAction is public and can be called without action, so it tests _msg itself. Types other
    // than kBuffTip show nothing.
    if (!_msg || _msg->type() != kBuffTip) return;
    // The parameter becomes part of the text key: 7 looks up "buff_7" in the "cangbaotu" group.
    const std::string text = common::GameTexts::Language("cangbaotu", "buff_" + std::to_string(_msg->param()));
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SSelectPlayerFacade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectPlayerFacade__action_Void__Delegate", this);
    Pad_TeamData::Instance().SetMateFacade(*_msg);
}

namespace {

// A handler is reached by its message id through its row here, so a new handler class needs a row
// as well.
constexpr HandlerEntry kEntries[] = {
    {2029, "SGetWaBaoRewardHandler", &MakeHandler<SGetWaBaoRewardHandler>},
    {4016, "SSelectPlayerFacade", &MakeHandler<SSelectPlayerFacade>},
    {7206, "SGetShengwangDailyRewardHandler", &MakeHandler<SGetShengwangDailyRewardHandler>},
    {6210, "SEquipmentUpLevelHandler", &MakeHandler<SEquipmentUpLevelHandler>},
    {7314, "SCheckTransferFlagHandler", &MakeHandler<SCheckTransferFlagHandler>},
    {7320, "STransferUpStarLevelHandler", &MakeHandler<STransferUpStarLevelHandler>},
    {13001, "SUseHeadShowHandler", &MakeHandler<SUseHeadShowHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

// Returns a view, not a copy. kEntries has static storage, so the span stays valid after the call.
std::span<const HandlerEntry> RoleReplyHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
