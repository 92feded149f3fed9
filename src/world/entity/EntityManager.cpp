/*
 * Hands out numbered handles for game assets and routes requests to the group holding that kind of
 * asset. A spawn goes through Spawn to the group's SpawnEntity, which draws a number from the one
 * shared counter, passes it with the record to the group's own spawn step and returns it. Later
 * calls bring the number back, and the group looks it up in its vector of GUID and entity pairs.
 * Init has to build the groups first; after Clear, lookups give null and destroy or show calls do
 * nothing. A newly constructed manager publishes itself through s_current.
 */
#include "world/entity/EntityManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "hotfix/Hook.h"
#include "world/effects/particles/ParticleEntityManager.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/OtherEntityGroups.h"

// ---------------------------------------------------------------- groups

int EntityGroupBase::GetGUID() {
    CORV_HOTFIX_HOOK(int, "__EntityGroupBase__GetGUID_Int32__Delegate", this);
    // Incremented before it is returned, so a counter at 0 yields 1 and 0 can serve callers as "no
    // entity".
    return ++EntityManager::EntityUID;
}

int EntityGroupBase::SpawnEntity(EntityData entityData) {
    CORV_HOTFIX_HOOK(int, "__EntityGroupBase__SpawnEntity_EntityDataBase_Int32__Delegate", this, entityData);
    const int GUID = GetGUID();
    // The number is drawn first because the spawn step needs it to register the entity. That
    // step's own int result is dropped, so callers learn nothing about success from the return
    // value.
    SpwanEntityInternal(GUID, std::move(entityData));
    return GUID;
}

// Keeps one entry per GUID by a linear search. With entries 4, 7, 9, adding 7 again swaps the
// entity in the second slot and the walk order stays 4, 7, 9; adding 10 appends it.
void EntityGroupBase::AddEntity(int GUID, EntityPtr entity) {
    CORV_HOTFIX_HOOK(void, "__EntityGroupBase__AddEntity_Int32_IEntity_Void__Delegate", this, GUID, entity);
    for (auto& [g, e] : entities_)
        if (g == GUID) {
            // The replaced entity only loses this reference; Destroy is not called on it.
            e = std::move(entity);
            return;
        }
    entities_.emplace_back(GUID, std::move(entity));
}

bool EntityGroupBase::ContainsEntity(int GUID) const {
    CORV_HOTFIX_HOOK(bool, "__EntityGroupBase__ContainsEntity_Int32_Boolean__Delegate", this, GUID);
    // An entry holding a null entity counts as absent, because the test is on the pointer and not
    // on the key.
    return GetEntity(GUID) != nullptr;
}

// Returns a shared pointer by value, so the caller's entity outlives a removal from the group made
// while it is in use.
EntityPtr EntityGroupBase::GetEntity(int GUID) const {
    CORV_HOTFIX_HOOK(EntityPtr, "__EntityGroupBase__GetEntity_Int32_IEntity__Delegate", this, GUID);
    for (const auto& [g, e] : entities_)
        if (g == GUID) return e;
    return nullptr;
}

// Only forgets the entry, without calling Destroy; an unknown GUID is ignored. The erase shifts
// later entries and invalidates iterators, so it must not run inside a loop over entities_.
void EntityGroupBase::RemoveEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityGroupBase__RemoveEntity_Int32_Void__Delegate", this, GUID);
    auto it = std::find_if(entities_.begin(), entities_.end(), [GUID](const auto& p) { return p.first == GUID; });
    if (it != entities_.end()) entities_.erase(it);
}

bool EntityGroupBase::CheckUpdateGap() const {
    CORV_HOTFIX_HOOK(bool, "__EntityGroupBase__CheckUpdateGap_Boolean__Delegate", this);
    // With the timer at 5.1 this is true at time 5.0 and false from 5.1 on. The timer is not moved
    // here: a group that uses the check has to set the next due time itself.
    return updateEffectTimer > engine::Time().time();
}

// Looks the entity up, destroys it, then drops the entry. An unknown GUID, or one already removed,
// ends at the null test.
void EntityGroupBase::DestroyAndRemoveEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityGroupBase__DestroyAndRemoveEntity_Int32_Void__Delegate", this, GUID);
    // This local reference keeps the entity alive through both steps, even if Destroy leads to its
    // removal from the group.
    EntityPtr entity = GetEntity(GUID);
    if (!entity) return;
    entity->Destroy();
    // Removal goes by the entity's own number, so an entity must have received through SetGUID the
    // same number it was added under.
    RemoveEntity(entity->GUID());
}

void EntityGroupBase::ShowHideEntityModel(int GUID, bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityGroupBase__ShowHideEntityModel_Int32_Boolean_Void__Delegate", this, GUID, flag);
    if (EntityPtr entity = GetEntity(GUID)) entity->ShowHideEntity(flag);
}

// Second half of a two-step removal: a walk over the entities notes the GUIDs, and the erasing
// happens here once the walk is over. A GUID listed twice is not found the second time.
void EntityGroupBase::DestroyCollected(std::vector<int>& guids) {
    CORV_HOTFIX_HOOK(void, "__EntityGroupBase__DestroyCollected_List_Void__Delegate", this, guids);
    for (int g : guids) DestroyAndRemoveEntity(g);
    // Emptied so that the caller can reuse the same list for its next walk without naming old
    // GUIDs again.
    guids.clear();
}

// ---------------------------------------------------------------- manager

EntityManager::EntityManager() {
    // The groups are built before this manager is published, so code run by their constructors
    // still gets the previous manager, or null, from Current().
    Init();
    // The newest manager is the game's (a new game manager may come up before the old one goes).
    s_current = this;
}

EntityManager::~EntityManager() {
    // Only the published manager withdraws itself. If A is made, then B, then A is destroyed,
    // Current() must go on returning B. The groups are freed after this body, without their Clear
    // being called.
    if (s_current == this) s_current = nullptr;
}

// Builds a fresh set of groups and is also the way back after Clear. The order of the lines is the
// order in which Update and Clear visit the groups.
void EntityManager::Init() {
    CORV_HOTFIX_HOOK(void, "__EntityManager__Init_Void__Delegate", this);
    // Without this a second Init would append duplicates that lookups by type never reach, since
    // the first match wins, while Update would still run them.
    groups_.clear();
    // Type and class must agree on each of these lines: the typed getters cast to the class they
    // expect and return null on a mismatch.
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
    CORV_HOTFIX_HOOK(void, "__EntityManager__Update_Void__Delegate", this);
    // A group may spawn or destroy entities during its update, as that leaves groups_ alone, but
    // it must not call Init or Clear on this manager, which would invalidate this loop.
    for (auto& [type, group] : groups_) group->Update();
}

void EntityManager::Clear() {
    CORV_HOTFIX_HOOK(void, "__EntityManager__Clear_Void__Delegate", this);
    // All groups are cleared before the first one is freed, so a group's Clear can still reach the
    // others through the manager.
    for (auto& [type, group] : groups_) group->Clear();
    groups_.clear();
}

// The pointer stays owned by groups_ and dangles after the next Clear or Init, so it should be
// fetched again and not stored.
IEntityGroup* EntityManager::GetEntityGroup(eEntityType type) const {
    CORV_HOTFIX_HOOK(IEntityGroup*, "__EntityManager__GetEntityGroup_eEntityType_IEntityGroup__Delegate", this, type);
    for (const auto& [t, g] : groups_)
        if (t == type) return g.get();
    return nullptr;
}

// The type has to match the one used at the spawn. Numbers are unique across groups, so asking the
// audio group for a model's GUID gives null and not some other entity.
EntityPtr EntityManager::GetEntity(eEntityType type, int eid) const {
    CORV_HOTFIX_HOOK(EntityPtr, "__EntityManager__GetEntity_eEntityType_Int32_IEntity__Delegate", this, type, eid);
    IEntityGroup* g = GetEntityGroup(type);
    return g ? g->GetEntity(eid) : nullptr;
}

ParticleEntityManager* EntityManager::GetParticleEntityManager() const {
    CORV_HOTFIX_HOOK(ParticleEntityManager*,
                     "__EntityManager__GetParticleEntityManager_ParticleEntityManager__Delegate", this);
    // The checked cast in Group yields null both when the group is gone and when its class
    // differs. This holds for the getters below too, which is why their callers test the result.
    return Group<ParticleEntityManager>(eEntityType::ParticleEffect);
}
ModelEntityManager* EntityManager::GetModelEntityManager() const {
    CORV_HOTFIX_HOOK(ModelEntityManager*, "__EntityManager__GetModelEntityManager_ModelEntityManager__Delegate", this);
    return Group<ModelEntityManager>(eEntityType::Model);
}
AudioEntityManager* EntityManager::GetAudioEntityManager() const {
    CORV_HOTFIX_HOOK(AudioEntityManager*, "__EntityManager__GetAudioEntityManager_AudioEntityManager__Delegate", this);
    return Group<AudioEntityManager>(eEntityType::Audio);
}
DynamicUIEntityManager* EntityManager::GetDynamicUIEntityManager() const {
    CORV_HOTFIX_HOOK(DynamicUIEntityManager*,
                     "__EntityManager__GetDynamicUIEntityManager_DynamicUIEntityManager__Delegate", this);
    return Group<DynamicUIEntityManager>(eEntityType::DynamicUI);
}
TextureEntityManager* EntityManager::GetTextureEntityManager() const {
    CORV_HOTFIX_HOOK(TextureEntityManager*, "__EntityManager__GetTextureEntityManager_TextureEntityManager__Delegate",
                     this);
    return Group<TextureEntityManager>(eEntityType::Texture);
}
AnimatorControllerManager* EntityManager::GetAnimatorControllerManager() const {
    CORV_HOTFIX_HOOK(AnimatorControllerManager*,
                     "__EntityManager__GetAnimatorControllerManager_AnimatorControllerManager__Delegate", this);
    return Group<AnimatorControllerManager>(eEntityType::AnimatorController);
}
TimeLineModelManager* EntityManager::GetTimeLineModelEntityManager() const {
    CORV_HOTFIX_HOOK(TimeLineModelManager*,
                     "__EntityManager__GetTimeLineModelEntityManager_TimeLineModelManager__Delegate", this);
    return Group<TimeLineModelManager>(eEntityType::TimeLineModle);
}
SceneModelEntityManager* EntityManager::GetSceneModelEntityManager() const {
    CORV_HOTFIX_HOOK(SceneModelEntityManager*,
                     "__EntityManager__GetSceneModelEntityManager_SceneModelEntityManager__Delegate", this);
    return Group<SceneModelEntityManager>(eEntityType::SceneModel);
}

int EntityManager::Spawn(eEntityType type, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__Spawn_eEntityType_EntityDataBase_Int32__Delegate", this, type, data);
    // The interface has no SpawnEntity, hence the cast down. It needs no runtime check because
    // groups_ can hold nothing but EntityGroupBase objects. With the counter at 41 and no groups,
    // the result is 42 and GetEntity finds nothing under it.
    auto* group = static_cast<EntityGroupBase*>(GetEntityGroup(type));
    // Without the group (after Clear) a GUID is still drawn, naming nothing.
    return group ? group->SpawnEntity(std::move(data)) : ++EntityUID;
}

void EntityManager::DestroyIn(eEntityType type, int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyIn_eEntityType_Int32_Void__Delegate", this, type, GUID);
    // The call is virtual, so a group with its own teardown gets to run it. Without the group the
    // request is dropped.
    if (auto* group = static_cast<EntityGroupBase*>(GetEntityGroup(type))) group->DestroyAndRemoveEntity(GUID);
}

int EntityManager::SpawnEffect(std::shared_ptr<EffectDate> effdata) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnEffect_EffectDate_Int32__Delegate", this, effdata);
    // The record is shared with the caller, not copied, so changes made to it after the spawn are
    // visible to the group as long as it holds the record.
    return Spawn(eEntityType::ParticleEffect, effdata);
}
void EntityManager::DestroyEffect(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyEffect_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::ParticleEffect, GUID);
}
void EntityManager::ShowHideEffectParticle(int GUID, bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ShowHideEffectParticle_Int32_Boolean_Void__Delegate", this, GUID, flag);
    if (auto* g = GetParticleEntityManager()) g->ShowHideEntityModel(GUID, flag);
}
void EntityManager::DestroyPlayerSkillEffect(uint32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyPlayerSkillEffect_UInt32_Void__Delegate", this, playerID);
    // Selects by player ID instead of GUID. That method belongs to the particle group's class, so
    // the typed getter is needed here and DestroyIn would not do.
    if (auto* g = GetParticleEntityManager()) g->RemovePlayerSkillEffect(playerID);
}
void EntityManager::ShowHideAllStateParticle(bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ShowHideAllStateParticle_Boolean_Void__Delegate", this, flag);
    if (auto* g = GetParticleEntityManager()) g->ShowHideAllStateEffect(flag);
}
void EntityManager::DestroyAllStateParticle() {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyAllStateParticle_Void__Delegate", this);
    if (auto* g = GetParticleEntityManager()) g->DestroyAllStateEffect();
}
void EntityManager::ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ChangePlayerSkillEffectPlaySpeed_UInt32_Single_Void__Delegate", this,
                     playerID, speedValue);
    if (auto* g = GetParticleEntityManager()) g->ChangePlayerSkillEffectPlaySpeed(playerID, speedValue);
}

int EntityManager::SpawnModel(std::shared_ptr<ModelData> modelData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnModel_ModelData_Int32__Delegate", this, modelData);
    // Set before the spawn because the group receives this same record. The caller's object is
    // changed: one record passed to both model spawns ends up with the tag of the later call. A
    // null record is passed on untagged.
    if (modelData) modelData->ModelParticleType = eModelParticleType::Model;
    return Spawn(eEntityType::Model, modelData);
}
// Despite the particle tag the entity lives in the Model group, so its GUID goes to DestroyModel
// and ShowHideModel; DestroyEffect would look in the wrong group.
int EntityManager::SpawnModelPaticle(std::shared_ptr<ModelData> modelData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnModelPaticle_ModelData_Int32__Delegate", this, modelData);
    if (modelData) modelData->ModelParticleType = eModelParticleType::Particle;
    return Spawn(eEntityType::Model, modelData);
}
void EntityManager::ShowHideModel(int GUID, bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ShowHideModel_Int32_Boolean_Void__Delegate", this, GUID, flag);
    if (auto* g = GetModelEntityManager()) g->ShowHideEntityModel(GUID, flag);
}
void EntityManager::DestroyModel(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyModel_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::Model, GUID);
}

int EntityManager::SpawnAudio(std::shared_ptr<AudioData> audioData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnAudio_AudioData_Int32__Delegate", this, audioData);
    return Spawn(eEntityType::Audio, audioData);
}
bool EntityManager::IsHasAudioPlay(const std::string& audioName, bool isRelease) {
    CORV_HOTFIX_HOOK(bool, "__EntityManager__IsHasAudioPlay_String_Boolean_Boolean__Delegate", this, audioName,
                     isRelease);
    auto* g = GetAudioEntityManager();
    // A missing group reads as "not playing".
    return g && g->IsHasPlayAudio(audioName, isRelease);
}
void EntityManager::DestroyAllAudio() {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyAllAudio_Void__Delegate", this);
    if (auto* g = GetAudioEntityManager()) g->DestroyAllAudio();
}
void EntityManager::DestroyAudio(int guid) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyAudio_Int32_Void__Delegate", this, guid);
    DestroyIn(eEntityType::Audio, guid);
}
// Works on a usage string, where DestroyAudio takes a single GUID and DestroyAllAudio takes no
// filter.
void EntityManager::DestroyUsageAudio(const std::string& usage) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyUsageAudio_String_Void__Delegate", this, usage);
    if (auto* g = GetAudioEntityManager()) g->RemoveUsageAudioEntity(usage);
}
bool EntityManager::IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) {
    CORV_HOTFIX_HOOK(bool, "__EntityManager__IsUsageAudioPlaying_String_String_Boolean__Delegate", this, usage,
                     audioName);
    auto* g = GetAudioEntityManager();
    return g && g->IsUsageAudioPlaying(usage, audioName);
}
void EntityManager::ShowHideMusic(bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ShowHideMusic_Boolean_Void__Delegate", this, flag);
    // The flag is not kept here. Set while there are no groups, it is lost, and groups built by a
    // later Init do not learn of it; the same goes for the sound flag and both volumes.
    if (auto* g = GetAudioEntityManager()) g->ShowHideMusic(flag);
}
void EntityManager::ShowHideSound(bool flag) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__ShowHideSound_Boolean_Void__Delegate", this, flag);
    if (auto* g = GetAudioEntityManager()) g->ShowHideSound(flag);
}
void EntityManager::SetMusicVolume(float value) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__SetMusicVolume_Single_Void__Delegate", this, value);
    // The value goes on as given, with no clamping at this level.
    if (auto* g = GetAudioEntityManager()) g->OnMusicVolumeChanged(value);
}
void EntityManager::SetSOundVolume(float value) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__SetSOundVolume_Single_Void__Delegate", this, value);
    if (auto* g = GetAudioEntityManager()) g->OnSoundVolumeChanged(value);
}

int EntityManager::SpawnUI(std::shared_ptr<DynamicUIData> uiData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnUI_DynamicUIData_Int32__Delegate", this, uiData);
    // Each spawn from here down pairs with the destroy that names the same entity type; a GUID
    // handed to another type's destroy is not found there.
    return Spawn(eEntityType::DynamicUI, uiData);
}
void EntityManager::DestroyDynamicUI(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyDynamicUI_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::DynamicUI, GUID);
}
int EntityManager::SpawnTexture(std::shared_ptr<TextureData> textureData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnTexture_TextureData_Int32__Delegate", this, textureData);
    return Spawn(eEntityType::Texture, textureData);
}
void EntityManager::DestroyTexture(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyTexture_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::Texture, GUID);
}
int EntityManager::SpawnAnimatorController(std::shared_ptr<AnimatorControllerData> modelData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnAnimatorController_AnimatorControllerData_Int32__Delegate", this,
                     modelData);
    return Spawn(eEntityType::AnimatorController, modelData);
}
void EntityManager::DestroyAnimatorController(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyAnimatorController_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::AnimatorController, GUID);
}
int EntityManager::SpawnTimeLineModel(std::shared_ptr<TimelineModelData> modelData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnTimeLineModel_TimelineModelData_Int32__Delegate", this, modelData);
    // Timeline models have a group of their own, so DestroyModel and GetModelEntityManager do not
    // reach them.
    return Spawn(eEntityType::TimeLineModle, modelData);
}
void EntityManager::DestroyTimeLineModel(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroyTimeLineModel_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::TimeLineModle, GUID);
}
int EntityManager::SpawnSceneModel(std::shared_ptr<SceneModelData> modelData) {
    CORV_HOTFIX_HOOK(int, "__EntityManager__SpawnSceneModel_SceneModelData_Int32__Delegate", this, modelData);
    // Scene models are likewise kept apart from the Model group and are updated last, as Init adds
    // their group at the end.
    return Spawn(eEntityType::SceneModel, modelData);
}
void EntityManager::DestroySceneModel(int GUID) {
    CORV_HOTFIX_HOOK(void, "__EntityManager__DestroySceneModel_Int32_Void__Delegate", this, GUID);
    DestroyIn(eEntityType::SceneModel, GUID);
}
