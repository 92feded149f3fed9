#include "features/shop/ShopHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SShopBuyLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SShopBuyLogHandler__action_Void__Delegate", this);
}

void SShopBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SShopBuyHandler__action_Void__Delegate", this);
}

void SBuyMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBuyMoneyHandler__action_Void__Delegate", this);
}

void SBuyConstantHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBuyConstantHandler__action_Void__Delegate", this);
}

void SShopExchangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SShopExchangeHandler__action_Void__Delegate", this);
}

void SGetXYLBDiscountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetXYLBDiscountHandler__action_Void__Delegate", this);
}

void SBuyXylbHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBuyXylbHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {7552, "SShopBuyLogHandler", &MakeHandler<SShopBuyLogHandler>},
    {7554, "SShopBuyHandler", &MakeHandler<SShopBuyHandler>},
    {7556, "SBuyMoneyHandler", &MakeHandler<SBuyMoneyHandler>},
    {7558, "SBuyConstantHandler", &MakeHandler<SBuyConstantHandler>},
    {8261, "SShopExchangeHandler", &MakeHandler<SShopExchangeHandler>},
    {8277, "SGetXYLBDiscountHandler", &MakeHandler<SGetXYLBDiscountHandler>},
    {8279, "SBuyXylbHandler", &MakeHandler<SBuyXylbHandler>},
};

}  // namespace

std::span<const HandlerEntry> ShopHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
