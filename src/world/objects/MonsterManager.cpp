#include "world/objects/MonsterManager.h"

#include "protocol/proto/scene_records.pb.h"
#include "world/entity/CharacterGene.h"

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
    m->controller = WorldObjectSpawner::Spawn({eObjectType::Monster, m->fighterId, {}, 0, 0, 0, m->hp, m->hp, m->posX, m->posY, 0});
    return m;
}
