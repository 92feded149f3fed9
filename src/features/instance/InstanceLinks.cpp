/*
 * Fills in the hooks through which lower layers ask about instances without including this
 * feature's headers. The lambdas do their lookups when called, so installing them needs none of
 * the instance data to exist yet.
 */
#include "features/instance/InstanceLinks.h"

#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/role/RoleLinks.h"
#include "net/UpkeepHandlers.h"
#include "ui/PadHost.h"

void InstallInstanceLinks() {
    RoleLinks& role = RoleLinks::links();
    role.transferInstanceID = [] { return CopyMapConst::TransferInstanceID(); };
    role.sendEnterInstance = [](int32_t id, int32_t npc) { CServicesInstance::SendEnterInstance(id, npc); };
    PadHost::CheckInInstance = [] {
        // A missing data object is answered as not being in an instance.
        const CopyMapData* copy = CopyMapData::Get();
        return copy && copy->CheckInInstance();
    };
    NetSocket::Handler::Upkeep::links().copyMapFinished = [] { return Pad_CopyBattleData::IsCopyMapFinish(); };
}
