#pragma once
// Holder of the main player's records and the registry of the fighters present. Partial: the
// world-object managers complete it.
#include <string>
#include <vector>

#include "common/OrderedMap.h"

class RoleInfo;
class BaseController;
class DataBase;

class PlayerManager {
public:
    // The current player's role data; set once the role data has arrived (main thread).
    static RoleInfo* characterInfo;

    // The registry of the map, none before the map's player manager exists.
    static PlayerManager* Instance() { return s_instance; }
    static void SetInstance(PlayerManager* m) { s_instance = m; }

    // Every world object present by fighter id, the main character among them.
    common::OrderedMap<std::string, BaseController*> Recipients;
    // The object of that fighter id, none when absent.
    BaseController* GetRecipient(const std::string& fightID) const;
    // A random name: a surname, then a boy's or a girl's given name (even chance), each drawn
    // from all but the last entry of its list; an empty list adds nothing.
    static std::string getPlayerName(const DataBase* db);
    static std::string getPlayerName();

    // Local id of the object under the target-selection ring.
    uint32_t SelectRootGuid = 0;

private:
    inline static PlayerManager* s_instance = nullptr;
};
