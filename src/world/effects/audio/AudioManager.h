#pragma once
// The one entry point for music and sounds: two channels (music, sound), each with a volume
// and a stop flag, and a global stop flag. Every request becomes an audio description handed to
// the entity manager's audio group; the manager holds no sources itself. Music proper is only
// the map's background music; everything else, screen music included, is a sound.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Transform;
}
class EntityManager;

namespace Audio {

class AudioManager;

class AManager_Basic {
public:
    explicit AManager_Basic(AudioManager* owner) : audioManager(owner) {}
    virtual ~AManager_Basic() = default;
    virtual void AAwake() { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Basic__AAwake_Void__Delegate", this); }
    virtual void AStart() { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Basic__AStart_Void__Delegate", this); }
    virtual void AOnDestroy() { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Basic__AOnDestroy_Void__Delegate", this); }

    AudioManager* GetAudioManager() const {
        CORV_HOTFIX_HOOK(AudioManager*, "__Audio_AManager_Basic__GetAudioManager_AudioManager__Delegate", this);
        return audioManager;
    }
    float Volume() const {
        CORV_HOTFIX_HOOK(float, "__Audio_AManager_Basic__Volume_Single__Delegate", this);
        return fl_volume;
    }
    bool Stop() const {
        CORV_HOTFIX_HOOK(bool, "__Audio_AManager_Basic__Stop_Boolean__Delegate", this);
        return bl_stop;
    }

    AudioManager* audioManager;
    float fl_volume = 1;
    bool bl_stop = false;
};

class AManager_Music : public AManager_Basic {
public:
    static constexpr const char* MAPMUSICUSAGE = "MapMusic";
    using AManager_Basic::AManager_Basic;
    void AStart() override { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Music__AStart_Void__Delegate", this); }
    void AUpdate() { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Music__AUpdate_Void__Delegate", this); }
    std::unordered_map<std::string, int> _musicDict;
};

class AManager_Sound : public AManager_Basic {
public:
    using AManager_Basic::AManager_Basic;
    void AOnDestroy() override { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Sound__AOnDestroy_Void__Delegate", this); }
    void AUpdate() { CORV_HOTFIX_HOOK(void, "__Audio_AManager_Sound__AUpdate_Void__Delegate", this); }
    float _lastPlayTime = 0;
    std::string _lastPlaySoundName;
};

class AudioManager : public engine::Behaviour {
public:
    // Same-name sounds closer than this (real seconds) are dropped.
    static constexpr float kSameSoundSpacing = 0.4f;

    AudioManager();
    ~AudioManager() override;

    // The live manager (the game manager root's component), or null.
    static AudioManager* Instance();
    // True while the loading screen loads; set at start-up by the game steps.
    static inline std::function<bool()> IsLoading;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayAndCacheSoundWithName(const std::string& audioName);
    void PlayAndCacheSoundWithName(const std::string& audioName, engine::Ref<engine::Transform> parent, float time);
    void PlayAndCacheSoundWithAudioNameKey(const std::string& key);
    void PlayUIJMTY1() {
        CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__PlayUIJMTY1_Void__Delegate", this);
        PlayAndCacheSoundWithName("chuangjuebutton");
    }
    void PlayPersistSoundWithName(const std::string& usage, const std::string& audioName, bool loop, bool replaceOld);
    bool IsPersistSoundPlaying(const std::string& usage, const std::string& audioName) const;
    void StopPersistAudio(const std::string& usage);
    bool IsHasAudioPlay(const std::string& audioName, bool isRelease);
    void LoadMapMusics(int mapId);
    void DestroyMapMusic();
    void DestroyAllMusic();
    void ClearAllAudio();

    bool StopAll() const {
        CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__StopAll_Boolean__Delegate", this);
        return bl_StopAll;
    }
    void SetStopAll(bool value);
    float MusicVolume() const {
        CORV_HOTFIX_HOOK(float, "__Audio_AudioManager__MusicVolume_Single__Delegate", this);
        return aManager_Music->fl_volume;
    }
    void SetMusicVolume(float v);
    float SoundVolume() const {
        CORV_HOTFIX_HOOK(float, "__Audio_AudioManager__SoundVolume_Single__Delegate", this);
        return aManager_Sound->fl_volume;
    }
    void SetSoundVolume(float v);
    bool BlMusicStop() const {
        CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__get_BlMusicStop_Boolean__Delegate", this);
        return bl_StopAll || aManager_Music->bl_stop;
    }
    void SetBlMusicStop(bool v);
    bool BlSoundStop() const {
        CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__get_BlSoundStop_Boolean__Delegate", this);
        return bl_StopAll || aManager_Sound->bl_stop;
    }
    void SetBlSoundStop(bool v);

    std::unique_ptr<AManager_Music> aManager_Music;
    std::unique_ptr<AManager_Sound> aManager_Sound;
    engine::Ref<engine::Transform> PersistMusicParent;
    bool bl_StopAll = false;

private:
    // The play gate: stop flags, the loading screen, an empty name.
    bool CanPlay(const std::string& audioName, bool testName) const;
    // The same-sound spacing; true when the request may go on (and records it).
    bool PassSpacing(const std::string& audioName);
    void SpawnSound(const std::string& audioName, engine::Ref<engine::Transform> parent, float delay);
    void MusicControl(bool stop);
    void SoundControl(bool stop);
};

}  // namespace Audio
