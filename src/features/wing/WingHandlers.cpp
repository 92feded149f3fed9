/*
 * Passes the four wing replies on to the wing data object and lists the message ids that lead to
 * each handler. Every action looks the object up anew and drops the message when either the object
 * or the parsed message is absent.
 */
#include "features/wing/WingHandlers.h"

#include "features/wing/Pad_WingData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

void SWingUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWingUplevelHandler__action_Void__Delegate", this);
    if (auto* wing = PadDataManager::Get<Pad_WingData>("WingData"); wing && _msg) wing->HandleWingUpLevel(*_msg);
}

void SWingBallUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWingBallUpgradeHandler__action_Void__Delegate", this);
    if (auto* wing = PadDataManager::Get<Pad_WingData>("WingData"); wing && _msg) wing->HandleWingBallUpgrade(*_msg);
}

void SWingBallBlessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWingBallBlessHandler__action_Void__Delegate", this);
    if (auto* wing = PadDataManager::Get<Pad_WingData>("WingData"); wing && _msg) wing->HandleWingBallBless(*_msg);
}

void SWingWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWingWearHandler__action_Void__Delegate", this);
    if (auto* wing = PadDataManager::Get<Pad_WingData>("WingData"); wing && _msg) wing->HandleWingWear(*_msg);
}

namespace {

// Ties each message id to a handler class; an id entered with the wrong factory would have its
// bytes read as another message type.
constexpr HandlerEntry kEntries[] = {
    {11202, "SWingUplevelHandler", &MakeHandler<SWingUplevelHandler>},
    {11204, "SWingBallUpgradeHandler", &MakeHandler<SWingBallUpgradeHandler>},
    {11206, "SWingBallBlessHandler", &MakeHandler<SWingBallBlessHandler>},
    {11208, "SWingWearHandler", &MakeHandler<SWingWearHandler>},
};

}  // namespace

// The span refers to the static array, so it stays valid for the whole run.
std::span<const HandlerEntry> WingHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation, so the entries are handed over without any explicit call.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
