#include "features/role/LookInfoHandlers.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "net/MessageHandler.h"

namespace NetSocket::Handler {

void SShowPlayerInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowPlayerInfoHandler__action_Void__Delegate", this);
    // Requests of one show type that overlap are answered in request order, each to its caller.
    auto cb = CServicesPlayer::TakeShowPlayerInfoCallback(_msg->showtype());
    if (!cb) {
        engine::LogF(engine::LogLevel::Debug, "S_SHOW_PLAYER_INFO with show type {}: nobody waits", _msg->showtype());
        return;
    }
    (*cb)(*_msg);
}

void SShowPlayerSzInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowPlayerSzInfoHandler__action_Void__Delegate", this);
}

void SShowPlayerWxInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowPlayerWxInfoHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8420, "SShowPlayerWxInfoHandler", &MakeHandler<SShowPlayerWxInfoHandler>},
    {8421, "SShowPlayerSzInfoHandler", &MakeHandler<SShowPlayerSzInfoHandler>},
    {8423, "SShowPlayerInfoHandler", &MakeHandler<SShowPlayerInfoHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
