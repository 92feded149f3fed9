#include "world/objects/SummonManager.h"

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

SummonInfo* SummonManager::AddSummon(const Com::Message::SummonMonsterDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("summon without a fighter id, ignored");
        return nullptr;
    }
    SummonInfo& s = Place(msg.fighterid());
    s.objectId = msg.objectid();
    s.posX = msg.posx();
    s.posY = msg.posy();
    s.hp = msg.hp();
    s.maxHp = msg.maxhp();
    s.ownerId = msg.ownerid();
    return &s;
}
