#include "features/activity/GoldenEggHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetGoldenEggsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGoldenEggsInfoHandler__action_Void__Delegate", this);
}

void SDoGoldenEggsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoGoldenEggsHandler__action_Void__Delegate", this);
}

void SGetAppFireworksInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAppFireworksInfoHandler__action_Void__Delegate", this);
}

void SDoFireworksHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoFireworksHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3085, "SGetGoldenEggsInfoHandler", &MakeHandler<SGetGoldenEggsInfoHandler>},
    {3087, "SDoGoldenEggsHandler", &MakeHandler<SDoGoldenEggsHandler>},
    {3089, "SGetAppFireworksInfoHandler", &MakeHandler<SGetAppFireworksInfoHandler>},
    {3091, "SDoFireworksHandler", &MakeHandler<SDoFireworksHandler>},
};

}  // namespace

std::span<const HandlerEntry> GoldenEggHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
