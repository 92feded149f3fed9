#include "features/shop/TradeMarketHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void STradeMarketListHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketListHandle__action_Void__Delegate", this);
}

void STradeMarketPlayerListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketPlayerListHandler__action_Void__Delegate", this);
}

void STradeMarketSellHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketSellHandler__action_Void__Delegate", this);
}

void STradeMarketGetBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketGetBackHandler__action_Void__Delegate", this);
}

void STradeMarketBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketBuyHandler__action_Void__Delegate", this);
}

void SSynTradeMarketDiamondHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynTradeMarketDiamondHandler__action_Void__Delegate", this);
}

void SSynTradeMarketUpdateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynTradeMarketUpdateHandler__action_Void__Delegate", this);
}

void STradeMarketLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketLogHandler__action_Void__Delegate", this);
}

void STradeMarketNoticeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketNoticeHandler__action_Void__Delegate", this);
}

void STradeMarketOpenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketOpenHandler__action_Void__Delegate", this);
}

void STradeMarketBuyMarketGridHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketBuyMarketGridHandler__action_Void__Delegate", this);
}

void STradeMarketSearchHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketSearchHandler__action_Void__Delegate", this);
}

void STradeMarketAsBuyerDealHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketAsBuyerDealHandle__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8502, "STradeMarketListHandle", &MakeHandler<STradeMarketListHandle>},
    {8504, "STradeMarketPlayerListHandler", &MakeHandler<STradeMarketPlayerListHandler>},
    {8506, "STradeMarketSellHandler", &MakeHandler<STradeMarketSellHandler>},
    {8508, "STradeMarketGetBackHandler", &MakeHandler<STradeMarketGetBackHandler>},
    {8510, "STradeMarketBuyHandler", &MakeHandler<STradeMarketBuyHandler>},
    {8512, "SSynTradeMarketDiamondHandler", &MakeHandler<SSynTradeMarketDiamondHandler>},
    {8514, "SSynTradeMarketUpdateHandler", &MakeHandler<SSynTradeMarketUpdateHandler>},
    {8517, "STradeMarketLogHandler", &MakeHandler<STradeMarketLogHandler>},
    {8518, "STradeMarketNoticeHandler", &MakeHandler<STradeMarketNoticeHandler>},
    {8521, "STradeMarketOpenHandler", &MakeHandler<STradeMarketOpenHandler>},
    {8523, "STradeMarketBuyMarketGridHandler", &MakeHandler<STradeMarketBuyMarketGridHandler>},
    {8525, "STradeMarketSearchHandler", &MakeHandler<STradeMarketSearchHandler>},
    {8530, "STradeMarketAsBuyerDealHandle", &MakeHandler<STradeMarketAsBuyerDealHandle>},
};

}  // namespace

std::span<const HandlerEntry> TradeMarketHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
