/*
 * Routes trade market messages to the shopping mall's data object. The table at the end maps each
 * message id to a factory for its handler; a handler that applies its message calls HandOver with
 * the data object's method for it. HandOver does the checking for these handlers in one place, so
 * the actions themselves hold no null tests and keep no state.
 */
#include "features/shop/TradeMarketHandlers.h"

#include "engine/Log.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {

// The parsed message goes to the market half of the mall's data object; without either the
// reply is dropped with a log line.
template <class M>
void HandOver(const std::unique_ptr<M>& msg, void (Pad_ShoppingMallData::*op)(const M&)) {
    // Looked up for each message rather than cached, so a handler always works on the current data
    // object.
    Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    // Both pointers are checked before either is dereferenced below; the log line does not tell
    // which of the two was absent.
    if (!msg || !data) return engine::LogError("trade market: a reply arrived without its message or the shop data");
    (data->*op)(*msg);
}

}  // namespace

// M is deduced from both arguments of HandOver, so pairing a handler with a data method that takes
// another message type fails to compile. The same holds for the other handlers that call it.
void STradeMarketListHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketListHandle__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleTradeMarketList);
}

void STradeMarketPlayerListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketPlayerListHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandlerTradeMarketPlayerList);
}

void STradeMarketSellHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketSellHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandlerTradeMarketSellHandler);
}

void STradeMarketGetBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketGetBackHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleSTradeMarketGetBack);
}

void STradeMarketBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketBuyHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleTradeMarketBuyHandler);
}

void SSynTradeMarketDiamondHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynTradeMarketDiamondHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleSynTradeMarketDiamond);
}

void SSynTradeMarketUpdateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynTradeMarketUpdateHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleSynTradeMarketUpdate);
}

void STradeMarketLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketLogHandler__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleTradeMarketLog);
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
    HandOver(_msg, &Pad_ShoppingMallData::HandleTradeMarketSearch);
}

void STradeMarketAsBuyerDealHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeMarketAsBuyerDealHandle__action_Void__Delegate", this);
    HandOver(_msg, &Pad_ShoppingMallData::HandleTradeMarketAsBuyerDeal);
}

namespace {

// Each row repeats its class twice, as the name string and as the template argument. The compiler
// does not compare the two, so change them together when adding or renaming a handler.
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

// The span points into a static array, so it stays valid for the whole run and callers need not
// copy it.
std::span<const HandlerEntry> TradeMarketHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialisation without an explicit call. The table is constexpr, so
// its contents are ready by then whatever order other files initialise in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
