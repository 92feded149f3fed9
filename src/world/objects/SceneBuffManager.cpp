#include "world/objects/SceneBuffManager.h"

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

SceneBuffInfo* SceneBuffManager::AddSceneBuff(const Com::Message::SceneBuffDataMsg& msg) {
    if (Contains(msg.fighterid())) {
        engine::LogDebug("AddSceneBuff Already Exist " + msg.fighterid());
        return nullptr;
    }
    SceneBuffInfo* b = PlaceFrom(msg, "scene buff");
    if (!b) return nullptr;
    b->objectId = msg.objectid();
    b->subType = msg.subtype();
    b->endtime = msg.endtime();
    b->ownerId = msg.ownerid();
    return b;
}
