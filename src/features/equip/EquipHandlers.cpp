/*
 * Ties message id 6212 to the factory of its handler, whose action holds only the hook line and
 * passes nothing on to the feature data.
 */
#include "features/equip/EquipHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SEquipmentDevelopHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentDevelopHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6212, "SEquipmentDevelopHandler", &MakeHandler<SEquipmentDevelopHandler>},
};

}  // namespace

std::span<const HandlerEntry> EquipHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
