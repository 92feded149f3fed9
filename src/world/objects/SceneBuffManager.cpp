#include "world/objects/SceneBuffManager.h"

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

SceneBuffInfo* SceneBuffManager::AddSceneBuff(const Com::Message::SceneBuffDataMsg& msg) {
    if (Contains(msg.fighterid())) {
        engine::LogDebug("AddSceneBuff Already Exist " + msg.fighterid());
        return nullptr;
    }
    SceneBuffInfo& b = Place(msg.fighterid());
    b.objectId = msg.objectid();
    b.posX = msg.posx();
    b.posY = msg.posy();
    b.subType = msg.subtype();
    b.endtime = msg.endtime();
    b.ownerId = msg.ownerid();
    return &b;
}
