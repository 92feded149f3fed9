#include "features/pet/PetHomeHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SPetExpeditionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetExpeditionHandler__action_Void__Delegate", this);
}

void SPetPlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPlayHandler__action_Void__Delegate", this);
}

void SPetHomeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetHomeHandler__action_Void__Delegate", this);
}

void SPetPutTonHomeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPutTonHomeHandler__action_Void__Delegate", this);
}

void SPetHandBookHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetHandBookHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {11445, "SPetExpeditionHandler", &MakeHandler<SPetExpeditionHandler>},
    {11447, "SPetPlayHandler", &MakeHandler<SPetPlayHandler>},
    {11465, "SPetHomeHandler", &MakeHandler<SPetHomeHandler>},
    {11467, "SPetPutTonHomeHandler", &MakeHandler<SPetPutTonHomeHandler>},
    {11470, "SPetHandBookHandler", &MakeHandler<SPetHandBookHandler>},
};

}  // namespace

std::span<const HandlerEntry> PetHomeHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
