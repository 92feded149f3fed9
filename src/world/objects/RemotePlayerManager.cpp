#include "world/objects/RemotePlayerManager.h"

#include <memory>

#include "engine/Log.h"
#include "protocol/proto/player_records.pb.h"

namespace {
std::unique_ptr<RemotePlayerManager> s_instance;
}

RemotePlayerManager* RemotePlayerManager::Instance() { return s_instance.get(); }

RemotePlayerManager& RemotePlayerManager::CreateInstance() {
    if (!s_instance) s_instance = std::make_unique<RemotePlayerManager>();
    return *s_instance;
}

void RemotePlayerManager::DestroyInstance() { s_instance.reset(); }

RemotePlayerInfo* RemotePlayerManager::AddPlayer(const Com::Message::PlayerDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("remote player without a fighter id, ignored");
        return nullptr;
    }
    RemotePlayerInfo& p = players_.GetOrAdd(msg.fighterid());
    p.fighterId = msg.fighterid();
    p.playerId = msg.playerid();
    p.name = msg.name();
    p.career = msg.career();
    p.gender = msg.gender();
    p.level = msg.level();
    p.posX = msg.posx();
    p.posY = msg.posy();
    p.direction = msg.direction();
    p.mountState = msg.mountstate();
    p.path.clear();
    p.moveType = 0;
    p.hidden = false;
    return &p;
}

bool RemotePlayerManager::RemovePlayer(std::string_view fighterId) { return players_.Remove(std::string(fighterId)); }

RemotePlayerInfo* RemotePlayerManager::Find(std::string_view fighterId) { return players_.Find(std::string(fighterId)); }

bool RemotePlayerManager::SetPath(std::string_view fighterId, const int32_t* path, int count, int32_t moveType) {
    RemotePlayerInfo* p = Find(fighterId);
    if (!p) return false;
    p->path.assign(path, path + count);
    p->moveType = moveType;
    return true;
}

bool RemotePlayerManager::SetPosition(std::string_view fighterId, int32_t posX, int32_t posY) {
    RemotePlayerInfo* p = Find(fighterId);
    if (!p) return false;
    p->posX = posX;
    p->posY = posY;
    p->path.clear();
    return true;
}

void RemotePlayerManager::ClientDisconnectClear() {
    for (const std::string& id : players_.Keys()) RemovePlayer(id);
}

void RemotePlayerManager::Dispose() { players_.Clear(); }
