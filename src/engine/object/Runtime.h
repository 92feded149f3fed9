#pragma once
// The process loop. Each Tick runs one frame in this order: frame-start hooks (right after the
// clock moves), main-thread queue, input hooks,
// pending Starts, fixed steps (FixedUpdate, then FixedUpdate hooks, per step), PreUpdate
// hooks, Update, invokes, routines, PostUpdate hooks, LateUpdate, PostLateUpdate hooks,
// OnGUI, end-of-frame routines, deferred destroys, EndOfFrame hooks. Main thread only, except
// PostToMainThread.
#include <functional>

namespace engine {

enum class FramePhase { FrameStart, Input, FixedUpdate, PreUpdate, PostUpdate, PostLateUpdate, EndOfFrame, Count };

class Runtime {
public:
    // One frame at the installed clock's current real time.
    static void Tick();
    // n frames of dt real seconds each; needs a VirtualClock (logged error otherwise).
    static void RunFrames(int n, float dt);
    // Frames of dt until the virtual real time reaches t.
    static void AdvanceTo(double t, float dt = 1.0f / 30.0f);
    // Runs frames until cond holds or realTimeoutSeconds of wall time have passed; with a
    // VirtualClock, virtual time moves one target frame per frame while no busy probe says
    // I/O is pending. Returns whether cond held.
    static bool PumpUntil(const std::function<bool()>& cond, double realTimeoutSeconds);

    // Application pause/resume and focus, broadcast to every behaviour of active objects.
    static void Pause(bool paused);
    static bool isPaused();
    static void Focus(bool focused);
    // Broadcasts OnApplicationQuit once and raises quitRequested.
    static void Quit();
    static bool quitRequested();

    // Thread-safe; drained at the start of the next frame, in posting order.
    static void PostToMainThread(std::function<void()> fn);

    // Per-frame work of other layers (web poller, bundle loader, input source, UI camera).
    // Hooks of a phase run in registration order. Returns an id for RemoveFrameHook.
    static int AddFrameHook(FramePhase phase, std::function<void()> fn);
    static void RemoveFrameHook(int id);
    // A probe that says whether I/O completions are pending (PumpUntil holds virtual time then).
    static int AddBusyProbe(std::function<bool()> busy);
    static void RemoveBusyProbe(int id);

    // Number of frames run so far (same as Time().frameCount()).
    static int frameCount();
    // True while a frame is running.
    static bool inFrame();

    // Destroys every object, routine, invoke and pending destroy without callbacks, clears
    // the quit and pause flags and the main-thread queue; frame hooks and busy probes go too
    // unless clearHooks is false. For tests and shutdown.
    static void Reset(bool clearHooks = true);
};

}  // namespace engine
