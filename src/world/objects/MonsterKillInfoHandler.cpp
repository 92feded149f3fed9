/*
 * Hands the server's kill report to MonsterManager with the monster's fighter id, the report's
 * type and its value; without a manager the report is dropped.
 */
#include "world/objects/MonsterKillInfoHandler.h"

#include "hotfix/Hook.h"
#include "world/objects/MonsterManager.h"

namespace NetSocket::Handler {

void SMonsterKillInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonsterKillInfoHandler__action_Void__Delegate", this);
    if (MonsterManager* m = MonsterManager::Instance())
        m->HandleMonsterKillPlayerInfo(_msg->monstfighterid(), _msg->type(), _msg->killplayer());
}

}  // namespace NetSocket::Handler
