/*
 * Passes artifact replies from the server on to the artifact data object. A table ties each
 * message id to a factory for its handler, and the handler's action hands the parsed message to
 * one method of Pad_ShenQiData. The handlers keep no artifact state of their own.
 */
#include "features/artifact/ArtifactHandlers.h"

#include "features/artifact/Pad_ShenQiData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The message is dropped when there is no data object or no parsed message; the other actions here
// follow the same rule.
void SInitArtifactHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInitArtifactHandler__action_Void__Delegate", this);
    if (Pad_ShenQiData* data = Pad_ShenQiData::Current(); data && message()) data->InitAratifact(*message());
}

void SPutArtifactHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutArtifactHandler__action_Void__Delegate", this);
    if (Pad_ShenQiData* data = Pad_ShenQiData::Current(); data && message()) data->UpdatePutShenQi(*message());
}

void SDoArtifactHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoArtifactHandler__action_Void__Delegate", this);
    if (Pad_ShenQiData* data = Pad_ShenQiData::Current(); data && message()) data->SetShenQiInfo(*message());
}

void SBuyArtifactNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyArtifactNumHandler__action_Void__Delegate", this);
    if (Pad_ShenQiData* data = Pad_ShenQiData::Current(); data && message()) data->ShenQiBuyHandle(*message());
}

namespace {

// The factory in a row must make the class that parses the message of that id.
constexpr HandlerEntry kEntries[] = {
    {6512, "SInitArtifactHandler", &MakeHandler<SInitArtifactHandler>},
    {6514, "SPutArtifactHandler", &MakeHandler<SPutArtifactHandler>},
    {6516, "SDoArtifactHandler", &MakeHandler<SDoArtifactHandler>},
    {6518, "SBuyArtifactNumHandler", &MakeHandler<SBuyArtifactNumHandler>},
};

}  // namespace

// The span points at a static table, so it stays valid after the call.
std::span<const HandlerEntry> ArtifactHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
