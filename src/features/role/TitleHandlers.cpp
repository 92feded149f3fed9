/*
 * Passes the server's title messages to the role panel's title data, and the full title list to
 * the achievement data as well. Slot counts below zero and a new-title message without its record
 * are caught here, before the data objects see them. The other messages go straight through, whole
 * or as a bare title id. The table at the end ties the message ids to the handlers.
 */
#include "features/role/TitleHandlers.h"

#include "engine/Log.h"
#include "features/role/AchivesData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"

namespace NetSocket::Handler {

void SSynPlayerTitleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerTitleHandler__action_Void__Delegate", this);
    Pad_RoleInfoData::Instance().OnSynTitleData(*_msg);
}

void SGetTitleDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTitleDataHandler__action_Void__Delegate", this);
    Pad_RoleInfoData& titles = Pad_RoleInfoData::Instance();
    if (_msg->titlecnt() < 0) {
        // A negative slot count opens nothing; the list itself still applies.
        engine::LogWarningF("S_GET_TITLE_DATA with {} slots; the slot count is kept", _msg->titlecnt());
        // Writes the current count into the message itself, so both calls below read the same
        // corrected value. With 3 slots open and a reply of -1, the message goes on with 3.
        _msg->set_titlecnt(titles.titleOpened);
    }
    AchivesData::Instance().InitAchives(*_msg);
    titles.OnGetTitleData(*_msg);
}

void SPutOnTitleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutOnTitleHandler__action_Void__Delegate", this);
    Pad_RoleInfoData::Instance().SPutOnTitle(*_msg);
}

void SPutDownTitleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutDownTitleHandler__action_Void__Delegate", this);
    // Only the id is needed to take a title off, whereas putting one on passes the whole message.
    Pad_RoleInfoData::Instance().SPutDownTitle(_msg->titleid());
}

void SLoseTitleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SLoseTitleHandler__action_Void__Delegate", this);
    Pad_RoleInfoData::Instance().OnLoseTitle(_msg->titleid());
}

void SGetNewTitleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNewTitleHandler__action_Void__Delegate", this);
    // Reading an unset protobuf submessage gives a default record instead of failing, so without
    // this test a title with id 0 could be handed on.
    if (!_msg->has_titlemsg()) {
        engine::LogWarning("S_GET_NEW_TITLE without its title record, ignored");
        return;
    }
    Pad_RoleInfoData::Instance().SetNewTitleData(*_msg);
}

void SGetBuyTitleCntHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBuyTitleCntHandler__action_Void__Delegate", this);
    // The count is all this handler uses, so a negative one drops the whole message, unlike in the
    // title list reply. Zero is passed on.
    if (_msg->titlecnt() < 0) {
        engine::LogWarningF("S_BUY_TITLE_CNT with {} slots, ignored", _msg->titlecnt());
        return;
    }
    Pad_RoleInfoData::Instance().OnGetBuyTitleCnt(_msg->titlecnt());
}

namespace {

// Rows pair a message id with the handler's name and factory; a handler class without a row is not
// in the list built below.
constexpr HandlerEntry kEntries[] = {
    {7419, "SSynPlayerTitleHandler", &MakeHandler<SSynPlayerTitleHandler>},
    {7421, "SGetTitleDataHandler", &MakeHandler<SGetTitleDataHandler>},
    {7423, "SPutOnTitleHandler", &MakeHandler<SPutOnTitleHandler>},
    {7425, "SPutDownTitleHandler", &MakeHandler<SPutDownTitleHandler>},
    {7426, "SLoseTitleHandler", &MakeHandler<SLoseTitleHandler>},
    {7427, "SGetNewTitleHandler", &MakeHandler<SGetNewTitleHandler>},
    {7431, "SGetBuyTitleCntHandler", &MakeHandler<SGetBuyTitleCntHandler>},
};

// Has static storage, so the list is created without a call from elsewhere.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
