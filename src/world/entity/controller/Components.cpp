#include "world/entity/controller/Components.h"

#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"

Components::Components() = default;
Components::~Components() = default;

void Components::Clear() {
    auto clear = [](auto& part) {
        if (part) {
            part->Clear();
            part.reset();
        }
    };
    clear(locomotor);
    clear(attr);
    clear(health);
    clear(alliance);
    clear(mount);
    clear(skillmgr);
    clear(aiMgr);
    clear(equipModelMgr);
    clear(petMgr);
    clear(buffmgr);
    clear(makeupmgr);
    clear(followAI);
    clear(finishManger);
    clear(MonsterAI);
    clear(bedMgr);
    if (master) master->RemovePartner();
    master = nullptr;
    partner = nullptr;
    summon = nullptr;
    sceneBuff = nullptr;
}
