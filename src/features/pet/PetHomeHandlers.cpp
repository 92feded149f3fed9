/*
 * Passes parsed pet messages on to the feature data and ties message numbers to handler factories.
 * Three handlers give the whole message to the pet data object, one updates the instance queues
 * and then refreshes the views, and one runs nothing but its hotfix hook. The constant table near
 * the end serves both the public accessor and the file's own list object.
 */
#include "features/pet/PetHomeHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {

// Logs under the calling handler's name and returns null when there is no data object; callers
// test the result and drop the message then.
PetData* Pets(const char* handler) {
    PetData* data = PetData::Get();
    if (!data) engine::LogErrorF("{}: no pet data object", handler);
    return data;
}

}  // namespace

void SPetExpeditionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetExpeditionHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetExpeditionHandler")) data->ExpectidionRes(*_msg);
}

void SPetPlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPlayHandler__action_Void__Delegate", this);
    // The play type of the message (OpType) is not used: each record names its own.
    if (CopyMapData* copy = CopyMapData::Get()) {
        for (const auto& play : _msg->petplaylist()) copy->UpdatePetQueue(play.id(), play.type());
    } else {
        engine::LogError("SPetPlayHandler: no instance data for the pet queues");
    }
    // The tip and handbook refreshes follow the loop, so they run once, after the last record is
    // applied, and also when there was no instance data.
    PetData::RefreshShownInstancePetTip();
    PostUi(uint16_t(PadPetEvents::RefreshHandBook));
}

void SPetHomeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetHomeHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetHomeHandler")) data->GetPetHomeUpRes(_msg.get());
}

void SPetPutTonHomeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPutTonHomeHandler__action_Void__Delegate", this);
}

void SPetHandBookHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetHandBookHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetHandBookHandler")) data->GetHandBookRes(*_msg);
}

namespace {

// Being a constant, the table is ready before kRegistered is constructed, and the span handed out
// below stays valid for the whole run.
constexpr HandlerEntry kEntries[] = {
    {11445, "SPetExpeditionHandler", &MakeHandler<SPetExpeditionHandler>},
    {11447, "SPetPlayHandler", &MakeHandler<SPetPlayHandler>},
    {11465, "SPetHomeHandler", &MakeHandler<SPetHomeHandler>},
    {11467, "SPetPutTonHomeHandler", &MakeHandler<SPetPutTonHomeHandler>},
    {11470, "SPetHandBookHandler", &MakeHandler<SPetHandBookHandler>},
};

}  // namespace

std::span<const HandlerEntry> PetHomeHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
