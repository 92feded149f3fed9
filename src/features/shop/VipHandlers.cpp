#include "features/shop/VipHandlers.h"

#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SVipReceiveFirstHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SVipReceiveFirstHandler__action_Void__Delegate", this);
}

void SSupervipBuy::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSupervipBuy__action_Void__Delegate", this);
}

void SReceiveFirstPay::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveFirstPay__action_Void__Delegate", this);
}

void SReceiveSupervipDiamondHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveSupervipDiamondHandler__action_Void__Delegate", this);
}

void SWeekCardBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWeekCardBuyHandler__action_Void__Delegate", this);
}

void SMonthCardBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonthCardBuyHandler__action_Void__Delegate", this);
}

void SGetCardRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCardRewardHandler__action_Void__Delegate", this);
}

void SCardInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCardInfoHandler__action_Void__Delegate", this);
}

void SVipInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SVipInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->HandleVipInfo(*_msg);
}

void SBuyVipBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyVipBoxHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->HandleBuyVipBox(*_msg);
}

void SHongliVipBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHongliVipBuyHandler__action_Void__Delegate", this);
}

void SGetHongliRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHongliRewardHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8804, "SVipReceiveFirstHandler", &MakeHandler<SVipReceiveFirstHandler>},
    {8808, "SSupervipBuy", &MakeHandler<SSupervipBuy>},
    {8811, "SReceiveFirstPay", &MakeHandler<SReceiveFirstPay>},
    {8813, "SReceiveSupervipDiamondHandler", &MakeHandler<SReceiveSupervipDiamondHandler>},
    {8854, "SWeekCardBuyHandler", &MakeHandler<SWeekCardBuyHandler>},
    {8855, "SMonthCardBuyHandler", &MakeHandler<SMonthCardBuyHandler>},
    {8857, "SGetCardRewardHandler", &MakeHandler<SGetCardRewardHandler>},
    {8859, "SCardInfoHandler", &MakeHandler<SCardInfoHandler>},
    {8860, "SVipInfoHandler", &MakeHandler<SVipInfoHandler>},
    {8862, "SBuyVipBoxHandler", &MakeHandler<SBuyVipBoxHandler>},
    {8864, "SHongliVipBuyHandler", &MakeHandler<SHongliVipBuyHandler>},
    {8866, "SGetHongliRewardHandler", &MakeHandler<SGetHongliRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> VipHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
