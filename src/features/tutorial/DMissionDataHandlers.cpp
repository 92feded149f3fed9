/*
 * Hands three server replies about activity points to the current DMissionData object. Each
 * action() skips a null message, finds the object through Points and passes the parsed message to
 * the matching result method. The table near the end ties each message id to its handler's
 * factory.
 */
#include "features/tutorial/DMissionDataHandlers.h"

#include "engine/Log.h"
#include "features/tutorial/DMissionData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {
// Returns null both when Current holds no function and when that function yields no object. The
// log then names the handler, and the caller drops the message.
DMissionData* Points(const char* handler) {
    DMissionData* data = DMissionData::Current ? DMissionData::Current() : nullptr;
    if (!data) engine::LogError(std::string(handler) + ": no activity points data, the message is dropped");
    return data;
}
}  // namespace

void SActiveInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveInfoHandler__action_Void__Delegate", this);
    if (_msg)
        if (DMissionData* data = Points("SActiveInfoHandler")) data->ActiveInfoResult(*_msg);
}

void SActiveReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveReceiveHandler__action_Void__Delegate", this);
    if (_msg)
        if (DMissionData* data = Points("SActiveReceiveHandler")) data->ActiveAwardResult(*_msg);
}

void SActiveRewardBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveRewardBoxHandler__action_Void__Delegate", this);
    if (_msg)
        if (DMissionData* data = Points("SActiveRewardBoxHandler")) data->ActiveBoxResult(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {9902, "SActiveInfoHandler", &MakeHandler<SActiveInfoHandler>},
    {9904, "SActiveReceiveHandler", &MakeHandler<SActiveReceiveHandler>},
    {9906, "SActiveRewardBoxHandler", &MakeHandler<SActiveRewardBoxHandler>},
};

}  // namespace

std::span<const HandlerEntry> ActivePointsHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation; kEntries is constexpr, so it is ready before this object's
// constructor reads it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
