/*
 * Gives fifteen hunt and roll messages their handlers, with each action() consisting of its hotfix
 * hook alone. No action here reads _msg or looks up a data object, so any effect of a message
 * comes from what is attached to its slot. The table at the end connects message ids to the
 * classes, and is offered both as a span and through a static list object.
 */
#include "features/activity/HuntRollHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The hook receives this, so code behind the slot gets the handler itself and not only a signal
// that the message came.
void SJhqyInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJhqyInfoHandler__action_Void__Delegate", this);
}

void SJhqyRollHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJhqyRollHandler__action_Void__Delegate", this);
}

void SJhqyBuyUseTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJhqyBuyUseTimesHandler__action_Void__Delegate", this);
}

void SJhqyBuyCdTimeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJhqyBuyCdTimeHandler__action_Void__Delegate", this);
}

void SJhqyResetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJhqyResetHandler__action_Void__Delegate", this);
}

void SShowXingHaiHuntInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowXingHaiHuntInfoHandler__action_Void__Delegate", this);
}

void SStartXingHaiHuntHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartXingHaiHuntHandler__action_Void__Delegate", this);
}

// The class says Star where the ruins handlers after it say Start. The slot string and the table
// row follow the class, so search for both spellings.
void SStarRuinsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStarRuinsInfoHandler__action_Void__Delegate", this);
}

void SStartRuinsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartRuinsHandler__action_Void__Delegate", this);
}

void SStartRuinsBuyTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartRuinsBuyTimesHandler__action_Void__Delegate", this);
}

void SStartRuinsResetTimeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartRuinsResetTimeHandler__action_Void__Delegate", this);
}

void SStartXunBaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartXunBaoHandler__action_Void__Delegate", this);
}

void SExchangePointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SExchangePointHandler__action_Void__Delegate", this);
}

void SGetXunBaoRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetXunBaoRewardHandler__action_Void__Delegate", this);
}

void SSynJifenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynJifenHandler__action_Void__Delegate", this);
}

namespace {

// The ids fall into three runs, from 11002, 11101 and 11401. The step is mostly two, but 11008 is
// followed by 11009, so take a new id from the protocol and do not work it out from its neighbour.
constexpr HandlerEntry kEntries[] = {
    {11002, "SJhqyInfoHandler", &MakeHandler<SJhqyInfoHandler>},
    {11004, "SJhqyRollHandler", &MakeHandler<SJhqyRollHandler>},
    {11006, "SJhqyBuyUseTimesHandler", &MakeHandler<SJhqyBuyUseTimesHandler>},
    {11008, "SJhqyBuyCdTimeHandler", &MakeHandler<SJhqyBuyCdTimeHandler>},
    {11009, "SJhqyResetHandler", &MakeHandler<SJhqyResetHandler>},
    {11101, "SShowXingHaiHuntInfoHandler", &MakeHandler<SShowXingHaiHuntInfoHandler>},
    {11103, "SStartXingHaiHuntHandler", &MakeHandler<SStartXingHaiHuntHandler>},
    {11105, "SStarRuinsInfoHandler", &MakeHandler<SStarRuinsInfoHandler>},
    {11107, "SStartRuinsHandler", &MakeHandler<SStartRuinsHandler>},
    {11109, "SStartRuinsBuyTimesHandler", &MakeHandler<SStartRuinsBuyTimesHandler>},
    {11111, "SStartRuinsResetTimeHandler", &MakeHandler<SStartRuinsResetTimeHandler>},
    {11401, "SStartXunBaoHandler", &MakeHandler<SStartXunBaoHandler>},
    {11403, "SExchangePointHandler", &MakeHandler<SExchangePointHandler>},
    {11405, "SGetXunBaoRewardHandler", &MakeHandler<SGetXunBaoRewardHandler>},
    {11407, "SSynJifenHandler", &MakeHandler<SSynJifenHandler>},
};

}  // namespace

// Returns a view of all fifteen rows; the caller owns nothing and must not free it.
std::span<const HandlerEntry> HuntRollHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization from the constexpr table, whose contents are already
// fixed by then.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
