/*
 * Passes the two card replies to the "CardData" object. Each action checks that a message was
 * parsed, looks the data object up afresh and lets it apply the message; without that object the
 * reply is logged and dropped. The table of message numbers feeds both the public span and the
 * static registration.
 */
#include "features/card/CardHandlers.h"

#include "engine/Log.h"
#include "features/card/Pad_CardData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {
Pad_CardData* Card() {
    auto* card = PadDataManager::Get<Pad_CardData>("CardData");
    if (!card) engine::LogError("card reply without the card data object");
    return card;
}
}  // namespace

void STujianCardUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STujianCardUpgradeHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_CardData* card = Card()) card->HandleTujianCardUpgrade(*_msg);
}

void STujianCardSuitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STujianCardSuitHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_CardData* card = Card()) card->HandleTujianCardSuit(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {13101, "STujianCardUpgradeHandler", &MakeHandler<STujianCardUpgradeHandler>},
    {13103, "STujianCardSuitHandler", &MakeHandler<STujianCardSuitHandler>},
};

}  // namespace

// The span points at a constexpr array with static lifetime, so callers may keep it.
std::span<const HandlerEntry> CardHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
