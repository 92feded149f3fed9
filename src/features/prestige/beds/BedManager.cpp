/*
 * Keeps the offline sleepers' records and decides which of them stand in the world. A record
 * enters through AddBedData, which either spawns it at once or leaves it waiting; later CheckSpawn
 * and CheckRemove judge the distance, and AutoSpawn and AutoRemove act on it. Controllers are made
 * and dropped by the remote-player manager, while BedRemotePlayerControllers holds just the ids
 * this class must close again. Bed points are in map units and the main player's position in world
 * units, so each bed point passes through ToWorld before it is compared.
 */
#include "features/prestige/beds/BedManager.h"

#include <algorithm>

#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/prestige/BedInfo.h"
#include "features/prestige/beds/BedRemoterPlayerInfo.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"

CORV_TYPE(BedManager, engine::Behaviour, engine::Field("ControllerParent", &BedManager::ControllerParent));

namespace {

// Squared distance on the ground, height ignored: (3, 9, 4) against the origin gives 25. Ranges
// compared with it are used as squared values, too.
float SqrFlat(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Only x and z are scaled: map x 250 becomes world x 10, and y passes unchanged.
engine::Vector3 ToWorld(engine::Vector3 mapPos) {
    return {mapPos.x / BedManager::kMapScale, mapPos.y, mapPos.z / BedManager::kMapScale};
}

// The NPC range; unknown: -1, so nothing is ever in range.
float NpcRange() { return CullingHooks::NpcRemoveSqrDistance ? CullingHooks::NpcRemoveSqrDistance() : -1.0f; }

// The hand-over range ("bedremovedistance"); missing: -1, so nobody is spawned at hand-over.
float BedRange() {
    const ::GameConst* c = GameServices::GameConst;
    return c ? float(c->BedRemoveDistance()) : -1.0f;
}

// False when the hook is unset or has no position to give; pos may be read only after true.
bool MainPosition(engine::Vector3& pos) {
    return CullingHooks::MainPlayerPosition && CullingHooks::MainPlayerPosition(pos);
}

}  // namespace

// The final return relies on Awake having run inside AddComponent, because Awake is what sets
// _instance.
BedManager& BedManager::CreateInstance() {
    CORV_HOTFIX_HOOK(BedManager&, "__BedManager__CreateInstance_BedManager__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("BedManager");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<BedManager>();
    return *_instance;
}

void BedManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__BedManager__Awake_Void__Delegate", this);
    _instance = this;
    if (!ControllerParent) ControllerParent = transform();
}

void BedManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__BedManager__OnDestroy_Void__Delegate", this);
    // Runs while _instance is still set, so code reached by closing a bed can still find this
    // manager.
    Dispose();
    // A newer manager may have taken the slot in its own Awake; that one must stay.
    if (_instance == this) _instance = nullptr;
}

void BedManager::AddBedData(const BedInfo* bedInfo) {
    CORV_HOTFIX_HOOK(void, "__BedManager__AddBedData_BedInfo_Void__Delegate", this, bedInfo);
    if (!bedInfo) return;
    auto r = std::make_shared<BedRemoterPlayerInfo>(*bedInfo);
    engine::Vector3 main;
    const bool hasMain = MainPosition(main);
    // With the main player at the origin, a bed at map x 250 has squared distance 100 and is near
    // when BedRange() exceeds 100. Without a main position main is never read and the record
    // waits.
    const bool near = hasMain && SqrFlat(ToWorld(r->pos), main) < BedRange();
    const std::string id = r->WorldObjectInfo::fighterId;
    // One set per id: a repeated hand-over moves the record to the set the new test selects.
    (near ? waitingSpawnController : allShowBaseController).erase(id);
    AddAutoCullingData(near, r);
    if (!near) {
        // Held by a controller from an earlier hand-over: the sleeper is now out of range.
        AutoRemove(id);
        return;
    }
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    players.AddRemotePlayer(*bedInfo);
    // Tracked like the periodic spawns, so that the cull and the map change reach it.
    Track(id);
}

bool BedManager::CheckSpawn(engine::Vector3 playerPos, engine::Vector3 npcPos) {
    CORV_HOTFIX_HOOK(bool, "__BedManager__CheckSpawn_Vector3_Vector3_Boolean__Delegate", this, playerPos, npcPos);
    // Exact complement of CheckRemove: a bed right on the limit spawns and stays, so no distance
    // satisfies both tests.
    return SqrFlat(ToWorld(npcPos), playerPos) <= NpcRange();
}

bool BedManager::CheckRemove(engine::Vector3 playerPos, engine::Vector3 npcPos) {
    CORV_HOTFIX_HOOK(bool, "__BedManager__CheckRemove_Vector3_Vector3_Boolean__Delegate", this, playerPos, npcPos);
    return SqrFlat(ToWorld(npcPos), playerPos) > NpcRange();
}

void BedManager::AutoSpawn(const std::shared_ptr<BaseAttrInfo>& ba) {
    CORV_HOTFIX_HOOK(void, "__BedManager__AutoSpawn_BaseAttrInfo_Void__Delegate", this, ba);
    const SystemSettingController* settings = GameServices::settingController;
    // Low-memory devices get no periodic spawns, and missing settings count the same. Sleepers
    // spawned at hand-over in AddBedData don't pass this test.
    if (!settings || settings->IsLowMemorySize || !ba) return;
    auto record = std::dynamic_pointer_cast<RemotePlayerInfo>(ba);
    if (!record) return;
    RemotePlayerManager::CreateInstance().AddBedRemotePlayer(record);
    Track(record->WorldObjectInfo::fighterId);
}

void BedManager::AutoRemove(const std::string& fightid) {
    CORV_HOTFIX_HOOK(void, "__BedManager__AutoRemove_String_Void__Delegate", this, fightid);
    // Tested before the id is erased: without the player manager nothing could be closed, so the
    // id stays tracked for a later attempt.
    if (!RemotePlayerManager::Instance()) return;
    auto it = std::find(BedRemotePlayerControllers.begin(), BedRemotePlayerControllers.end(), fightid);
    if (it == BedRemotePlayerControllers.end()) return;
    // fightid is used again after this erase, so callers must not pass a reference to an element
    // of this list.
    BedRemotePlayerControllers.erase(it);
    CloseAndLeave(fightid);
}

bool BedManager::IsOfflineBed(const std::string& fightid) const {
    CORV_HOTFIX_HOOK(bool, "__BedManager__IsOfflineBed_String_Boolean__Delegate", this, fightid);
    // Asks for a record, not a controller: a sleeper waiting out of range counts as well.
    return waitingSpawnController.count(fightid) > 0 || allShowBaseController.count(fightid) > 0;
}

void BedManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__BedManager__Dispose_Void__Delegate", this);
    // Moved out first: closing a bed may run code that asks this manager again.
    std::vector<std::string> tracked;
    tracked.swap(BedRemotePlayerControllers);
    for (const std::string& id : tracked) CloseAndLeave(id);
    // The records go after the closing loop, so IsOfflineBed still recognises the sleepers while
    // they are being closed.
    waitingSpawnController.clear();
    allShowBaseController.clear();
    toremove.clear();
}

bool BedManager::CheckSleepDis(const BaseController& bc) {
    CORV_HOTFIX_HOOK(bool, "__BedManager__CheckSleepDis_BaseController_Boolean__Delegate", nullptr, &bc);
    engine::Vector3 main;
    if (!MainPosition(main)) return false;
    // The controller's position is compared as it is, without ToWorld. An unknown main position
    // returned false above, so such a sleeper doesn't count as far.
    return SqrFlat(bc.Position(), main) > NpcRange();
}

bool BedManager::CheckSleepDis(int pox, int poz) {
    CORV_HOTFIX_HOOK(bool, "__BedManager__CheckSleepDis_Int32_Int32_Boolean__Delegate", nullptr, pox, poz);
    engine::Vector3 main;
    if (!MainPosition(main)) return false;
    // One step of pox or poz is 50 map units, or 2 world units: pox 10 gives 500 on the map and 20
    // in the world.
    const engine::Vector3 bed(float(pox) * 50.0f, 0, float(poz) * 50.0f);
    return SqrFlat(ToWorld(bed), main) > NpcRange();
}

void BedManager::Track(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__BedManager__Track_String_Void__Delegate", this, fighterId);
    const PlayerManager* registry = PlayerManager::Instance();
    // An id without a registered recipient has no controller to close later, so a spawn that
    // produced none is not tracked.
    if (!registry || !registry->GetRecipient(fighterId)) return;
    // Keeps each id once; AutoRemove erases a single entry, and a duplicate would stay behind.
    if (std::find(BedRemotePlayerControllers.begin(), BedRemotePlayerControllers.end(), fighterId) ==
        BedRemotePlayerControllers.end())
        BedRemotePlayerControllers.push_back(fighterId);
}

void BedManager::CloseAndLeave(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__BedManager__CloseAndLeave_String_Void__Delegate", this, fighterId);
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    if (!players) return;
    // The bed is closed before the leave, while the controller can still be looked up. The leave
    // is reported even when there is no controller.
    if (RemotePlayerController* rp = players->GetController(fighterId)) rp->CloseBed();
    players->OnRemotePlayerLeave(fighterId);
}
