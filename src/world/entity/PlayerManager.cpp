#include "world/entity/PlayerManager.h"

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Random.h"

namespace {
// Indexes 0 .. count - 2, as the game draws; a one-entry list still gives its entry.
std::string Draw(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[size_t(engine::Random::Range(0, int(list.size()) - 1))];
}
}  // namespace

RoleInfo* PlayerManager::characterInfo = nullptr;

BaseController* PlayerManager::GetRecipient(const std::string& fightID) const {
    BaseController* const* found = Recipients.Find(fightID);
    return found ? *found : nullptr;
}

std::string PlayerManager::getPlayerName(const DataBase* db) {
    if (!db) return {};
    std::string name = Draw(db->Surname_surname_list);
    name += Draw(engine::Random::Range(0, 2) == 0 ? db->Surname_boyname_List : db->Surname_girlname_List);
    return name;
}

std::string PlayerManager::getPlayerName() { return getPlayerName(LoadConfigManager::languageDatabase); }
