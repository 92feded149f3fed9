#include "features/equip/EquipHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SEquipmentGetListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentGetListHandler__action_Void__Delegate", this);
}

void SSynPlayerEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerEquipHandler__action_Void__Delegate", this);
}

void SEquipmentPutOnHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentPutOnHandler__action_Void__Delegate", this);
}

void SEquipmentDueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentDueHandler__action_Void__Delegate", this);
}

void SEquipmentDevelopHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentDevelopHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6202, "SEquipmentGetListHandler", &MakeHandler<SEquipmentGetListHandler>},
    {6205, "SSynPlayerEquipHandler", &MakeHandler<SSynPlayerEquipHandler>},
    {6206, "SEquipmentPutOnHandler", &MakeHandler<SEquipmentPutOnHandler>},
    {6208, "SEquipmentDueHandler", &MakeHandler<SEquipmentDueHandler>},
    {6212, "SEquipmentDevelopHandler", &MakeHandler<SEquipmentDevelopHandler>},
};

}  // namespace

std::span<const HandlerEntry> EquipHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
