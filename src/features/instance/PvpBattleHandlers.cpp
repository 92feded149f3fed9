/*
 * Passes PvP battle pushes on to the shared battle data. The table pairs each message id with a
 * maker for its handler; a handler's action() then reads the decoded _msg and calls one update
 * method, which does any storing and posting. The handlers keep no state of their own, and going
 * through Instance() spares them a null check when the registry has no battle data.
 */
#include "features/instance/PvpBattleHandlers.h"

#include "features/instance/Pad_CopyBattleData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SSynHundunStepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynHundunStepHandler__action_Void__Delegate", this);
    // Type 1: the hundun rounds.
    Pad_CopyBattleData::Instance().UpdateMultiplayerPvpData(1, _msg->step(), _msg->mateplayerresultmsg());
}

void SSynPvpKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPvpKillNumHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataKillDieNum(*_msg);
}

void SSynPvpFriendHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPvpFriendHpHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpDataTeamPlayerHp(*_msg);
}

void SSynPvpFriendInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPvpFriendInfoHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataPvpFriendInfoPlayer(*_msg);
}

void SRyjjBianshenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRyjjBianshenHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataTransformCount(_msg->playerid(), _msg->id());
}

namespace {

// The id and the handler class in a row must belong to the same message, since the class fixes the
// type of _msg.
constexpr HandlerEntry kEntries[] = {
    {3609, "SSynHundunStepHandler", &MakeHandler<SSynHundunStepHandler>},
    {3610, "SSynPvpKillNumHandler", &MakeHandler<SSynPvpKillNumHandler>},
    {3611, "SSynPvpFriendHpHandler", &MakeHandler<SSynPvpFriendHpHandler>},
    {3612, "SSynPvpFriendInfoHandler", &MakeHandler<SSynPvpFriendInfoHandler>},
    {3809, "SRyjjBianshenHandler", &MakeHandler<SRyjjBianshenHandler>},
};

}  // namespace

std::span<const HandlerEntry> PvpBattleHandlerEntries() { return kEntries; }

namespace {
// Uses the same table as the span above, so a new handler needs just one row.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
