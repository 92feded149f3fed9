/*
 * Builds the scene object of a fighter from its record, enters it in the fighter registry and
 * takes it out again. Spawn first clears any object already held under the id, then makes the new
 * one, fills its attributes, sets it on the ground and registers it. The model comes last: a
 * player's body arrives through a callback, so a caller can receive the object before it has a
 * CoreModel, while other types run ModelReadyInit before Spawn returns.
 */
#include "world/entity/controller/WorldObjectSpawner.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/scene/MapManager.h"

engine::Ref<BaseController> WorldObjectSpawner::Spawn(const WorldObjectSpawnRecord& rec) {
    CORV_HOTFIX_HOOK(engine::Ref<BaseController>, "__WorldObjectSpawner__Spawn_Object_BaseController__Delegate",
                     nullptr, &rec);
    // Objects live in a map: with the map's manager the registry is made when still missing.
    PlayerManager* registry = PlayerManager::Instance();
    // Without a registry, the map manager decides: if it exists the registry is made here,
    // otherwise Spawn returns null below.
    if (!registry && MapManager::Instance()) {
        registry = &PlayerManager::EnsureInstance();
        // The main player set up before the registry existed joins it now.
        if (BaseController* main = BaseController::MainCharacter; main && !main->FighterID.empty())
            registry->AddRecipients(main->FighterID, main);
    }
    if (!registry) return {};
    if (rec.fighterId.empty()) {
        engine::LogWarning("world object without a fighter id, not spawned");
        return {};
    }
    // One object per fighter id: a record arriving again replaces the one in the scene.
    if (BaseController* old = registry->GetRecipient(rec.fighterId)) Despawn(engine::Ref<BaseController>(old));

    engine::Ref<engine::Transform> parent = registry->transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(rec.fighterId, parent);
    engine::Ref<BaseController> bc;
    const bool player = rec.type == eObjectType::RemoteCharacter || rec.type == eObjectType::MajorCharacter;
    if (player) bc = go->AddComponent<MovCharacterController>();
    else bc = go->AddComponent<BaseController>();
    // Id, type, object and transform go in before InitComponents, so they are already in place
    // while the parts are set up.
    bc->FighterID = rec.fighterId;
    bc->ObType = rec.type;
    bc->MainObject = go;
    bc->CacheTrans = go->transform();
    bc->InitComponents();

    // The attribute part gets only a raw pointer to this record. The copy kept in ownAttr is what
    // holds the record alive, so the two must be replaced together.
    auto attr = std::make_shared<BaseAttrInfo>();
    attr->fighterId = rec.fighterId;
    attr->name = rec.name;
    attr->CAREER = rec.career;
    attr->sex = uint32_t(rec.sex);
    attr->level = uint32_t(rec.level);
    attr->HP = rec.hp;
    // A record without a maximum counts as full health: hp 300 with maxHp 0 gives Max_HP 300,
    // while 300 with 500 keeps 500.
    attr->Max_HP = rec.maxHp > 0 ? rec.maxHp : rec.hp;
    bc->ownAttr = attr;
    if (bc->components && bc->components->attr) {
        bc->components->attr->mBaseAttrib = attr.get();
        bc->components->attr->AttributeChange(attr.get());
    }
    Place(bc, rec.posX, rec.posY);
    bc->SetRotation(float(rec.direction));
    // Registered before the alliance update below, so that the pass over the registry can include
    // the new object.
    registry->AddRecipients(rec.fighterId, bc.get());
    // Has to be true before the body is requested, because the load callback gives up on an object
    // that is not initial.
    bc->IsInitial = true;
    // A player coming into view takes its alliance type under the current PK mode.
    if (rec.type == eObjectType::RemoteCharacter) registry->UpdateControllersAllianceType();
    if (player && bc->characterGene) {
        // The body of its career and sex; the object stands idle once it has loaded.
        engine::Ref<BaseController> self = bc;
        bc->characterGene->CreatePlayerByJobAndSex(
            rec.career, rec.sex, false, bc->CacheTrans,
            [self](bool ok, int, engine::Ref<engine::GameObject> model, const std::string&) {
                BaseController* b = self.get();
                // The object may have left the scene between the request and this call.
                if (!b || !b->IsInitial) return;
                // On a failed load the object stays registered and placed, only without a body.
                if (!ok || !model) {
                    engine::LogWarningF("world object {}: its model did not load", b->FighterID);
                    return;
                }
                // ModelReadyInit, the equipment and the idle state all follow the assignment of
                // CoreModel, since they work on the loaded body.
                b->CoreModel = model;
                b->ModelReadyInit();
                // Dressed from its record: equipment, fashion and the display settings.
                if (b->components && b->components->equipModelMgr) b->components->equipModelMgr->Init();
                if (b->sg) b->sg->GoToState("idle", nullptr);
            });
    } else {
        // Also taken by a player type that has no characterGene.
        bc->ModelReadyInit();
    }
    return bc;
}

// The registry entry is dropped only while it still points to this very object, so despawning an
// object that was already replaced leaves its successor under the same id registered.
void WorldObjectSpawner::Despawn(const engine::Ref<BaseController>& ref) {
    CORV_HOTFIX_HOOK(void, "__WorldObjectSpawner__Despawn_BaseController_Void__Delegate", nullptr, ref);
    BaseController* bc = ref.get();
    if (!bc) return;
    if (PlayerManager* registry = PlayerManager::Instance())
        if (registry->GetRecipient(bc->FighterID) == bc) registry->RemoveRecipients(bc->FighterID);
    bc->RemoveFromScene();
}

void WorldObjectSpawner::Place(const engine::Ref<BaseController>& ref, int32_t posX, int32_t posY) {
    CORV_HOTFIX_HOOK(void, "__WorldObjectSpawner__Place_BaseController_Int32_Int32_Void__Delegate", nullptr, ref, posX,
                     posY);
    BaseController* bc = ref.get();
    if (!bc) return;
    bc->SetPosOnGround(float(posX), float(posY));
}
