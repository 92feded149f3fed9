#pragma once
// The group of sounds. Partial: records and entities; playing comes with the sound feature.
#include <string>

#include "world/entity/EntityGroupOf.h"

class AudioData : public EntityDataBase {
public:
    std::string AudioName;
    std::string Usage;
    int AudioType = 0;  // 0 sound, 1 music
    bool Loop = false;
    void Dispose() override {}
};

class AudioEntityManager : public EntityGroupOf<AudioData> {
public:
    AudioEntityManager() : EntityGroupOf(eEntityType::Audio) {}
    bool IsHasPlayAudio(const std::string& name, bool isRelease);
    void DestroyAllAudio();
    void RemoveUsageAudioEntity(const std::string& usage);
    bool IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) const;
    void ShowHideMusic(bool flag) { ShowHideOfType(1, flag); }
    void ShowHideSound(bool flag) { ShowHideOfType(0, flag); }
    void OnMusicVolumeChanged(float value) { musicVolume = value; }
    void OnSoundVolumeChanged(float value) { soundVolume = value; }
    float musicVolume = 1, soundVolume = 1;

private:
    void ShowHideOfType(int type, bool flag);
};
