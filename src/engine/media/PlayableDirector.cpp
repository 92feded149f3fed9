/*
 * Moves a play head along timed events and calls the handlers for those it passes. The ticker's
 * frame pass, or a direct call in Manual mode, enters Advance, which sets the new time, hands the
 * covered interval to FireEvents and applies the wrap mode at the end. Notices go through Fire,
 * because a handler may stop, retarget or destroy the director, and its result tells whether the
 * director still exists. The started_ flag separates a paused run from a stopped one, as both have
 * the state Paused.
 */
#include "engine/media/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(PlayableDirector, Behaviour, Field("playableAsset", &PlayableDirector::playableAsset),
          Field("extrapolationMode", &PlayableDirector::extrapolationMode),
          Field("timeUpdateMode", &PlayableDirector::timeUpdateMode), Field("playOnAwake", &PlayableDirector::playOnAwake),
          Field("initialTime", &PlayableDirector::initialTime));

namespace {
ComponentTicker<PlayableDirector>& Ticker() {
    static ComponentTicker<PlayableDirector> t(FramePhase::PostUpdate, &PlayableDirector::UpdateAll);
    return t;
}

template <class... A>
bool Fire(Ref<PlayableDirector> self, const std::function<void(PlayableDirector&, A...)>& fn, const char* what, A... args) {
    // The result is false once the director is gone. The handler is copied before the call, so one
    // that reassigns its own slot does not destroy the function being run.
    if (!fn || !self) return bool(self);
    auto copy = fn;
    try {
        copy(*self, args...);
    } catch (const std::exception& e) {
        LogErrorF("Timeline {} handler on '{}' threw: {}", what, self->name(), e.what());
    }
    return bool(self);
}
}  // namespace

PlayableDirector::PlayableDirector() { Ticker().Add(this); }
PlayableDirector::~PlayableDirector() { Ticker().Remove(this); }

void PlayableDirector::UpdateAll() {
    for (auto& ref : Ticker().Snapshot()) {
        PlayableDirector* d = ref.get();
        if (!d || !d->isActiveAndEnabled() || d->timeUpdateMode == DirectorUpdateMode::Manual) continue;
        d->Advance(d->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time().unscaledDeltaTime()
                                                                              : Time().deltaTime());
    }
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        LogWarningF("PlayableDirector.Play on '{}': no timeline", name());
        return;
    }
    if (state_ == PlayState::Playing) return;
    if (!started_) {
        // Must be set before FireEvents, which gives up after the first handler if started_ is
        // false.
        started_ = true;
        // Events at the start time fire on the first step.
        if (!FireEvents(time_, time_, true)) return;
    }
    state_ = PlayState::Playing;
    Fire<>(Ref<PlayableDirector>(this), played, "played");
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    Fire<>(Ref<PlayableDirector>(this), paused, "paused");
}

void PlayableDirector::Resume() {
    if (started_ && state_ == PlayState::Paused) {
        state_ = PlayState::Playing;
        Fire<>(Ref<PlayableDirector>(this), played, "played");
    }
}

void PlayableDirector::Stop() {
    bool wasStarted = started_;
    state_ = PlayState::Paused;
    started_ = false;
    time_ = initialTime;
    // State and time are already reset here, so the handler sees a stopped director and may start
    // it again. Stopping one that never started only resets it, without a notice.
    if (wasStarted) Fire<>(Ref<PlayableDirector>(this), stopped, "stopped");
}

bool PlayableDirector::FireEvents(double from, double to, bool includeFrom) {
    if (!playableAsset) return true;
    Ref<PlayableDirector> self(this);
    auto asset = playableAsset;  // a handler may replace the asset
    for (const auto& e : asset->events) {
        // Excluding `from` makes an event on a step boundary fire once: with steps 0 to 0.5 and
        // 0.5 to 1, an event at 0.5 belongs to the first step only.
        bool in = includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!in) continue;
        if (!Fire<const TimelineAsset::Event&>(self, onEvent, "event", e)) return false;
        if (playableAsset != asset || !started_) return false;
    }
    return true;
}

void PlayableDirector::Advance(double dt) {
    if (state_ != PlayState::Playing || !playableAsset || dt <= 0) return;
    Ref<PlayableDirector> self(this);
    double dur = duration();
    double from = time_, to = time_ + dt;
    if (to < dur) {
        time_ = to;
        FireEvents(from, to, false);
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            // The state stays Playing. Later steps cover the empty interval from dur to dur, so
            // the last events do not repeat.
            time_ = dur;
            FireEvents(from, dur, false);
            break;
        case DirectorWrapMode::Loop:
            if (dur <= 0) {
                time_ = 0;
                break;
            }
            // With a duration of 10, a head at 9.5 and dt 1, the head lands on 0.5: events after
            // 9.5 up to 10 fire, then those from 0 to 0.5.
            time_ = std::fmod(to, dur);
            if (!FireEvents(from, dur, false) || !self) return;
            // Events from the start of the next loop; several loops in one step fire once.
            FireEvents(0, time_, true);
            break;
        case DirectorWrapMode::None:
            time_ = dur;
            if (!FireEvents(from, dur, false) || !self) return;
            Stop();
            break;
    }
}

void PlayableDirector::OnEnable() {
    // OnDisable clears started_, so this plays again on each enable, not just the first.
    if (playOnAwake && playableAsset && !started_) Play();
}

void PlayableDirector::OnDisable() {
    if (started_) Stop();
}

}  // namespace engine
