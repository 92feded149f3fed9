#pragma once
// The other players in view, by fighter id. Partial: what the view and movement messages
// need; the world-object subsystem adds the models and components.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"

namespace Com::Message {
class PlayerDataMsg;
}

// One remote player as the view messages describe it. Positions in map units.
struct RemotePlayerInfo {
    std::string fighterId;
    int32_t playerId = 0;
    std::string name;
    int32_t career = 0, gender = 0, level = 0;
    int32_t posX = 0, posY = 0;
    int32_t direction = 0;
    int32_t mountState = 0;
    // The walk in progress: flat x, y list and its move type.
    std::vector<int32_t> path;
    int32_t moveType = 0;
    // Set while the player is hidden instead of removed (the arena's simple form).
    bool hidden = false;
};

class RemotePlayerManager {
public:
    // The manager of the current map, or none.
    static RemotePlayerManager* Instance();
    static RemotePlayerManager& CreateInstance();
    static void DestroyInstance();

    // Adds or refreshes the player of the record; the main player is never added.
    RemotePlayerInfo* AddPlayer(const Com::Message::PlayerDataMsg& msg);
    // Removes the player as if it left the view; false when it is not held.
    bool RemovePlayer(std::string_view fighterId);
    RemotePlayerInfo* Find(std::string_view fighterId);
    // Hands a walking path to the player; false when it is not held.
    bool SetPath(std::string_view fighterId, const int32_t* path, int count, int32_t moveType);
    // Places the player (map units), ending its walk.
    bool SetPosition(std::string_view fighterId, int32_t posX, int32_t posY);

    // Removes every remote player, each as if it left the view (link lost).
    void ClientDisconnectClear();
    // Forgets everything held for the current map.
    void Dispose();

    size_t Count() const { return players_.size(); }
    const common::OrderedMap<std::string, RemotePlayerInfo>& Players() const { return players_; }

private:
    common::OrderedMap<std::string, RemotePlayerInfo> players_;
};
