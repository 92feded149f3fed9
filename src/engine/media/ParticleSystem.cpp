/*
 * Models a particle system without storing particles: the live count is worked out from system
 * time, emission rate and lifetime whenever it is asked for. Play, Pause, Stop, Clear and Simulate
 * only change flags and time marks, through Each when children are included. Once a frame the
 * shared ticker calls UpdateAll, which passes each active system its time step, and Advance moves
 * the clock and ends systems whose particles have all died.
 */
#include "engine/media/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/Clock.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

namespace {
using Main = engine::ParticleSystem::MainModule;
using Emission = engine::ParticleSystem::EmissionModule;
}  // namespace

CORV_STRUCT(engine::ParticleSystem::MainModule, engine::Member("duration", &Main::duration),
            engine::Member("loop", &Main::loop), engine::Member("startDelay", &Main::startDelay),
            engine::Member("startLifetime", &Main::startLifetime),
            engine::Member("startSpeed", &Main::startSpeed),
            engine::Member("startSize", &Main::startSize),
            engine::Member("startColor", &Main::startColor),
            engine::Member("simulationSpeed", &Main::simulationSpeed),
            engine::Member("playOnAwake", &Main::playOnAwake),
            engine::Member("maxParticles", &Main::maxParticles),
            engine::Member("useUnscaledTime", &Main::useUnscaledTime));
CORV_STRUCT(engine::ParticleSystem::EmissionModule, engine::Member("enabled", &Emission::enabled),
            engine::Member("rateOverTime", &Emission::rateOverTime));

namespace engine {

CORV_TYPE(ParticleSystem, Behaviour, Field("main", &ParticleSystem::main), Field("emission", &ParticleSystem::emission));

namespace {
ComponentTicker<ParticleSystem>& Ticker() {
    static ComponentTicker<ParticleSystem> t(FramePhase::PostUpdate, &ParticleSystem::UpdateAll);
    return t;
}
constexpr float kForever = std::numeric_limits<float>::infinity();
}  // namespace

ParticleSystem::ParticleSystem() { Ticker().Add(this); }
ParticleSystem::~ParticleSystem() { Ticker().Remove(this); }

void ParticleSystem::UpdateAll() {
    for (auto& ref : Ticker().Snapshot()) {
        ParticleSystem* p = ref.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        // Each system chooses its own clock, so one using unscaled time keeps moving while the
        // game's time scale is 0.
        p->Advance(p->main.useUnscaledTime ? Time().unscaledDeltaTime() : Time().deltaTime());
    }
}

// Applies f to this system alone, or to every system the child search returns.
template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto& r : owner()->GetComponentsInChildren<ParticleSystem>(true))
        if (ParticleSystem* p = r.get()) f(*p);
}

float ParticleSystem::EmissionEnd() const {
    // A looping system has no natural end, so only a recorded stop can bound it. A negative
    // stopAt_ means none was recorded.
    float end = main.loop ? kForever : main.startDelay + main.duration;
    if (stopAt_ >= 0) end = Mathf::Min(end, stopAt_);
    return end;
}

int ParticleSystem::particleCount() const {
    // Particles can exist while playing, while paused, or while finishing after a stop that left
    // them alive.
    if (!emission.enabled || (!playing_ && stopAt_ < 0 && !paused_)) return 0;
    // Live particles are those emitted between from and to. At rate 10, lifetime 5 and time 8 the
    // window is 3 to 8, giving 50; had emission stopped at 6, it would be 3 to 6, giving 30.
    // Changing the rate therefore changes the count at once, for past emission too.
    float from = Mathf::Max(Mathf::Max(main.startDelay, clearedAt_), time_ - main.startLifetime);
    float to = Mathf::Min(time_, EmissionEnd());
    if (to <= from) return 0;
    // The epsilon keeps frame-summed float time from losing a particle at whole counts.
    double n = std::floor(double(emission.rateOverTime) * double(to - from) + 1e-4);
    // Caps the count, so rate 300 over 5 s gives 1000 rather than 1500 with the default limit. A
    // negative limit counts as 0.
    return int(Mathf::Min(float(n), float(Mathf::Max(0, main.maxParticles))));
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && emission.enabled && time_ >= main.startDelay && time_ < EmissionEnd();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A playing system counts as alive even with no particles yet, for example during its start
    // delay or while paused.
    auto alive = [](const ParticleSystem& p) { return p.playing_ || p.particleCount() > 0; };
    if (!withChildren) return alive(*this);
    for (auto& r : owner()->GetComponentsInChildren<ParticleSystem>(true))
        if (r && alive(*r)) return true;
    return false;
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was, and a playing one is left alone. One that is only
        // finishing its particles has playing_ false, so it falls through and restarts from 0,
        // dropping them.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        p.playing_ = true;
        p.time_ = 0;
        p.stopAt_ = -1;
        p.clearedAt_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // Also accepts a system that has stopped emitting, which freezes its remaining particles.
        if (p.playing_ || p.stopAt_ >= 0) p.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [behavior](ParticleSystem& p) {
        // Read before the flags are cleared on the next line. Together with the stopAt_ test below
        // it makes a repeated stop harmless: the first stop time stands, and the particles' end is
        // not pushed back.
        bool wasRunning = p.playing_ || p.paused_;
        p.playing_ = p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmitting && wasRunning && p.stopAt_ < 0) {
            // Live particles finish their lives.
            p.stopAt_ = p.time_;
        } else if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            p.stopAt_ = -1;
            p.time_ = 0;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Moves the start of the live window up to now. Emission goes on, so new particles count from
    // here.
    Each(withChildren, [](ParticleSystem& p) { p.clearedAt_ = p.time_; });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    Each(withChildren, [t, restart](ParticleSystem& p) {
        // Without restart, a system that is neither playing nor paused still begins from 0, since
        // it has no running state to continue.
        if (restart || (!p.playing_ && !p.paused_)) {
            p.playing_ = true;
            p.time_ = 0;
            p.stopAt_ = -1;
            p.clearedAt_ = 0;
        }
        // Has to come before Advance, which ignores paused systems.
        p.paused_ = false;
        p.Advance(t);
        p.paused_ = p.playing_;  // a simulated system holds where it got to
    });
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || (!playing_ && stopAt_ < 0)) return;
    // Negative steps are dropped, so system time never runs backwards here.
    time_ += Mathf::Max(0.0f, dt * main.simulationSpeed);
    float end = EmissionEnd();
    // The last particle outlives emission by one lifetime: duration 5 with lifetime 5 and no delay
    // ends at 10, and a stop at 3 ends at 8. For a loop that was not stopped, end is infinite and
    // this stays false.
    if (time_ >= end + main.startLifetime) {
        // Everything emitted has died: a one-shot system ends by itself.
        playing_ = false;
        stopAt_ = -1;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        // Clearing both flags first makes Play restart from 0 instead of resuming or returning
        // early. Only this system is started, as children get their own OnEnable.
        playing_ = false;
        paused_ = false;
        Play(false);
    }
}

}  // namespace engine
