/*
 * Handles the replies for sockets, ascription and enchanting, and maps their message ids to
 * handler factories. The three socket handlers pass the parsed message to Pad_BuildEquipData,
 * while the five ascription and enchant handlers hold only the hook line and leave the feature
 * data unchanged.
 */
#include "features/equip/EquipSocketHandlers.h"

#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// Without a data object or a parsed message nothing is stored. The next two actions use the same
// guard with their own setters.
void SBlackSmithOpenHoleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithOpenHoleHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetOpenHoleData(*_msg);
}

void SBlackSmithBesetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithBesetHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetBesetEquipPosData(*_msg);
}

// Clearing goes through a separate setter, so the data object can tell it from the setting reply
// above without inspecting the message.
void SBlackSmithBesetClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithBesetClearHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetBesetClearEquipPosData(*_msg);
}

void SBlackSmithAscriptionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithAscriptionHandler__action_Void__Delegate", this);
}

void SBlackSmithAscriptionClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithAscriptionClearHandler__action_Void__Delegate", this);
}

void SBlackSmithAscriptionUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithAscriptionUplevelHandler__action_Void__Delegate", this);
}

void SBlackSmithEnchantHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithEnchantHandler__action_Void__Delegate", this);
}

void SBlackSmithEnchantClearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithEnchantClearHandler__action_Void__Delegate", this);
}

namespace {

// The ids are not evenly spaced: 6603 is followed by 6604 and then 6606, so an id cannot be worked
// out from its row.
constexpr HandlerEntry kEntries[] = {
    {6603, "SBlackSmithOpenHoleHandler", &MakeHandler<SBlackSmithOpenHoleHandler>},
    {6604, "SBlackSmithBesetHandler", &MakeHandler<SBlackSmithBesetHandler>},
    {6606, "SBlackSmithBesetClearHandler", &MakeHandler<SBlackSmithBesetClearHandler>},
    {6702, "SBlackSmithAscriptionHandler", &MakeHandler<SBlackSmithAscriptionHandler>},
    {6704, "SBlackSmithAscriptionClearHandler", &MakeHandler<SBlackSmithAscriptionClearHandler>},
    {6706, "SBlackSmithAscriptionUplevelHandler", &MakeHandler<SBlackSmithAscriptionUplevelHandler>},
    {6802, "SBlackSmithEnchantHandler", &MakeHandler<SBlackSmithEnchantHandler>},
    {6804, "SBlackSmithEnchantClearHandler", &MakeHandler<SBlackSmithEnchantClearHandler>},
};

}  // namespace

// The returned span remains usable for the whole run, as it points at static rows.
std::span<const HandlerEntry> EquipSocketHandlerEntries() { return kEntries; }

namespace {
// Nothing in this namespace reads the object again; it is there for what its constructor does with
// the rows.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
