/*
 * Forwards decoded boss-hall messages to the Pad_BossData singleton; four of the five actions do
 * so, each only when its message is present. A static table ties message ids to handler factories,
 * and a namespace-scope object is built from that same table.
 */
#include "features/boss/BossHallHandlers.h"

#include "features/boss/Pad_BossData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SReqZldtDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqZldtDataHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().HandleReqZldtBossData(*_msg);
}

void SEnterZLDTHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterZLDTHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_BossData& data = Pad_BossData::Instance();
    // The hall id is stored before the two calls below. Both get the same message and test the
    // hall's type: OnEnterZldtMsgReturn acts on type 13, HandleEnterZldt on type 12.
    data.SetCurrentZldtId(_msg->zldtid());
    data.OnEnterZldtMsgReturn(*_msg);
    data.HandleEnterZldt(*_msg);
}

void SZldtBuyTimeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SZldtBuyTimeHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().HandleZLDTBuyTime(*_msg);
}

void SSynZldtKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynZldtKillNumHandler__action_Void__Delegate", this);
}

void SSynZLDTBossDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynZLDTBossDataHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().OnSynZldtBossDataMsgReturn(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3251, "SReqZldtDataHandler", &MakeHandler<SReqZldtDataHandler>},
    {3253, "SEnterZLDTHandler", &MakeHandler<SEnterZLDTHandler>},
    {3256, "SZldtBuyTimeHandler", &MakeHandler<SZldtBuyTimeHandler>},
    {3257, "SSynZldtKillNumHandler", &MakeHandler<SSynZldtKillNumHandler>},
    {3346, "SSynZLDTBossDataHandler", &MakeHandler<SSynZLDTBossDataHandler>},
};

}  // namespace

// The span views the static table, so it stays valid for as long as the program runs.
std::span<const HandlerEntry> BossHallHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
