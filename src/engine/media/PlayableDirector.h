#pragma once
// The director that plays a timeline (play, pause, resume, stop, time, wrap at the end) and
// reports each event as playback crosses it, and its played, paused and stopped notices.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/TimelineAsset.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

class PlayableDirector : public Behaviour {
public:
    PlayableDirector();
    ~PlayableDirector() override;

    std::shared_ptr<TimelineAsset> playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = true;
    double initialTime = 0;

    double duration() const { return playableAsset ? playableAsset->duration : 0.0; }
    double time() const { return time_; }
    // Moves the play head without firing the events it jumps over.
    void SetTime(double t) { time_ = t < 0 ? 0 : t; }
    PlayState state() const { return state_; }

    // Plays the asset from the start (or from where Pause left it); refused (logged) without one.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset) {
        playableAsset = std::move(asset);
        time_ = initialTime;
        Play();
    }
    void Pause();
    void Resume();
    // Back to the start, not playing; the stopped notice runs.
    void Stop();
    // Advances the play head by dt now (Manual mode and tests), firing events and the end rule.
    void Advance(double dt);

    std::function<void(PlayableDirector&, const TimelineAsset::Event&)> onEvent;
    std::function<void(PlayableDirector&)> played;
    std::function<void(PlayableDirector&)> paused;
    std::function<void(PlayableDirector&)> stopped;

    static void UpdateAll();
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FireEvents(double from, double to, bool includeFrom);
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    bool started_ = false;  // between Play and Stop
};

}  // namespace engine
