/*
 * Hands arriving cross-server messages over to the shared PvP data object and publishes the
 * handler classes in an id table. A handler's action() finds its message in _msg and passes it to
 * the matching PvpData method, so no state is kept here. The enter reply is the one whose target
 * depends on a field of the message. The same table feeds both the returned span and the static
 * registration.
 */
#include "features/pvp/CrossHandlers.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SCrossBossGetPlayerNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossBossGetPlayerNumHandler__action_Void__Delegate", this);
    // Without a message the handler does nothing; the test has to come before _msg is
    // dereferenced.
    if (_msg) PvpData::Instance().HandleCrossBossGetPlayerNum(*_msg);
}

void SSynCrossSingleInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCrossSingleInfoHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleSynCrossSingleInfo(*_msg);
}

void SSynCrossSinglePlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCrossSinglePlayerHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleSynCrossSinglePlayer(*_msg);
}

void SCrossSingleGetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossSingleGetRankHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleCrossSingleGetRank(*_msg);
}

void SCrossSingleGetMyShopHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossSingleGetMyShopHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleCrossSingleGetMyShop(*_msg);
}

void SGetCrossSingleFirstHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCrossSingleFirstHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleGetCrossSingleFirst(*_msg);
}

void SCrossEnterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCrossEnterHandler__action_Void__Delegate", this);
    // Both tests below read the message, so a missing one has to leave here.
    if (!_msg) return;
    // 93: the cross-server boss rooms; 95: the cross-server single tower; other activities enter nothing here.
    if (_msg->actid() == 93) PvpData::Instance().HandleCrossEnter(*_msg);
    // At most one branch runs per message: actid 95 fails the test above and matches here, while
    // 94 matches neither.
    if (_msg->actid() == 95) PvpData::Instance().HandleCrossSingle(*_msg);
}

namespace {

// A new handler class needs a row here, with its message id, its name and its factory.
constexpr HandlerEntry kEntries[] = {
    {30013, "SCrossBossGetPlayerNumHandler", &MakeHandler<SCrossBossGetPlayerNumHandler>},
    {30018, "SSynCrossSingleInfoHandler", &MakeHandler<SSynCrossSingleInfoHandler>},
    {30019, "SSynCrossSinglePlayerHandler", &MakeHandler<SSynCrossSinglePlayerHandler>},
    {30022, "SCrossSingleGetRankHandler", &MakeHandler<SCrossSingleGetRankHandler>},
    {30024, "SCrossSingleGetMyShopHandler", &MakeHandler<SCrossSingleGetMyShopHandler>},
    {30028, "SGetCrossSingleFirstHandler", &MakeHandler<SGetCrossSingleFirstHandler>},
    {300011, "SCrossEnterHandler", &MakeHandler<SCrossEnterHandler>},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const HandlerEntry> CrossHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization; kEntries is constexpr, so it is ready by then.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
