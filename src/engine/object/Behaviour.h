#pragma once
// The per-frame script base. Game managers, panels and widgets derive from it and override
// the hooks they need. Hooks run on the main thread; an exception out of a hook is caught,
// logged with its source and the frame goes on.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace engine {

class Collider;

// Identifies one delayed or repeating call.
struct InvokeHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const InvokeHandle&) const = default;
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable inside the call when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle. Awake once when the component first comes alive on an active object;
    // OnEnable on each activation; Start once before the first Update; OnDestroy only when
    // Awake ran.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // Physics: another collider began or stopped overlapping a trigger of this object (once
    // per fixed step, main thread).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // Each fixed step while the overlap lasts, from the step after the enter on.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    // Rendering: a renderer of this object is about to be drawn by Camera::current().
    virtual void OnWillRenderObject() {}

    // Runs r synchronously up to its first suspension; the routine then belongs to this
    // behaviour and ends when it is stopped, the object is deactivated or destroyed. Refused
    // (logged, empty handle) when the object is inactive.
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle h);
    void StopAllCoroutines();

    // Delayed and repeating calls in game time; they run while the behaviour exists.
    InvokeHandle Invoke(std::function<void()> fn, float delay);
    InvokeHandle InvokeRepeating(std::function<void()> fn, float delay, float period);
    // By method name through the type registry (logged error when the method is unknown).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(InvokeHandle h);
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(InvokeHandle h) const;
    bool IsInvoking(std::string_view method) const;

    // Calls a method registered by name on this behaviour. False when there is none.
    bool CallMethod(std::string_view method, const std::any& arg = {});

    bool awakeCalled() const { return awoken_; }
    bool startCalled() const { return started_; }

private:
    friend class ObjectLifecycle;
    friend class RoutineScheduler;
    friend class BehaviourLists;
    friend class InvokeScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    int32_t updateIndex_ = -1;     // slot in the runtime's per-frame list
    int32_t startIndex_ = -1;      // slot in the list of pending Starts
    uint32_t routineCount_ = 0;
    uint32_t invokeCount_ = 0;
};

}  // namespace engine
