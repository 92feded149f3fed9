/*
 * Hands two parsed VIP messages on to the mall's data object; an action does nothing when there is
 * no message or no data object. Ids 8860 and 8862 are tied to their handlers in one table.
 */
#include "features/shop/VipHandlers.h"

#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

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

namespace {

constexpr HandlerEntry kEntries[] = {
    {8860, "SVipInfoHandler", &MakeHandler<SVipInfoHandler>},
    {8862, "SBuyVipBoxHandler", &MakeHandler<SBuyVipBoxHandler>},
};

}  // namespace

std::span<const HandlerEntry> VipHandlerEntries() { return kEntries; }

namespace {
// Built at static initialisation; kEntries is constexpr, so its contents are ready before that.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
