/*
 * Tracks sound playback as timers and flags. Each source joins a shared ticker on construction and
 * leaves it on destruction; after the frame's update, UpdateAll hands unscaled time to Advance,
 * which counts down one-shots, uses up any delay and moves the play position.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/media/AudioListener.h"
#include "engine/math/Mathf.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

// A friend of AudioSource, so the type registration can reach the private volume_ field.
struct AudioSourceFields {
    static auto Volume() { return &AudioSource::volume_; }
};

CORV_TYPE(AudioSource, Behaviour, Field("clip", &AudioSource::clip), Field("loop", &AudioSource::loop),
          Field("mute", &AudioSource::mute), Field("playOnAwake", &AudioSource::playOnAwake),
          Field("pitch", &AudioSource::pitch), Field("volume", AudioSourceFields::Volume()),
          Field("spatialBlend", &AudioSource::spatialBlend), Field("priority", &AudioSource::priority),
          Field("minDistance", &AudioSource::minDistance), Field("maxDistance", &AudioSource::maxDistance));
namespace {
ComponentTicker<AudioSource>& Ticker() {
    static ComponentTicker<AudioSource> t(FramePhase::PostUpdate, &AudioSource::UpdateAll);
    return t;
}
}  // namespace

AudioSource::AudioSource() { Ticker().Add(this); }
AudioSource::~AudioSource() { Ticker().Remove(this); }

void AudioSource::UpdateAll() {
    // The global pause freezes positions, delays and one-shots alike, without changing any
    // source's own flags.
    if (AudioListener::pause) return;
    float dt = Time().unscaledDeltaTime();
    for (auto& ref : Ticker().Snapshot())
        if (AudioSource* s = ref.get(); s && s->isActiveAndEnabled()) s->Advance(dt);
}

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

bool AudioSource::CanPlay(const char* call) const {
    if (!isActiveAndEnabled()) {
        LogWarningF("AudioSource.{} on '{}': the source is disabled or its object inactive", call, name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        LogWarningF("AudioSource.Play on '{}': no clip", name());
        return;
    }
    // Playing again restarts from 0 and also lifts a pause; one-shots already running are left
    // alone.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Set after Play, which resets delay_ to 0. Negative delays count as none.
    if (playing_) delay_ = Mathf::Max(0.0f, seconds);
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = delay_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float t) {
    float len = clip ? clip->length : 0.0f;
    time_ = Mathf::Clamp(t, 0.0f, len);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        LogWarningF("AudioSource.PlayOneShot on '{}': no clip", name());
        return;
    }
    // Duration is fixed here from the current pitch: a 3 s clip at pitch 2 lasts 1.5 s, and later
    // pitch changes do not affect it. The 0.01 floor avoids dividing by zero.
    float len = oneShot->length / Mathf::Max(std::abs(pitch), 0.01f);
    oneShots_.push_back({oneShot, len, volume_ * volumeScale});
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    // One-shots run down before the main clip is checked, so they finish even on a source that
    // plays nothing else.
    for (auto& s : oneShots_) s.left -= dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= 0; });
    if (!playing_ || !clip) return;
    if (delay_ > 0) {
        // Time left over from the delay goes to playback: delay 0.1 with dt 0.25 moves the clip by
        // 0.15 at pitch 1.
        float used = Mathf::Min(delay_, dt);
        delay_ -= used;
        dt -= used;
    }
    time_ += dt * std::abs(pitch);
    float len = clip->length;
    if (time_ < len) return;
    if (loop && len > 0) {
        // Keeps the overshoot so loops stay in step: length 2 and time 2.3 continue at 0.3. The
        // len > 0 test keeps fmod from a zero divisor.
        time_ = std::fmod(time_, len);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    // Runs on every enable, so re-enabling a source starts its clip over.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
