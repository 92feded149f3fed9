#pragma once
// A video player's state: source (clip name or URL), prepare, play, pause, stop, position,
// loop and speed, with the prepared, started and loop-point notices. Nothing is decoded: the
// length comes from the caller (0 when unknown, so a video of unknown length ends on its first
// frame of play instead of holding the game forever).
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::string clip;  // clip name
    std::string url;
    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1;
    float length = 0;  // seconds
    float frameRate = 30;

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    void SetTime(double t);
    long frame() const { return long(time_ * frameRate); }

    // Run on the main thread during the frame update.
    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&)> started;
    std::function<void(VideoPlayer&)> loopPointReached;

    static void UpdateAll();
    void Advance(float dt);
    void OnEnable() override;
    void OnDisable() override;

private:
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    double time_ = 0;
};

}  // namespace engine
