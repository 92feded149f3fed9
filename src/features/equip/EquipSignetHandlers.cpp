/*
 * Forwards the server's replies on refined attributes, opened holes, activated positions and
 * recolouring to Pad_BuildEquipData, and maps their message ids to handler factories. All six
 * actions have the same shape: the hook line, a lookup of the data object, then one call with the
 * parsed message.
 */
#include "features/equip/EquipSignetHandlers.h"

#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The reply is applied only if the data object exists and a message was parsed; otherwise it is
// ignored. The same guard stands in each action below.
void SSuccinctProHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSuccinctProHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SuccinctPro(*_msg);
}

void SSuccinctOpenHoleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSuccinctOpenHoleHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->UpdataSuccinctOpenHole(*_msg);
}

void SSuccinctHigtProHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSuccinctHigtProHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SuccinctHigtPro(*_msg);
}

void SActivatePosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActivatePosHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->UpdataActivatePos(*_msg);
}

void SEquipmentHuanCaiHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentHuanCaiHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->UpdateEquipMentHuanCai(*_msg);
}

// Decomposing has its own message type and its own update method, apart from the recolouring reply
// above.
void SEquipmentHuanCaiDecomposeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentHuanCaiDecomposeHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->UpdateEquipMentHuanCaiDecompose(*_msg);
}

namespace {

// A new handler needs a row here as well as its class, because the table is what links an id to a
// factory.
constexpr HandlerEntry kEntries[] = {
    {5502, "SSuccinctProHandler", &MakeHandler<SSuccinctProHandler>},
    {5504, "SSuccinctOpenHoleHandler", &MakeHandler<SSuccinctOpenHoleHandler>},
    {5506, "SSuccinctHigtProHandler", &MakeHandler<SSuccinctHigtProHandler>},
    {5508, "SActivatePosHandler", &MakeHandler<SActivatePosHandler>},
    {5510, "SEquipmentHuanCaiHandler", &MakeHandler<SEquipmentHuanCaiHandler>},
    {5512, "SEquipmentHuanCaiDecomposeHandler", &MakeHandler<SEquipmentHuanCaiDecomposeHandler>},
};

}  // namespace

// Callers get a view of the static table, not a copy.
std::span<const HandlerEntry> EquipSignetHandlerEntries() { return kEntries; }

namespace {
// Takes the rows at start-up, when the constexpr table is already complete.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
