/*
 * Picks the opening task by the main player's camp, falling back to OpenTaskID1 while there is no
 * role.
 */
#include "features/task/screens/OpenSystemData.h"

#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

int32_t OpenSystemData::OpenTaskID() const {
    CORV_HOTFIX_HOOK(int32_t, "__OpenSystemData__get_OpenTaskID_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->camp == 2 ? OpenTaskID2 : OpenTaskID1;
}
