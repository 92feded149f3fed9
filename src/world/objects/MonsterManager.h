#pragma once
// The monsters in view, by fighter id. Partial: what the view and movement messages need;
// the world-object subsystem adds the models, AI and components.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/objects/FighterTable.h"

namespace Com::Message {
class MonsterDataMsg;
}

struct MonsterInfo : WorldObjectInfo {
    int32_t objectId = 0;   // spawn entry (scene monster table)
    int32_t monsterId = 0;  // monster template
    int32_t hp = 0;
    int32_t deadTime = 0;  // server seconds; below 1 alive
    std::string ownerId;
    std::string wabaoFighterId;
    std::vector<int32_t> buffs;
    int32_t fanghu = 0;
};

class MonsterManager : public FighterTable<MonsterManager, MonsterInfo> {
public:
    MonsterInfo* AddMonster(const Com::Message::MonsterDataMsg& msg);
    bool RemoveMonster(std::string_view fighterId) { return Remove(fighterId); }
    // Destroys every monster (link lost).
    void ClientDisconnectClear() { Dispose(); }
};
