/*
 * Passes the replies for golden eggs and fireworks to the shared activity data object, and lists
 * their four handlers by message id. Both features go through BackStageAppData, each with one
 * method for its info and one for its action. When that object is absent, the message is logged
 * and dropped.
 */
#include "features/activity/GoldenEggHandlers.h"

#include "engine/Log.h"
#include "features/activity/BackStageAppData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// Needs _msg filled beforehand, since it is dereferenced without a test.
void SGetGoldenEggsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGoldenEggsInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetAppGoldenEggsInfo(*_msg);
    else engine::LogError("SGetGoldenEggsInfoHandler: no activity data, the message is dropped");
}

void SDoGoldenEggsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoGoldenEggsHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->DoGoldenEggs(*_msg);
    else engine::LogError("SDoGoldenEggsHandler: no activity data, the message is dropped");
}

void SGetAppFireworksInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAppFireworksInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetFireworksInfo(*_msg);
    else engine::LogError("SGetAppFireworksInfoHandler: no activity data, the message is dropped");
}

void SDoFireworksHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoFireworksHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->DoFireworks(*_msg);
    else engine::LogError("SDoFireworksHandler: no activity data, the message is dropped");
}

namespace {

// The unnamed namespace keeps this kEntries apart from the arrays of the same name in the other
// handler sources.
constexpr HandlerEntry kEntries[] = {
    {3085, "SGetGoldenEggsInfoHandler", &MakeHandler<SGetGoldenEggsInfoHandler>},
    {3087, "SDoGoldenEggsHandler", &MakeHandler<SDoGoldenEggsHandler>},
    {3089, "SGetAppFireworksInfoHandler", &MakeHandler<SGetAppFireworksInfoHandler>},
    {3091, "SDoFireworksHandler", &MakeHandler<SDoFireworksHandler>},
};

}  // namespace

std::span<const HandlerEntry> GoldenEggHandlerEntries() { return kEntries; }

namespace {
// Takes the same array that GoldenEggHandlerEntries() returns, so a row added above reaches both.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
