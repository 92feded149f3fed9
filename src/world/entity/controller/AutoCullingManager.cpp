/*
 * Moves records between two tables, waiting and shown, by their flat distance from the main
 * player. Update sets the pace and runs the spawn pass before the culling pass; each pass walks
 * one table, calls AutoSpawn or AutoRemove for the records that qualify, and only then moves them
 * across. toremove is shared by both passes as scratch space, so each clears it first.
 */
#include "world/entity/controller/AutoCullingManager.h"

#include "engine/Clock.h"
#include "hotfix/Hook.h"

// Room for a usual map's worth, so passes allocate nothing while the tables stay within it.
AutoCullingManager::AutoCullingManager() {
    toremove.reserve(30);
    waitingSpawnController.Reserve(30);
}

void AutoCullingManager::Update() {
    CORV_HOTFIX_HOOK(void, "__AutoCullingManager__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    if (!(checkTime < now)) return;
    engine::Vector3 pos;
    const bool hasMain = CullingHooks::MainPlayerPosition && CullingHooks::MainPlayerPosition(pos);
    // Leaving before checkTime is moved on means the pass runs on the first update after the
    // timeline ends, not up to a second later.
    if (hasMain && CullingHooks::ShieldTimeLineMove && CullingHooks::ShieldTimeLineMove()) return;
    checkTime = now + 1.0f;
    CheckAutoSpawn();
    CheckAutoCulling();
}

float AutoCullingManager::Range() {
    CORV_HOTFIX_HOOK(float, "__AutoCullingManager__Range_Single__Delegate", nullptr);
    // Unknown distance: nothing is in range.
    return CullingHooks::NpcRemoveSqrDistance ? CullingHooks::NpcRemoveSqrDistance() : -1.0f;
}

bool AutoCullingManager::CheckSpawn(engine::Vector3 a, engine::Vector3 b) {
    CORV_HOTFIX_HOOK(bool, "__AutoCullingManager__CheckSpawn_Object_Object_Boolean__Delegate", this, a, b);
    const float dx = a.x - b.x, dz = a.z - b.z;
    // Height is left out, and Range() is already squared. With a range of 400, a figure 12 and 16
    // away gives 144 + 256 = 400 and is spawned; CheckRemove needs more than 400, so the edge does
    // not flicker. A range of -1 spawns nothing and removes what is shown.
    return dx * dx + dz * dz <= Range();
}

bool AutoCullingManager::CheckRemove(engine::Vector3 a, engine::Vector3 b) {
    CORV_HOTFIX_HOOK(bool, "__AutoCullingManager__CheckRemove_Object_Object_Boolean__Delegate", this, a, b);
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz > Range();
}

void AutoCullingManager::CheckAutoSpawn() {
    CORV_HOTFIX_HOOK(void, "__AutoCullingManager__CheckAutoSpawn_Void__Delegate", this);
    toremove.clear();
    engine::Vector3 main;
    if (!CullingHooks::MainPlayerPosition || !CullingHooks::MainPlayerPosition(main)) return;
    for (const auto& [id, info] : waitingSpawnController)
        if (info && CheckSpawn(main, info->pos)) {
            AutoSpawn(info);
            toremove.push_back(info->fighterId);
        }
    // The moves wait until the walk is over, because erasing from the table inside the loop would
    // disturb its iteration.
    for (const std::string& id : toremove) {
        auto it = waitingSpawnController.find(id);
        if (it == waitingSpawnController.end()) continue;
        allShowBaseController.emplace(id, it->second);
        waitingSpawnController.erase(it);
    }
}

void AutoCullingManager::CheckAutoCulling() {
    CORV_HOTFIX_HOOK(void, "__AutoCullingManager__CheckAutoCulling_Void__Delegate", this);
    toremove.clear();
    engine::Vector3 main;
    if (!CullingHooks::MainPlayerPosition || !CullingHooks::MainPlayerPosition(main)) return;
    for (const auto& [id, info] : allShowBaseController)
        if (info && CheckRemove(main, info->pos)) {
            AutoRemove(info->fighterId);
            toremove.push_back(info->fighterId);
        }
    for (const std::string& id : toremove) {
        auto it = allShowBaseController.find(id);
        if (it == allShowBaseController.end()) continue;
        waitingSpawnController.emplace(id, it->second);
        allShowBaseController.erase(it);
    }
}

void AutoCullingManager::AddAutoCullingData(bool shown, std::shared_ptr<BaseAttrInfo> info) {
    CORV_HOTFIX_HOOK(void, "__AutoCullingManager__AddAutoCullingData_Boolean_BaseAttrInfo_Void__Delegate", this, shown,
                     info);
    if (!info) return;
    // The key is copied out before info is moved from. A second record with the same id replaces
    // the first in that table.
    const std::string id = info->fighterId;
    (shown ? allShowBaseController : waitingSpawnController)[id] = std::move(info);
}

void AutoCullingManager::AddtoWaitingNpcs(std::shared_ptr<BaseAttrInfo> info) {
    CORV_HOTFIX_HOOK(void, "__AutoCullingManager__AddtoWaitingNpcs_BaseAttrInfo_Void__Delegate", this, info);
    if (!info) return;
    const std::string id = info->fighterId;
    waitingSpawnController[id] = std::move(info);
}
