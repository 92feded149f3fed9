/*
 * Three server messages get handlers here, listed with their ids in one table. Only the strengthen
 * reply goes on to the forging data object; the other two actions run just their hotfix hook. The
 * table is exposed as a span and also given to a static object at start-up.
 */
#include "features/equip/EquipStrengthenHandlers.h"

#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBlackSmithStrongHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithStrongHandler__action_Void__Delegate", this);
    // A reply with no data object or no parsed message is dropped.
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetStrongEquipPosData(*_msg);
}

void SBaohuExp::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBaohuExp__action_Void__Delegate", this);
}

void SBlackSmithTiZhenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithTiZhenHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5904, "SBlackSmithStrongHandler", &MakeHandler<SBlackSmithStrongHandler>},
    {5905, "SBaohuExp", &MakeHandler<SBaohuExp>},
    {6404, "SBlackSmithTiZhenHandler", &MakeHandler<SBlackSmithTiZhenHandler>},
};

}  // namespace

std::span<const HandlerEntry> EquipStrengthenHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
