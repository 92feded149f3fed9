#include "features/instance/InstanceLinks.h"

#include <utility>
#include <vector>

#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleLinks.h"
#include "world/entity/controller/EquipModelMgr.h"

void InstallInstanceLinks() {
    RoleLinks& role = RoleLinks::links();
    role.transferInstanceID = [] { return CopyMapConst::TransferInstanceID(); };
    role.sendEnterInstance = [](int32_t id, int32_t npc) { CServicesInstance::SendEnterInstance(id, npc); };
    // The main player's help pets follow the queue of the help type it stands in.
    EquipModelMgr::CurPetHelpType = [] { return CopyMapData::Instance().GetCurPetHelpType(); };
    EquipModelMgr::MainShowPets = [](int helpType) {
        std::vector<std::pair<int, int>> pets;
        for (const auto& pair : CopyMapData::Instance().GetShowPet(helpType)) pets.emplace_back(pair.key(), pair.value());
        return pets;
    };
}
