#include "world/entity/EntityManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/OtherEntityGroups.h"
#include "world/effects/particles/ParticleEntityManager.h"

// ---------------------------------------------------------------- groups

int EntityGroupBase::GetGUID() { return ++EntityManager::EntityUID; }

int EntityGroupBase::SpawnEntity(EntityData entityData) {
    const int GUID = GetGUID();
    SpwanEntityInternal(GUID, std::move(entityData));
    return GUID;
}

void EntityGroupBase::AddEntity(int GUID, EntityPtr entity) {
    for (auto& [g, e] : entities_)
        if (g == GUID) {
            e = std::move(entity);
            return;
        }
    entities_.emplace_back(GUID, std::move(entity));
}

bool EntityGroupBase::ContainsEntity(int GUID) const { return GetEntity(GUID) != nullptr; }

EntityPtr EntityGroupBase::GetEntity(int GUID) const {
    for (const auto& [g, e] : entities_)
        if (g == GUID) return e;
    return nullptr;
}

void EntityGroupBase::RemoveEntity(int GUID) {
    auto it = std::find_if(entities_.begin(), entities_.end(), [GUID](const auto& p) { return p.first == GUID; });
    if (it != entities_.end()) entities_.erase(it);
}

bool EntityGroupBase::CheckUpdateGap() const { return updateEffectTimer > engine::Time().time(); }

void EntityGroupBase::DestroyAndRemoveEntity(int GUID) {
    EntityPtr entity = GetEntity(GUID);
    if (!entity) return;
    entity->Destroy();
    RemoveEntity(entity->GUID());
}

void EntityGroupBase::ShowHideEntityModel(int GUID, bool flag) {
    if (EntityPtr entity = GetEntity(GUID)) entity->ShowHideEntity(flag);
}

void EntityGroupBase::DestroyCollected(std::vector<int>& guids) {
    for (int g : guids) DestroyAndRemoveEntity(g);
    guids.clear();
}

// ---------------------------------------------------------------- manager

EntityManager::EntityManager() {
    Init();
    // The newest manager is the game's (a new game manager may come up before the old one goes).
    s_current = this;
}

EntityManager::~EntityManager() {
    if (s_current == this) s_current = nullptr;
}

void EntityManager::Init() {
    groups_.clear();
    groups_.emplace_back(eEntityType::ParticleEffect, std::make_unique<ParticleEntityManager>());
    groups_.emplace_back(eEntityType::Model, std::make_unique<ModelEntityManager>());
    groups_.emplace_back(eEntityType::Audio, std::make_unique<AudioEntityManager>());
    groups_.emplace_back(eEntityType::DynamicUI, std::make_unique<DynamicUIEntityManager>());
    groups_.emplace_back(eEntityType::Texture, std::make_unique<TextureEntityManager>());
    groups_.emplace_back(eEntityType::AnimatorController, std::make_unique<AnimatorControllerManager>());
    groups_.emplace_back(eEntityType::TimeLineModle, std::make_unique<TimeLineModelManager>());
    groups_.emplace_back(eEntityType::SceneModel, std::make_unique<SceneModelEntityManager>());
}

void EntityManager::Update() {
    for (auto& [type, group] : groups_) group->Update();
}

void EntityManager::Clear() {
    for (auto& [type, group] : groups_) group->Clear();
    groups_.clear();
}

IEntityGroup* EntityManager::GetEntityGroup(eEntityType type) const {
    for (const auto& [t, g] : groups_)
        if (t == type) return g.get();
    return nullptr;
}

EntityPtr EntityManager::GetEntity(eEntityType type, int eid) const {
    IEntityGroup* g = GetEntityGroup(type);
    return g ? g->GetEntity(eid) : nullptr;
}

ParticleEntityManager* EntityManager::GetParticleEntityManager() const {
    return Group<ParticleEntityManager>(eEntityType::ParticleEffect);
}
ModelEntityManager* EntityManager::GetModelEntityManager() const { return Group<ModelEntityManager>(eEntityType::Model); }
AudioEntityManager* EntityManager::GetAudioEntityManager() const { return Group<AudioEntityManager>(eEntityType::Audio); }
DynamicUIEntityManager* EntityManager::GetDynamicUIEntityManager() const {
    return Group<DynamicUIEntityManager>(eEntityType::DynamicUI);
}
TextureEntityManager* EntityManager::GetTextureEntityManager() const {
    return Group<TextureEntityManager>(eEntityType::Texture);
}
AnimatorControllerManager* EntityManager::GetAnimatorControllerManager() const {
    return Group<AnimatorControllerManager>(eEntityType::AnimatorController);
}
TimeLineModelManager* EntityManager::GetTimeLineModelEntityManager() const {
    return Group<TimeLineModelManager>(eEntityType::TimeLineModle);
}
SceneModelEntityManager* EntityManager::GetSceneModelEntityManager() const {
    return Group<SceneModelEntityManager>(eEntityType::SceneModel);
}

int EntityManager::Spawn(eEntityType type, EntityData data) {
    auto* group = static_cast<EntityGroupBase*>(GetEntityGroup(type));
    // Without the group (after Clear) a GUID is still drawn, naming nothing.
    return group ? group->SpawnEntity(std::move(data)) : ++EntityUID;
}

void EntityManager::DestroyIn(eEntityType type, int GUID) {
    if (auto* group = static_cast<EntityGroupBase*>(GetEntityGroup(type))) group->DestroyAndRemoveEntity(GUID);
}

int EntityManager::SpawnEffect(std::shared_ptr<EffectDate> effdata) { return Spawn(eEntityType::ParticleEffect, effdata); }
void EntityManager::DestroyEffect(int GUID) { DestroyIn(eEntityType::ParticleEffect, GUID); }
void EntityManager::ShowHideEffectParticle(int GUID, bool flag) {
    if (auto* g = GetParticleEntityManager()) g->ShowHideEntityModel(GUID, flag);
}
void EntityManager::DestroyPlayerSkillEffect(uint32_t playerID) {
    if (auto* g = GetParticleEntityManager()) g->RemovePlayerSkillEffect(playerID);
}
void EntityManager::ShowHideAllStateParticle(bool flag) {
    if (auto* g = GetParticleEntityManager()) g->ShowHideAllStateEffect(flag);
}
void EntityManager::DestroyAllStateParticle() {
    if (auto* g = GetParticleEntityManager()) g->DestroyAllStateEffect();
}
void EntityManager::ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue) {
    if (auto* g = GetParticleEntityManager()) g->ChangePlayerSkillEffectPlaySpeed(playerID, speedValue);
}

int EntityManager::SpawnModel(std::shared_ptr<ModelData> modelData) {
    if (modelData) modelData->ModelParticleType = eModelParticleType::Model;
    return Spawn(eEntityType::Model, modelData);
}
int EntityManager::SpawnModelPaticle(std::shared_ptr<ModelData> modelData) {
    if (modelData) modelData->ModelParticleType = eModelParticleType::Particle;
    return Spawn(eEntityType::Model, modelData);
}
void EntityManager::ShowHideModel(int GUID, bool flag) {
    if (auto* g = GetModelEntityManager()) g->ShowHideEntityModel(GUID, flag);
}
void EntityManager::DestroyModel(int GUID) { DestroyIn(eEntityType::Model, GUID); }

int EntityManager::SpawnAudio(std::shared_ptr<AudioData> audioData) { return Spawn(eEntityType::Audio, audioData); }
bool EntityManager::IsHasAudioPlay(const std::string& audioName, bool isRelease) {
    auto* g = GetAudioEntityManager();
    return g && g->IsHasPlayAudio(audioName, isRelease);
}
void EntityManager::DestroyAllAudio() {
    if (auto* g = GetAudioEntityManager()) g->DestroyAllAudio();
}
void EntityManager::DestroyAudio(int guid) { DestroyIn(eEntityType::Audio, guid); }
void EntityManager::DestroyUsageAudio(const std::string& usage) {
    if (auto* g = GetAudioEntityManager()) g->RemoveUsageAudioEntity(usage);
}
bool EntityManager::IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) {
    auto* g = GetAudioEntityManager();
    return g && g->IsUsageAudioPlaying(usage, audioName);
}
void EntityManager::ShowHideMusic(bool flag) {
    if (auto* g = GetAudioEntityManager()) g->ShowHideMusic(flag);
}
void EntityManager::ShowHideSound(bool flag) {
    if (auto* g = GetAudioEntityManager()) g->ShowHideSound(flag);
}
void EntityManager::SetMusicVolume(float value) {
    if (auto* g = GetAudioEntityManager()) g->OnMusicVolumeChanged(value);
}
void EntityManager::SetSOundVolume(float value) {
    if (auto* g = GetAudioEntityManager()) g->OnSoundVolumeChanged(value);
}

int EntityManager::SpawnUI(std::shared_ptr<DynamicUIData> uiData) { return Spawn(eEntityType::DynamicUI, uiData); }
void EntityManager::DestroyDynamicUI(int GUID) { DestroyIn(eEntityType::DynamicUI, GUID); }
int EntityManager::SpawnTexture(std::shared_ptr<TextureData> textureData) {
    return Spawn(eEntityType::Texture, textureData);
}
void EntityManager::DestroyTexture(int GUID) { DestroyIn(eEntityType::Texture, GUID); }
int EntityManager::SpawnAnimatorController(std::shared_ptr<AnimatorControllerData> modelData) {
    return Spawn(eEntityType::AnimatorController, modelData);
}
void EntityManager::DestroyAnimatorController(int GUID) { DestroyIn(eEntityType::AnimatorController, GUID); }
int EntityManager::SpawnTimeLineModel(std::shared_ptr<TimelineModelData> modelData) {
    return Spawn(eEntityType::TimeLineModle, modelData);
}
void EntityManager::DestroyTimeLineModel(int GUID) { DestroyIn(eEntityType::TimeLineModle, GUID); }
int EntityManager::SpawnSceneModel(std::shared_ptr<SceneModelData> modelData) {
    return Spawn(eEntityType::SceneModel, modelData);
}
void EntityManager::DestroySceneModel(int GUID) { DestroyIn(eEntityType::SceneModel, GUID); }
