#include "features/card/CardHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void STujianCardUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STujianCardUpgradeHandler__action_Void__Delegate", this);
}

void STujianCardSuitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STujianCardSuitHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {13101, "STujianCardUpgradeHandler", &MakeHandler<STujianCardUpgradeHandler>},
    {13103, "STujianCardSuitHandler", &MakeHandler<STujianCardSuitHandler>},
};

}  // namespace

std::span<const HandlerEntry> CardHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
