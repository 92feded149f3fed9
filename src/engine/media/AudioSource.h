#pragma once
// A sound player's state: its clip, volume, pitch, loop, the playing flag and play position,
// and the one-shots playing over it. Sound time runs in real (unscaled) time, so it goes on
// while the game is paused by a time scale of 0; a clip played once stops at its end.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float pitch = 1;
    float spatialBlend = 0;
    int priority = 128;
    float minDistance = 1, maxDistance = 500;

    float volume() const { return volume_; }
    void SetVolume(float v);
    // Name of the clip ("" without one).
    std::string clipName() const { return clip ? clip->name() : std::string(); }

    // Refused (logged) on an inactive or disabled source or without a clip.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    // Plays clip once over what plays, at volume × scale; refused like Play.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void SetTime(float t);
    int oneShotCount() const { return int(oneShots_.size()); }

    // Advances every playing source by this frame's real time (the frame hook calls it).
    static void UpdateAll();
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float left;
        float volume;
    };
    friend struct AudioSourceFields;
    bool CanPlay(const char* call) const;
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delay_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
