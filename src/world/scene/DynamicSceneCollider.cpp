/*
 * Places a box trigger from a map trigger row and turns entering and leaving it into camera
 * requests. Init must run first, since it loads the row the callbacks read. The passed marks live
 * in one static map shared by the instances, which lets a trigger wait for its predecessor, and
 * OnDestroy leaves them in place.
 */
#include "world/scene/DynamicSceneCollider.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map_trigger.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "world/scene/TerrainWorldManager.h"

CORV_TYPE(DynamicSceneCollider, engine::Behaviour);

void DynamicSceneCollider::Init(int32_t dynamicTriggerId) {
    DymicSceneTriggerID = dynamicTriggerId;
    const auto* c = LoadConfigManager::mapTriggerContainer;
    const T_base_map_trigger* row = c ? c->dict.Get(dynamicTriggerId) : nullptr;
    if (!row) return;
    trigger = row;
    auto t = gameObject()->transform();
    // Table lengths are hundredths of a world unit: POSX 1250 becomes 12.5. The height comes from
    // the raycast, not the row.
    t->SetPosition(TerrainWorldManager::RaycastPos(engine::Vector3(row->POSX * 0.01f, 0.0f, row->POSY * 0.01f)));
    t->SetEulerAngles(engine::Vector3(0.0f, float(row->ANGLE), 0.0f));
    t->SetLocalScale(engine::Vector3(row->LENGTH * 0.01f, 20.0f, row->WIDTH * 0.01f));
    auto box = gameObject()->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
}

bool DynamicSceneCollider::PredecessorPassed() const {
    // Id 0 means no predecessor. A predecessor without an entry in the map counts as not passed.
    if (!trigger || trigger->PRETRIGGERID == 0) return true;
    auto it = TriggerStateDic.find(trigger->PRETRIGGERID);
    return it != TriggerStateDic.end() && it->second;
}

void DynamicSceneCollider::OnTriggerEnter(engine::Collider&) {
    // Marked before the tests below, so a trigger without a camera change can still unlock its
    // successors.
    TriggerStateDic[DymicSceneTriggerID] = true;
    if (!trigger || trigger->TYPE == 0 || !PredecessorPassed()) return;
    if (trigger->TYPE != 1 && trigger->TYPE != 2) return;
    // Distance and time are stored in tenths, and the distance is negated: 85 and 15 give -8.5 and
    // 1.5.
    ChangeView v{float(trigger->CAMERAX), float(trigger->CAMERAY), -float(trigger->CAMERADISTANCE) / 10.0f,
                 float(trigger->TIME) / 10.0f};
    if (changeView) changeView(v);
}

void DynamicSceneCollider::OnTriggerExit(engine::Collider& other) {
    TriggerStateDic[DymicSceneTriggerID] = false;
    if (!other.gameObject()->CompareTag("Player")) return;
    TriggerStateDic[DymicSceneTriggerID] = true;
    if (trigger && trigger->TYPE == 2 && PredecessorPassed() && smoothToDefault)
        smoothToDefault(float(trigger->TIME) / 10.0f);
}

void DynamicSceneCollider::OnDestroy() { trigger = nullptr; }
