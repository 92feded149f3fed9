#include "features/pvp/CrossHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SCrossBossGetPlayerNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossBossGetPlayerNumHandler__action_Void__Delegate", this);
}

void SSynCrossSingleInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCrossSingleInfoHandler__action_Void__Delegate", this);
}

void SSynCrossSinglePlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCrossSinglePlayerHandler__action_Void__Delegate", this);
}

void SCrossSingleGetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossSingleGetRankHandler__action_Void__Delegate", this);
}

void SCrossSingleGetMyShopHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossSingleGetMyShopHandler__action_Void__Delegate", this);
}

void SGetCrossSingleFirstHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCrossSingleFirstHandler__action_Void__Delegate", this);
}

void SCrossEnterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossEnterHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {30013, "SCrossBossGetPlayerNumHandler", &MakeHandler<SCrossBossGetPlayerNumHandler>},
    {30018, "SSynCrossSingleInfoHandler", &MakeHandler<SSynCrossSingleInfoHandler>},
    {30019, "SSynCrossSinglePlayerHandler", &MakeHandler<SSynCrossSinglePlayerHandler>},
    {30022, "SCrossSingleGetRankHandler", &MakeHandler<SCrossSingleGetRankHandler>},
    {30024, "SCrossSingleGetMyShopHandler", &MakeHandler<SCrossSingleGetMyShopHandler>},
    {30028, "SGetCrossSingleFirstHandler", &MakeHandler<SGetCrossSingleFirstHandler>},
    {300011, "SCrossEnterHandler", &MakeHandler<SCrossEnterHandler>},
};

}  // namespace

std::span<const HandlerEntry> CrossHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
