/*
 * Hands each received war band message to the shared PvP data object and lists the handlers with
 * their message ids. An action only forwards: with an empty _msg it does nothing, and what a
 * message changes is decided by the PvpData method it calls. The table kEntries feeds both
 * WarBandHandlerEntries and the static HandlerEntryList object, so an entry added to it reaches
 * both.
 */
#include "features/pvp/WarBandHandlers.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SCreateWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCreateWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateCreaterWarBand(*_msg);
}

void SWarBandJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWarBandJoinHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateJoinWarBand(*_msg);
}

void SGetAllWarBandListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAllWarBandListHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateWarBandList(*_msg);
}

void SGetWarBandAppListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWarBandAppListHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateGetWarBandAppList(*_msg);
}

void SWarBandDealAppHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWarBandDealAppHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateWarBandDealApp(*_msg);
}

void SWarBandQuitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWarBandQuitHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateWarBandQuit(*_msg);
}

void SDeleteWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDeleteWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateDeleteWarBand(*_msg);
}

void SDeleteWarBandPlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDeleteWarBandPlayerHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateDeleteWarBandPlayer(*_msg);
}

// Shares the method name UpdateWarBandList with SGetAllWarBandListHandler but passes
// S_GET_WAR_BAND instead of S_GET_ALL_WAR_BAND_LIST, so a change to that name in PvpData concerns
// both replies.
void SGetWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateWarBandList(*_msg);
}

void SWarBandAutoAgreeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWarBandAutoAgreeHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateWarbandAutoAgree(*_msg);
}

void SClearApplyWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SClearApplyWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateClearWarApplyList(*_msg);
}

// Goes to UpdateChangeName, although neither the class nor the message name mentions a name
// change; follow that method when tracing id 6433.
void SChangeWarBandInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeWarBandInfoHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateChangeName(*_msg);
}

void SSomeBodyInviteJoinWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyInviteJoinWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateInviteJoinWar(*_msg);
}

void SSomeBodyApplyJoinWarBandHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyApplyJoinWarBandHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().UpdateSomeBodyApplyJoinWar(*_msg);
}

namespace {

// Ties each message id to the class whose action() runs. The ids are odd from 6411 to 6433 and
// then go on with 6437 and 6438, so an id cannot be derived from its position and must be written
// out. The name strings are typed by hand: renaming a class leaves its string as it was.
constexpr HandlerEntry kEntries[] = {
    {6411, "SCreateWarBandHandler", &MakeHandler<SCreateWarBandHandler>},
    {6413, "SWarBandJoinHandler", &MakeHandler<SWarBandJoinHandler>},
    {6415, "SGetAllWarBandListHandler", &MakeHandler<SGetAllWarBandListHandler>},
    {6417, "SGetWarBandAppListHandler", &MakeHandler<SGetWarBandAppListHandler>},
    {6419, "SWarBandDealAppHandler", &MakeHandler<SWarBandDealAppHandler>},
    {6421, "SWarBandQuitHandler", &MakeHandler<SWarBandQuitHandler>},
    {6423, "SDeleteWarBandHandler", &MakeHandler<SDeleteWarBandHandler>},
    {6425, "SDeleteWarBandPlayerHandler", &MakeHandler<SDeleteWarBandPlayerHandler>},
    {6427, "SGetWarBandHandler", &MakeHandler<SGetWarBandHandler>},
    {6429, "SWarBandAutoAgreeHandler", &MakeHandler<SWarBandAutoAgreeHandler>},
    {6431, "SClearApplyWarBandHandler", &MakeHandler<SClearApplyWarBandHandler>},
    {6433, "SChangeWarBandInfoHandler", &MakeHandler<SChangeWarBandInfoHandler>},
    {6437, "SSomeBodyInviteJoinWarBandHandler", &MakeHandler<SSomeBodyInviteJoinWarBandHandler>},
    {6438, "SSomeBodyApplyJoinWarBandHandler", &MakeHandler<SSomeBodyApplyJoinWarBandHandler>},
};

}  // namespace

// The span only views the static array, so it stays valid for the whole run and copying it copies
// no entries.
std::span<const HandlerEntry> WarBandHandlerEntries() { return kEntries; }

namespace {
// Constructed with the static objects and never mentioned by name again; its constructor taking
// the table is its whole use here. The table is constexpr, so it is ready whatever the order of
// static initialization.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
