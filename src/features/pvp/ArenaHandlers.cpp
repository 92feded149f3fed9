/*
 * Passes arena and shop messages from the network layer to the PvpData singleton, one PvpData
 * method per message type. Each action runs its hotfix hook first and then forwards the message
 * only if _msg is set, so without one nothing changes. The handlers keep no state of their own.
 * One table ties message ids to handler factories and feeds both the static registration object
 * and the accessor for the id-to-handler table.
 */
#include "features/pvp/ArenaHandlers.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetPvpShopRefreshHandler::action() {
    // The key spells out namespace, class, method and return type, and an instance method passes
    // this as the first argument. Keep the key in step with the method it stands in.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpShopRefreshHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetPvpShopRefrshRes(*_msg);
}

void SGetMuityRefreshHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMuityRefreshHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetMuiltipShopRefrshRes(*_msg);
}

void SGetArenaAndPvpShopInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetArenaAndPvpShopInfoHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().HandleGetArenaAndPvpShopInfo(*_msg);
}

void SGetPvpPlayerInitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpPlayerInitHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().InitPvpRes(*_msg);
}

void SGetPvpSetPetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpSetPetHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().PvpSetPetRes(*_msg);
}

void SGetPvpLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpLogHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetPvpLog(*_msg);
}

void SGetPvpDoneHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpDoneHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetPvpDoneRes(*_msg);
}

void SGetPvpPtAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpPtAwdHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetPvpPtAwdRes(*_msg);
}

void SgetPvpRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SgetPvpRankHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().GetPvpRankRes(*_msg);
}

namespace {

// Each row must agree in id, name and factory type. The compiler does not compare the three, so a
// row copied with one part left unchanged still builds and ties an id to the wrong handler.
constexpr HandlerEntry kEntries[] = {
    {8265, "SGetPvpShopRefreshHandler", &MakeHandler<SGetPvpShopRefreshHandler>},
    {8269, "SGetMuityRefreshHandler", &MakeHandler<SGetMuityRefreshHandler>},
    {8281, "SGetArenaAndPvpShopInfoHandler", &MakeHandler<SGetArenaAndPvpShopInfoHandler>},
    {11478, "SGetPvpPlayerInitHandler", &MakeHandler<SGetPvpPlayerInitHandler>},
    {11480, "SGetPvpSetPetHandler", &MakeHandler<SGetPvpSetPetHandler>},
    {11482, "SGetPvpLogHandler", &MakeHandler<SGetPvpLogHandler>},
    {11483, "SGetPvpDoneHandler", &MakeHandler<SGetPvpDoneHandler>},
    {11485, "SGetPvpPtAwdHandler", &MakeHandler<SGetPvpPtAwdHandler>},
    {11487, "SgetPvpRankHandler", &MakeHandler<SgetPvpRankHandler>},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const HandlerEntry> ArenaHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization. The table is constexpr and therefore ready before this
// object, whatever order the source files are initialized in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
