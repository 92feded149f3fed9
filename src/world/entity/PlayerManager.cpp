#include "world/entity/PlayerManager.h"

RoleInfo* PlayerManager::characterInfo = nullptr;
