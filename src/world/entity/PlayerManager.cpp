#include "world/entity/PlayerManager.h"

RoleInfo* PlayerManager::characterInfo = nullptr;

BaseController* PlayerManager::GetRecipient(const std::string& fightID) const {
    BaseController* const* found = Recipients.Find(fightID);
    return found ? *found : nullptr;
}
