#include "features/instance/InstanceLinks.h"

#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapConst.h"
#include "features/role/RoleLinks.h"

void InstallInstanceLinks() {
    RoleLinks& role = RoleLinks::links();
    role.transferInstanceID = [] { return CopyMapConst::TransferInstanceID(); };
    role.sendEnterInstance = [](int32_t id, int32_t npc) { CServicesInstance::SendEnterInstance(id, npc); };
}
