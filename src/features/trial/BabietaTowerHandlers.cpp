/*
 * Routes the tower's server messages to their consumers. Three handlers fetch the tower data
 * object and let it apply the message, while the escape and relive counts go straight to the UI as
 * an event and are not stored here. The table at the end ties message ids to handler factories,
 * and a static object registers it at startup.
 */
#include "features/trial/BabietaTowerHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "hotfix/Hook.h"

namespace {
// The in-instance guide's tower count of saves and escapes.
constexpr uint16_t kUpdataBbtMonNum = 39678;

// The tower's data object; none (logged) before the data manager made it.
Pad_BaBieTaData* Tower(const char* reply) {
    Pad_BaBieTaData* data = Pad_BaBieTaData::Get();
    if (!data) engine::LogErrorF("{}: no BBT tower data, reply dropped", reply);
    return data;
}

}  // namespace

namespace NetSocket::Handler {

void SReceiveInsFloorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveInsFloorHandler__action_Void__Delegate", this);
    // Tower is asked only when there is a message, so its error log means that a real reply was
    // dropped.
    if (auto* data = _msg ? Tower("SReceiveInsFloorHandler") : nullptr) data->UpdateReceiveInsFloor(*_msg);
}

void SSynEscapeAndReliveNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynEscapeAndReliveNumHandler__action_Void__Delegate", this);
    // Listeners take two int32 values in this order: relives first, then escaped monsters.
    PostUi<int32_t, int32_t>(kUpdataBbtMonNum, _msg->relivenum(), _msg->escapemosnum());
}

void SBbtInsSweepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBbtInsSweepHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? Tower("SBbtInsSweepHandler") : nullptr) data->UpdateBbtInsSweep(*_msg);
}

void SBbtInsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBbtInsInfoHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? Tower("SBbtInsInfoHandler") : nullptr) data->UpdateBbtData(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3337, "SReceiveInsFloorHandler", &MakeHandler<SReceiveInsFloorHandler>},
    {3338, "SSynEscapeAndReliveNumHandler", &MakeHandler<SSynEscapeAndReliveNumHandler>},
    {3340, "SBbtInsSweepHandler", &MakeHandler<SBbtInsSweepHandler>},
    {3342, "SBbtInsInfoHandler", &MakeHandler<SBbtInsInfoHandler>},
};

}  // namespace

std::span<const HandlerEntry> BabietaTowerHandlerEntries() { return kEntries; }

namespace {
// Being constexpr, kEntries is ready before this object's constructor runs during static
// initialization.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
