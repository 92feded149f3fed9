/*
 * Turns a row of the map-trigger table into a scene object. Spawn builds the object first and then
 * asks for its effect, whose load callback hangs it under that object; Destroy releases both.
 * TriggerObj and EffectId are the state they share, where an empty object or a zero id means there
 * is nothing to release.
 */
#include "world/scene/MapTrigger.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map_trigger.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "hotfix/Hook.h"
#include "world/scene/DynamicSceneCollider.h"
#include "world/scene/TerrainWorldManager.h"

void MapTrigger::Spawn(int32_t triggerID) {
    CORV_HOTFIX_HOOK(void, "__MapTrigger__Spawn_Int32_Void__Delegate", this, triggerID);
    MapTriggerID = triggerID;
    const auto* c = LoadConfigManager::mapTriggerContainer;
    const T_base_map_trigger* row = c ? c->dict.Get(triggerID) : nullptr;
    if (!row) {
        engine::LogError("MapTrigger Init Error " + std::to_string(triggerID));
        return;
    }
    TriggerObj = engine::GameObject::Create("trigger" + std::to_string(row->TRIGGERID));
    // Type 3 becomes a box on the obstacle layer, placed and sized here from the row. Other types
    // go to the trigger layer, and DynamicSceneCollider is handed only the row's id.
    if (row->TYPE == 3) {
        TriggerObj->SetLayerRecursively(kObstacleLayer, "", 0);
        auto t = TriggerObj->transform();
        t->SetPosition(TerrainWorldManager::RaycastPos(engine::Vector3(row->POSX * 0.01f, 0.0f, row->POSY * 0.01f)));
        t->SetEulerAngles(engine::Vector3(0.0f, float(row->ANGLE), 0.0f));
        TriggerObj->AddComponent<engine::BoxCollider>();
        // The box gets its size through the scale: LENGTH 400 and WIDTH 150 give 4 by 1.5, with a
        // fixed height of 5.
        t->SetLocalScale(engine::Vector3(row->LENGTH * 0.01f, 5.0f, row->WIDTH * 0.01f));
    } else {
        TriggerObj->SetLayerRecursively(kTriggerLayer, "", 0);
        TriggerObj->AddComponent<DynamicSceneCollider>()->Init(row->TRIGGERID);
    }
    if (!row->PARTICLENAME.empty())
        EffectId = TerrainWorldManager::AddDynamicTerrianEffect(
            row->PARTICLENAME, [this, life = std::weak_ptr<int>(life_)](int guid, engine::Ref<engine::GameObject> go) {
                if (!life.expired()) OnEffectAssetLoadOver(guid, go);
            });
}

void MapTrigger::OnEffectAssetLoadOver(int guid, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__MapTrigger__OnEffectAssetLoadOver_Int32_GameObject_Void__Delegate", this, guid, go);
    // The load can end after Destroy has emptied TriggerObj, or bring no object; either way there
    // is no pair to join.
    if (!go || !TriggerObj) return;
    go->transform()->SetParent(TriggerObj->transform(), false);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
}

void MapTrigger::Destroy() {
    CORV_HOTFIX_HOOK(void, "__MapTrigger__Destroy_Void__Delegate", this);
    if (EffectId != 0) TerrainWorldManager::DestroyDynamicTerrianEffect(EffectId);
    EffectId = 0;
    if (TriggerObj) engine::Destroy(TriggerObj);
    TriggerObj = {};
}
