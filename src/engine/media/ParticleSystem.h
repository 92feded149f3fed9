#pragma once
// A particle system's state: its main settings (duration, loop, start delay, lifetime, speed,
// size, colour, simulation speed), emission rate, and the play, pause and stop state with the
// time and the number of live particles it implies. Play, Stop and Pause reach the systems
// below it by default. Simulated in game time, once per frame.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float simulationSpeed = 1;
        bool playOnAwake = true;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };
    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances by t seconds now (restarting first when restart).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particleCount() == 0; }
    bool isEmitting() const;
    // Playing, or particles still alive (in this system or, withChildren, below it).
    bool IsAlive(bool withChildren = true) const;
    float time() const { return time_; }
    int particleCount() const;

    static void UpdateAll();
    void Advance(float dt);

    void OnEnable() override;

private:
    template <class F>
    void Each(bool withChildren, F&& f);
    float EmissionEnd() const;  // system time when emission stops
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;     // system time since Play
    float stopAt_ = -1;  // system time of a Stop that left particles alive; -1 none
    float clearedAt_ = 0;  // particles emitted before this system time are gone
};

}  // namespace engine
