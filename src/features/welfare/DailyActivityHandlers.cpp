#include "features/welfare/DailyActivityHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SActiveItemInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveItemInfoHandler__action_Void__Delegate", this);
}

void SGetRedPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRedPointHandler__action_Void__Delegate", this);
}

void SReceiveDailyTicketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveDailyTicketHandler__action_Void__Delegate", this);
}

void SReceiveDayPayRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveDayPayRewardHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {9907, "SActiveItemInfoHandler", &MakeHandler<SActiveItemInfoHandler>},
    {9908, "SGetRedPointHandler", &MakeHandler<SGetRedPointHandler>},
    {9910, "SReceiveDailyTicketHandler", &MakeHandler<SReceiveDailyTicketHandler>},
    {9912, "SReceiveDayPayRewardHandler", &MakeHandler<SReceiveDayPayRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> DailyActivityHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
