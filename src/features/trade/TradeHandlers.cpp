/*
 * Passes incoming trade messages to the trade window. An entry in the table at the end ties a
 * message id to a factory for its handler; the handler's action() then calls ToDealPanel with its
 * parsed _msg and the matching ToolDealPanel method. The handlers keep no trade state of their
 * own, so what a message changes is decided in the panel.
 */
#include "features/trade/TradeHandlers.h"

#include "engine/Log.h"
#include "features/trade/ToolDealPanel.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {

// Each reply goes to the tip manager's trade window; without it no trade can show.
template <class M>
void ToDealPanel(const std::unique_ptr<M>& msg, void (ToolDealPanel::*op)(const M&)) {
    // Looked up again for each message, so no pointer to the panel is kept between messages.
    ToolDealPanel* panel = ToolDealPanel::Instance();
    // The message is logged and dropped here, not queued for a window that appears later.
    if (!msg || !panel) return engine::LogError("trade: a reply arrived without its message or the trade window");
    (panel->*op)(*msg);
}

}  // namespace

void STradeRequestHandler::action() {
    // M is deduced from both the message and the method pointer, so pairing a handler with a panel
    // method for another message does not compile.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeRequestHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeRequest);
}

void STradeCreateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeCreateHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeCreate);
}

void STradePutMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradePutMoneyHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradePutMoney);
}

void STradePutItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradePutItemHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradePutItem);
}

void STradeSynStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeSynStateHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeSynState);
}

void STradeItemLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeItemLogHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeItemLog);
}

void STradeSynItemInfoHandler::action() {
    // The panel's method for this message is HandleTradeItemInfo, without the "Syn" of the
    // handler's name.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeSynItemInfoHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeItemInfo);
}

void STradeFinishHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeFinishHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeFinish);
}

void STradeGetMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeGetMoneyHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeGetMoney);
}

void STradeGetItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STradeGetItemHandler__action_Void__Delegate", this);
    ToDealPanel(_msg, &ToolDealPanel::HandleTradeGetItem);
}

namespace {

// The ids have gaps (8604 is followed by 8609), so an id cannot be worked out from a row's
// position. A new handler class needs a row here as well.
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

// The span points into kEntries, which has static storage, so callers may keep it.
std::span<const HandlerEntry> TradeHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization. kEntries is constexpr and therefore ready before this
// constructor runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
