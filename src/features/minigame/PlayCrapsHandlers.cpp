/*
 * Passes the dice board's three server replies to Pad_PlayCrapsData. The entry table pairs each
 * message id with a factory, and the same table feeds both the static registration and
 * PlayCrapsHandlerEntries. An action drops its reply when there is no message or no data object.
 */
#include "features/minigame/PlayCrapsHandlers.h"

#include "features/minigame/Pad_PlayCrapsData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetDragonData::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDragonData__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get()) data->GetPlayCrapsInfo(*_msg);
}

void SStartDragon::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartDragon__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get()) data->DoCrapsRes(*_msg);
}

void SGetDragonReward::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDragonReward__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get()) data->GetCrapsAwd(*_msg);
}

namespace {

constexpr HandlerEntry kCrapsEntries[] = {
    {11081, "SGetDragonData", &MakeHandler<SGetDragonData>},
    {11083, "SStartDragon", &MakeHandler<SStartDragon>},
    {11085, "SGetDragonReward", &MakeHandler<SGetDragonReward>},
};

}  // namespace

std::span<const HandlerEntry> PlayCrapsHandlerEntries() { return kCrapsEntries; }

namespace {
// Registers by being constructed at start-up; the constexpr table is ready before it.
const HandlerEntryList kCrapsRegistered{kCrapsEntries};
}  // namespace

}  // namespace NetSocket::Handler
