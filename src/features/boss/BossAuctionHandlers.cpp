/*
 * Passes boss and auction messages on to the shared Pad_BossData object. The table near the end
 * ties each message id to a handler class and its factory, and a static object built from that
 * table hands it over at program start. Once a message is parsed, its handler's action gives _msg
 * to one Pad_BossData method; the handlers keep no state of their own.
 */
#include "features/boss/BossAuctionHandlers.h"

#include "features/boss/Pad_BossData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetBossAuctionIDListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBossAuctionIDListHandler__action_Void__Delegate", this);
    DoAction();
}

void SGetBossAuctionIDListHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBossAuctionIDListHandler__DoAction_Void__Delegate", this);
    // Without a parsed message nothing is changed; the other handlers hold to the same rule.
    if (_msg) Pad_BossData::Instance().StartAuctionBatch(*_msg);
}

void SGetAuctionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAuctionHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().SetAuctionBidInfo(*_msg);
}

void SAuctionBidHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAuctionBidHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().SetAuctionBid(*_msg);
}

void SAuctionStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAuctionStateHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().SetAuctionState(*_msg);
}

void SAuctionGetLast15Handler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAuctionGetLast15Handler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().InitHistoryAuctionData(*_msg);
}

void SGetLuckBossHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLuckBossHandler__action_Void__Delegate", this);
    // The one handler that writes a field directly instead of passing on the whole message; each
    // reply overwrites the previous id.
    if (_msg) Pad_BossData::Instance().CurLuckBossID = _msg->scenemonsterid();
}

void SKillBossPlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SKillBossPlayerHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().GetKillWildBossPlayerList(*_msg);
}

void SGetBossInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBossInfoHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().HandlerBossInfo(*_msg);
}

void SGetShowBossInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetShowBossInfoHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().HandleShowBossInfo(*_msg);
}

namespace {

// Each row must pair an id with the class whose message type fits it, because the class decides
// how the bytes are parsed. A new handler needs a row here as well as its class.
constexpr HandlerEntry kEntries[] = {
    {3037, "SGetBossAuctionIDListHandler", &MakeHandler<SGetBossAuctionIDListHandler>},
    {3039, "SGetAuctionHandler", &MakeHandler<SGetAuctionHandler>},
    {3041, "SAuctionBidHandler", &MakeHandler<SAuctionBidHandler>},
    {3042, "SAuctionStateHandler", &MakeHandler<SAuctionStateHandler>},
    {3044, "SAuctionGetLast15Handler", &MakeHandler<SAuctionGetLast15Handler>},
    {3046, "SGetLuckBossHandler", &MakeHandler<SGetLuckBossHandler>},
    {3533, "SKillBossPlayerHandler", &MakeHandler<SKillBossPlayerHandler>},
    {3571, "SGetBossInfoHandler", &MakeHandler<SGetBossInfoHandler>},
    {3573, "SGetShowBossInfoHandler", &MakeHandler<SGetShowBossInfoHandler>},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run and nothing
// is copied.
std::span<const HandlerEntry> BossAuctionHandlerEntries() { return kEntries; }

namespace {
// Not read by name anywhere here: constructing it during static initialisation is its whole
// purpose, so it must stay. The table is constexpr and therefore ready before this constructor
// runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
