#pragma once
// The monsters in view, by fighter id. Partial: what the view and movement messages need;
// the world-object subsystem adds the models, AI and components.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"

namespace Com::Message {
class MonsterDataMsg;
}

// One monster as the view messages describe it. Positions in map units.
struct MonsterInfo {
    std::string fighterId;
    int32_t objectId = 0;   // row of the monster table
    int32_t monsterId = 0;  // scene monster id
    int32_t posX = 0, posY = 0;
    int32_t hp = 0;
    int32_t deadTime = 0;  // server seconds; below 1 alive
    std::string ownerId;
    std::vector<int32_t> path;
    int32_t moveType = 0;
};

class MonsterManager {
public:
    // The manager of the current map, or none.
    static MonsterManager* Instance();
    static MonsterManager& CreateInstance();
    static void DestroyInstance();

    // Adds or refreshes the monster of the record.
    MonsterInfo* AddMonster(const Com::Message::MonsterDataMsg& msg);
    // Destroys the monster; false when it is not held.
    bool RemoveMonster(std::string_view fighterId);
    MonsterInfo* Find(std::string_view fighterId);
    bool SetPath(std::string_view fighterId, const int32_t* path, int count, int32_t moveType);
    // Stops the monster's automatic move and sets it on the ground at the point (map units).
    bool SetPosition(std::string_view fighterId, int32_t posX, int32_t posY);

    // Destroys every monster (link lost).
    void ClientDisconnectClear();
    // Forgets everything held for the current map.
    void Dispose();

    size_t Count() const { return monsters_.size(); }
    const common::OrderedMap<std::string, MonsterInfo>& Monsters() const { return monsters_; }

private:
    common::OrderedMap<std::string, MonsterInfo> monsters_;
};
