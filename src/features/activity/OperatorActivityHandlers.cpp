/*
 * Routes operator activity and flash-sale messages to BackStageAppData. Three of the four actions
 * fetch that object and pass the message on, or log an error when it is null; the sub-app action
 * consists of its hook line alone. The id table supplies both the accessor and the registration
 * object.
 */
#include "features/activity/OperatorActivityHandlers.h"

#include "engine/Log.h"
#include "features/activity/BackStageAppData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBackStageAppHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBackStageAppHandler__action_Void__Delegate", this);
    // SetData gets a raw pointer where the flash-sale calls get a reference; _msg still owns the
    // message.
    if (BackStageAppData* data = BackStageAppData::Get()) data->SetData(_msg.get());
    else engine::LogError("SBackStageAppHandler: no activity data, the message is dropped");
}

void SBackStageSubAppHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBackStageSubAppHandler__action_Void__Delegate", this);
}

void SGetBuyItemInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBuyItemInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetFlashSaleInfo(*_msg);
    else engine::LogError("SGetBuyItemInfoHandler: no activity data, the message is dropped");
}

void SBuyItemAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyItemAwdHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetFlashSaleAwd(*_msg);
    else engine::LogError("SBuyItemAwdHandler: no activity data, the message is dropped");
}

namespace {

// The sub-app handler has a row as well, so its id still resolves to a handler and its hook line
// can run.
constexpr HandlerEntry kEntries[] = {
    {3075, "SBackStageAppHandler", &MakeHandler<SBackStageAppHandler>},
    {3077, "SBackStageSubAppHandler", &MakeHandler<SBackStageSubAppHandler>},
    {3231, "SGetBuyItemInfoHandler", &MakeHandler<SGetBuyItemInfoHandler>},
    {3233, "SBuyItemAwdHandler", &MakeHandler<SBuyItemAwdHandler>},
};

}  // namespace

std::span<const HandlerEntry> OperatorActivityHandlerEntries() { return kEntries; }

namespace {
// The constexpr table is initialized before this constructor runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
