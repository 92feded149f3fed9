#pragma once
// Steps the world-object managers that keep a table of controllers by fighter id share: the
// manager on its own kept object, the object a spawned controller lives on, the per-frame pass,
// every controller leaving at once, and a relayed walk. What each manager does around them
// (registry order, records, extra tables) stays in the manager.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/player/Locomotor.h"

// The live manager, made on its own object kept over map changes when none exists yet (its
// Awake sets the instance).
template <class Manager>
Manager& CreateKeptManager(Manager* const& instance, const char* objectName) {
    if (instance) return *instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(objectName);
    engine::DontDestroyOnLoad(go);
    go->AddComponent<Manager>();
    return *instance;
}

template <class Manager>
void DestroyKeptManager(Manager* instance) {
    if (instance) engine::DestroyImmediate(instance->gameObject());
}

// A new object named by the fighter id under the manager's controller parent (its own
// transform without one), on the layer, with a controller of that fighter id.
template <class Controller>
engine::Ref<Controller> MakeControllerObject(ControllerManagerBase& manager, const std::string& fighterId, int layer) {
    engine::Ref<engine::Transform> parent = manager.ControllerParent ? manager.ControllerParent : manager.transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(fighterId, parent);
    go->SetLayer(layer);
    engine::Ref<Controller> controller = go->AddComponent<Controller>();
    controller->FighterID = fighterId;
    return controller;
}

template <class Table>
void UpdateControllers(Table& controllers) {
    for (auto& [id, ref] : controllers)
        if (auto* c = ref.get()) c->UpdateController();
}

// Every controller of the table leaves the scene and, where it is still the one registered,
// the fighter registry. The table itself is left to the caller to empty.
template <class Table>
void LeaveAll(Table& controllers) {
    PlayerManager* registry = PlayerManager::Instance();
    for (auto& [id, ref] : controllers) {
        auto* c = ref.get();
        if (!c) continue;
        if (registry && registry->GetRecipient(id) == c) registry->RemoveRecipients(id);
        c->OnLeave();
    }
}

// A walk the server relays (flat x, y pairs in map units, at least one pair): the controller's
// locomotor walks it; without a locomotor, or before the controller is valid, it is put down at
// the last point.
inline void WalkRelayedPath(BaseController& bc, std::span<const int32_t> path) {
    Locomotor* loco = bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
    if (!loco || !bc.IsValid()) {
        bc.SetPosOnGround(float(path[path.size() - 2]), float(path[path.size() - 1]));
        return;
    }
    ServerSynControllerManagerHelper::HandleSyncMove(&bc, path);
}
