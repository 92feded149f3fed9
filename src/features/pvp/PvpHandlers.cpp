/*
 * Carries the server's matched-mode messages from the network layer to PvpData. A table ties each
 * number to a factory for its handler, and a static object hands that table over at start-up. When
 * a handler's action runs, it passes its message to the single PvpData instance, which keeps the
 * state and raises the UI events. The handlers hold no game state of their own, and without a
 * message they do nothing beyond their hook line.
 */
#include "features/pvp/PvpHandlers.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The hook line comes before the message test, so it is reached even when _msg is empty. The test
// guards the dereference; the other forwarding handlers follow the same pattern.
void SHunDunMateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHunDunMateHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleHundunMate(*_msg);
}

void SHunDunClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHunDunClearHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleHundunClearMate(*_msg);
}

void SEnterHundunHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterHundunHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleEnterHundun(*_msg);
}

// One handler for all matched modes: PvpData reads the mode from the message's type, where the
// start and clear handlers each stand for a fixed one.
void SSynMateSuccessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMateSuccessHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleSynMateSuccess(*_msg);
}

void SReceivePvpRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceivePvpRewardHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleReceivePvpReward(*_msg);
}

void SBuyPvpNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyPvpNumHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleBuyPvpNum(*_msg);
}

void SReceiveGongxunRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveGongxunRewardHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleReceiveGongxunReward(*_msg);
}

void SReceiveGongxunNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveGongxunNumHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleReceiveGongxunRum(*_msg);
}

void SHzjjHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHzjjHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleHzjjMate(*_msg);
}

void SHzjjClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHzjjClearHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleHzjjClearMate(*_msg);
}

void SEnterHzjjHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterHzjjHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleEnterHzjj(*_msg);
}

// Does nothing apart from its hook line; the message is not read and PvpData is not called.
void SSynHzjjResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynHzjjResultHandler__action_Void__Delegate", this);
}

// Besides setting the match state, this path empties the transformation data of the last 3v3.
void SRyjjHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRyjjHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleRyjjMate(*_msg);
}

void SRyjjClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRyjjClearHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleRyjjClearMate(*_msg);
}

void SEnterRyjjHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterRyjjHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleEnterRyjj(*_msg);
}

void SSaveRyjjBianshenOrderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSaveRyjjBianshenOrderHandler__action_Void__Delegate", this);
    // The braces build a vector from the iterator range. UpDataBianShenData takes it by value and
    // moves it into place, so the ids are copied only once.
    if (_msg) PvpData::Instance().UpDataBianShenData({_msg->idlist().begin(), _msg->idlist().end()});
}

void SGetRyjjBufHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRyjjBufHandler__action_Void__Delegate", this);
    // Bound to a const reference for the length of the call; PvpData copies the ids it keeps.
    if (_msg) PvpData::Instance().UpdateRyjjBuff({_msg->buff().begin(), _msg->buff().end()});
}

namespace {

// Each row names its class twice, as a string and as the template argument, and the two must
// change together. Being constexpr, the table is ready before any dynamic initialisation, so
// kRegistered can read it whatever the order of start-up.
constexpr HandlerEntry kEntries[] = {
    {3605, "SHunDunMateHandler", &MakeHandler<SHunDunMateHandler>},
    {3607, "SHunDunClearHandler", &MakeHandler<SHunDunClearHandler>},
    {3608, "SEnterHundunHandler", &MakeHandler<SEnterHundunHandler>},
    {3614, "SSynMateSuccessHandler", &MakeHandler<SSynMateSuccessHandler>},
    {3616, "SReceivePvpRewardHandler", &MakeHandler<SReceivePvpRewardHandler>},
    {3618, "SBuyPvpNumHandler", &MakeHandler<SBuyPvpNumHandler>},
    {3620, "SReceiveGongxunRewardHandler", &MakeHandler<SReceiveGongxunRewardHandler>},
    {3622, "SReceiveGongxunNumHandler", &MakeHandler<SReceiveGongxunNumHandler>},
    {3702, "SHzjjHandler", &MakeHandler<SHzjjHandler>},
    {3704, "SHzjjClearHandler", &MakeHandler<SHzjjClearHandler>},
    {3705, "SEnterHzjjHandler", &MakeHandler<SEnterHzjjHandler>},
    {3706, "SSynHzjjResultHandler", &MakeHandler<SSynHzjjResultHandler>},
    {3801, "SRyjjHandler", &MakeHandler<SRyjjHandler>},
    {3803, "SRyjjClearHandler", &MakeHandler<SRyjjClearHandler>},
    {3804, "SEnterRyjjHandler", &MakeHandler<SEnterRyjjHandler>},
    {3807, "SSaveRyjjBianshenOrderHandler", &MakeHandler<SSaveRyjjBianshenOrderHandler>},
    {3811, "SGetRyjjBufHandler", &MakeHandler<SGetRyjjBufHandler>},
};

}  // namespace

// The span points at the static table, so it stays valid for the whole run and owns nothing.
std::span<const HandlerEntry> PvpHandlerEntries() { return kEntries; }

namespace {
// Not used by name again; constructing it is what passes the table on, so it must not be removed
// as unused.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
