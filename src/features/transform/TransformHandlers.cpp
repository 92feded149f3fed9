/*
 * Carries the server's transformation replies into Pad_TransformData. A handler's action passes
 * its parsed message and a member-function pointer to Apply, which looks up the live data object
 * at that moment and calls the method on it, so the handlers hold no transformation state. The
 * first three handlers run only their hook and leave the data object untouched. The table near the
 * end ties each message id to the factory of its handler, and a file-scope object is built from
 * that table during static initialisation.
 */
#include "features/transform/TransformHandlers.h"

#include <string>

#include "engine/Log.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/transform.pb.h"

namespace NetSocket::Handler {

namespace {
// The reply goes to the data object; a reply that did not parse, or one before the data object
// exists, is logged and dropped.
template <class M>
void Apply(const M* msg, void (Pad_TransformData::*handle)(const M&)) {
    // Looked up again for each message rather than kept, because the data object may not exist yet
    // when a reply arrives.
    Pad_TransformData* data = Pad_TransformData::Get();
    if (!msg || !data) {
        // The name comes from the static descriptor of M, so it can be logged even when msg is
        // null.
        engine::LogError("transform: reply " + std::string(M::descriptor()->name()) + " dropped (no message or no data)");
        return;
    }
    (data->*handle)(*msg);
}
}  // namespace

void SSynArmorCollection::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynArmorCollection__action_Void__Delegate", this);
}

void SMsRefitGetInfoListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMsRefitGetInfoListHandler__action_Void__Delegate", this);
}

void SMsRefitUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMsRefitUpgradeHandler__action_Void__Delegate", this);
}

// M is deduced from both arguments of Apply, so pairing a handler with a method that takes another
// message type does not compile.
void SBianShenUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenUpLevelHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianShenUpLevel);
}

void SBianShenEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenEquipHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianShenEquip);
}

void SBianShenAdvanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenAdvanceHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianShenAdvance);
}

void SBianShenSkillUpLvlHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenSkillUpLvlHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianshenSkillUpLvl);
}

void SBianShenBuySkillPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenBuySkillPointHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianshenBuyTalent);
}

void SResetSkillPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetSkillPointHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleResetSkillPoint);
}

void SSynBianShenShulianHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBianShenShulianHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleSynBianshenShulian);
}

void SBianShenShulianGetAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenShulianGetAwdHandler__action_Void__Delegate", this);
    Apply(message(), &Pad_TransformData::HandleBianshenShulianGetAwd);
}

namespace {

// The id, the name string and the factory's class are three separate entries in a row. The
// compiler does not check that they agree, so a renamed or added handler needs all three kept in
// step.
constexpr HandlerEntry kEntries[] = {
    {3032, "SSynArmorCollection", &MakeHandler<SSynArmorCollection>},
    {11044, "SMsRefitGetInfoListHandler", &MakeHandler<SMsRefitGetInfoListHandler>},
    {11046, "SMsRefitUpgradeHandler", &MakeHandler<SMsRefitUpgradeHandler>},
    {11051, "SBianShenUpLevelHandler", &MakeHandler<SBianShenUpLevelHandler>},
    {11053, "SBianShenEquipHandler", &MakeHandler<SBianShenEquipHandler>},
    {11055, "SBianShenAdvanceHandler", &MakeHandler<SBianShenAdvanceHandler>},
    {11057, "SBianShenSkillUpLvlHandler", &MakeHandler<SBianShenSkillUpLvlHandler>},
    {11059, "SBianShenBuySkillPointHandler", &MakeHandler<SBianShenBuySkillPointHandler>},
    {11061, "SResetSkillPointHandler", &MakeHandler<SResetSkillPointHandler>},
    {11063, "SSynBianShenShulianHandler", &MakeHandler<SSynBianShenShulianHandler>},
    {11065, "SBianShenShulianGetAwdHandler", &MakeHandler<SBianShenShulianGetAwdHandler>},
};

}  // namespace

// The span views an array with static storage, so callers may keep it for the life of the program.
std::span<const HandlerEntry> TransformHandlerEntries() { return kEntries; }

namespace {
// kEntries is constexpr and so already filled when this constructor runs, whatever the order of
// static initialisation.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
