/*
 * Spawns particle effects, loads their models in coroutines, and ticks and destroys them by GUID.
 * SpwanEntityInternal registers an entity before it has a model; LoadEffect later places, binds
 * and shows the model, or disposes of it if the entity has gone by then. Update ticks the entities
 * in the Show state and destroys those that ask for it. playerSkillEffects_ ties source players to
 * GUIDs, which serves both the per-player calls and the spawn limit.
 */
#include "world/entity/ParticleEntityManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/entity/EntityInstancePool.h"
#include "world/effects/EffectControl.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"

int ParticleEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    auto record = std::dynamic_pointer_cast<EffectDate>(data);
    if (!record) {
        engine::LogError("ParticleEntityManager: spawn record of another class refused");
        // The GUID comes back on refusal too, so the return value does not tell whether an entity
        // was added.
        return GUID;
    }
    const bool listed = record->EffectType == eParticleEffectType::Skill ||
                        record->EffectType == eParticleEffectType::ControllerGround;
    const bool spared = record->SrcIsMainPlayer && record->Source != "hit";
    // The limit counts listed players, not effects: one player with 200 effects counts as 1, while
    // 50 players with one each reach the default limit of 50. From then on a spawn that is not
    // spared is refused, whether its type is listed or not.
    if (!spared && int(playerSkillEffects_.size()) >= MaxParticlePlayers) return GUID;
    auto entity = std::make_shared<EffectEntity>(GUID);
    entity->Init(record);
    // Must precede the coroutine, because LoadEffect takes a missing GUID to mean the effect was
    // destroyed.
    AddEntity(GUID, entity);
    if (listed) playerSkillEffects_[record->SrcPlayerId].push_back(GUID);
    engine::SharedRoutineRunner().StartCoroutine(LoadEffect(this, life_, GUID, entity));
    return GUID;
}

engine::Routine ParticleEntityManager::LoadEffect(ParticleEntityManager* self, std::weak_ptr<int> life, int GUID,
                                                  std::shared_ptr<EffectEntity> entity) {
    std::shared_ptr<EffectDate> record = entity->EffData;
    if (!record) co_return;
    if (record->DelayStartTime > 0) co_await engine::WaitForSeconds{record->DelayStartTime};
    const std::string name = record->EffectName;
    engine::Ref<engine::GameObject> go = EntityInstancePool::Take(CacheType::ResName_Particle, name);
    if (!go) {
        auto load = EntityAssetLoader::Load("particle", name);
        co_await load;
        go = load->instance;
    }
    // The group may be gone after a wait, so life is tested before self is touched.
    if (life.expired() || !self->ContainsEntity(GUID)) {
        // Destroyed meanwhile: the instance goes to the cache through the entity.
        entity->BindModel(go);
        entity->Destroy();
        co_return;
    }
    record = entity->EffData;
    if (!go || !record) {
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
        self->DestroyAndRemoveEntity(GUID);
        co_return;
    }
    engine::Ref<engine::Transform> parent =
        record->EffectShowPosType == eEntityModelShowType::UseParent && record->Parent ? record->Parent : self->worldRoot_;
    go->transform()->SetParent(parent, false);
    // A parented effect takes its offset and keeps its own local rotation; a world effect is given
    // both position and rotation.
    if (record->EffectShowPosType == eEntityModelShowType::UseParent && record->Parent) {
        go->transform()->SetLocalPosition(record->OffSet);
    } else {
        go->transform()->SetPosition(record->ShowPosition);
        go->transform()->SetRotation(record->ShowRotation);
    }
    go->transform()->SetLocalScale(record->LocalScale);
    if (engine::Ref<EffectControl> control = go->GetComponent<EffectControl>()) {
        entity->LastTime = control->delayTime;
        record->EffectController = control;
    }
    entity->BindModel(go);
    go->SetActive(true);
    entity->Show();
    if (record->LoadSuccessCallBack) record->LoadSuccessCallBack(GUID, go);
}

void ParticleEntityManager::Update() {
    if (CheckUpdateGap()) return;
    updateEffectTimer = engine::Time().time() + updateEffectTimeGap;
    for (const auto& [guid, e] : EntityDict()) {
        auto* effect = static_cast<EffectEntity*>(e.get());
        if (effect->EntityState() != eEntityState::Show) continue;
        effect->Update();
        // Collected first, as destroying here would change the dictionary under the loop.
        if (effect->IsAutoDestroyed) toDestroy_.push_back(guid);
    }
    DestroyCollected(toDestroy_);
}

// Returns ids rather than entities, so callers can show, hide or destroy after the walk over the
// dictionary has ended.
std::vector<int> ParticleEntityManager::GuidsWhere(bool (*pred)(const EffectEntity&)) const {
    std::vector<int> out;
    for (const auto& [guid, e] : EntityDict())
        if (pred(static_cast<const EffectEntity&>(*e))) out.push_back(guid);
    return out;
}

void ParticleEntityManager::RemovePlayerSkillEffect(uint32_t playerID) {
    auto it = playerSkillEffects_.find(playerID);
    if (it == playerSkillEffects_.end()) return;
    // The list is taken out and its entry erased first, so destroying cannot disturb the list
    // being walked, and the player no longer counts toward the limit.
    std::vector<int> guids = std::move(it->second);
    playerSkillEffects_.erase(it);
    for (int g : guids) DestroyAndRemoveEntity(g);
}

void ParticleEntityManager::ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue) {
    auto it = playerSkillEffects_.find(playerID);
    if (it == playerSkillEffects_.end()) return;
    // Listed ids whose entity has gone are skipped. The speed is not stored here, so effects
    // spawned later do not pick it up from this call.
    for (int g : it->second)
        if (auto e = std::static_pointer_cast<EffectEntity>(GetEntity(g))) e->ChangeEffectSimulateSpeed(speedValue);
}

namespace {
bool IsState(const EffectEntity& e) { return e.EffData && e.EffData->EffectType == eParticleEffectType::State; }
}  // namespace

void ParticleEntityManager::ShowHideAllStateEffect(bool flag) {
    for (int g : GuidsWhere(IsState))
        if (EntityPtr e = GetEntity(g)) e->ShowHideEntity(flag);
}

void ParticleEntityManager::DestroyAllStateEffect() {
    std::vector<int> guids = GuidsWhere(IsState);
    DestroyCollected(guids);
}
