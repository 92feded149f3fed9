/*
 * Runs particle effects from spawn request to removal. A spawn checks the player limit, adds an
 * entity that has no model yet and starts LoadEffect, which waits out the delay, takes a pooled or
 * loaded instance, has Place position it and then shows it. Loading spans frames, so the routine
 * tests after its waits that the group and the GUID still exist. Skill and ground effects are also
 * listed per owner; those lists feed the limit and the per-player calls, so they must change
 * together with the entities. Update ticks the shown effects at intervals and destroys the expired
 * ones.
 */
#include "world/effects/particles/ParticleEntityManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Recycled.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "world/effects/EffectControl.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"

namespace {
// An unset SourceOf gives the same answer as a source that is gone, so callers handle one empty
// case.
std::optional<ParticleEntityManager::SourceFacts> SourceFactsOf(const EffectDate& record) {
    return ParticleEntityManager::SourceOf ? ParticleEntityManager::SourceOf(record) : std::nullopt;
}
}  // namespace

// A live source's GUID wins over the player id stored in the record, so the answer can change once
// the source is gone.
uint32_t ParticleEntityManager::OwnerOf(const EffectDate& record) {
    CORV_HOTFIX_HOOK(uint32_t, "__ParticleEntityManager__OwnerOf_EffectDate_UInt32__Delegate", nullptr, &record);
    const auto src = SourceFactsOf(record);
    return src ? src->GUID : record.SrcPlayerId;
}

void ParticleEntityManager::DestroyAndRemoveEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__DestroyAndRemoveEntity_Int32_Void__Delegate", this, GUID);
    if (auto e = std::dynamic_pointer_cast<EffectEntity>(GetEntity(GUID)); e && e->EffData) {
        const EffectDate& r = *e->EffData;
        if (r.EffectType == eParticleEffectType::Skill || r.EffectType == eParticleEffectType::ControllerGround) {
            // The record's source may be gone by now: look the GUID up in every owner's list.
            for (const auto& [owner, list] : playerSkillEffects_)
                if (std::find(list.begin(), list.end(), GUID) != list.end()) {
                    RemoveEffectFromPlayerDict(owner, GUID);
                    // The removal may have erased this owner's map entry, so the loop must not
                    // advance from it.
                    break;
                }
        }
    }
    EntityGroupBase::DestroyAndRemoveEntity(GUID);
}

// The first effect creates the owner's entry, and the entry is what counts against the limit: a
// player with 30 effects counts once. The GUID is not checked for duplicates.
void ParticleEntityManager::AddEffectToPlayerParticleDict(uint32_t playerID, int GUID) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__AddEffectToPlayerParticleDict_UInt32_Int32_Void__Delegate", this,
                     playerID, GUID);
    playerSkillEffects_[playerID].push_back(GUID);
}

void ParticleEntityManager::RemoveEffectFromPlayerDict(uint32_t playerID, int GUID) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__RemoveEffectFromPlayerDict_UInt32_Int32_Void__Delegate", this,
                     playerID, GUID);
    auto it = playerSkillEffects_.find(playerID);
    if (it == playerSkillEffects_.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), GUID); at != list.end()) list.erase(at);
    // An empty list must not stay behind, because CanSkillParticleShow takes the size of the map
    // as the number of players showing effects.
    if (list.empty()) playerSkillEffects_.erase(it);
}

std::shared_ptr<EffectEntity> ParticleEntityManager::CreateEntity(int GUID, std::shared_ptr<EffectDate> record) {
    CORV_HOTFIX_HOOK(std::shared_ptr<EffectEntity>, "__ParticleEntityManager__CreateEntity_Int32_EffectDate_EffectEntity__Delegate",
                     this, GUID, record);
    // Recycled room: effects come and go at a steady rate (the shadows of the shown players, hits).
    auto entity = std::allocate_shared<EffectEntity>(engine::Recycling<EffectEntity>(), GUID);
    entity->Init(std::move(record));
    return entity;
}

void ParticleEntityManager::AddEntity(int GUID, EntityPtr entity) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__AddEntity_Int32_IEntity_Void__Delegate", this, GUID, entity);
    const auto effect = std::dynamic_pointer_cast<EffectEntity>(entity);
    if (!effect) {
        engine::LogError("CheckAddPlayerEffect  Error");
    } else if (const std::shared_ptr<EffectDate>& r = effect->EffData;
               r && (r->EffectType == eParticleEffectType::Skill || r->EffectType == eParticleEffectType::ControllerGround)) {
        AddEffectToPlayerParticleDict(OwnerOf(*r), GUID);
    }
    EntityGroupBase::AddEntity(GUID, std::move(entity));
}

// Loads still under way are not stopped here. They find their GUID missing after their wait and
// hand the instance back through the entity they hold.
void ParticleEntityManager::Clear() {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__Clear_Void__Delegate", this);
    EntityGroupBase::Clear();
    playerSkillEffects_.clear();
    toDestroy_.clear();
}

int ParticleEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__ParticleEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    auto record = std::dynamic_pointer_cast<EffectDate>(data);
    if (!record) {
        // The manager drives effect records only: another class is logged and left out.
        engine::LogError("CheckAddPlayerEffect  Error");
        return GUID;
    }
    const auto src = SourceFactsOf(*record);
    const bool mainSource = record->SrcIsMainPlayer || (src && src->MainCharacter);
    // The main player's effects pass the limit unless they are hits. With a limit of 50 and 50
    // owners listed, another player's effect of any kind is refused, even if that player is
    // already listed, and so is the main player's "hit"; the main player's other effects still
    // spawn.
    const bool spared = mainSource && record->Source != "hit";
    // Refused: no entity; the entity manager still hands its caller the fresh GUID.
    if (!spared && !CanSkillParticleShow()) return 0;
    std::shared_ptr<EffectEntity> entity = CreateEntity(GUID, record);
    // The entity must be in the group before the routine starts, since LoadEffect takes a missing
    // GUID to mean the effect was destroyed.
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(LoadEffect(this, life_, GUID, entity));
    return GUID;
}

// The routine can outlive the group, so it is static and holds only a weak token for it. After a
// wait the token has to be tested before self is used, and the order in those conditions matters.
// The entity is held by a shared pointer and stays valid even when the group has dropped it.
engine::Routine ParticleEntityManager::LoadEffect(ParticleEntityManager* self, std::weak_ptr<int> life, int GUID,
                                                  std::shared_ptr<EffectEntity> entity) {
    std::shared_ptr<EffectDate> record = entity->EffData;
    if (!record) co_return;
    // A delay of zero or less goes straight on to the loading.
    if (record->DelayStartTime > 0) {
        co_await engine::WaitForSeconds{record->DelayStartTime};
        // Destroyed while it waited: nothing is loaded.
        if (life.expired() || !self->ContainsEntity(GUID)) co_return;
    }
    const std::string name = record->EffectName;
    // A pooled instance avoids the load and its wait; both ways meet at the check below.
    engine::Ref<engine::GameObject> go = EntityInstancePool::Take(CacheType::ResName_Particle, name);
    if (!go) {
        auto load = EntityAssetLoader::Load(EntityAssetKind::Particle, name);
        co_await load;
        go = load->instance;
    }
    if (life.expired() || !self->ContainsEntity(GUID)) {
        // Destroyed meanwhile: the instance goes to the cache through the entity.
        entity->BindModel(go);
        entity->Destroy();
        co_return;
    }
    // Read again, because the entity's record may have changed or gone during the load.
    record = entity->EffData;
    // A failed load, or an entity without a record, ends here: the GUID leaves the group, so no
    // entity is left waiting for a model, and the success callback is not called.
    if (!go || !record) {
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
        self->DestroyAndRemoveEntity(GUID);
        co_return;
    }
    // Kept inactive while it is bound and placed, so it does not appear at a pose left from its
    // template or last use.
    go->SetActive(false);
    entity->BindModel(go);
    // An effect of no kind is only loaded for its requester: it stays inactive and waiting.
    if (record->EffectType != eParticleEffectType::None) {
        // On false, Place has already removed the entity, so neither Show nor the callback may
        // follow.
        if (!self->Place(GUID, *entity, *record, go)) co_return;
        entity->Show();
    }
    // Reached for effects of no kind as well, which is how their requester gets the inactive
    // object.
    if (record->LoadSuccessCallBack) record->LoadSuccessCallBack(GUID, go);
}

int ParticleEntityManager::ParticleLevel() {
    CORV_HOTFIX_HOOK(int, "__ParticleEntityManager__ParticleLevel_Int32__Delegate", nullptr);
    return SettingsParticleLevel ? SettingsParticleLevel() : 2;
}

int ParticleEntityManager::maxParticleNum() {
    CORV_HOTFIX_HOOK(int, "__ParticleEntityManager__maxParticleNum_Int32__Delegate", nullptr);
    return SettingsMaxParticleNum ? SettingsMaxParticleNum() : MaxParticlePlayers;
}

namespace {
// A reference that was never set counts as gone too.
bool Gone(const engine::Ref<engine::Transform>& t) { return !t; }
}  // namespace

// A child on another layer keeps it, but its own children are still visited: with the target 16, a
// child on 5 stays on 5 while its child on 0 moves to 16.
void ParticleEntityManager::SetChildLayer(engine::Transform& t, int layer) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__SetChildLayer_Object_Int32_Void__Delegate", nullptr, &t, layer);
    for (engine::Transform* c : t.children()) {
        engine::Ref<engine::GameObject> g = c->gameObject();
        if (g && g->layer() == kDefaultLayer) g->SetLayer(layer);
        SetChildLayer(*c, layer);
    }
}

// A template without an EffectControl skips all of this, so its LastTime and distortion are left
// alone.
void ParticleEntityManager::CommonStart(EffectEntity& entity, EffectDate& record, engine::GameObject& go) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__CommonStart_EffectEntity_EffectDate_GameObject_Void__Delegate",
                     nullptr, &entity, &record, &go);
    engine::Ref<EffectControl> control = go.GetComponent<EffectControl>();
    if (!control) return;
    // Must come before ChangeEffDistorting, which reads the level back from the control.
    control->SetParticleLevel(ParticleLevel());
    entity.LastTime = control->delayTime;
    ChangeEffDistorting(SourceFactsOf(record), *control);
    if (record.EffectType == eParticleEffectType::Skill) {
        record.EffectController = control;
        if (control->HasBullets && SkillTargetsPosition) control->SetBulletTargetPos(SkillTargetsPosition(record));
    }
}

void ParticleEntityManager::ChangeEffDistorting(const std::optional<SourceFacts>& src, EffectControl& control) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__ChangeEffDistorting_BaseController_EffectControl_Void__Delegate",
                     nullptr, &src, &control);
    // At level 2 the main player's effect has distortion on and another player's has it off; at
    // level 1 both are off.
    if (src) SetDistortingObject(control, src->MainCharacter && control.ParticleLevel() > 1);
}

void ParticleEntityManager::SetDistortingObject(EffectControl& control, bool on) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__SetDistortingObject_EffectControl_Boolean_Void__Delegate", nullptr,
                     &control, on);
    if (control.DistortingObj && control.DistortingObj->activeSelf() != on) control.DistortingObj->SetActive(on);
}

// After a cancel the entity is out of the group, but both references stay valid because LoadEffect
// still holds the entity and the record.
bool ParticleEntityManager::Place(int GUID, EffectEntity& entity, EffectDate& record,
                                  engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(bool, "__ParticleEntityManager__Place_Int32_EffectEntity_EffectDate_GameObject_Boolean__Delegate",
                     this, GUID, &entity, &record, go);
    engine::Transform& tr = *go->transform();
    const bool useParent = record.EffectShowPosType == eEntityModelShowType::UseParent;
    const bool usePosition = record.EffectShowPosType == eEntityModelShowType::UsePosition;
    auto cancel = [&] {
        DestroyAndRemoveEntity(GUID);
        return false;
    };
    switch (record.EffectType) {
    case eParticleEffectType::None: return true;  // never placed (see LoadEffect)
    case eParticleEffectType::Skill: {
        // A bind point gone while loading cancels the effect before anything is armed on it.
        if (useParent && !usePosition && Gone(record.Parent)) return cancel();
        CommonStart(entity, record, *go);
        // Effects that follow their target skip the bullet wiring. An unset hook counts as
        // success; only a hook that returns false cancels.
        if (record.EffectMoveType != MoveType::FollowTarget && WireBullet && !WireBullet(entity.EffData, *go))
            return cancel();
        const auto src = SourceFactsOf(record);
        // The source's transform gives the rotation and the axes for the offset, while the
        // position comes from the parent. For an unscaled source turned 180 degrees about y, a
        // parent at (5,0,0) and an offset of (0,0,1), the effect lands at (5,0,-1). With neither a
        // parent nor a position asked for, it goes to the world origin.
        engine::Ref<engine::Transform> ref = src ? src->CacheTrans : record.Parent;
        engine::Vector3 pos{};
        engine::Quaternion rot = ref ? ref->rotation() : engine::Quaternion::identity();
        if (usePosition) {
            pos = record.ShowPosition;
            rot = record.ShowRotation;
        } else if (useParent) {
            // Tested again because the bullet hook has run since the first test.
            if (Gone(record.Parent)) return cancel();
            pos = record.Parent->position() + (ref ? ref->TransformVector(record.OffSet) : record.OffSet);
        }
        SetChildLayer(tr, kParticleLayer);
        engine::Ref<engine::Transform> parent = record.IsWorld ? worldRoot_ : record.Parent;
        // The parent is set before the pose: position and rotation are world values, and attaching
        // without keeping the world pose would shift them if it came later. A missing parent falls
        // back to the world root.
        tr.SetParent(parent ? parent : worldRoot_, false);
        tr.SetLocalScale(record.LocalScale);
        tr.SetPosition(pos);
        tr.SetRotation(rot);
        // Runs last, so the hook sees the object in its final place; a false result still removes
        // the effect.
        if (WirePoisonArray && !WirePoisonArray(entity.EffData, *go)) return cancel();
        return true;
    }
    case eParticleEffectType::State:
        CommonStart(entity, record, *go);
        // A state effect sits exactly on its parent and has no fallback position, so without a
        // parent it cannot exist.
        if (Gone(record.Parent)) return cancel();
        tr.SetParent(record.Parent, false);
        tr.SetLocalScale(record.LocalScale);
        tr.SetLocalPosition({});
        tr.SetLocalRotation(engine::Quaternion::identity());
        // With no ShowStateParticle hook set, state effects count as shown.
        entity.ShowHideEntity(ShowStateParticle ? ShowStateParticle() : true);
        return true;
    default: {
        CommonStart(entity, record, *go);
        // Only an Other effect that asks for no position goes to the origin without its parent.
        const bool tolerant = record.EffectType == eParticleEffectType::Other && !useParent;
        // Without a parent, an Other effect that asks for neither parent nor position goes on to
        // the origin, while one that asks for its parent is cancelled. Any further kind handled
        // here is cancelled too unless it has a position of its own.
        if (!usePosition && Gone(record.Parent) && !tolerant) return cancel();
        engine::Ref<engine::Transform> parent = record.IsWorld ? worldRoot_ : record.Parent;
        tr.SetParent(parent ? parent : worldRoot_, false);
        if (usePosition) {
            tr.SetPosition(record.ShowPosition);
            tr.SetRotation(record.ShowRotation);
        } else if (record.Parent) {
            // A world effect takes the parent's pose once, at this moment, and does not follow it
            // afterwards because it hangs under the world root.
            tr.SetPosition(record.Parent->position());
            tr.SetRotation(record.Parent->rotation());
        } else {
            tr.SetPosition({});
            tr.SetRotation(engine::Quaternion::identity());
        }
        tr.SetLocalScale(record.LocalScale);
        return true;
    }
    }
}

void ParticleEntityManager::Update() {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__Update_Void__Delegate", this);
    // Between two due times nothing is ticked, so an effect can outlast its end by up to one gap.
    if (CheckUpdateGap()) return;
    updateEffectTimer = engine::Time().time() + updateEffectTimeGap;
    for (const auto& [guid, e] : EntityDict()) {
        // The group keeps an entity of another class it was handed; only effects expire here.
        auto* effect = dynamic_cast<EffectEntity*>(e.get());
        // Entities still waiting for their model are not in the Show state, so they cannot expire
        // here.
        if (!effect || effect->EntityState() != eEntityState::Show) continue;
        effect->Update();
        // Only collected here, because destroying an entity would change the dictionary this loop
        // is walking.
        if (effect->IsAutoDestroyed) toDestroy_.push_back(guid);
    }
    DestroyCollected(toDestroy_);
}

// Returns a snapshot of GUIDs, so callers can destroy or change entities without disturbing a walk
// over the dictionary.
std::vector<int> ParticleEntityManager::GuidsWhere(bool (*pred)(const EffectEntity&)) const {
    std::vector<int> out;
    for (const auto& [guid, e] : EntityDict())
        if (const auto* effect = dynamic_cast<const EffectEntity*>(e.get()); effect && pred(*effect))
            out.push_back(guid);
    return out;
}

void ParticleEntityManager::RemovePlayerSkillEffect(uint32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__RemovePlayerSkillEffect_UInt32_Void__Delegate", this, playerID);
    auto it = playerSkillEffects_.find(playerID);
    if (it == playerSkillEffects_.end()) return;
    // The list is taken out and the owner erased first, so the base class version can destroy each
    // effect without searching the owner lists again, and the loop walks a list nothing else
    // changes.
    std::vector<int> guids = std::move(it->second);
    playerSkillEffects_.erase(it);
    for (int g : guids) EntityGroupBase::DestroyAndRemoveEntity(g);
}

void ParticleEntityManager::ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__ChangePlayerSkillEffectPlaySpeed_UInt32_Single_Void__Delegate",
                     this, playerID, speedValue);
    auto it = playerSkillEffects_.find(playerID);
    if (it == playerSkillEffects_.end()) return;
    // The cast is unchecked and relies on listed GUIDs being effect entities, which AddEntity
    // verifies before it lists one. A GUID no longer in the group gives null and is skipped. The
    // speed is not stored, so effects added later do not get it from here.
    for (int g : it->second)
        if (auto e = std::static_pointer_cast<EffectEntity>(GetEntity(g))) e->ChangeEffectSimulateSpeed(speedValue);
}

namespace {
// An entity without a record belongs to no kind and is passed over.
bool IsState(const EffectEntity& e) { return e.EffData && e.EffData->EffectType == eParticleEffectType::State; }
}  // namespace

void ParticleEntityManager::ShowHideAllStateEffect(bool flag) {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__ShowHideAllStateEffect_Boolean_Void__Delegate", this, flag);
    for (int g : GuidsWhere(IsState))
        if (EntityPtr e = GetEntity(g)) e->ShowHideEntity(flag);
}

void ParticleEntityManager::DestroyAllStateEffect() {
    CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__DestroyAllStateEffect_Void__Delegate", this);
    // Uses a list of its own, so the GUIDs Update collects are not mixed with these.
    std::vector<int> guids = GuidsWhere(IsState);
    DestroyCollected(guids);
}
