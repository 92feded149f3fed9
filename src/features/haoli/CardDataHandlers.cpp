/*
 * Hands the server's answer to a gift-code redemption to the current card data object, and lists
 * its handler under the number 10002 for whoever reads the span.
 */
#include "features/haoli/CardDataHandlers.h"

#include "engine/Log.h"
#include "features/haoli/CardData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SActCodeUseHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActCodeUseHandler__action_Void__Delegate", this);
    // Current is a callable that may be unset, so it is tested before its result is.
    CardData* card = CardData::Current ? CardData::Current() : nullptr;
    if (!card) {
        engine::LogError("SActCodeUseHandler: no card data for the gift code's result");
        return;
    }
    card->UseCodeResult(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {10002, "SActCodeUseHandler", &MakeHandler<SActCodeUseHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

std::span<const HandlerEntry> CardDataHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
