#pragma once
// The group of sounds: one clip on one pooled audio source per entity, taken from the object
// cache or loaded from its audio bundle through the bundle manager, removed when a one-shot has
// played through, with named usage slots so a caller can replace or stop "its" sound.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
namespace AssetBundles {
class LoadedAssetOjbect;
}

enum class eAudioType : int32_t { Sound = 0, Music = 1 };
enum class eAudioLoopType : int32_t { Once = 0, Loop = 1 };
enum class eAudioSpaceType : int32_t { Two_D = 0, Three_D = 1 };

class AudioData : public EntityDataBase {
public:
    std::string AudioName;
    std::string Usage;
    float DelayTime = 0;
    eAudioType AudioType = eAudioType::Sound;
    eAudioLoopType AudioLoopType = eAudioLoopType::Once;
    eAudioSpaceType AudioSpaceType = eAudioSpaceType::Two_D;
    engine::Ref<engine::Transform> AttachTransfrom;
    engine::Vector3 SpacePosition;
    float Volume = 1;
    bool PlayOnStart = true;
    std::function<void(int, std::shared_ptr<engine::AudioClip>, engine::Ref<engine::AudioSource>, const std::string&)>
        LoadAssetSuccessCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__AudioData__Dispose_Void__Delegate", this);
        AttachTransfrom = {};
        LoadAssetSuccessCallBack = nullptr;
    }
};

class AudioEntity : public EntityBase {
public:
    explicit AudioEntity(int uid) { SetGUID(uid); }
    std::shared_ptr<::AudioData> AudioData;
    // The loaded clip asset: lent by the object cache or made by a bundle load; handed back to
    // the cache when the entity goes.
    AssetBundles::LoadedAssetOjbect* AudioClip = nullptr;
    engine::Ref<engine::AudioSource> AudioSrc;
    bool IsPlayAudio = true;
    float LastTime = 0;
    bool IsAutoDestroyed = false;
    float StartTime = 0;
    std::string audioName;
    const std::string& AudioName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__AudioEntity__get_AudioName_String__Delegate", this);
        return audioName;
    }

    void Destroy() override;
    void Init(EntityData usedata) override;
    void Show() override;
    void Update() override;
    void ShowHideEntity(bool flag) override;
    void Play();
    void SetVolume(float v);
    void BindAudio(AssetBundles::LoadedAssetOjbect* clip, engine::Ref<engine::AudioSource> src);
    // The clip the bound asset holds; none without an asset or when it holds no clip.
    std::shared_ptr<engine::AudioClip> Clip() const;
    // Offers the bound clip asset to the permanent cache, else pools it under the sound's name;
    // without an object cache it is let go (its bundle closes). The entity forgets it.
    void ReleaseClip();
    // Back to a fresh entity under a new GUID (a pooled entity reused for the next sound).
    void Reuse(int uid);
    // Where a destroyed entity hands its source back (the group's idle pool).
    std::function<void(engine::Ref<engine::AudioSource>)> releaseSource;
};

class AudioEntityManager : public EntityGroupBase {
public:
    // Idle sources kept for reuse.
    static constexpr int kMaxIdleSources = 10;
    static constexpr const char* kSourceName = "AudioSource";
    // Clip assets the object cache keeps per sound name, so a recent sound plays again without a
    // bundle load.
    static constexpr int kMaxPooledClips = 10;
    // Finished entities kept for the next sounds (a sound restarted again and again makes none).
    static constexpr size_t kMaxSpareEntities = 10;

    AudioEntityManager();
    ~AudioEntityManager() override;

    void AddEntity(int GUID, EntityPtr entity) override;
    void Clear() override;
    void Update() override;
    void DestroyAndRemoveEntity(int GUID) override;

    bool IsHasPlayAudio(const std::string& name, bool isRelease);
    void DestroyAllAudio();
    void RemoveUsageAudioEntity(const std::string& usage);
    bool IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) const;
    void ShowHideMusic(bool flag) {
        CORV_HOTFIX_HOOK(void, "__AudioEntityManager__ShowHideMusic_Boolean_Void__Delegate", this, flag);
        ShowHideOfType(eAudioType::Music, flag);
    }
    void ShowHideSound(bool flag) {
        CORV_HOTFIX_HOOK(void, "__AudioEntityManager__ShowHideSound_Boolean_Void__Delegate", this, flag);
        ShowHideOfType(eAudioType::Sound, flag);
    }
    void OnMusicVolumeChanged(float value) {
        CORV_HOTFIX_HOOK(void, "__AudioEntityManager__OnMusicVolumeChanged_Single_Void__Delegate", this, value);
        VolumeOfType(eAudioType::Music, value);
    }
    void OnSoundVolumeChanged(float value) {
        CORV_HOTFIX_HOOK(void, "__AudioEntityManager__OnSoundVolumeChanged_Single_Void__Delegate", this, value);
        VolumeOfType(eAudioType::Sound, value);
    }
    // An idle source under the root, inactive.
    engine::Ref<engine::AudioSource> GetAudioSrc();
    // The usage's entity id (0 = none).
    int UsageEntity(const std::string& usage) const;

    engine::Ref<engine::Transform> AudioParent;

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine SpawnRoutine(AudioEntityManager* self, std::weak_ptr<int> life, int GUID,
                                        std::shared_ptr<AudioEntity> entity);
    void OnAudioLoadOver(AudioEntity& entity);
    // The spawn's end once the clip is there: a source, then the sound starts.
    static void FinishSpawn(AudioEntityManager* self, int GUID, AudioEntity& entity,
                            AssetBundles::LoadedAssetOjbect* clip);
    void CheckAddUsageEntity(const EntityPtr& entity);
    void CheckRemoveUsageEntity(int GUID);
    void ShowHideOfType(eAudioType type, bool flag);
    void VolumeOfType(eAudioType type, float value);
    void ReleaseSource(engine::Ref<engine::AudioSource> src);

    std::vector<int> ToRemovedEntityList;
    std::unordered_map<std::string, int> usageAudioDict;
    // A clip asset of the name the object cache holds (taken out of it), none when none.
    static AssetBundles::LoadedAssetOjbect* SpawnCachedClip(const std::string& name);

    std::vector<std::shared_ptr<AudioEntity>> spareEntities_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
