#include "features/glove/GloveHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SQuantaoUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoUpgradeHandler__action_Void__Delegate", this);
}

void SQuantaoForgeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoForgeHandler__action_Void__Delegate", this);
}

void SQuantaoPutOnHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoPutOnHandler__action_Void__Delegate", this);
}

void SQuantaoInlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoInlayHandler__action_Void__Delegate", this);
}

void SQuantaoSuitUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSuitUpgradeHandler__action_Void__Delegate", this);
}

void SQuantaoOpenPageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoOpenPageHandler__action_Void__Delegate", this);
}

void SQuantaoSuitChangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSuitChangeHandler__action_Void__Delegate", this);
}

void SQuantaoUnInlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoUnInlayHandler__action_Void__Delegate", this);
}

void SQuantaoSynThetizeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSynThetizeHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5321, "SQuantaoUpgradeHandler", &MakeHandler<SQuantaoUpgradeHandler>},
    {5323, "SQuantaoForgeHandler", &MakeHandler<SQuantaoForgeHandler>},
    {5325, "SQuantaoPutOnHandler", &MakeHandler<SQuantaoPutOnHandler>},
    {5327, "SQuantaoInlayHandler", &MakeHandler<SQuantaoInlayHandler>},
    {5329, "SQuantaoSuitUpgradeHandler", &MakeHandler<SQuantaoSuitUpgradeHandler>},
    {5331, "SQuantaoOpenPageHandler", &MakeHandler<SQuantaoOpenPageHandler>},
    {5333, "SQuantaoSuitChangeHandler", &MakeHandler<SQuantaoSuitChangeHandler>},
    {5335, "SQuantaoUnInlayHandler", &MakeHandler<SQuantaoUnInlayHandler>},
    {5337, "SQuantaoSynThetizeHandler", &MakeHandler<SQuantaoSynThetizeHandler>},
};

}  // namespace

std::span<const HandlerEntry> GloveHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
