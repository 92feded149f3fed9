/*
 * Plays sounds as entities, each joining a data record, a clip and an audio source. A spawn
 * registers its entity at once, then either finishes immediately with a cached clip or leaves the
 * delay and the loading to a coroutine; both ways meet in FinishSpawn. Clips and sources come from
 * the object cache and go back there when a sound ends, and a few entity objects are kept for
 * reuse as well. As a sound or the whole manager can vanish during a wait, the coroutine checks
 * for both before it goes on. A usage name leads to the id of the sound last registered under it.
 */
#include "world/entity/AudioEntityManager.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/DynamicObejctCacheManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "world/entity/EntityInstancePool.h"

// --- entity -------------------------------------------------------------------------------

void AudioEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    // A record of another class, or none, gives null here; the name and the play flag then keep
    // their earlier values. The leading :: is needed because the member AudioData hides the type
    // of the same name.
    AudioData = std::dynamic_pointer_cast<::AudioData>(usedata);
    if (!AudioData) {
        engine::LogError("AudioEntity: Init needs an AudioData");
        return;
    }
    // Copied because ReleaseClip uses the name as the cache key and so does not have to go through
    // the record.
    audioName = AudioData->AudioName;
    IsPlayAudio = AudioData->PlayOnStart;
}

void AudioEntity::Show() {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Show_Void__Delegate", this);
    EntityBase::Show();
    // A one-shot's life is counted from here, so the start delay and the loading time do not
    // shorten it.
    StartTime = engine::Time().time();
    if (IsPlayAudio)
        Play();
    else if (AudioSrc)
        AudioSrc->Pause();
}

void AudioEntity::Play() {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Play_Void__Delegate", this);
    if (!AudioSrc) return;
    // The volume is taken from the record each time, so a change made while there was no source
    // still takes effect.
    if (AudioData) AudioSrc->SetVolume(AudioData->Volume);
    AudioSrc->Play();
}

void AudioEntity::Update() {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Update_Void__Delegate", this);
    if (EntityState() != eEntityState::Show || !AudioData) return;
    // Goes by elapsed time and not by the source's own state. With StartTime 10 and LastTime 2.5
    // the sound is still kept at 12.5 and is marked at the first update after that. Only a flag is
    // set, because the manager is walking its entities at this moment and removes the marked ones
    // afterwards.
    if (AudioData->AudioLoopType == eAudioLoopType::Once && StartTime + LastTime < engine::Time().time())
        IsAutoDestroyed = true;
}

void AudioEntity::ShowHideEntity(bool flag) {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__ShowHideEntity_Boolean_Void__Delegate", this, flag);
    // Stored before the source is tested, so hiding a sound that is still loading is remembered:
    // Show reads the flag later and pauses instead of playing.
    IsPlayAudio = flag;
    if (!AudioSrc) return;
    if (flag && !AudioSrc->isPlaying())
        Play();
    else if (!flag && AudioSrc->isPlaying())
        AudioSrc->Pause();
}

void AudioEntity::SetVolume(float v) {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__SetVolume_Single_Void__Delegate", this, v);
    // Written to the record too, since Play and OnAudioLoadOver take the volume from there. A
    // sound still loading therefore starts at the new level.
    if (AudioData) AudioData->Volume = v;
    if (AudioSrc) AudioSrc->SetVolume(v);
}

// Puts the entity's own fields back to their starting values, once with id 0 when it is set aside
// and again with the real id when it is taken up. It drops the clip and the source without
// returning them, so Destroy has to come first. The releaseSource callback is kept on purpose.
void AudioEntity::Reuse(int uid) {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Reuse_Int32_Void__Delegate", this, uid);
    SetGUID(uid);
    AudioData.reset();
    AudioClip = nullptr;
    AudioSrc = {};
    IsPlayAudio = true;
    LastTime = 0;
    IsAutoDestroyed = false;
    StartTime = 0;
    audioName.clear();
}

void AudioEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    if (AudioSrc) {
        // The source is stopped and parted from the clip before either goes back, so a pooled
        // source does not hold on to a clip that it no longer plays.
        AudioSrc->Stop();
        AudioSrc->clip.reset();
        if (releaseSource) releaseSource(AudioSrc);
        // Cleared so that a second Destroy does not hand the same source back twice. FinishSpawn
        // relies on this when it destroys an entity that was already removed.
        AudioSrc = {};
    }
    ReleaseClip();
    if (AudioData) AudioData->Dispose();
}

// From here on the entity is responsible for returning both. Either may be empty, as after a
// failed load; Clip and Destroy allow for that.
void AudioEntity::BindAudio(AssetBundles::LoadedAssetOjbect* clip, engine::Ref<engine::AudioSource> src) {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__BindAudio_LoadedAssetOjbect_AudioSource_Void__Delegate", this, clip, src);
    AudioClip = clip;
    AudioSrc = std::move(src);
}

std::shared_ptr<engine::AudioClip> AudioEntity::Clip() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<engine::AudioClip>, "__AudioEntity__Clip_AudioClip__Delegate", this);
    // Null stands for three cases alike: no clip bound, an asset that is gone, and, through the
    // cast below, an asset that is no audio clip.
    if (!AudioClip || AudioClip->TargetGone()) return nullptr;
    return std::dynamic_pointer_cast<engine::AudioClip>(AudioClip->asset);
}

void AudioEntity::ReleaseClip() {
    CORV_HOTFIX_HOOK(void, "__AudioEntity__ReleaseClip_Void__Delegate", this);
    // The member is emptied before anything else, so a repeated call finds nothing and the record
    // is let go once.
    AssetBundles::LoadedAssetOjbect* clip = std::exchange(AudioClip, nullptr);
    // A record whose asset is gone is the bundle manager's to free.
    if (!clip || clip->TargetGone()) return;
    ObjectCacheManager* cache = ObjectCacheManager::Instance();
    const ObjectCaches::CacheObject obj{{}, clip};
    // The cache is asked first whether it can take the clip back itself; if it says yes, there is
    // nothing left to do. Otherwise the record is put into the pool further down.
    if (cache && cache->ResetGameobjectProperty(CacheType::ResName_audio, obj)) return;
    // A cache not set up yet (or torn down) would drop the record without letting it go.
    if (!cache || !cache->DyObjectCacheMgr) {
        clip->Release();
        return;
    }
    // Stored under the name and resource kind that SpawnCachedClip asks for, so the next sound
    // with this name can skip the load.
    cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::AssetObject, AudioEntityManager::kMaxPooledClips, 0,
                                     audioName, obj, true, true);
}

// --- group --------------------------------------------------------------------------------

// The sounds' root: the scene's "AudioParent" when there is one, else a new one that outlives
// scene loads.
AudioEntityManager::AudioEntityManager() : EntityGroupBase(eEntityType::Audio) {
    engine::Ref<engine::GameObject> root = engine::FindObject("AudioParent");
    if (!root) root = engine::GameObject::Create("AudioParent");
    // Applied to a root found in the scene as well as to a new one, so neither goes away with a
    // scene change.
    engine::DontDestroyOnLoad(root);
    AudioParent = root->transform();
}

// Ends the life token before the other members are torn down. Waiting coroutines and the entities'
// releaseSource callbacks hold weak references to it, and its end tells them to leave the manager
// alone.
AudioEntityManager::~AudioEntityManager() { life_.reset(); }

int AudioEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__AudioEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this, GUID,
                     data);
    // A refused record still returns the GUID, so the caller cannot tell from the result that
    // nothing was spawned.
    auto record = std::dynamic_pointer_cast<AudioData>(data);
    if (!record) {
        engine::LogError("AudioEntityManager: spawn record of another class refused");
        return GUID;
    }
    std::shared_ptr<AudioEntity> entity;
    if (!spareEntities_.empty()) {
        entity = std::move(spareEntities_.back());
        spareEntities_.pop_back();
        entity->Reuse(GUID);  // its source hand-back stays the group's
    } else {
        entity = std::make_shared<AudioEntity>(GUID);
        // An entity can outlive the manager, because a waiting coroutine shares it. The callback
        // therefore checks the token before it uses this.
        std::weak_ptr<int> life = life_;
        entity->releaseSource = [this, life](engine::Ref<engine::AudioSource> src) {
            if (!life.expired()) ReleaseSource(src);
        };
    }
    entity->Init(record);
    // Registered before the clip is there, so a sound that is still loading can already be found,
    // muted or removed by id or usage. Init has to come first because the usage is read from the
    // record.
    AddEntity(GUID, entity);
    // A clip at hand with no delay: the spawn routine would run to its end at once; done here
    // without making one.
    if (record->DelayTime <= 0)
        if (AssetBundles::LoadedAssetOjbect* clip = SpawnCachedClip(record->AudioName)) {
            // Runs the success callback before this method returns, so a caller can get the
            // callback before it has received the GUID.
            FinishSpawn(this, GUID, *entity, clip);
            return GUID;
        }
    // The shared runner is independent of this manager, so the routine may resume after the
    // manager is gone; that is why the token goes along.
    engine::SharedRoutineRunner().StartCoroutine(SpawnRoutine(this, life_, GUID, entity));
    return GUID;
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// shared pointer keeps the entity alive through the waits, and self may be used after a wait only
// once life has been checked.
engine::Routine AudioEntityManager::SpawnRoutine(AudioEntityManager* self, std::weak_ptr<int> life, int GUID,
                                                 std::shared_ptr<AudioEntity> entity) {
    std::shared_ptr<AudioData> data = entity->AudioData;
    if (!data) co_return;
    if (data->DelayTime > 0) {
        co_await engine::WaitForSeconds{data->DelayTime};
        // Nothing is bound yet at this point, so a sound removed during its delay needs no
        // clean-up.
        if (life.expired() || !self->ContainsEntity(GUID)) co_return;
    }
    AssetBundles::LoadedAssetOjbect* clip = SpawnCachedClip(data->AudioName);
    if (!clip) {
        // The bundle manager opens the bundle from the device, or fetches it first when dynamic
        // download is on; a refused name or a failed load ends the handle without an asset.
        AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
        AssetBundles::ABLoadInfo* load = bundles ? bundles->CreateAudio(data->AudioName, true, true) : nullptr;
        if (!bundles) engine::LogError("audio " + data->AudioName + ": no bundle manager to load it");
        // A bundle manager that goes away never finishes its loads: the wait ends then, and the
        // unfinished handle stays with its completion.
        while (load && !load->IsDone() && AssetBundles::AssetBundleManager::Instance())
            co_await engine::NextFrame{};
        if (load && load->IsDone()) {
            // The asset is taken out before the handle is released, since the handle must not be
            // read afterwards.
            clip = load->AssetOjbect;
            AssetBundles::ABLoadInfo::Release(load);
        }
        if (life.expired()) {
            // With the manager gone the clip was not bound to an entity, so it has to be let go
            // here. If only the sound was removed, FinishSpawn returns the clip instead.
            if (clip) clip->Release();
            co_return;
        }
    }
    FinishSpawn(self, GUID, *entity, clip);
}

void AudioEntityManager::FinishSpawn(AudioEntityManager* self, int GUID, AudioEntity& entity,
                                     AssetBundles::LoadedAssetOjbect* clip) {
    CORV_HOTFIX_HOOK(void,
                     "__AudioEntityManager__FinishSpawn_AudioEntityManager_Int32_AudioEntity_LoadedAssetOjbect_Void__Delegate",
                     nullptr, self, GUID, entity, clip);
    // Bound before any test, so that both failure branches below can return the clip and the
    // source simply by destroying the entity.
    entity.BindAudio(clip, self->GetAudioSrc());
    // The state is tested as well as the id, which also catches a destroyed entity whose id is
    // present in the group.
    if (!self->ContainsEntity(GUID) || entity.EntityState() == eEntityState::Destroyed) {
        // Removed while loading: the source and the clip go back to the caches.
        entity.Destroy();
        return;
    }
    if (!entity.Clip() || !entity.AudioSrc) {
        engine::LogWarningF("audio {}: clip not loaded", entity.AudioName());
        // A failed load removes the sound from the group too, so its id and usage do not stay
        // behind for something that cannot play.
        self->DestroyAndRemoveEntity(GUID);
        return;
    }
    self->OnAudioLoadOver(entity);
}

AssetBundles::LoadedAssetOjbect* AudioEntityManager::SpawnCachedClip(const std::string& name) {
    CORV_HOTFIX_HOOK(AssetBundles::LoadedAssetOjbect*,
                     "__AudioEntityManager__SpawnCachedClip_String_LoadedAssetOjbect__Delegate", nullptr, name);
    ObjectCacheManager* cache = ObjectCacheManager::Instance();
    if (!cache) return nullptr;
    const ObjectCaches::CacheObject obj = cache->SpawnByName(CacheType::ResName_audio, name);
    // Null when the cache holds no such clip, which sends the caller on to the bundle load.
    return obj.record;
}

// Expects a record, a source and a usable clip, and tests none of them; FinishSpawn has checked
// the clip and the source before it calls.
void AudioEntityManager::OnAudioLoadOver(AudioEntity& entity) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__OnAudioLoadOver_AudioEntity_Void__Delegate", this, entity);
    auto& data = *entity.AudioData;
    auto& src = *entity.AudioSrc;
    if (data.AudioSpaceType == eAudioSpaceType::Three_D) {
        src.spatialBlend = 1;
        if (data.AttachTransfrom) src.transform()->SetParent(data.AttachTransfrom, true);
        // Set after the parenting, so the record's position has the last word.
        src.transform()->SetPosition(data.SpacePosition);
    } else {
        // Must be written even for a flat sound, because a pooled source may still have the value
        // 1 from an earlier 3D sound.
        src.spatialBlend = 0;
    }
    std::shared_ptr<engine::AudioClip> clip = entity.Clip();
    // Has to be set before Show: from then on Update compares the elapsed time with it, and a
    // length of 0 would end a one-shot almost at once.
    entity.LastTime = clip->length;
    src.SetVolume(data.Volume);
    src.playOnAwake = false;
    src.clip = clip;
    src.loop = data.AudioLoopType == eAudioLoopType::Loop;
    // Activated only after the clip, loop and volume are in place. With playOnAwake off,
    // activation does not start the sound, and Show decides whether it plays.
    src.gameObject()->SetActive(true);
    entity.Show();
    // Copied out of the record, so the function being run does not depend on a record that the
    // callback itself may cause to be dropped. It is called last, when the sound is fully set up.
    auto cb = data.LoadAssetSuccessCallBack;
    if (cb) cb(entity.GUID(), std::move(clip), entity.AudioSrc, data.AudioName);
}

engine::Ref<engine::AudioSource> AudioEntityManager::GetAudioSrc() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::AudioSource>, "__AudioEntityManager__GetAudioSrc_AudioSource__Delegate", this);
    // Clear destroys the root, so the first sound after it builds a new one.
    if (!AudioParent) {
        auto root = engine::GameObject::Create("AudioParent");
        engine::DontDestroyOnLoad(root);
        AudioParent = root->transform();
    }
    // An idle source is a pooled "AudioSource" object of the object cache.
    engine::Ref<engine::AudioSource> src;
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance())
        if (const ObjectCaches::CacheObject pooled = cache->SpawnByName(CacheType::ResName_Model, kSourceName); pooled.go)
            src = pooled.go->GetComponent<engine::AudioSource>();
    // Covers an empty pool and also a pooled object without an AudioSource component.
    if (!src) {
        auto go = engine::GameObject::Create("AudioSource", AudioParent);
        src = go->AddComponent<engine::AudioSource>();
    }
    // A pooled source can come back under another parent, for example after a 3D sound that was
    // attached to an object, so it is moved under the root each time.
    src->transform()->SetParent(AudioParent, false);
    // Kept inactive while it is being set up; OnAudioLoadOver switches it on.
    src->gameObject()->SetActive(false);
    return src;
}

void AudioEntityManager::ReleaseSource(engine::Ref<engine::AudioSource> src) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__ReleaseSource_AudioSource_Void__Delegate", this, src);
    if (!src) return;
    src->clip = nullptr;
    ObjectCacheManager* cache = ObjectCacheManager::Instance();
    // Without the object cache there is nowhere to keep it.
    if (!cache || !cache->DyObjectCacheMgr || !AudioParent) {
        // This is also the way taken after Clear has emptied AudioParent.
        engine::Destroy(src->gameObject());
        return;
    }
    src->gameObject()->SetActive(false);
    // Uses the name that GetAudioSrc asks for. kMaxIdleSources is handed over as the pool's limit.
    cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::GameObject, kMaxIdleSources, 0, kSourceName,
                                     ObjectCaches::CacheObject{src->gameObject(), nullptr}, true, true);
}

void AudioEntityManager::AddEntity(int GUID, EntityPtr entity) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__AddEntity_Int32_IEntity_Void__Delegate", this, GUID, entity);
    CheckAddUsageEntity(entity);
    EntityGroupBase::AddEntity(GUID, entity);
}

void AudioEntityManager::CheckAddUsageEntity(const EntityPtr& entity) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__CheckAddUsageEntity_IEntity_Void__Delegate", this, entity);
    auto* a = dynamic_cast<AudioEntity*>(entity.get());
    if (!a || !a->AudioData) {
        engine::LogError("CheckAddUsageEntity Error");
        return;
    }
    if (a->AudioData->Usage.empty()) return;
    // A later sound with the same usage takes over the entry. The earlier one is not stopped here,
    // so a caller who wants just one has to remove the old sound first.
    usageAudioDict[a->AudioData->Usage] = a->GUID();
}

void AudioEntityManager::CheckRemoveUsageEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__CheckRemoveUsageEntity_Int32_Void__Delegate", this, GUID);
    auto* a = dynamic_cast<AudioEntity*>(GetEntity(GUID).get());
    if (!a) {
        engine::LogErrorF("CheckRemoveUsageEntity Error: no audio entity {}", GUID);
        return;
    }
    if (!a->AudioData || a->AudioData->Usage.empty()) return;
    auto it = usageAudioDict.find(a->AudioData->Usage);
    if (it != usageAudioDict.end() && it->second != 0) it->second = 0;
}

void AudioEntityManager::DestroyAndRemoveEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__DestroyAndRemoveEntity_Int32_Void__Delegate", this, GUID);
    EntityPtr entity = GetEntity(GUID);
    if (!entity) {
        // An id no longer in the group is ignored; the usage check says so.
        CheckRemoveUsageEntity(GUID);
        return;
    }
    // Has to run before the base class removes the entity, because it finds the usage through the
    // id.
    CheckRemoveUsageEntity(GUID);
    EntityGroupBase::DestroyAndRemoveEntity(GUID);
    // Kept for a later sound only when nothing else holds it (a waiting spawn routine does).
    auto audio = std::dynamic_pointer_cast<AudioEntity>(entity);
    // Dropped so that the count below is meaningful. With audio as the last holder it is 1 and the
    // entity may be kept; a spawn routine still waiting makes it 2, and reuse would change the
    // entity under that routine.
    entity.reset();
    if (audio && audio.use_count() == 1 && spareEntities_.size() < kMaxSpareEntities) {
        audio->Reuse(0);
        spareEntities_.push_back(std::move(audio));
    }
}

void AudioEntityManager::Update() {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__Update_Void__Delegate", this);
    // Not every frame does the work, so a finished one-shot can stay a little beyond its length.
    if (CheckUpdateGap()) return;
    updateEffectTimer = engine::Time().time() + updateEffectTimeGap;
    for (const auto& [guid, e] : EntityDict()) {
        e->Update();
        // The cast is unchecked and relies on the group holding AudioEntity objects, which is what
        // the spawn adds. Ids are only collected here, because removing an entity would change the
        // container during the walk.
        if (static_cast<AudioEntity&>(*e).IsAutoDestroyed) ToRemovedEntityList.push_back(guid);
    }
    for (int guid : ToRemovedEntityList) DestroyAndRemoveEntity(guid);
    ToRemovedEntityList.clear();
}

void AudioEntityManager::Clear() {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__Clear_Void__Delegate", this);
    // The sources go with the root; the clip assets back to the caches.
    for (const auto& [guid, e] : EntityDict()) {
        auto& a = static_cast<AudioEntity&>(*e);
        // Must happen before the base class clears the entities; otherwise they would try to hand
        // back sources that were destroyed along with the root.
        a.releaseSource = nullptr;
        a.ReleaseClip();
    }
    if (AudioParent) engine::DestroyImmediate(AudioParent->gameObject());
    // Emptied so that GetAudioSrc builds a new root and ReleaseSource destroys late sources
    // instead of pooling them.
    AudioParent = {};
    spareEntities_.clear();
    EntityGroupBase::Clear();
    ToRemovedEntityList.clear();
}

int AudioEntityManager::UsageEntity(const std::string& usage) const {
    CORV_HOTFIX_HOOK(int, "__AudioEntityManager__UsageEntity_String_Int32__Delegate", this, usage);
    auto it = usageAudioDict.find(usage);
    // An unknown usage and an entry set back to 0 give the same answer, so 0 means no sound and
    // cannot serve as a real id.
    return it == usageAudioDict.end() ? 0 : it->second;
}

bool AudioEntityManager::IsHasPlayAudio(const std::string& name, bool isRelease) {
    CORV_HOTFIX_HOOK(bool, "__AudioEntityManager__IsHasPlayAudio_String_Boolean_Boolean__Delegate", this, name,
                     isRelease);
    for (const auto& [guid, e] : EntityDict()) {
        auto& a = static_cast<AudioEntity&>(*e);
        // A sound still loading has no clip on its source yet and does not count as a match.
        if (!a.AudioSrc || a.IsAutoDestroyed || !a.AudioSrc->clip || !a.AudioData || a.AudioData->AudioName != name)
            continue;
        // With isRelease the matching sound is started again from the beginning. Only the first
        // match is handled, even if several sounds share the name.
        if (isRelease) {
            a.AudioSrc->Stop();
            a.AudioSrc->Play();
        }
        return true;
    }
    return false;
}

void AudioEntityManager::DestroyAllAudio() {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__DestroyAllAudio_Void__Delegate", this);
    // The ids are copied first, because each removal changes the container that would otherwise be
    // walked.
    std::vector<int> guids;
    for (const auto& [guid, e] : EntityDict()) guids.push_back(guid);
    for (int guid : guids) DestroyAndRemoveEntity(guid);
}

void AudioEntityManager::RemoveUsageAudioEntity(const std::string& usage) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__RemoveUsageAudioEntity_String_Void__Delegate", this, usage);
    int id = UsageEntity(usage);
    // The test for 0 avoids the error that removing an unknown id would log.
    if (id != 0) DestroyAndRemoveEntity(id);
}

bool AudioEntityManager::IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) const {
    CORV_HOTFIX_HOOK(bool, "__AudioEntityManager__IsUsageAudioPlaying_String_String_Boolean__Delegate", this, usage,
                     audioName);
    int id = UsageEntity(usage);
    if (id == 0) return false;
    auto* a = dynamic_cast<AudioEntity*>(GetEntity(id).get());
    // Tells whether a sound of this name is registered under the usage, not whether it can be
    // heard: one that is loading or paused counts too.
    return a && a->AudioData && a->AudioData->AudioName == audioName;
}

void AudioEntityManager::ShowHideOfType(eAudioType type, bool flag) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__ShowHideOfType_eAudioType_Boolean_Void__Delegate", this, type, flag);
    for (const auto& [guid, e] : EntityDict()) {
        auto& a = static_cast<AudioEntity&>(*e);
        // Also reaches sounds that are still loading, through the stored flag. Sounds spawned
        // later are not affected; they follow PlayOnStart in their own record.
        if (a.AudioData && a.AudioData->AudioType == type) a.ShowHideEntity(flag);
    }
}

void AudioEntityManager::VolumeOfType(eAudioType type, float value) {
    CORV_HOTFIX_HOOK(void, "__AudioEntityManager__VolumeOfType_eAudioType_Single_Void__Delegate", this, type, value);
    for (const auto& [guid, e] : EntityDict()) {
        auto& a = static_cast<AudioEntity&>(*e);
        // Changes existing sounds only, as the value is not kept for the type; a later spawn uses
        // the volume in its own record.
        if (a.AudioData && a.AudioData->AudioType == type) a.SetVolume(value);
    }
}
