#pragma once
// Stand-alone slow motion: the engine's time scale drops to m_timeScale for m_totalTime of real
// time while the camera's field of view zooms in and back out; at most once per 4 s of game time.
// And the scale-in of skill effects: a target grows from nothing to its full size over TotalTime.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class timeCDcontrol;
class timeControlOnce;
class numberAddProcess;

class SlowPlay : public engine::Behaviour {
public:
    static constexpr float kCooldown = 4.0f;
    static inline SlowPlay* instance = nullptr;

    SlowPlay();
    ~SlowPlay() override;
    void Update() override;

    void start() {
        CORV_HOTFIX_HOOK(void, "__SlowPlay__start_Void__Delegate", this);
        RunThroughCooldown();
    }
    void bossDie() {
        CORV_HOTFIX_HOOK(void, "__SlowPlay__bossDie_Void__Delegate", this);
        RunThroughCooldown();
    }
    void SlowPlayReset();
    void clear();
    bool cooldownReady() const;

    // The camera whose field of view zooms (the main camera when empty).
    engine::Ref<engine::Camera> FollowCamera;
    float initialCameraview = 45;
    float targetCameraview = 35;
    float m_totalTime = 1.2f;
    float m_speedbili = 0.8f;
    float m_timeScale = 0.06f;
    // Per-frame steps; a step returning false is done and leaves the list.
    std::vector<std::function<bool(float dt)>> m_update;
    // The 4 s gate in front of the slow motion.
    std::unique_ptr<timeCDcontrol> m_slowplaycd;

private:
    void RunThroughCooldown();
    void StartSlow();
    void SetView(float v);
    void Tween(float from, float to, float time, std::function<void()> done);
    void After(float time, std::function<void()> act);
    void MakeCooldown();
    // The one-shot timers under way (finished ones are dropped when the next starts).
    std::vector<std::unique_ptr<timeControlOnce>> onces_;
    // The field-of-view tweens under way, number tweens on the per-frame list (finished ones
    // are dropped when the next starts).
    std::vector<std::unique_ptr<numberAddProcess>> tweens_;
};

class ScaleGameobject : public engine::Behaviour {
public:
    void OnEnable() override {
        CORV_HOTFIX_HOOK(void, "__ScaleGameobject__OnEnable_Void__Delegate", this);
        Init();
    }
    void OnDisable() override;
    void Update() override;
    void Init();
    void SetTaregtScale(float x, float y, float z);

    engine::Ref<engine::Transform> TargetTransform;
    float TotalTime = 2;
    float timer = 0;
    engine::Vector3 speed;
};
