#include "world/objects/PartnerManager.h"

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

PartnerInfo* PartnerManager::AddPartner(const Com::Message::PartnerDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("partner without a fighter id, ignored");
        return nullptr;
    }
    PartnerInfo& p = Place(msg.fighterid());
    p.objectId = msg.objectid();
    p.posX = msg.posx();
    p.posY = msg.posy();
    p.hp = msg.hp();
    p.maxHp = msg.maxhp();
    p.ownerId = msg.ownerid();
    return &p;
}
