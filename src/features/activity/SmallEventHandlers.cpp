/*
 * Turns small event messages into role data and UI events. A handler that stores a count or state
 * needs both its message and PlayerManager::characterInfo; it writes the role's fields first and
 * then posts a numbered event, so a listener that runs at once reads the new values. The bottle
 * opening result takes another path: it is passed whole to the FloaterLinks callback and touches
 * no role data. The table at the end ties message ids to handler makers and is handed to the
 * registry by a namespace-scope object.
 */
#include "features/activity/SmallEventHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

void SGetFloaterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFloaterHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Without role data there is nowhere to keep the state, so the message is dropped with a
    // warning: it is not held for later, and no event goes out.
    if (!PlayerManager::characterInfo) {
        engine::LogWarning("drifting bottle state before the role data: dropped");
        return;
    }
    PlayerManager::characterInfo->floaterNum = _msg->num();
    PlayerManager::characterInfo->floaterState = _msg->state();
    // PadDriftingBottleEvents.UpdateState: the bottle panel redraws its state.
    PostUi(40053);
}

void SOpenFloaterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenFloaterHandler__action_Void__Delegate", this);
    // Calling an empty std::function throws, so the link is tested first; while it is unset the
    // result is ignored without a log line.
    if (_msg && FloaterLinks::synOpenFloater) FloaterLinks::synOpenFloater(*_msg);
}

void SShangHuaHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShangHuaHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (!PlayerManager::characterInfo) {
        engine::LogWarning("flower offering count before the role data: dropped");
        return;
    }
    PlayerManager::characterInfo->shanghuaTimes = _msg->num();
    // PadNPCEvents.HandleShangHuaTimes: the NPC dialog talks again with the new count.
    PostUi(39291);
}

void SJiaoHuaHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJiaoHuaHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (!PlayerManager::characterInfo) {
        engine::LogWarning("hope tree watering count before the role data: dropped");
        return;
    }
    PlayerManager::characterInfo->jiaohuaTimes = _msg->num();
    // PadTreesEvents.HandleJiaoHuaTimes: the hope tree redraws the count.
    PostUi(40061);
}

void SGetWaterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWaterHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3551, "SGetFloaterHandler", &MakeHandler<SGetFloaterHandler>},
    {3553, "SOpenFloaterHandler", &MakeHandler<SOpenFloaterHandler>},
    {3561, "SShangHuaHandler", &MakeHandler<SShangHuaHandler>},
    {3563, "SJiaoHuaHandler", &MakeHandler<SJiaoHuaHandler>},
};

}  // namespace

std::span<const HandlerEntry> SmallEventHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. The constexpr table needs no run-time set-up, so it is
// complete whatever order the other source files' globals are built in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
