#include "world/entity/controller/Components.h"

#include "hotfix/Hook.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"

Components::Components() = default;
Components::~Components() = default;

void Components::Clear() {
    CORV_HOTFIX_HOOK(void, "__Components__Clear_Void__Delegate", this);
    auto clear = [](auto& part) {
        if (part) {
            part->Clear();
            part.reset();
        }
    };
    // The game's tear-down order: links to other objects are dropped, never cleared.
    clear(aiMgr);
    clear(buffmgr);
    clear(equipModelMgr);
    clear(followAI);
    clear(locomotor);
    clear(attr);
    clear(health);
    clear(alliance);
    clear(skillmgr);
    clear(makeupmgr);
    clear(mount);
    clear(petMgr);
    // Only the master's own partner drops the link: a mount, summon or scene buff of the same master
    // leaving must not make the partner a stranger.
    if (master && master->components && master->components->partner &&
        master->components->partner->components.get() == this)
        master->RemovePartner();
    master = nullptr;
    partner = nullptr;
    clear(finishManger);
    clear(MonsterAI);
    summon = nullptr;
    sceneBuff = nullptr;
    clear(bedMgr);
}
