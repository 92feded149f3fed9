/*
 * Hands the parsed signet-breakdown reply to the data object and lists its handler under message
 * id 5515 for the registry.
 */
#include "features/holysuit/HolySuitHandlers.h"

#include "features/holysuit/Pad_ShengZhuangData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

void SFuYinDescomposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFuYinDescomposeHandler__action_Void__Delegate", this);
    auto* d = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    // Without a data object or a parsed message the reply is dropped silently.
    if (d && _msg) d->UpdateFuyinDescompose(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5515, "SFuYinDescomposeHandler", &MakeHandler<SFuYinDescomposeHandler>},
};
const HandlerEntryList kRegistered{kEntries};

}  // namespace

std::span<const HandlerEntry> HolySuitHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
