/*
 * Keeps the map's monsters, one record per fighter id in MonsterInfos, each holding its controller
 * while the monster has an object. Server records enter through AddMonster, which spawns,
 * refreshes or revives; later messages find the controller by id to move it, cast with it or kill
 * it. A monster out of view stays in MonsterInfos and is timed in monsterHideList until Update
 * destroys it. Casts, AI actions and deaths may remove a monster in mid-call, so the methods look
 * it up again afterwards. Dispose clears the monsters together with the boss graves noted in
 * bossGraveIds.
 */
#include "world/objects/MonsterManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/TimerManager.h"

#include "world/ai/monster/MonsterAI.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_skill_warning.h"
#include "protocol/proto/combat.pb.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/SkillEffectManager.h"
#include "world/ai/MonsterAIManager.h"
#include "world/scene/Astar.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/scene_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/ControllerManagerSteps.h"
#include "world/objects/ObjectRegistry.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/DropItemManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

// The scripts' look-up of a spawn point's monster: its scene object, or none.
engine::Ref<engine::GameObject> ScriptGetMonsterBySMid(int sceneMonsterId) {
    const MonsterManager* monsters = MonsterManager::Instance();
    if (!monsters) {
        engine::LogError("MonsterManager door: GetMonsterBySMid without a monster manager");
        return {};
    }
    // GetMonsterBySMid casts the controller's id to unsigned in the same way, so a negative id
    // still matches itself: -1 becomes 4294967295 on both sides.
    MonsterController* mc = monsters->GetMonsterBySMid(uint32_t(sceneMonsterId));
    return mc ? mc->gameObject() : engine::Ref<engine::GameObject>();
}

}  // namespace

// Scripts reach the type by the names given here; their look-up answers with a scene object, not
// with a controller.
CORV_TYPE(MonsterManager, engine::Behaviour, engine::Field("ControllerParent", &MonsterManager::ControllerParent),
          engine::StaticMethod("GetMonsterBySMid", &ScriptGetMonsterBySMid));

namespace {

constexpr int kMonsterLayer = 10;

float Now() { return engine::Time().time(); }

// Without a map manager this is false, so the removal sweep in Update goes on.
bool IsCutSceneMap() {
    const MapManager* map = MapManager::Instance();
    return map && map->isCurmapCutSceneMap();
}

// Null when the components are not set up or the locomotor is of another kind; callers then skip
// stopping the walk.
Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

}  // namespace

// The instance is set by Awake, not here, so the final return relies on AddComponent having run
// Awake before it comes back.
MonsterManager& MonsterManager::CreateInstance() {
    CORV_HOTFIX_HOOK(MonsterManager&, "__MonsterManager__CreateInstance_MonsterManager__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("MonsterManager");
    // The manager outlives scene changes, so a map's monsters have to be cleared by a call and do
    // not go with the scene.
    engine::DontDestroyOnLoad(go);
    go->AddComponent<MonsterManager>();
    return *_instance;
}

void MonsterManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__DestroyInstance_Void__Delegate", nullptr);
    if (_instance) engine::DestroyImmediate(_instance->gameObject());
}

void MonsterManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__Awake_Void__Delegate", this);
    _instance = this;
    // The list is kept between sweeps as scratch space, with room for 16 ids before it has to
    // grow.
    toremove.reserve(16);
}

void MonsterManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__OnDestroy_Void__Delegate", this);
    // Dispose runs while the instance is still set, so code called during the removals can reach
    // the manager.
    Dispose();
    // The pointer is cleared by its present owner alone; another instance going away must leave it
    // as it is.
    if (_instance == this) _instance = nullptr;
}

// Null stands for no record, no controller, or a controller that is not a monster's, so callers
// need a single test.
MonsterController* MonsterManager::ControllerOf(const MonsterInfo* info) {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__ControllerOf_MonsterInfo_MonsterController__Delegate",
                     nullptr, info);
    return info ? dynamic_cast<MonsterController*>(info->controller.get()) : nullptr;
}

// The pointer does not own the record. Do not keep it across a call that may remove the monster.
MonsterInfo* MonsterManager::Find(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(MonsterInfo*, "__MonsterManager__Find_String_MonsterInfo__Delegate", this, fighterId);
    const std::shared_ptr<MonsterInfo>* p = MonsterInfos.Find(std::string(fighterId));
    return p ? p->get() : nullptr;
}

void MonsterManager::HandleMonsterKillPlayerInfo(const std::string& fighterId, int32_t type, int32_t value) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleMonsterKillPlayerInfo_String_Int32_Int32_Void__Delegate", this,
                     fighterId, type, value);
    if (MonsterController* mc = GetMonsterBcByFighterID(fighterId)) MonsterAIEvents::OnKillReport(*mc, type, value);
}

// Null covers both an unknown id and a record whose controller DestroyMonster has already taken
// out.
MonsterController* MonsterManager::GetMonsterBcByFighterID(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetMonsterBcByFighterID_String_MonsterController__Delegate",
                     this, fighterId);
    return ControllerOf(Find(fighterId));
}

// Walks all records and takes the first match, whether dead or out of view. It compares the
// controller's spawn id, while GetHideMC and GetDeadMC compare the record's.
MonsterController* MonsterManager::GetMonsterBySMid(uint32_t sceneMonsterId) const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetMonsterBySMid_UInt32_MonsterController__Delegate", this,
                     sceneMonsterId);
    for (const auto& [id, info] : MonsterInfos)
        if (MonsterController* mc = ControllerOf(info.get()); mc && uint32_t(mc->SceneMonsterId) == sceneMonsterId)
            return mc;
    return nullptr;
}

MonsterController* MonsterManager::GetMonsterByMonsterID(uint32_t monsterId) const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetMonsterByMonsterID_UInt32_MonsterController__Delegate",
                     this, monsterId);
    for (const auto& [id, info] : MonsterInfos)
        if (MonsterController* mc = ControllerOf(info.get()); mc && uint32_t(mc->MonsterID) == monsterId) return mc;
    return nullptr;
}

// Finds a dead monster of the spawn point whose controller still exists. AddMonster reuses that
// object under a new fighter id in place of spawning another.
MonsterController* MonsterManager::GetHideMC(int32_t sceneMonsterId) const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetHideMC_Int32_MonsterController__Delegate", this,
                     sceneMonsterId);
    for (const auto& [id, info] : MonsterInfos) {
        MonsterController* mc = ControllerOf(info.get());
        if (mc && info->SceneMonsterID == sceneMonsterId && mc->IsDead) return mc;
    }
    return nullptr;
}

// The test is the reverse of GetHideMC's: the match is a monster of the spawn point that is not
// dead.
MonsterController* MonsterManager::GetDeadMC(int32_t sceneMonsterId) const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetDeadMC_Int32_MonsterController__Delegate", this,
                     sceneMonsterId);
    for (const auto& [id, info] : MonsterInfos) {
        MonsterController* mc = ControllerOf(info.get());
        if (mc && info->SceneMonsterID == sceneMonsterId && !mc->IsDead) return mc;
    }
    return nullptr;
}

// No value means that the id has no turret controller. A turret with an empty owner id returns the
// empty string, so callers can tell the two apart.
std::optional<std::string> MonsterManager::GetTurretControllerOwnerID(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__MonsterManager__GetTurretControllerOwnerID_String_String__Delegate",
                     this, fighterId);
    const MonsterInfo* info = Find(fighterId);
    const MonsterController* mc = ControllerOf(info);
    if (!mc || mc->MonsterType != eMonsterType::Turret) return std::nullopt;
    return info->ownerid;
}

// The choice rests on the cart's alliance with the player, not on a comparison of owner ids; the
// first valid friendly cart is taken.
MonsterController* MonsterManager::GetMajorDartcar() const {
    CORV_HOTFIX_HOOK(MonsterController*, "__MonsterManager__GetMajorDartcar_MonsterController__Delegate", this);
    for (const auto& [id, info] : MonsterInfos)
        if (MonsterController* mc = ControllerOf(info.get());
            mc && mc->MonsterType == eMonsterType::Dartcar && mc->IsValid() &&
            mc->AllianceType() == ::AllianceType::FriendMonster)
            return mc;
    return nullptr;
}

// Does nothing without a controller, or before the head displays have set BuffHeads.
void MonsterManager::UpdateMonsterBuff(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__UpdateMonsterBuff_String_Void__Delegate", this, fighterId);
    MonsterInfo* info = Find(fighterId);
    MonsterController* mc = ControllerOf(info);
    if (mc && MonsterController::BuffHeads) MonsterController::BuffHeads(*mc, *info);
}

// With a controller given, the registry entry goes only if it is still that controller's, so a
// newer object under the same id stays registered. With null it goes regardless.
void MonsterManager::Unregister(const std::string& fighterId, const MonsterController* mc) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__Unregister_String_MonsterController_Void__Delegate", this, fighterId, mc);
    if (PlayerManager* registry = PlayerManager::Instance())
        if (!mc || registry->GetRecipient(fighterId) == mc) registry->RemoveRecipients(fighterId);
}

// Takes one server record and picks one of three paths. A known monster with a controller is
// refreshed in place; otherwise a dead monster of the same spawn point is reused under the new
// fighter id; failing that, a new one is spawned. A boss still waiting for its revival gets the
// grave check in place of a refresh or a spawn.
void MonsterManager::AddMonster(const Com::Message::MonsterDataMsg& record, bool relive) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__AddMonster_MonsterDataMsg_Boolean_Void__Delegate", this, &record, relive);
    const auto* smTable = LoadConfigManager::SceneMonsterContainer;
    const auto* mTable = LoadConfigManager::MonsterContainer;
    // These two tables are keyed by the decimal text of the id: object id 1203 is looked up as
    // "1203".
    const T_base_scene_monster* sm = smTable ? smTable->dict.Get(std::to_string(record.objectid())) : nullptr;
    const T_base_monster* row = mTable ? mTable->dict.Get(std::to_string(record.monsterid())) : nullptr;
    // SetValue needs both rows, so the check comes before anything is changed and a rejected
    // record leaves the present state alone.
    if (!sm || !row) {
        engine::LogWarningF("monster {}: no scene-monster row {} or monster row {}, ignored", record.fighterid(),
                            record.objectid(), record.monsterid());
        return;
    }
    if (record.fighterid().empty()) {
        engine::LogWarning("monster record without a fighter id, ignored");
        return;
    }
    const std::string& id = record.fighterid();
    // A boss waiting for its revival time is not shown as a monster (its grave is).
    const bool alive = record.deadtime() <= 0 ||
                       (BossGraveLinks::GetBossReviveTime && BossGraveLinks::GetBossReviveTime(*sm, record.deadtime()) < 1);
    // A record can be known and still have no controller, so the branch below tests mc and not
    // known.
    MonsterInfo* known = Find(id);
    MonsterController* mc = ControllerOf(known);
    if (!mc) {
        if (MonsterController* dead = GetHideMC(record.objectid())) {
            // The spawn point's dead monster comes back under the new fighter id.
            const std::string oldId = dead->FighterID;
            // This shared pointer keeps the record once its old entry is removed below; without it
            // the record could be freed before SetValue refills it.
            std::shared_ptr<MonsterInfo> info = *MonsterInfos.Find(oldId);
            monsterHideList.Remove(oldId);
            if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoverDropPos(oldId);
            MonsterInfos.Remove(oldId);
            Unregister(oldId, dead);
            if (SkillBuffHooks::RemoveHeadTexts) SkillBuffHooks::RemoveHeadTexts(oldId);
            // The record is refilled before the refresh, which is handed the new values through
            // it.
            info->SetValue(*row, *sm, record);
            if (relive && BossGraveLinks::RemoveBossGrave) BossGraveLinks::RemoveBossGrave(oldId);
            dead->RefreshMonsterInfo(*info, relive);
            dead->ObType = eObjectType::Monster;
            dead->MonsterType = info->MT;
            dead->gameObject()->SetName(id);
            // The record is filed under the new id only now; during the refresh above neither id
            // leads to it.
            MonsterInfos.Set(id, info);
            if (PlayerManager* registry = ObjectRegistry()) registry->AddRecipients(id, dead);
            return;
        }
        // There is no dead object to reuse here, so a waiting boss gets no record and no object,
        // just the grave check.
        if (!alive) {
            CheckNeedAddBossGrave(false, id, &record);
            return;
        }
        // A boss revived under its own fighter id leaves its grave.
        if (relive && BossGraveLinks::RemoveBossGrave) BossGraveLinks::RemoveBossGrave(id);
        auto info = std::make_shared<MonsterInfo>();
        info->SetValue(*row, *sm, record);
        SpawnMonster(std::move(info));
        return;
    }
    // The monster's present object and record stay as they are; the message leads to the grave
    // check alone.
    if (!alive) {
        CheckNeedAddBossGrave(false, id, &record);
        return;
    }
    // The monster is back in view. Left on the hide list, it would be destroyed by the sweep in
    // Update when its time ran out.
    monsterHideList.Remove(id);
    known->SetValue(*row, *sm, record);
    // IsDead is read before the refresh, since a revival there may end the dead state and the
    // grave would then stay.
    if (relive && mc->IsDead && BossGraveLinks::RemoveBossGrave) BossGraveLinks::RemoveBossGrave(id);
    mc->RefreshMonsterInfo(*known, relive);
    if (mc->sg) mc->sg->GoToState("born", BornStateParams::Allocate(known->BornEffct));
}

// Creates the monster's object and files it under its fighter id. An id that already has a
// controller is left alone, while a record without one is replaced.
void MonsterManager::SpawnMonster(std::shared_ptr<MonsterInfo> info) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__SpawnMonster_MonsterInfo_Void__Delegate", this, info);
    if (!info || GetMonsterBcByFighterID(info->fighterId)) return;
    // DestroyMonster leaves the hide list as it is, so an old entry may still carry this id; the
    // next sweep could take the new monster for the old one.
    monsterHideList.Remove(info->fighterId);
    // Until ControllerParent is set, monsters hang under the manager's own object.
    engine::Ref<engine::Transform> parent = ControllerParent ? ControllerParent : transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(info->fighterId, parent);
    go->SetLayer(kMonsterLayer);
    engine::Ref<MonsterController> mc = go->AddComponent<MonsterController>();
    mc->FighterID = info->fighterId;
    // The position is still in map units, with the map's y placed in z; no scale is applied here.
    info->pos = engine::Vector3(float(info->posX), 0, float(info->posY));
    mc->ObType = eObjectType::Monster;
    mc->MonsterType = info->MT;
    info->controller = mc;
    // Record and registry entry are in place before Spawn, so look-ups by id made while it runs
    // already find the monster.
    MonsterInfo& held = *MonsterInfos.Set(info->fighterId, info);
    if (PlayerManager* registry = ObjectRegistry()) registry->AddRecipients(held.fighterId, mc.get());
    mc->Spawn(held);
}

// Starts the removal countdown and keeps the object, so a monster that returns in time is merely
// refreshed by AddMonster. For a buff monster the start is set back by the whole wait: with a wait
// of 10 and the clock at 50 the entry reads 40, and a sweep at 50.5 sees 10.5 and removes it.
void MonsterManager::LeaveHide(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__LeaveHide_String_Void__Delegate", this, fighterId);
    MonsterController* mc = GetMonsterBcByFighterID(fighterId);
    if (!mc) return;
    // A buff monster goes at the next check.
    monsterHideList.Set(fighterId, mc->MonsterType == eMonsterType::BuffMonster ? Now() - deletemonsterTick : Now());
    mc->LeaveHide();
}

// The id must not be a string inside the record itself, as it is used again after the record's
// entry has been removed.
void MonsterManager::DestroyMonster(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__DestroyMonster_String_Void__Delegate", this, fighterId);
    if (MonsterInfo* info = Find(fighterId)) {
        // The controller leaves the record first, so look-ups during RemoveFromScene find none and
        // cannot start a second removal of it. The local reference holds it until the work is
        // done.
        engine::Ref<BaseController> bc = std::exchange(info->controller, {});
        MonsterController* mc = dynamic_cast<MonsterController*>(bc.get());
        Unregister(fighterId, mc);
        if (mc) mc->RemoveFromScene();
        MonsterInfos.Remove(fighterId);
    }
    // The drop position goes even when no record was found under the id.
    if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoverDropPos(fighterId);
}

bool MonsterManager::RemoveMonster(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(bool, "__MonsterManager__RemoveMonster_String_Boolean__Delegate", this, fighterId);
    if (!Contains(fighterId)) return false;
    // The new string gives DestroyMonster a copy of the id that outlasts the record, even if the
    // caller's view points into it.
    DestroyMonster(std::string(fighterId));
    return true;
}

// Nothing is taken out of MonsterInfos by this method itself, which lets GetHideMC find the dead
// monster when its spawn point gets a new record.
void MonsterManager::MonsterDie(const std::string& fighterId, const std::string& killerId) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__MonsterDie_String_String_Void__Delegate", this, fighterId, killerId);
    MonsterController* mc = GetMonsterBcByFighterID(fighterId);
    if (!mc) return;
    if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoverDropPos(fighterId);
    mc->OnDeath(1, 0, killerId);
    CheckNeedAddBossGrave(true, fighterId, nullptr);
    // A field boss of the open world falls: the main screen's function buttons unfold again.
    constexpr int32_t kBossKinds[] = {8, 10};
    constexpr int32_t kOpenWorldScene = 1;
    const auto* smTable = LoadConfigManager::SceneMonsterContainer;
    // The death may have removed the monster, so the controller is looked up again before its
    // spawn id is read.
    mc = GetMonsterBcByFighterID(fighterId);
    const T_base_scene_monster* sm = mc && smTable ? smTable->dict.Get(std::to_string(mc->SceneMonsterId)) : nullptr;
    if (sm && sm->SCENE_TYPE == kOpenWorldScene && std::find(std::begin(kBossKinds), std::end(kBossKinds), sm->MONSTER_TYPE) != std::end(kBossKinds))
        PostUi(MainGuiEvents::AppExpand, true);
}

// Sets a boss's grave from one of two sources. For a death seen here, the stored record gives the
// place and the server clock the time, and record may be null; for a boss already dead on arrival,
// the server's record gives both.
void MonsterManager::CheckNeedAddBossGrave(bool onDeath, const std::string& fighterId,
                                           const Com::Message::MonsterDataMsg* record) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__CheckNeedAddBossGrave_Boolean_String_MonsterDataMsg_Void__Delegate", this,
                     onDeath, fighterId, record);
    int32_t sceneMonsterId = 0;
    uint32_t monsterId = 0;
    float x = 0, y = 0;
    int64_t deathTime = 0;
    if (onDeath) {
        const MonsterInfo* info = Find(fighterId);
        if (!info) return;
        sceneMonsterId = info->SceneMonsterID;
        monsterId = info->MonsterID;
        x = float(info->posX);
        y = float(info->posY);
        // Server milliseconds become whole seconds, rounded down: 12999 gives 12.
        deathTime = TimerManager::Main().GetServerMilliseconds() / 1000;
    } else {
        if (!record) return;
        sceneMonsterId = record->objectid();
        monsterId = uint32_t(record->monsterid());
        x = float(record->posx());
        y = float(record->posy());
        deathTime = record->deadtime();
    }
    const auto* smTable = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* sm = smTable ? smTable->dict.Get(std::to_string(sceneMonsterId)) : nullptr;
    if (!sm) {
        engine::LogError(fmt::format("AddMonster SceneMonsterContainer objId {0} fightId {1} not exist", sceneMonsterId,
                                     fighterId));
        return;
    }
    const auto* mTable = LoadConfigManager::MonsterContainer;
    // The monster row follows the spawn point's own monster id, not the one carried by the record.
    const T_base_monster* row = mTable ? mTable->dict.Get(std::to_string(sm->MONSTER_ID)) : nullptr;
    if (!row) {
        engine::LogError(fmt::format("AddMonster MonsterContainer tbsm.MONSTER_ID {0} fightId {1} not exist",
                                     sm->MONSTER_ID, fighterId));
        return;
    }
    (void)monsterId;
    // Other show types end here without a message; the missing rows above are logged for them too.
    if (sm->BOSS_SHOW_TYPE != 1 && sm->BOSS_SHOW_TYPE != 3) return;
    if (!BossGraveLinks::AddBossGrave || !BossGraveLinks::GetBossReviveTime) return;
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    // The link returns the seconds left, so they are added to the present time, and a negative
    // rest counts as zero. At 1000 with 300 left the revival is at 1300; with -5 it is at 1000.
    const int64_t reviveAt = now + std::max(0, BossGraveLinks::GetBossReviveTime(*sm, deathTime));
    // Noted so that Dispose can take the grave away with the map.
    bossGraveIds.insert(fighterId);
    BossGraveLinks::AddBossGrave(fighterId, *sm, *row, reviveAt,
                                 engine::Vector3(x / CServicesMap::kScale, 0, y / CServicesMap::kScale));
}

// The path is a flat list of x and y in turn, and the record takes the last pair at once while the
// object is still walking: {10, 20, 30, 40} stores 30 and 40. A grave set at the monster's death
// uses this stored position.
void MonsterManager::HandleSyncMove(const std::string& fighterId, std::span<const int32_t> path) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleSyncMove_String_List_Void__Delegate", this, fighterId, path);
    MonsterInfo* info = Find(fighterId);
    MonsterController* mc = ControllerOf(info);
    if (!mc) return;
    if (path.size() < 2) return;
    info->posX = path[path.size() - 2];
    info->posY = path[path.size() - 1];
    // The monster walks the server's points, as other players do.
    WalkRelayedPath(*mc, path);
}

// The result tells that the id was known, not that the monster moves: a path of fewer than two
// numbers also returns true. The third argument has no effect.
bool MonsterManager::SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t arg2 /*moveType*/) {
    CORV_HOTFIX_HOOK(bool, "__MonsterManager__SetPath_String_List_Int32_Boolean__Delegate", this, fighterId, path,
                     arg2);
    if (!Contains(fighterId)) return false;
    HandleSyncMove(std::string(fighterId), path);
    return true;
}

void MonsterManager::HandleSetMonsterPosition(const std::string& fighterId, int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleSetMonsterPosition_String_Int32_Int32_Void__Delegate", this,
                     fighterId, x, y);
    MonsterInfo* info = Find(fighterId);
    MonsterController* mc = ControllerOf(info);
    if (!mc) return;
    // A walk in progress is stopped before the new position is set, or it could carry the monster
    // on along its old path.
    if (mc->IsValid())
        if (Locomotor* loco = LocomotorOf(*mc)) loco->StopAutoMoveDoAction();
    info->posX = x;
    info->posY = y;
    mc->SetPosOnGround(float(x), float(y));
}

namespace {
// The base skill whose warning sits at the cast point, and the skill whose warnings leave the
// monster facing as it was.
constexpr int32_t kCastPointWarningBaseSkill = 617;
constexpr int32_t kNoTurnSkill = 6100;

// Turns map units into world units; the map's y becomes z and the height stays 0.
engine::Vector3 WorldPoint(int32_t x, int32_t y) { return {x / Astar::Scale, 0, y / Astar::Scale}; }

// Without the game constants no skill counts as listed, so a cast shows no warning.
bool ShowsWarning(int32_t skillId) {
    const GameConst* gc = GameServices::GameConst;
    if (!gc) return false;
    const auto& ids = gc->ShowSkillWarningID();
    return std::find(ids.begin(), ids.end(), skillId) != ids.end();
}
}  // namespace

void MonsterManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleSynReleaseSkill_S_SYNC_RELEASE_SKILL_Void__Delegate", this, &msg);
    MonsterController* mc = GetMonsterBcByFighterID(msg.attackid());
    if (!mc || !mc->IsValid()) return;
    // The relayed walk ends before the cast, so that movement and skill do not run against each
    // other.
    if (Locomotor* loco = LocomotorOf(*mc)) loco->StopAutoMoveDoAction();
    ServerSynControllerManagerHelper::HandleSynReleaseSkill(mc, msg, true);
    // The cast may have removed the monster (a script, its death): look it up again.
    mc = GetMonsterBcByFighterID(msg.attackid());
    if (!mc) return;
    MonsterAIEvents::OnReleaseSkill(*mc, msg.skillid());
    // The AI event may remove the monster as well, so the warning is given the message and finds
    // the controller again by id.
    if (ShowsWarning(msg.skillid())) ClientHandleMonsterSkillWarning(msg);
}

// Builds the warning points of a cast that has just been released. HandleMonsterSkillWarning does
// the same for the message sent ahead of a cast, and both end in ProcessMonsterSkillWarning.
void MonsterManager::ClientHandleMonsterSkillWarning(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__ClientHandleMonsterSkillWarning_S_SYNC_RELEASE_SKILL_Void__Delegate",
                     this, &msg);
    MonsterController* mc = GetMonsterBcByFighterID(msg.attackid());
    if (!mc) return;
    skillwarningTargetsPos.clear();
    const auto* table = LoadConfigManager::MonsterSkillContainer;
    // Without a skill row the points stay empty: the warning row's AI action can still run, but
    // nothing is drawn.
    if (const T_base_monster_skill* row = table ? table->dict.Get(msg.skillid()) : nullptr) {
        // The first position is read below, so a cast without positions has to stop here; its AI
        // action is skipped too.
        if (msg.position().empty()) {
            engine::LogWarningF("monster {} skill {}: a warning cast without positions, dropped", msg.attackid(),
                                msg.skillid());
            return;
        }
        // The monster faces the first position even when the warning itself is drawn at the cast
        // point.
        const engine::Vector3 facing = WorldPoint(msg.position(0).posx(), msg.position(0).posy());
        if (row->BASE_SKILL_ID == kCastPointWarningBaseSkill)
            skillwarningTargetsPos.push_back(WorldPoint(msg.posx(), msg.posy()));
        else
            for (const auto& p : msg.position()) skillwarningTargetsPos.push_back(WorldPoint(p.posx(), p.posy()));
        if (msg.skillid() != kNoTurnSkill) mc->LookAtTargePos(facing);
    }
    ProcessMonsterSkillWarning(*mc, msg.skillid(), skillwarningTargetsPos);
}

// The points come straight from the message, without the skill table. When it has none, the
// monster keeps its facing and the AI action can still run.
void MonsterManager::HandleMonsterSkillWarning(const Com::Message::S_SYN_PRE_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleMonsterSkillWarning_S_SYN_PRE_RELEASE_SKILL_Void__Delegate", this,
                     msg);
    MonsterController* mc = ControllerOf(Find(msg.fighterid()));
    if (!mc) return;
    skillwarningTargetsPos.clear();
    for (const auto& p : msg.position()) skillwarningTargetsPos.push_back(WorldPoint(p.posx(), p.posy()));
    if (!skillwarningTargetsPos.empty() && msg.skillid() != kNoTurnSkill)
        mc->LookAtTargePos(skillwarningTargetsPos.front());
    ProcessMonsterSkillWarning(*mc, msg.skillid(), skillwarningTargetsPos);
}

// Runs the AI action of the skill's warning row first, then starts one warning at each point. The
// callers here pass the shared skillwarningTargetsPos, which another warning set off by that
// action would clear and refill.
void MonsterManager::ProcessMonsterSkillWarning(MonsterController& monster, int32_t skillId,
                                                const std::vector<engine::Vector3>& points) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__ProcessMonsterSkillWarning_MonsterController_Int32_List_Void__Delegate",
                     this, &monster, skillId, points);
    const auto* table = LoadConfigManager::SkillWariningContainer;
    const T_base_skill_warning* row = table ? table->dict.Get(skillId) : nullptr;
    // Without a warning row neither the AI action nor a warning follows.
    if (!row) {
        engine::LogDebug("SkillWariningContainer 没有skillid = " + std::to_string(skillId) + "的skillID");
        return;
    }
    // The action may remove the monster: its id and the points are copied first.
    const std::string fighterId = monster.FighterID;
    const std::vector<engine::Vector3> at = points;
    if (row->AIID != 0) HandleMonsterAIAction(row->AIID, fighterId);
    // After the action the monster reference may be stale, so the rest works from the copied id
    // and points.
    MonsterController* mc = GetMonsterBcByFighterID(fighterId);
    if (!mc || !mc->IsValid()) return;
    for (const engine::Vector3& p : at) SkillEffectManager::StartSkillWarning(mc, *row, p);
}

void MonsterManager::HandleMonsterAIAction(int32_t actionId, const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__HandleMonsterAIAction_Int32_String_Void__Delegate", this, actionId,
                     fighterId);
    MonsterController* mc = GetMonsterBcByFighterID(fighterId);
    if (!mc) return;
    // The AI manager may not exist yet; the action is then dropped with a warning and is not kept
    // for later.
    MonsterAIManager* ai = AIServices::MonsterAIMgr.get();
    if (!ai) {
        engine::LogWarningF("monster {}: AI action {} without the monster AI manager", fighterId, actionId);
        return;
    }
    ai->ProcessAction(actionId, *mc);
}

// As with SetPath, true means that the id was known, even if the record has no controller to
// place.
bool MonsterManager::SetPosition(std::string_view fighterId, int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__MonsterManager__SetPosition_String_Int32_Int32_Boolean__Delegate", this, fighterId, x, y);
    if (!Contains(fighterId)) return false;
    HandleSetMonsterPosition(std::string(fighterId), x, y);
    return true;
}

// Offers one monster at a time: the first with a spawn id above 0 raises the gather event and ends
// the search. Update repeats this, so the event comes again while the main character stays in free
// gathering.
void MonsterManager::CheckMonsterCollect() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__CheckMonsterCollect_Void__Delegate", this);
    const BaseController* major = BaseController::MainCharacter;
    if (!major || !major->IsFreeCollect()) return;
    for (const auto& [id, info] : MonsterInfos) {
        MonsterController* mc = ControllerOf(info.get());
        const int32_t scm = mc ? mc->GetCollectScmId() : 0;
        if (scm <= 0) continue;
        const auto* smTable = LoadConfigManager::SceneMonsterContainer;
        const T_base_scene_monster* sm = smTable ? smTable->dict.Get(std::to_string(scm)) : nullptr;
        // A missing table row ends the whole search until the next call, not just this monster's
        // turn.
        if (!sm) {
            engine::LogError("T_base_scene_monster  not : " + std::to_string(scm));
            return;
        }
        const auto* mTable = LoadConfigManager::MonsterContainer;
        const T_base_monster* row = mTable ? mTable->dict.Get(std::to_string(sm->MONSTER_ID)) : nullptr;
        if (!row) {
            engine::LogError("T_base_monster  not :" + std::to_string(sm->MONSTER_ID));
            return;
        }
        GameEvents::TriggerCheckEvent(eGameEventTypes::StartFreeCollectShow, float(row->GATHER_TIME / 1000), mc->FighterID);
        return;
    }
}

void MonsterManager::Update() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__Update_Void__Delegate", this);
    const float now = Now();
    if (updateDeleteMonTimer < now) {
        updateDeleteMonTimer = now + 1.0f;
        // On a cut-scene map no hidden monster is destroyed. The entries keep their times, so the
        // overdue ones go at the first sweep after it.
        if (!IsCutSceneMap()) {
            // The ids are collected first, so that nothing is removed from the hide list while it
            // is being walked. The comparison is strict: with a wait of 10, a monster hidden at 40
            // stays at 50 and goes at 51.
            toremove.clear();
            for (const auto& [id, hiddenAt] : monsterHideList)
                if (now - hiddenAt > deletemonsterTick) toremove.push_back(id);
            for (const std::string& id : toremove) DestroyMonster(id);
            // DestroyMonster does not touch the hide list, so the entries are taken off here, or
            // each later sweep would pick them again.
            for (const std::string& id : toremove) monsterHideList.Remove(id);
        }
    }
    // Monsters out of view stay in the container but do not tick; the slower check below still
    // includes them.
    for (const auto& [id, info] : MonsterInfos)
        if (MonsterController* mc = ControllerOf(info.get()); mc && !mc->IsLeave()) mc->UpdateController();
    // The timer restarts from the present frame, so a long frame leads to one check and no
    // catching up.
    if (now - _time >= 1.0f) {
        _time = now;
        for (const auto& [id, info] : MonsterInfos)
            if (MonsterController* mc = ControllerOf(info.get())) mc->CheckAroundMonster();
    }
    if (now - _collectTime >= 0.3f) {
        _collectTime = now;
        CheckMonsterCollect();
    }
}

// Removes the monsters one by one through DestroyMonster. Unlike Dispose, it clears neither the
// hide list nor the noted boss graves.
void MonsterManager::ClientDisconnectClear() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__ClientDisconnectClear_Void__Delegate", this);
    // The ids are copied because DestroyMonster erases entries from the container, which must not
    // happen inside a loop over it.
    std::vector<std::string> ids;
    ids.reserve(MonsterInfos.size());
    for (const auto& [id, info] : MonsterInfos) ids.push_back(id);
    for (const std::string& id : ids)
        if (!id.empty()) DestroyMonster(id);
}

// Clears everything the manager holds for a map. It can run more than once, as the containers are
// empty after the first call.
void MonsterManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__MonsterManager__Dispose_Void__Delegate", this);
    monsterHideList.Clear();
    for (const auto& [id, info] : MonsterInfos) {
        // The same order as in DestroyMonster: out of the record, out of the registry, then out of
        // the scene. The loop itself erases no entry; the container is emptied after it.
        engine::Ref<BaseController> bc = std::exchange(info->controller, {});
        Unregister(id, dynamic_cast<MonsterController*>(bc.get()));
        if (BaseController* b = bc.get()) b->RemoveFromScene();
    }
    MonsterInfos.Clear();
    if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoveAllPos();
    // The map's graves go with its monsters.
    if (BossGraveLinks::RemoveBossGrave)
        for (const std::string& id : bossGraveIds) BossGraveLinks::RemoveBossGrave(id);
    // Cleared even when no grave link is set, so that the next map does not start with this one's
    // ids.
    bossGraveIds.clear();
}
