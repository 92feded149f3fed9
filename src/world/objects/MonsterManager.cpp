#include "world/objects/MonsterManager.h"

#include <memory>

#include "engine/Log.h"
#include "protocol/proto/scene_records.pb.h"

namespace {
std::unique_ptr<MonsterManager> s_instance;
}

MonsterManager* MonsterManager::Instance() { return s_instance.get(); }

MonsterManager& MonsterManager::CreateInstance() {
    if (!s_instance) s_instance = std::make_unique<MonsterManager>();
    return *s_instance;
}

void MonsterManager::DestroyInstance() { s_instance.reset(); }

MonsterInfo* MonsterManager::AddMonster(const Com::Message::MonsterDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("monster without a fighter id, ignored");
        return nullptr;
    }
    MonsterInfo& m = monsters_.GetOrAdd(msg.fighterid());
    m.fighterId = msg.fighterid();
    m.objectId = msg.objectid();
    m.monsterId = msg.monsterid();
    m.posX = msg.posx();
    m.posY = msg.posy();
    m.hp = msg.hp();
    m.deadTime = msg.deadtime();
    m.ownerId = msg.ownerid();
    m.path.clear();
    m.moveType = 0;
    return &m;
}

bool MonsterManager::RemoveMonster(std::string_view fighterId) { return monsters_.Remove(std::string(fighterId)); }

MonsterInfo* MonsterManager::Find(std::string_view fighterId) { return monsters_.Find(std::string(fighterId)); }

bool MonsterManager::SetPath(std::string_view fighterId, const int32_t* path, int count, int32_t moveType) {
    MonsterInfo* m = Find(fighterId);
    if (!m) return false;
    m->path.assign(path, path + count);
    m->moveType = moveType;
    return true;
}

bool MonsterManager::SetPosition(std::string_view fighterId, int32_t posX, int32_t posY) {
    MonsterInfo* m = Find(fighterId);
    if (!m) return false;
    m->posX = posX;
    m->posY = posY;
    m->path.clear();
    return true;
}

void MonsterManager::ClientDisconnectClear() { monsters_.Clear(); }

void MonsterManager::Dispose() { monsters_.Clear(); }
