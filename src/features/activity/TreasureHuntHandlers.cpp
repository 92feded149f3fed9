/*
 * Routes the treasure hunt messages to the data objects that apply them. An action looks up its
 * target when it runs and passes on the parsed message; shop messages go to Pad_TanBaoShopData,
 * hunt messages to Pad_TanBaoData. The table at the end ties message ids to handler factories, and
 * a static object takes that table at program start.
 */
#include "features/activity/TreasureHuntHandlers.h"

#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "ui/PadDataManager.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SShowTanBaoShopHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowTanBaoShopHandler__action_Void__Delegate", this);
    // Both the message and the shop data must exist before the message is dereferenced; if either
    // is missing, the reply is dropped without an error.
    if (Pad_TanBaoShopData* shop = Pad_TanBaoShopData::Get(); _msg && shop) shop->HandleShowTanBaoShop(*_msg);
}

// The hunt's own purchase (2302) is sent only by the scripts, which also handle its reply; the
// client's shop buys through the exchange.
void SBuyTanBaoItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyTanBaoItemHandler__action_Void__Delegate", this);
}

void SRefreshTanBaoItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshTanBaoItemHandler__action_Void__Delegate", this);
    if (Pad_TanBaoShopData* shop = Pad_TanBaoShopData::Get(); _msg && shop) shop->HandleRefreshTanBaoItem(*_msg);
}

void SReadyTanBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReadyTanBaoHandler__action_Void__Delegate", this);
    // The hunt data is fetched by its registered name on each call, not kept in the handler, so
    // nothing here holds a pointer between messages. The other hunt handlers follow the same
    // pattern.
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleReadyTanBao(*_msg);
}

void SGiveUpTanBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveUpTanBaoHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleGiveUpTanBao(*_msg);
}

void SStartTanBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartTanBaoHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleStartTanBao(*_msg);
}

void SGetTanBaoBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTanBaoBoxHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleGetTanBaoBox(*_msg);
}

void SMountTanBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMountTanBaoHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleMountTanBao(*_msg);
}

void SSDTanBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSDTanBaoHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleSDTanBao(*_msg);
}

void SSynTanBaoShouCangHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynTanBaoShouCangHandler__action_Void__Delegate", this);
    if (Pad_TanBaoData* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData"); _msg && hunt) hunt->HandleSynTanBaoShouCang(*_msg);
}

namespace {

// An entry joins a message id, the handler's class name and the factory for that class, and the
// three must agree: 2305 has to build SRefreshTanBaoItemHandler, or the reply would be parsed as
// the wrong message type. 2303 is listed although its action applies nothing, which keeps its
// patch slot reachable. Ids are unevenly spaced at the end, where 2318 directly follows 2317.
constexpr HandlerEntry kEntries[] = {
    {2301, "SShowTanBaoShopHandler", &MakeHandler<SShowTanBaoShopHandler>},
    {2303, "SBuyTanBaoItemHandler", &MakeHandler<SBuyTanBaoItemHandler>},
    {2305, "SRefreshTanBaoItemHandler", &MakeHandler<SRefreshTanBaoItemHandler>},
    {2307, "SReadyTanBaoHandler", &MakeHandler<SReadyTanBaoHandler>},
    {2309, "SGiveUpTanBaoHandler", &MakeHandler<SGiveUpTanBaoHandler>},
    {2311, "SStartTanBaoHandler", &MakeHandler<SStartTanBaoHandler>},
    {2313, "SGetTanBaoBoxHandler", &MakeHandler<SGetTanBaoBoxHandler>},
    {2315, "SMountTanBaoHandler", &MakeHandler<SMountTanBaoHandler>},
    {2317, "SSDTanBaoHandler", &MakeHandler<SSDTanBaoHandler>},
    {2318, "SSynTanBaoShouCangHandler", &MakeHandler<SSynTanBaoShouCangHandler>},
};

}  // namespace

// The span points at a static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const HandlerEntry> TreasureHuntHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization. kEntries is constexpr, so its contents are ready by
// then whatever order other static objects start in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
