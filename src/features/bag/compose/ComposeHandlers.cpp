/*
 * Applies the server's compose answers to the client and tells the compose panel to redraw. The
 * level and energy messages write the role record and the ComposeData object first and post the UI
 * event last, because the panel recounts from those values. The other two answers are handed to
 * ComposeData, and a table at the end registers the handlers by message id.
 */
#include "features/bag/compose/ComposeHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/bag/compose/ComposeData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

constexpr uint16_t kFishUpdateData = 40204;  // PadFishActivityEvents.handleUpdateData

// Logs a missing object in one place, so callers only need to skip their step on null.
ComposeData* Data() {
    ComposeData* data = ComposeData::Instance();
    if (!data) engine::LogError("compose answer: no compose data object");
    return data;
}

}  // namespace

// isFish returns false below, so the native path goes to ComposeRes.
void SBlackSmithComposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithComposeHandler__action_Void__Delegate", this);
    if (isFish(_msg->composeid())) {
        PostUi(kFishUpdateData);
        return;
    }
    if (ComposeData* data = Data()) data->ComposeRes(*_msg);
}

bool SBlackSmithComposeHandler::isFish(int32_t composeId) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SBlackSmithComposeHandler__isFish_Int32_Boolean__Delegate", this,
                     composeId);
    return false;
}

void SRefreshComposeLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshComposeLevelHandler__action_Void__Delegate", this);
    if (RoleInfo* role = PlayerManager::characterInfo) {
        role->composeLevel = _msg->composelevel();
        role->ComposeExp = _msg->composeexp();
        role->ComposeEnergyBuy = _msg->composeenergybuy();
    } else {
        engine::LogError("S_SYN_COMPOSE_LEVEL before the role record: level values dropped");
    }
    // Energy is split between two objects: the bought part sits in the role, the spent part here.
    // AvailableEnergy reads both, so both are set before the event. The event is posted even if
    // one object is missing.
    if (ComposeData* data = Data()) data->ComposeEnergyFree = _msg->composeenergyfree();
    ComposeData::Post(PadComposeEvents::UpdateComposeRes);
}

void SDeComposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDeComposeHandler__action_Void__Delegate", this);
    if (ComposeData* data = Data()) data->DeComposeRes(*_msg);
}

void SBuyEnergyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyEnergyHandler__action_Void__Delegate", this);
    // Both values before the panel is told, so its next count includes the bought energy.
    if (RoleInfo* role = PlayerManager::characterInfo)
        role->ComposeEnergyBuy = _msg->composeenergybuy();
    else
        engine::LogError("S_BUY_COMPOSE_ENERGY before the role record: bought energy dropped");
    // This is the number of purchases; it does not enter AvailableEnergy, which uses
    // ComposeEnergyBuy.
    if (ComposeData* data = Data()) data->ComposeEnergyBuyCnt = _msg->composeenergybuycnt();
    ComposeData::Post(PadComposeEvents::UpdateComposeRes);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6402, "SBlackSmithComposeHandler", &MakeHandler<SBlackSmithComposeHandler>},
    {6403, "SRefreshComposeLevelHandler", &MakeHandler<SRefreshComposeLevelHandler>},
    {6406, "SDeComposeHandler", &MakeHandler<SDeComposeHandler>},
    {6408, "SBuyEnergyHandler", &MakeHandler<SBuyEnergyHandler>},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const HandlerEntry> ComposeHandlerEntries() { return kEntries; }

namespace {
// kEntries is a compile-time constant and is therefore ready before this object's constructor runs
// at start-up.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
