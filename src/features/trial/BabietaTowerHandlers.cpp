#include "features/trial/BabietaTowerHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"

namespace {
// The in-instance guide's tower count of saves and escapes.
constexpr uint16_t kUpdataBbtMonNum = 39678;
}  // namespace

namespace NetSocket::Handler {

void SReceiveInsFloorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveInsFloorHandler__action_Void__Delegate", this);
}

void SSynEscapeAndReliveNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynEscapeAndReliveNumHandler__action_Void__Delegate", this);
    PostUi<int32_t, int32_t>(kUpdataBbtMonNum, _msg->relivenum(), _msg->escapemosnum());
}

void SBbtInsSweepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBbtInsSweepHandler__action_Void__Delegate", this);
}

void SBbtInsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBbtInsInfoHandler__action_Void__Delegate", this);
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
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
