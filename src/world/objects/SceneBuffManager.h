#pragma once
// The scene buffs (buff objects placed in the map) in view, by fighter id. Partial: what
// the view messages need; models and owners' attachment come with the subsystem.
#include <cstdint>
#include <string>

#include "world/objects/FighterTable.h"

namespace Com::Message {
class SceneBuffDataMsg;
}

struct SceneBuffInfo : WorldObjectInfo {
    int32_t objectId = 0;
    int32_t subType = 0;  // 0 the first model, otherwise the second
    int32_t endtime = 0;
    std::string ownerId;
};

class SceneBuffManager : public FighterTable<SceneBuffManager, SceneBuffInfo> {
public:
    // Refuses an id already held (logged); null then.
    SceneBuffInfo* AddSceneBuff(const Com::Message::SceneBuffDataMsg& msg);
};
