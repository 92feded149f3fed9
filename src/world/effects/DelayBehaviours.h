#pragma once
// Timing parts of effect templates: parts shown late or switched off after a while, hits that
// start after a delay by a downward ray (once or a number of times), a row of sub-effects
// released one after another, and the cooldown gate and one-shot countdown of the slow motion.
// The delays built on the own-time base slow down and speed up with the effect's play speed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects/EffectSettings.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/effects/SimulateTimeScaleControll.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

// Restarts an own-time delay of the given length.
class SimulateDelayPart : public SimulateTimeScaleControllDelay {
public:
    void InitDelayParams() override {
        CORV_HOTFIX_HOOK(void, "__SimulateDelayPart__InitDelayParams_Void__Delegate", this);
        Restart(delayFuncTime);
    }
    void Restart(float seconds);
};

class Delay : public SimulateDelayPart {
public:
    void OnEnable() override;
    void ProcessDelayFunc() override {
        CORV_HOTFIX_HOOK(void, "__Delay__ProcessDelayFunc_Void__Delegate", this);
        DelayFunc();
    }
    void DelayFunc();

    float delayTime = 1.0f;
    std::vector<engine::Ref<engine::Animator>> anims;
    std::vector<engine::Ref<engine::ParticleSystem>> delay_Particles;
};

class DelayActive : public engine::Behaviour {
public:
    void Start() override;
    void DelayFunc();
    float delayTime = 1.0f;
};

class DelayActve : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetActive();
    float dealyTime = 0.3f;
    engine::Ref<engine::GameObject> setObj;
};

class DelayDeactiveSelf : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void DeactiveSelf();
    float delayTime = 5.0f;

private:
    engine::InvokeHandle pending_;
};

class DelayDeactiveChild : public SimulateDelayPart {
public:
    void OnEnable() override;
    void ProcessDelayFunc() override {
        CORV_HOTFIX_HOOK(void, "__DelayDeactiveChild__ProcessDelayFunc_Void__Delegate", this);
        DeactiveChild();
    }
    void DeactiveChild();

    float delayTime = 5.0f;
    std::vector<engine::Ref<engine::GameObject>> goInstances;
    int count = 0;
    bool isDeactive = true;
};

// Switches its collider on after the delay and reports the ground under it as a hit.
class DelayCollisionEnter : public SimulateDelayPart {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessDelayFunc() override {
        CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__ProcessDelayFunc_Void__Delegate", this);
        CollisionEnter();
    }
    void CollisionEnter();

    engine::Ref<engine::EffectSettings> settings;
    float delayTime = 0;
    bool IsDebug = false;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::Collider> colli;
    // The last cast found ground and went to the settings' handler (cleared on enabling).
    bool reported = false;

private:
    void TakeParts();
};

// LoopCount downward casts: the first after FirstDelayTime, each further one LoopDelayTime later.
class LoopDelayCollisonEnter : public SimulateDelayPart {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessDelayFunc() override {
        CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__ProcessDelayFunc_Void__Delegate", this);
        LoopCollionEnter();
    }
    void LoopCollionEnter();

    engine::Ref<engine::EffectSettings> settings;
    float FirstDelayTime = 0;
    float LoopDelayTime = 0;
    int32_t LoopCount = 1;
    engine::Ref<engine::Collider> colli;
    int32_t leftCount = 0;

private:
    void TakeParts();
};

// A row of sub-effects (its direct children), released one every Interval seconds; their hits
// go to the settings above this object.
class InvokeIntervalEfficient : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InvokeAll();
    void InvokeInstance();
    void DisableAllInstances();

    float Interval = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> goInstances;
    engine::Ref<engine::EffectSettings> settings;
    int32_t goIndexActivate = 0, goIndexDeactivate = 0;
    bool isInitialized = false;
    int32_t count = 0;

private:
    void OnSubDeactivated(engine::EffectSettings* sub);
    std::vector<std::pair<engine::Ref<engine::EffectSettings>, int>> deactivatedIds_;
    // The collision handler each sub-effect reports its hits through, one however often released.
    std::vector<std::pair<engine::Ref<engine::EffectSettings>, int>> collisionIds_;
};

// A cooldown gate: calldo runs m_do when ready, then stays shut for m_cd seconds of game time.
class timeCDcontrol {
public:
    timeCDcontrol(std::function<void()> doFn, float cd);
    ~timeCDcontrol();
    void calldo();
    void ResetReady();
    bool isReady() const {
        CORV_HOTFIX_HOOK(bool, "__timeCDcontrol__isReady_Boolean__Delegate", this);
        return m_isReady;
    }
    // One frame of the countdown; false once it is over (it leaves the frame list).
    bool update(float dt);

    std::function<void()> m_do;
    float m_cd = 0;
    float m_count = 0;
    bool m_isReady = true;

private:
    std::shared_ptr<timeCDcontrol*> self_;
    bool registered_ = false;
};

// A one-shot countdown of m_num seconds of game time; stop() drops it without running m_do.
class timeControlOnce {
public:
    timeControlOnce(std::function<void()> doFn, float num);
    ~timeControlOnce();
    void stop();
    bool update(float dt);
    bool running() const {
        CORV_HOTFIX_HOOK(bool, "__timeControlOnce__running_Boolean__Delegate", this);
        return running_;
    }

    std::function<void()> m_do;
    float m_num = 0;
    float m_count = 0;

private:
    std::shared_ptr<timeControlOnce*> self_;
    bool running_ = false;
};
