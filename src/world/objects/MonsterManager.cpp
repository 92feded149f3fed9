#include "world/objects/MonsterManager.h"

#include "protocol/proto/scene_records.pb.h"

MonsterInfo* MonsterManager::AddMonster(const Com::Message::MonsterDataMsg& msg) {
    MonsterInfo* m = PlaceFrom(msg, "monster");
    if (!m) return nullptr;
    m->objectId = msg.objectid();
    m->monsterId = msg.monsterid();
    m->hp = msg.hp();
    m->deadTime = msg.deadtime();
    m->ownerId = msg.ownerid();
    m->wabaoFighterId = msg.wabaofighterid();
    m->buffs.assign(msg.buffidlist().begin(), msg.buffidlist().end());
    m->fanghu = msg.fanghu();
    return m;
}
