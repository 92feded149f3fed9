#include "features/haoli/RechargeShopHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SMorePayInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMorePayInfoHandler__action_Void__Delegate", this);
}

void SGetMorePayRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMorePayRewardHandler__action_Void__Delegate", this);
}

void SPayShopInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPayShopInfoHandler__action_Void__Delegate", this);
}

void SBuyPayShopItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyPayShopItemHandler__action_Void__Delegate", this);
}

void SBuyLoginShopItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyLoginShopItemHandler__action_Void__Delegate", this);
}

void SGetLoginShopInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginShopInfoHandler__action_Void__Delegate", this);
}

void SGetSevenPackageInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenPackageInfoHandler__action_Void__Delegate", this);
}

void SGetSevenPackageRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenPackageRewardHandler__action_Void__Delegate", this);
}

void SGetNiudanInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNiudanInfoHandler__action_Void__Delegate", this);
}

void SGetNiudanRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNiudanRewardHandler__action_Void__Delegate", this);
}

void SGetLeiChongInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLeiChongInfoHandler__action_Void__Delegate", this);
}

void SGetLeiChongRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLeiChongRewardHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {9406, "SMorePayInfoHandler", &MakeHandler<SMorePayInfoHandler>},
    {9408, "SGetMorePayRewardHandler", &MakeHandler<SGetMorePayRewardHandler>},
    {9410, "SPayShopInfoHandler", &MakeHandler<SPayShopInfoHandler>},
    {9412, "SBuyPayShopItemHandler", &MakeHandler<SBuyPayShopItemHandler>},
    {9414, "SBuyLoginShopItemHandler", &MakeHandler<SBuyLoginShopItemHandler>},
    {9416, "SGetLoginShopInfoHandler", &MakeHandler<SGetLoginShopInfoHandler>},
    {9418, "SGetSevenPackageInfoHandler", &MakeHandler<SGetSevenPackageInfoHandler>},
    {9420, "SGetSevenPackageRewardHandler", &MakeHandler<SGetSevenPackageRewardHandler>},
    {9422, "SGetNiudanInfoHandler", &MakeHandler<SGetNiudanInfoHandler>},
    {9424, "SGetNiudanRewardHandler", &MakeHandler<SGetNiudanRewardHandler>},
    {9426, "SGetLeiChongInfoHandler", &MakeHandler<SGetLeiChongInfoHandler>},
    {9431, "SGetLeiChongRewardHandler", &MakeHandler<SGetLeiChongRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> RechargeShopHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
