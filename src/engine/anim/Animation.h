#pragma once
// The legacy animation player: named clips, each with a state (time, speed, weight, enabled)
// advanced by game time once per frame. Play starts a clip alone; Blend and CrossFade weigh
// several. Clips that wrap Once stop at their end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"

namespace engine {

class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;
    int layer = 0;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
};

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // The default clip, played on enable when playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;  // serialised list; states are made from it
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> c, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return int(states_.size()); }
    // The state of a clip by name; null when there is none.
    AnimationState* operator[](std::string_view name) { return Find(name); }
    AnimationState* Find(std::string_view name);

    // False (logged) when there is no such clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Sample() {}
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Advances every enabled state by dt seconds (the per-frame hook passes the frame time).
    using Behaviour::Update;
    void Update(float dt);
    static void UpdateAll();

    void OnEnable() override;

private:
    struct Fade {
        std::string name;
        float from, to, duration, elapsed;
    };
    void SyncClips();
    WrapMode ModeOf(const AnimationState& s) const;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Fade> fades_;
    size_t syncedClips_ = 0;
};

}  // namespace engine
