#pragma once
// Resumable routines as C++20 coroutines. A function returning Routine is started with
// Behaviour::StartCoroutine, runs synchronously up to its first suspension and is then resumed
// by the runtime once per frame when its wait is over. Write routines as member or free
// functions taking parameters by value, never as capturing lambdas (captures die first).
//
//   engine::Routine Panel::FadeIn(float secs) {
//       co_await engine::WaitForSeconds{secs};
//       co_await engine::NextFrame{};
//       co_await engine::WaitForFixedUpdate{};
//       co_await loadOp;             // std::shared_ptr<T> where T has isDone()
//       co_await OtherRoutine(1);    // runs the other routine to its end first
//   }
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Recycled.h"

namespace engine {

// Resume on the next frame.
struct NextFrame {};
// Resume at the end of this frame (after LateUpdate), or of the next one when already there.
struct EndOfFrame {};
// Resume at the next fixed step, right after that step's FixedUpdate calls; a frame too short
// to reach a fixed step resumes nothing, a long one resumes once per step it runs.
struct WaitForFixedUpdate {};
// Resume once this many seconds of game (scaled) time have passed.
struct WaitForSeconds {
    float seconds = 0;
};
// Resume once this many seconds of real time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Resume on the first frame on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};
// Resume on the first frame on which the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
};

// Identifies a started routine; tests done once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    bool isDone() const;
    bool isRunning() const { return !isDone(); }
    explicit operator bool() const { return index_ != 0; }
    bool operator==(const RoutineHandle&) const = default;
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class Routine;

namespace detail {

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    FixedStep,
    GameTime,
    RealTime,
    Until,
    While,
    Operation,
    Child
};

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int frame = 0;           // frame on which the wait began
    uint64_t fixedStep = 0;  // fixed steps run when the wait began, for FixedStep
    double until = 0;        // time for GameTime/RealTime
    std::function<bool()> predicate;
    std::shared_ptr<const void> operation;
    bool (*operationDone)(const void*) = nullptr;
    RoutineHandle child;
};

struct RoutinePromise;

// Starts a routine nested in the one currently running (same owner); the parent then waits
// for it. Returns the child's handle (done at once when it finished synchronously).
RoutineHandle StartNested(Routine&& child);
// Records a wait for the routine whose promise this is.
void BeginWait(RoutinePromise& p, RoutineWait w);

template <class T>
concept HasIsDone = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

struct RoutinePromise {
    RoutineWait wait;
    std::exception_ptr error;
    uint32_t slot = 0;  // scheduler slot, 0 until started

    // A routine's frame takes recycled room: loads and waits start routines all the time.
    static void* operator new(std::size_t n) { return recycled::Take(n); }
    static void operator delete(void* p, std::size_t n) noexcept { recycled::Give(p, n); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter {
        RoutinePromise* promise;
        RoutineWait wait;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) { BeginWait(*promise, std::move(wait)); }
        void await_resume() const noexcept {}
    };

    Awaiter await_transform(NextFrame) { return Make(WaitKind::NextFrame); }
    Awaiter await_transform(EndOfFrame) { return Make(WaitKind::EndOfFrame); }
    Awaiter await_transform(WaitForFixedUpdate) { return Make(WaitKind::FixedStep); }
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(WaitUntil w);
    Awaiter await_transform(WaitWhile w);
    Awaiter await_transform(RoutineHandle h);
    Awaiter await_transform(Routine&& r);
    template <HasIsDone T>
    Awaiter await_transform(std::shared_ptr<T> op) {
        RoutineWait w;
        w.kind = WaitKind::Operation;
        bool done = !op || op->isDone();
        w.operationDone = [](const void* p) { return static_cast<bool>(static_cast<const T*>(p)->isDone()); };
        w.operation = std::static_pointer_cast<const void>(std::shared_ptr<const T>(std::move(op)));
        return {this, std::move(w), done};
    }

private:
    Awaiter Make(WaitKind k) {
        RoutineWait w;
        w.kind = k;
        return {this, std::move(w), false};
    }
};

}  // namespace detail

// The return type of a routine. Owns the coroutine until it is started.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return bool(h_); }
    // Gives up ownership (the scheduler takes it).
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

inline Routine detail::RoutinePromise::get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }

}  // namespace engine
