#include "features/equip/EquipStrengthenHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBlackSmithStrongHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithStrongHandler__action_Void__Delegate", this);
}

void SBaohuExp::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBaohuExp__action_Void__Delegate", this);
}

void SBlackSmithComposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithComposeHandler__action_Void__Delegate", this);
}

void SRefreshComposeLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshComposeLevelHandler__action_Void__Delegate", this);
}

void SBlackSmithTiZhenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithTiZhenHandler__action_Void__Delegate", this);
}

void SDeComposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDeComposeHandler__action_Void__Delegate", this);
}

void SBuyEnergyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyEnergyHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5904, "SBlackSmithStrongHandler", &MakeHandler<SBlackSmithStrongHandler>},
    {5905, "SBaohuExp", &MakeHandler<SBaohuExp>},
    {6402, "SBlackSmithComposeHandler", &MakeHandler<SBlackSmithComposeHandler>},
    {6403, "SRefreshComposeLevelHandler", &MakeHandler<SRefreshComposeLevelHandler>},
    {6404, "SBlackSmithTiZhenHandler", &MakeHandler<SBlackSmithTiZhenHandler>},
    {6406, "SDeComposeHandler", &MakeHandler<SDeComposeHandler>},
    {6408, "SBuyEnergyHandler", &MakeHandler<SBuyEnergyHandler>},
};

}  // namespace

std::span<const HandlerEntry> EquipStrengthenHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
