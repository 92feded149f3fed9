#include "features/trade/TradeHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void STradeRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeRequestHandler__action_Void__Delegate", this);
}

void STradeCreateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeCreateHandler__action_Void__Delegate", this);
}

void STradePutMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradePutMoneyHandler__action_Void__Delegate", this);
}

void STradePutItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradePutItemHandler__action_Void__Delegate", this);
}

void STradeSynStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeSynStateHandler__action_Void__Delegate", this);
}

void STradeItemLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeItemLogHandler__action_Void__Delegate", this);
}

void STradeSynItemInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeSynItemInfoHandler__action_Void__Delegate", this);
}

void STradeFinishHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeFinishHandler__action_Void__Delegate", this);
}

void STradeGetMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeGetMoneyHandler__action_Void__Delegate", this);
}

void STradeGetItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeGetItemHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8602, "STradeRequestHandler", &MakeHandler<STradeRequestHandler>},
    {8604, "STradeCreateHandler", &MakeHandler<STradeCreateHandler>},
    {8609, "STradePutMoneyHandler", &MakeHandler<STradePutMoneyHandler>},
    {8611, "STradePutItemHandler", &MakeHandler<STradePutItemHandler>},
    {8612, "STradeSynStateHandler", &MakeHandler<STradeSynStateHandler>},
    {8614, "STradeItemLogHandler", &MakeHandler<STradeItemLogHandler>},
    {8615, "STradeSynItemInfoHandler", &MakeHandler<STradeSynItemInfoHandler>},
    {8616, "STradeFinishHandler", &MakeHandler<STradeFinishHandler>},
    {8618, "STradeGetMoneyHandler", &MakeHandler<STradeGetMoneyHandler>},
    {8620, "STradeGetItemHandler", &MakeHandler<STradeGetItemHandler>},
};

}  // namespace

std::span<const HandlerEntry> TradeHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
