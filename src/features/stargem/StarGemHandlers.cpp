/*
 * Defines the actions of the star-gem and star-spirit handlers and registers the star-gem ones by
 * message id. Each action holds only its hotfix hook, so natively it does nothing with the parsed
 * message. One table, kEntries, feeds both the accessor and the registration object, so the two
 * cannot differ.
 */
#include "features/stargem/StarGemHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The body has to exist although it does no work of its own, because the header declares the
// override and the class's virtual table needs it.
void SShwoStarEquipInfo::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShwoStarEquipInfo__action_Void__Delegate", this);
}

void SActiveStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveStarEquip__action_Void__Delegate", this);
}

void SInlayStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInlayStarEquip__action_Void__Delegate", this);
}

void SUpLevelStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUpLevelStarEquip__action_Void__Delegate", this);
}

void SUpStepStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUpStepStarEquip__action_Void__Delegate", this);
}

void SDressStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDressStarEquip__action_Void__Delegate", this);
}

void SInlayStarEquipClear::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInlayStarEquipClear__action_Void__Delegate", this);
}

void SOffDressStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOffDressStarEquip__action_Void__Delegate", this);
}

void SStarEquipUpgradeSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStarEquipUpgradeSkill__action_Void__Delegate", this);
}

void SComposeStarEquip::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SComposeStarEquip__action_Void__Delegate", this);
}

// Defining this action ties it to no id; for this class and the five after it, native registration
// would take a row in kEntries.
void SGetStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetStarSpirit__action_Void__Delegate", this);
}

void SChangeStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeStarSpirit__action_Void__Delegate", this);
}

void SUpLevelStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUpLevelStarSpirit__action_Void__Delegate", this);
}

void SDrawStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDrawStarSpirit__action_Void__Delegate", this);
}

void SInlayStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInlayStarSpirit__action_Void__Delegate", this);
}

void SOffInlayStarSpirit::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOffInlayStarSpirit__action_Void__Delegate", this);
}

namespace {

// Each row pairs an id with the class that parses that message; a wrong pairing still compiles.
// The ids have gaps (11323 is followed by 11334), so none can be worked out from its row's
// position.
constexpr HandlerEntry kEntries[] = {
    {11313, "SShwoStarEquipInfo", &MakeHandler<SShwoStarEquipInfo>},
    {11315, "SActiveStarEquip", &MakeHandler<SActiveStarEquip>},
    {11317, "SInlayStarEquip", &MakeHandler<SInlayStarEquip>},
    {11319, "SUpLevelStarEquip", &MakeHandler<SUpLevelStarEquip>},
    {11321, "SUpStepStarEquip", &MakeHandler<SUpStepStarEquip>},
    {11323, "SDressStarEquip", &MakeHandler<SDressStarEquip>},
    {11334, "SInlayStarEquipClear", &MakeHandler<SInlayStarEquipClear>},
    {11336, "SOffDressStarEquip", &MakeHandler<SOffDressStarEquip>},
    {11338, "SStarEquipUpgradeSkill", &MakeHandler<SStarEquipUpgradeSkill>},
    {11340, "SComposeStarEquip", &MakeHandler<SComposeStarEquip>},
};

}  // namespace

// The span views kEntries without copying it; the table has static storage, so the view stays
// valid.
std::span<const HandlerEntry> StarGemHandlerEntries() { return kEntries; }

namespace {
// Nothing refers to this object by name: it exists for its constructor, which receives the table
// during static initialization. kEntries is constexpr and therefore ready by then.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
