#include "world/objects/MonsterManager.h"

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

MonsterInfo* MonsterManager::AddMonster(const Com::Message::MonsterDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("monster without a fighter id, ignored");
        return nullptr;
    }
    MonsterInfo& m = Place(msg.fighterid());
    m.objectId = msg.objectid();
    m.monsterId = msg.monsterid();
    m.posX = msg.posx();
    m.posY = msg.posy();
    m.hp = msg.hp();
    m.deadTime = msg.deadtime();
    m.ownerId = msg.ownerid();
    m.wabaoFighterId = msg.wabaofighterid();
    m.buffs.assign(msg.buffidlist().begin(), msg.buffidlist().end());
    m.fanghu = msg.fanghu();
    return &m;
}
