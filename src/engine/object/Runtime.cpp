/*
 * Drives the engine frame by frame. Tick runs one frame in a fixed order of hooks, posted tasks,
 * behaviour calls, timers, routines and deferred destroys; RunFrames, AdvanceTo and PumpUntil call
 * it in a loop and may first move a virtual clock on. Hooks, probes, flags and the task queue live
 * in one shared State, of which only the queue is guarded by a mutex, so other threads hand in
 * work through PostToMainThread. Reset empties the schedulers and deletes the scene objects.
 */
#include "engine/object/Runtime.h"

#include <chrono>
#include <deque>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/InvokeScheduler.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Objects.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/object/RuntimeState.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
};

struct State {
    // A deque keeps hooks in place while a hook adds others; removed ones are only marked
    // until no hook runs, since a hook may remove itself.
    std::deque<Hook> hooks;
    std::vector<std::pair<int, std::function<bool()>>> probes;
    int nextId = 1;
    int hookDepth = 0;
    bool hooksDirty = false;
    bool paused = false;
    bool quit = false;
    bool inFrame = false;
    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> draining;
};

State& S() {
    static State s;
    return s;
}

void RunHooks(FramePhase phase) {
    State& s = S();
    ++s.hookDepth;
    // A hook added during this pass lies beyond n: for the same phase it first runs next frame,
    // for a later phase still in this one.
    size_t n = s.hooks.size();
    for (size_t i = 0; i < n; ++i) {
        Hook& h = s.hooks[i];
        if (h.phase != phase || h.removed || !h.fn) continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            LogErrorF("frame hook threw: {}", e.what());
        } catch (...) {
            LogError("frame hook threw an unknown exception");
        }
    }
    if (--s.hookDepth == 0 && s.hooksDirty) {
        std::erase_if(s.hooks, [](const Hook& h) { return h.removed; });
        s.hooksDirty = false;
    }
}

void DrainMainThread() {
    State& s = S();
    {
        std::lock_guard lock(s.queueMutex);
        // The tasks run after the lock is released, so a task may post another without deadlock;
        // that one lands in queue and runs next frame.
        s.draining.swap(s.queue);
    }
    for (auto& fn : s.draining) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogErrorF("main-thread task threw: {}", e.what());
        } catch (...) {
            LogError("main-thread task threw an unknown exception");
        }
    }
    s.draining.clear();
}

template <void (Behaviour::*Hook)()>
void ForEachStarted(const char* name) {
    auto& list = BehaviourLists::updates();
    BehaviourLists::BeginIterate();
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->startCalled()) continue;
        try {
            (b->*Hook)();
        } catch (const std::exception& e) {
            ObjectLifecycle::LogHookError(name, *b, e.what());
        } catch (...) {
            ObjectLifecycle::LogHookError(name, *b, "unknown exception");
        }
    }
    BehaviourLists::EndIterate();
}

VirtualClock* Virtual() { return dynamic_cast<VirtualClock*>(&Time()); }

template <class F>
void Broadcast(const char* name, F&& call) {
    // Gathered as handles first, because a callback may destroy other behaviours or change the
    // tree: r.get() then gives null for those gone, and they are skipped.
    std::vector<Ref<Behaviour>> all;
    detail::VisitAllComponents(false, [&](Component& c) {
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->awakeCalled()) all.push_back(RefOf(*b));
        return true;
    });
    for (auto& r : all)
        if (Behaviour* b = r.get()) ObjectLifecycle::Guard(name, *b, [&] { call(*b); });
}

}  // namespace

void Runtime::Tick() {
    State& s = S();
    if (s.inFrame) {
        LogError("Runtime::Tick called from inside a frame");
        return;
    }
    s.inFrame = true;
    Clock& c = Time();
    c.BeginFrame();
    RunHooks(FramePhase::FrameStart);
    DrainMainThread();
    RunHooks(FramePhase::Input);
    BehaviourLists::RunStarts();
    for (int steps = c.TakeFixedSteps(); steps > 0; --steps) {
        c.SetInFixedStep(true);
        ForEachStarted<&Behaviour::FixedUpdate>("FixedUpdate");
        RunHooks(FramePhase::FixedUpdate);
        RoutineScheduler::RunFixedStep();
        c.SetInFixedStep(false);
    }
    RunHooks(FramePhase::PreUpdate);
    // Picks up behaviours that came in during the fixed steps, so that they start before their
    // first Update.
    BehaviourLists::RunStarts();
    ForEachStarted<&Behaviour::Update>("Update");
    InvokeScheduler::RunPhase();
    RoutineScheduler::RunPhase(false);
    RunHooks(FramePhase::PostUpdate);
    ForEachStarted<&Behaviour::LateUpdate>("LateUpdate");
    RunHooks(FramePhase::PostLateUpdate);
    ForEachStarted<&Behaviour::OnGUI>("OnGUI");
    RoutineScheduler::RunPhase(true);
    // Comes after the last behaviour and routine calls, so an object destroyed in Update without
    // delay is still reachable through its handles in LateUpdate; the EndOfFrame hooks run once it
    // is gone.
    RuntimeState::RunDeferredDestroys();
    RunHooks(FramePhase::EndOfFrame);
    BehaviourLists::Compact();
    s.inFrame = false;
}

// Widened to double, 0.02f is about 0.01999999955; rounding to nine decimals gives 0.02, so 50
// frames add up to one second. Quit ends the loop after the frame in progress.
void Runtime::RunFrames(int n, float dt) {
    VirtualClock* vc = Virtual();
    if (!vc) {
        LogError("Runtime::RunFrames needs a VirtualClock");
        return;
    }
    // A float frame length such as 0.02f is meant as the decimal value, so sums of frames
    // land on whole seconds.
    double step = std::round(double(dt) * 1e9) / 1e9;
    for (int i = 0; i < n && !S().quit; ++i) {
        vc->AdvanceReal(step);
        Tick();
    }
}

void Runtime::AdvanceTo(double t, float dt) {
    VirtualClock* vc = Virtual();
    if (!vc) {
        LogError("Runtime::AdvanceTo needs a VirtualClock");
        return;
    }
    if (dt <= 0) dt = 1.0f / 30.0f;
    while (vc->RealNow() + 1e-9 < t && !S().quit) {
        // The last frame is cut short to land on t: from 0 to 0.6 with dt 0.25 the steps are 0.25,
        // 0.25 and 0.1.
        double step = std::min<double>(dt, t - vc->RealNow());
        vc->AdvanceReal(step);
        Tick();
    }
}

bool Runtime::PumpUntil(const std::function<bool()>& cond, double realTimeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realTimeoutSeconds);
    while (true) {
        if (cond()) return true;
        // The deadline is real time even under a virtual clock. A timeout of zero tests the
        // condition but runs no frame.
        if (std::chrono::steady_clock::now() >= deadline) return cond();
        bool busy = false;
        for (auto& [id, probe] : S().probes)
            if (probe && probe()) busy = true;
        if (VirtualClock* vc = Virtual()) {
            // Virtual time moves only when no probe is busy, so simulated timeouts do not run out
            // while real work is pending. A target rate of 60 gives steps of 1/60 s, no positive
            // target gives 1/30 s.
            if (!busy) {
                int fps = vc->targetFrameRate() > 0 ? vc->targetFrameRate() : 30;
                vc->AdvanceReal(1.0 / fps);
            }
        }
        Tick();
        if (cond()) return true;
        // Let peers on other threads and processes work.
        std::this_thread::sleep_for(std::chrono::milliseconds(busy ? 1 : 0));
    }
}

void Runtime::Pause(bool paused) {
    // Set before the broadcast, so callbacks asking isPaused get the new state. Tick does not read
    // the flag: frames run for as long as the caller ticks.
    S().paused = paused;
    Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

bool Runtime::isPaused() { return S().paused; }

void Runtime::Focus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    if (S().quit) return;
    // Set first, so a Quit called from OnApplicationQuit returns at once and the broadcast is not
    // repeated until Reset clears the flag.
    S().quit = true;
    Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

bool Runtime::quitRequested() { return S().quit; }

void Runtime::PostToMainThread(std::function<void()> fn) {
    State& s = S();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back(std::move(fn));
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    State& s = S();
    int id = s.nextId++;
    s.hooks.push_back({id, phase, std::move(fn), false});
    return id;
}

void Runtime::RemoveFrameHook(int id) {
    State& s = S();
    for (auto& h : s.hooks)
        if (h.id == id && !h.removed) {
            // The mark stops the hook for the rest of a running pass; erasing it there would
            // destroy a function that may be executing and shift the hooks behind it.
            h.removed = true;
            if (s.hookDepth > 0)
                s.hooksDirty = true;
            else
                std::erase_if(s.hooks, [](const Hook& x) { return x.removed; });
            return;
        }
}

int Runtime::AddBusyProbe(std::function<bool()> busy) {
    State& s = S();
    int id = s.nextId++;
    s.probes.emplace_back(id, std::move(busy));
    return id;
}

void Runtime::RemoveBusyProbe(int id) {
    std::erase_if(S().probes, [id](const auto& p) { return p.first == id; });
}

int Runtime::frameCount() { return Time().frameCount(); }

bool Runtime::inFrame() { return S().inFrame; }

void Runtime::Reset(bool clearHooks) {
    State& s = S();
    // Routine frames go while the objects still exist, since destroying a frame runs the
    // destructors of its locals, which may refer to them. The object table is emptied only after
    // the roots are deleted.
    RoutineScheduler::Clear();
    InvokeScheduler::Clear();
    RuntimeState::ClearDeferredDestroys();
    while (Transform* root = ObjectLifecycle::firstRoot()) ObjectLifecycle::DeleteSilently(*root->owner());
    BehaviourLists::Clear();
    ObjectTable::Clear();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.paused = false;
    s.quit = false;
    if (clearHooks) {
        s.hooks.clear();
        s.probes.clear();
    }
}

}  // namespace engine
