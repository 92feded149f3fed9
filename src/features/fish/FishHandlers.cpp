/*
 * Three actions pass a parsed fishing reply to the fishing data object and do nothing when the
 * message is missing. The result reply also goes to the remoteFishing link, whichever player it
 * names. The table near the end pairs ids 3054, 3062 and 3064 with their factories, and a
 * file-level object takes that table during static initialisation.
 */
#include "features/fish/FishHandlers.h"

#include "features/fish/Pad_FishData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetFinishFishHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFinishFishHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_FishData* fish = Pad_FishData::Get()) fish->OnFinshFish(*_msg);
    // An empty std::function throws when called, hence the test; this runs even without a data
    // object.
    if (FishingLinks::remoteFishing) FishingLinks::remoteFishing(*_msg);
}

void SGetFishEventHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFishEventHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_FishData* fish = Pad_FishData::Get()) fish->SetFishEvent(*_msg);
}

void SGetFishEventAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFishEventAwdHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_FishData* fish = Pad_FishData::Get()) fish->HandleGetFishEventAwd(*_msg);
}

namespace {

constexpr HandlerEntry kFishEntries[] = {
    {3054, "SGetFinishFishHandler", &MakeHandler<SGetFinishFishHandler>},
    {3062, "SGetFishEventHandler", &MakeHandler<SGetFishEventHandler>},
    {3064, "SGetFishEventAwdHandler", &MakeHandler<SGetFishEventAwdHandler>},
};

}  // namespace

std::span<const HandlerEntry> FishHandlerEntries() { return kFishEntries; }

namespace {
const HandlerEntryList kFishRegistered{kFishEntries};
}  // namespace

}  // namespace NetSocket::Handler
