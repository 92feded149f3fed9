/*
 * Passes four server replies on to Pad_HolyEquipData and lists their handlers for the message
 * registry. Each action hands its parsed message to the matching Handle method, which stores the
 * state; nothing is kept here. The entry table ties a message id to a handler name and factory.
 */
#include "features/holyequip/HolyEquipHandlers.h"

#include "features/holyequip/Pad_HolyEquipData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SShengqiStrongHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShengqiStrongHandler__action_Void__Delegate", this);
    // Without a data object or a parsed message the reply is dropped.
    if (auto* data = Pad_HolyEquipData::Instance(); data && message()) data->HandleShengqiStrong(*message());
}

void SShengqiStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShengqiStarHandler__action_Void__Delegate", this);
    if (auto* data = Pad_HolyEquipData::Instance(); data && message()) data->HandleShengqiStar(*message());
}

void SShengqiGetInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShengqiGetInfoHandler__action_Void__Delegate", this);
    if (auto* data = Pad_HolyEquipData::Instance(); data && message()) data->HandleShengqiGetInfo(*message());
}

void SShengqiFulingHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShengqiFulingHandler__action_Void__Delegate", this);
    if (auto* data = Pad_HolyEquipData::Instance(); data && message()) data->HandleShengqiFuling(*message());
}

namespace {

// The id decides which handler parses the bytes, so id and handler type must change together.
constexpr HandlerEntry kEntries[] = {
    {11602, "SShengqiStrongHandler", &MakeHandler<SShengqiStrongHandler>},
    {11604, "SShengqiStarHandler", &MakeHandler<SShengqiStarHandler>},
    {11606, "SShengqiGetInfoHandler", &MakeHandler<SShengqiGetInfoHandler>},
    {11608, "SShengqiFulingHandler", &MakeHandler<SShengqiFulingHandler>},
};

}  // namespace

std::span<const HandlerEntry> HolyEquipHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization, from the same table that HolyEquipHandlerEntries returns.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
