/*
 * Replies about another player arrive here as messages and leave as callbacks. AddAct has to store
 * a callback before the reply comes; action then finds it by the reply's show type, runs it and
 * removes it. The list is static, so AddAct needs no handler object.
 */
#include "features/role/LookInfoHandlers.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"

namespace NetSocket::Handler {

void SShowPlayerInfoHandler::AddAct(int type, CServicesPlayer::ShowPlayerInfoCallback act) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowPlayerInfoHandler__AddAct_Int32_Action_Void__Delegate", nullptr,
                     type, act);
    auto it = BackActionList.find(type);
    // An entry whose callback is empty counts as free and is overwritten below.
    if (it != BackActionList.end() && it->second) return;
    BackActionList[type] = std::move(act);
}

void SShowPlayerInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowPlayerInfoHandler__action_Void__Delegate", this);
    auto it = BackActionList.find(_msg->showtype());
    if (it == BackActionList.end() || !it->second) {
        engine::LogF(engine::LogLevel::Debug, "S_SHOW_PLAYER_INFO with show type {}: nobody waits", _msg->showtype());
        return;
    }
    // Called, then removed; the call runs on a copy, since it may change the list.
    const int32_t type = _msg->showtype();
    const auto cb = it->second;
    cb(*_msg);
    // Erased by key, since the callback may have invalidated the iterator. Until then the entry
    // counts as waiting, so an AddAct of this type from inside cb is ignored.
    BackActionList.erase(type);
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

// Built during static initialization; kEntries is constexpr and therefore ready before it.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
