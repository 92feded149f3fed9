/*
 * Carries eleven kinds of festival message from the network layer to the activity data, and lists
 * them for the id-to-handler table. The flow is the same for each: action() passes its hook, asks
 * BackStageAppData::Get() for the data object and hands it the parsed message in _msg. The
 * handlers add no state of their own. Without a data object the message is logged and lost; it is
 * not queued for later. A new message needs a class in the header, an action() here and a row in
 * kEntries.
 */
#include "features/activity/FestivalHandlers.h"

#include "engine/Log.h"
#include "features/activity/BackStageAppData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// _msg is dereferenced without a test, here and in the other actions, so it must be filled before
// action() runs.
void SGetLoginAwdInfoHandler::action() {
    // The hook stands ahead of the lookup, so what is attached to the slot comes before the data
    // object is touched. The slot string is plain text, so renaming the class does not change it.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginAwdInfoHandler__action_Void__Delegate", this);
    // The object is looked up again for each message and the pointer is not kept, so a handler
    // holds no stale pointer if the data object is replaced between messages.
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetLoginAwdInfo(*_msg);
    else engine::LogError("SGetLoginAwdInfoHandler: no activity data, the message is dropped");
}

void SGetLoginAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginAwdHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetLoginAwd(*_msg);
    else engine::LogError("SGetLoginAwdHandler: no activity data, the message is dropped");
}

void SGetContinuousRechargeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetContinuousRechargeInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->UpdateContinuousRechargeInfo(*_msg);
    else engine::LogError("SGetContinuousRechargeInfoHandler: no activity data, the message is dropped");
}

void SGetContinuousRechargeAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetContinuousRechargeAwdHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetContinuousRechargeAwd(*_msg);
    else engine::LogError("SGetContinuousRechargeAwdHandler: no activity data, the message is dropped");
}

void SFestivalListenerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFestivalListenerHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->UpdateFestivalListener(*_msg);
    else engine::LogError("SFestivalListenerHandler: no activity data, the message is dropped");
}

void SGetTotalRechargeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTotalRechargeInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetTotalRechargeInfo(*_msg);
    else engine::LogError("SGetTotalRechargeInfoHandler: no activity data, the message is dropped");
}

void SGetTotalRechargeAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTotalRechargeAwdHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetTotalRechargeAwd(*_msg);
    else engine::LogError("SGetTotalRechargeAwdHandler: no activity data, the message is dropped");
}

// The cost messages, this one and the award below, end in the data object's TotalConsume methods;
// search for that name when tracing them.
void SGetCommonCostInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonCostInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->UpdateTotalConsumeInfo(*_msg);
    else engine::LogError("SGetCommonCostInfoHandler: no activity data, the message is dropped");
}

void SGetCommonCostAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonCostAwdHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetTotalConsumeAwd(*_msg);
    else engine::LogError("SGetCommonCostAwdHandler: no activity data, the message is dropped");
}

void SGetCommonComposeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonComposeInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->UpdateCommonComposeInfo(*_msg);
    else engine::LogError("SGetCommonComposeInfoHandler: no activity data, the message is dropped");
}

// This class name ends in Handle, without the final r of its siblings. The slot string, the log
// text and the table row all use the same spelling.
void SDoCommonComposeHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoCommonComposeHandle__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->UpdateCommonComposeState(*_msg);
    else engine::LogError("SDoCommonComposeHandle: no activity data, the message is dropped");
}

namespace {

// Each row ties a message id to the handler's name and the MakeHandler instance for its class. The
// ids have gaps, such as 3098 to 3107 and 3118 to 3200, so an id cannot serve as an index into
// this array.
constexpr HandlerEntry kEntries[] = {
    {3094, "SGetLoginAwdInfoHandler", &MakeHandler<SGetLoginAwdInfoHandler>},
    {3096, "SGetLoginAwdHandler", &MakeHandler<SGetLoginAwdHandler>},
    {3098, "SGetContinuousRechargeInfoHandler", &MakeHandler<SGetContinuousRechargeInfoHandler>},
    {3107, "SGetContinuousRechargeAwdHandler", &MakeHandler<SGetContinuousRechargeAwdHandler>},
    {3108, "SFestivalListenerHandler", &MakeHandler<SFestivalListenerHandler>},
    {3110, "SGetTotalRechargeInfoHandler", &MakeHandler<SGetTotalRechargeInfoHandler>},
    {3112, "SGetTotalRechargeAwdHandler", &MakeHandler<SGetTotalRechargeAwdHandler>},
    {3114, "SGetCommonCostInfoHandler", &MakeHandler<SGetCommonCostInfoHandler>},
    {3116, "SGetCommonCostAwdHandler", &MakeHandler<SGetCommonCostAwdHandler>},
    {3118, "SGetCommonComposeInfoHandler", &MakeHandler<SGetCommonComposeInfoHandler>},
    {3200, "SDoCommonComposeHandle", &MakeHandler<SDoCommonComposeHandle>},
};

}  // namespace

// The span only views kEntries and copies nothing; it stays valid for the whole run because the
// array has static storage.
std::span<const HandlerEntry> FestivalHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization. kEntries is constexpr, so its rows are ready before this
// constructor reads them.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
