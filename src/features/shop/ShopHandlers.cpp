#include "features/shop/ShopHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SShopBuyLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyLogHandler__action_Void__Delegate", this);
}

void SShopBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyHandler__action_Void__Delegate", this);
    if (_msg && ShopLinks::ShopBought) ShopLinks::ShopBought(_msg->itemid(), _msg->newnum());
}

void SBuyMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyMoneyHandler__action_Void__Delegate", this);
}

void SBuyConstantHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyConstantHandler__action_Void__Delegate", this);
}

void SShopExchangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopExchangeHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {7552, "SShopBuyLogHandler", &MakeHandler<SShopBuyLogHandler>},
    {7554, "SShopBuyHandler", &MakeHandler<SShopBuyHandler>},
    {7556, "SBuyMoneyHandler", &MakeHandler<SBuyMoneyHandler>},
    {7558, "SBuyConstantHandler", &MakeHandler<SBuyConstantHandler>},
    {8261, "SShopExchangeHandler", &MakeHandler<SShopExchangeHandler>},
};

}  // namespace

std::span<const HandlerEntry> ShopHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
