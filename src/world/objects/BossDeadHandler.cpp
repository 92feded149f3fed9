/*
 * Passes one boss death message on to the monsters, the PvP data and the boss data, and is found
 * through a handler entry under id 3262.
 */
#include "world/objects/BossDeadHandler.h"

#include "features/boss/Pad_BossData.h"
#include "features/instance/CServicesInstance.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "world/objects/MonsterManager.h"
#include "world/scene/MapManager.h"

namespace NetSocket::Handler {

void SSynBossDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBossDeadHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // A world boss's death: ask for the map's world-boss data again.
    if (_msg->type() == 2)
        if (MapManager* map = MapManager::Instance()) CServicesInstance::SendReqWorldBossData(map->currentId);
    // Only the data request above depends on the type; these three run for every message.
    if (MonsterManager* monsters = MonsterManager::Instance()) monsters->MonsterDie(_msg->fighterid(), std::string());
    PvpData::Instance().HandleBossDie(*_msg);
    Pad_BossData::Instance().HandleFuyinBossDie(*_msg);
}

namespace {

// Static storage keeps the span returned below valid for the whole run.
constexpr HandlerEntry kEntries[] = {
    {3262, "SSynBossDeadHandler", &MakeHandler<SSynBossDeadHandler>},
};
const HandlerEntryList kRegistered{kEntries};

}  // namespace

std::span<const HandlerEntry> BossDeadHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
