/*
 * Hands the server's challenge report to the war-letter data object, and lists the handler under
 * message id 11491 so that such a message can be turned into one.
 */
#include "features/trial/WarLetterHandlers.h"

#include "engine/Log.h"
#include "features/trial/Pad_WarLetterData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGerWarLetterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGerWarLetterHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_WarLetterData* data = Pad_WarLetterData::Get()) data->GetChallangeRes(*_msg);
    else engine::LogError("SGerWarLetterHandler: no war-letter data, reply dropped");
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {11491, "SGerWarLetterHandler", &MakeHandler<SGerWarLetterHandler>},
};

}  // namespace

std::span<const HandlerEntry> WarLetterHandlerEntries() { return kEntries; }

namespace {
// A namespace-scope object: its constructor receives the entries during static initialisation,
// with no call needed here.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
