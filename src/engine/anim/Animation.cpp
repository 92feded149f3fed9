/*
 * Plays named clips by advancing the time and weight of one state per clip. Each instance enters
 * itself in a shared ticker set up for the PostUpdate phase, and UpdateAll passes the frame time
 * to the active ones. Play, CrossFade and Blend set up states and fades; Update then moves the
 * fades first and the clocks second. Fades refer to states by name, so a fade whose state has been
 * removed is skipped until it runs out.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/math/Mathf.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(Animation, Behaviour, Field("clip", &Animation::clip), Field("clips", &Animation::clips),
          Field("playAutomatically", &Animation::playAutomatically), Field("wrapMode", &Animation::wrapMode));

namespace {
ComponentTicker<Animation>& Ticker() {
    static ComponentTicker<Animation> t(FramePhase::PostUpdate, &Animation::UpdateAll);
    return t;
}
}  // namespace

Animation::Animation() { Ticker().Add(this); }
Animation::~Animation() { Ticker().Remove(this); }

void Animation::UpdateAll() {
    float dt = Time().deltaTime();
    for (auto& ref : Ticker().Snapshot()) {
        Animation* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(dt);
    }
}

void Animation::SyncClips() {
    // Clips set through serialised fields become states the first time they are needed.
    if (syncedClips_ == clips.size() + 1) return;
    for (auto& c : clips)
        if (c && !Find(c->name())) AddClip(c, c->name());
    if (clip && !Find(clip->name())) AddClip(clip, clip->name());
    syncedClips_ = clips.size() + 1;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string n) {
    if (!c) {
        LogWarningF("Animation.AddClip on '{}': no clip for \"{}\"", name(), n);
        return;
    }
    // A name already in use keeps its state, with time, weight and enabled as they were; only the
    // clip is swapped.
    if (AnimationState* s = Find(n)) {
        s->clip = std::move(c);
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name = std::move(n);
    s->clip = std::move(c);
    // Held by pointer so that an AnimationState* handed out by Find stays valid when the vector
    // grows.
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view n) {
    std::erase_if(states_, [&](const auto& s) { return s->name == n; });
}

AnimationState* Animation::Find(std::string_view n) {
    SyncClips();
    for (auto& s : states_)
        if (s->name == n) return s.get();
    return nullptr;
}

// The first mode that is not Default wins: the state's, then the clip's, then the player's, and
// Once when all three are Default. A Loop clip in a player set to Once therefore loops.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

bool Animation::Play(PlayMode mode) {
    SyncClips();
    if (!clip) {
        LogWarningF("Animation.Play on '{}': no default clip", name());
        return false;
    }
    return Play(clip->name(), mode);
}

bool Animation::Play(std::string_view n, PlayMode mode) {
    AnimationState* target = Find(n);
    if (!target) {
        LogWarningF("Animation.Play on '{}': the clip \"{}\" is not in the animation list", name(), n);
        return false;
    }
    // StopAll resets the other states whatever their layer; StopSameLayer spares those on other
    // layers.
    for (auto& s : states_)
        if (s.get() != target && (mode == PlayMode::StopAll || s->layer == target->layer)) {
            s->enabled = false;
            s->weight = 0;
            s->time = 0;
        }
    // A fade left in the list would overwrite the weight set below at the next Update.
    fades_.clear();
    target->enabled = true;
    target->weight = 1;
    if (!IsPlaying(n) || target->time >= target->length()) target->time = 0;
    return true;
}

void Animation::CrossFade(std::string_view n, float fadeLength, PlayMode mode) {
    AnimationState* target = Find(n);
    if (!target) {
        LogWarningF("Animation.CrossFade on '{}': the clip \"{}\" is not in the animation list", name(), n);
        return;
    }
    fades_.clear();
    // Each fade starts from the weight its state has now, so breaking into a running cross-fade
    // causes no jump. From weights 1 and 0 over 0.3 s, both stand at 0.5 after 0.15 s.
    for (auto& s : states_)
        if (s.get() != target && s->enabled && (mode == PlayMode::StopAll || s->layer == target->layer))
            fades_.push_back({s->name, s->weight, 0, fadeLength, 0});
    // A state that is still enabled keeps its time, so fading back to it goes on from where it is.
    if (!target->enabled) target->time = 0;
    target->enabled = true;
    fades_.push_back({target->name, target->weight, 1, fadeLength, 0});
    // A fade without length is applied now: k is 1 in Update, so the weights go straight to their
    // ends and the faded-out states are switched off.
    if (fadeLength <= 0) Update(0);
}

void Animation::Blend(std::string_view n, float targetWeight, float fadeLength) {
    AnimationState* target = Find(n);
    if (!target) {
        LogWarningF("Animation.Blend on '{}': the clip \"{}\" is not in the animation list", name(), n);
        return;
    }
    target->enabled = true;
    // Only this state's own fade is replaced; unlike in CrossFade, the others run on.
    std::erase_if(fades_, [&](const Fade& f) { return f.name == n; });
    fades_.push_back({target->name, target->weight, targetWeight, fadeLength, 0});
    if (fadeLength <= 0) Update(0);
}

void Animation::Stop() {
    SyncClips();
    fades_.clear();
    for (auto& s : states_) s->enabled = false, s->weight = 0, s->time = 0;
}

void Animation::Stop(std::string_view n) {
    if (AnimationState* s = Find(n)) s->enabled = false, s->weight = 0, s->time = 0;
    // A fade left running would set the weight of the stopped state again at the next Update.
    std::erase_if(fades_, [&](const Fade& f) { return f.name == n; });
}

void Animation::Rewind() {
    SyncClips();
    for (auto& s : states_) s->time = 0;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view n) const {
    for (auto& s : states_)
        if (s->name == n) return s->enabled;
    return false;
}

void Animation::Update(float dt) {
    SyncClips();
    for (auto& f : fades_) {
        f.elapsed += dt;
        float k = f.duration > 0 ? Mathf::Clamp01(f.elapsed / f.duration) : 1.0f;
        if (AnimationState* s = Find(f.name)) {
            s->weight = Mathf::Lerp(f.from, f.to, k);
            // A state faded out to 0 is switched off before the loop below, so its clock does not
            // advance in this step.
            if (k >= 1 && f.to <= 0) s->enabled = false, s->time = 0;
        }
    }
    std::erase_if(fades_, [](const Fade& f) { return f.duration <= 0 || f.elapsed >= f.duration; });
    for (auto& s : states_) {
        if (!s->enabled) continue;
        s->time += dt * s->speed;
        float len = s->length();
        WrapMode m = ModeOf(*s);
        // The test below 0 ends a clip played backwards with a negative speed. A clip of length 0
        // stops at its first update. In the other modes time is not wrapped here and keeps
        // growing, for example to 3.2 in a 1 s loop.
        if (m == WrapMode::Once && (s->time >= len || s->time < 0)) {
            // A clip played once ends at its last frame and stops.
            s->enabled = false;
            s->weight = 0;
            s->time = 0;
        }
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

}  // namespace engine
