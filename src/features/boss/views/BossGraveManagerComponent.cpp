/*
 * Keeps the boss graves in the manager's controller map, keyed by fighter id, from the report of a
 * death until the revival time has passed. AddBossGrave builds the world object and its main
 * component or, for a boss that already has a grave, just moves the time. OnUpdate drives each
 * grave and then removes those that marked themselves. Lookups go through Grave and MainOf, which
 * pass null along, so callers test only the final result. The graves are also written to the world
 * section of the dump.
 */
#include "features/boss/views/BossGraveManagerComponent.h"

#include <memory>
#include <vector>

#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/boss/views/BossGraveControllerComponent.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/GeneralObjectController.h"
#include "world/player/WorldManager.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

using GraveRef = engine::Ref<GeneralObjectController>;

// The manager's controller map holds each grave as a handle (the grave object owns itself).
GeneralObjectController* Held(const engine::Ref<engine::Behaviour>& entry) {
    return entry.as<GeneralObjectController>().get();
}

// The graves in the world section of the dump.
void WriteGraves(engine::DumpWriter& w) {
    BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance();
    if (!graves) return;
    for (const auto& [id, entry] : graves->Manager()->Controllers()) {
        GeneralObjectController* grave = Held(entry);
        // MainOf returns null for a null grave, so the one test on g also covers the uses of grave
        // below.
        BossGraveControllerComponent* g = BossGraveManagerComponent::MainOf(grave);
        if (!g) continue;
        const engine::Vector3 p = grave->transform()->position();
        // A grave whose model has not loaded yet is not reported as hidden.
        const bool hidden = grave->CoreModel && !grave->CoreModel->activeSelf();
        w.Line("grave " + id + " " + g->monstername + " at " + engine::DumpWriter::Num(p.x) + "," +
               engine::DumpWriter::Num(p.z) + " revives at " + std::to_string(g->respawntm) + (hidden ? " hidden" : "") +
               (g->bossrelivetm.empty() ? "" : " left " + g->bossrelivetm));
    }
}

}  // namespace

BossGraveManagerComponent::BossGraveManagerComponent(ILH::GeneralControllerManager* owner)
    : GeneralControllerManagerComponentBase(owner, EF_OnUpdate | EF_OnLateUpdate | EF_OnDestroy | EF_OnDispose,
                                            ILH::GeneralComponentManager::MainCompName) {
    // Static, so the section is added once even if the manager component is built again.
    // WriteGraves takes no object and asks Instance at dump time, so it reports whichever manager
    // is current.
    static bool dumped = false;
    if (!dumped) {
        dumped = true;
        engine::DumpHooks::AddSection("world", 0, &WriteGraves);
    }
}

BossGraveManagerComponent* BossGraveManagerComponent::Instance() {
    CORV_HOTFIX_HOOK(BossGraveManagerComponent*,
                     "__BossGraveManagerComponent__get_Instance_BossGraveManagerComponent__Delegate", nullptr);
    WorldManager* world = WorldManager::Instance();
    if (!world || !world->BossGraveManager) return nullptr;
    // The cast gives null when the main component is of another kind, so callers must test the
    // result.
    return dynamic_cast<BossGraveManagerComponent*>(world->BossGraveManager->CompMgr().MainComp());
}

GeneralObjectController* BossGraveManagerComponent::Grave(const std::string& fighterID) const {
    CORV_HOTFIX_HOOK(GeneralObjectController*,
                     "__BossGraveManagerComponent__Grave_String_GeneralObjectController__Delegate", this, fighterID);
    auto& map = Manager()->Controllers();
    // Uses find, because operator[] would add an empty entry for an unknown id.
    auto it = map.find(fighterID);
    return it == map.end() ? nullptr : Held(it->second);
}

BossGraveControllerComponent* BossGraveManagerComponent::MainOf(GeneralObjectController* grave) {
    CORV_HOTFIX_HOOK(
        BossGraveControllerComponent*,
        "__BossGraveManagerComponent__MainOf_GeneralObjectController_BossGraveControllerComponent__Delegate", nullptr,
        grave);
    return grave ? dynamic_cast<BossGraveControllerComponent*>(grave->CompMgr().MainComp()) : nullptr;
}

size_t BossGraveManagerComponent::Count() const {
    CORV_HOTFIX_HOOK(size_t, "__BossGraveManagerComponent__Count_Int32__Delegate", this);
    return Manager()->Controllers().size();
}

void BossGraveManagerComponent::AddBossGrave(const std::string& fighterID, const T_base_scene_monster& tbsm,
                                             const T_base_monster& tbm, int64_t reviveTime, engine::Vector3 deadpos) {
    CORV_HOTFIX_HOOK(void,
                     "__BossGraveManagerComponent__AddBossGrave_String_T_base_scene_monster_T_base_monster_Int64_Vector3_"
                     "Void__Delegate",
                     this, fighterID, &tbsm, &tbm, reviveTime, deadpos);
    // An entry whose handle is empty or has no grave component does not count as held: a new grave
    // is built and replaces the entry at the end.
    if (BossGraveControllerComponent* held = MainOf(Grave(fighterID))) {
        held->UpdateBossInfo(reviveTime);
        return;
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("grave_" + fighterID, Manager()->transform());
    // The place of death goes through RaycastPos first, so the grave stands at the position that
    // call returns and not at deadpos itself.
    go->transform()->SetPosition(TerrainWorldManager::RaycastPos(deadpos));
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    GraveRef grave = go->AddComponent<GeneralObjectController>();
    auto main = std::make_shared<BossGraveControllerComponent>(grave.get());
    // Must come before Spawn: the model callback reaches the component only through the
    // controller's main component, and without it the loaded model would be dropped.
    grave->CompMgr().AddComp(main);
    main->Spawn(fighterID, tbm, tbsm, reviveTime);
    Manager()->Controllers()[fighterID] = grave;
}

void BossGraveManagerComponent::RemoveBossGrave(const std::string& fighterID) {
    CORV_HOTFIX_HOOK(void, "__BossGraveManagerComponent__RemoveBossGrave_String_Void__Delegate", this, fighterID);
    // OnLeave needs the controller, so it runs before the entry is erased. For an unknown id both
    // steps do nothing.
    if (BossGraveControllerComponent* g = MainOf(Grave(fighterID))) g->OnLeave();
    Manager()->Controllers().erase(fighterID);
}

void BossGraveManagerComponent::OnUpdate() {
    CORV_HOTFIX_HOOK(void, "__BossGraveManagerComponent__OnUpdate_Void__Delegate", this);
    auto& map = Manager()->Controllers();
    if (map.empty()) return;
    bool removed = false;
    for (const auto& [id, entry] : map)
        if (BossGraveControllerComponent* g = MainOf(Held(entry))) {
            g->UpdateBossGraveData();
            // The update is a separate statement, so each grave still gets its turn after one has
            // been found marked.
            removed = removed || g->IsRemoved;
        }
    if (!removed) return;
    // The ids are collected first because RemoveBossGrave erases from the map, which would break a
    // loop still running over it. They are copies, since erasing an entry destroys its key. The
    // vector is filled only in frames where some grave is marked.
    std::vector<std::string> gone;
    for (const auto& [id, entry] : map)
        if (BossGraveControllerComponent* g = MainOf(Held(entry)); g && g->IsRemoved) gone.push_back(id);
    for (const std::string& id : gone) RemoveBossGrave(id);
}

void BossGraveManagerComponent::OnDispose() {
    CORV_HOTFIX_HOOK(void, "__BossGraveManagerComponent__OnDispose_Void__Delegate", this);
    auto& map = Manager()->Controllers();
    // Each grave takes down its head text and leaves the scene before the handles are dropped;
    // clearing the map alone would not do that.
    for (const auto& [id, entry] : map)
        if (BossGraveControllerComponent* g = MainOf(Held(entry))) g->OnLeave();
    map.clear();
}

void BossGraveManagerComponent::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__BossGraveManagerComponent__OnDestroy_Void__Delegate", this);
    Manager()->Controllers().clear();
    // Lets go of the world manager's handle, after which Instance returns null until a new grave
    // manager is set.
    if (WorldManager* world = WorldManager::Instance()) world->BossGraveManager = {};
}
