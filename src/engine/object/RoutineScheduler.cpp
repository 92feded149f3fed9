/*
 * Runs coroutines step by step out of a table of reusable slots, where a handle's generation tells
 * one routine from the next in the same slot. A co_await goes through an await_transform that
 * describes the wait; on suspension BeginWait stamps it with the current frame, time or step count
 * and leaves it in the promise, where Due tests it on later passes of Run. Resume runs a routine
 * to its next suspension and hands one that has ended, thrown or been stopped to Finish, which
 * frees slot and frame. The static state has no lock, so calls must come from one thread.
 */
#include "engine/object/RoutineScheduler.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/ObjectTable.h"

namespace engine {

using detail::RoutineWait;
using detail::WaitKind;

bool RoutineHandle::isDone() const { return RoutineScheduler::IsDone(*this); }

namespace detail {
RoutineHandle StartNested(Routine&& child) { return RoutineScheduler::StartNested(std::move(child)); }
void BeginWait(RoutinePromise& p, RoutineWait w) { RoutineScheduler::BeginWait(p, std::move(w)); }

namespace {
// Seconds ride in `until` until BeginWait adds the clock's current time.
RoutinePromise::Awaiter Timed(RoutinePromise* p, WaitKind kind, float seconds) {
    RoutineWait rw;
    rw.kind = kind;
    rw.until = seconds;
    return {p, std::move(rw), false};
}
RoutinePromise::Awaiter Predicate(RoutinePromise* p, WaitKind kind, std::function<bool()> fn) {
    RoutineWait rw;
    rw.kind = kind;
    rw.predicate = std::move(fn);
    // Calling an empty function in Due would throw std::bad_function_call, so such a wait counts
    // as over at once, for WaitWhile as well as WaitUntil.
    bool none = !rw.predicate;
    return {p, std::move(rw), none};
}
}  // namespace

RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSeconds w) {
    return Timed(this, WaitKind::GameTime, w.seconds);
}
RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    return Timed(this, WaitKind::RealTime, w.seconds);
}
RoutinePromise::Awaiter RoutinePromise::await_transform(WaitUntil w) {
    return Predicate(this, WaitKind::Until, std::move(w.predicate));
}
RoutinePromise::Awaiter RoutinePromise::await_transform(WaitWhile w) {
    return Predicate(this, WaitKind::While, std::move(w.predicate));
}
RoutinePromise::Awaiter RoutinePromise::await_transform(RoutineHandle h) {
    RoutineWait rw;
    rw.kind = WaitKind::Child;
    rw.child = h;
    return {this, std::move(rw), h.isDone()};
}
RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& r) {
    RoutineWait rw;
    rw.kind = WaitKind::Child;
    // The child's first step runs here, on the parent's stack. If it ends in that step, or was
    // refused and gave an empty handle, the parent goes on without suspending.
    rw.child = StartNested(std::move(r));
    bool done = rw.child.isDone();
    return {this, std::move(rw), done};
}
}  // namespace detail

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine r, bool nested) {
    if (!r) return {};
    if (!owner.owner() || !owner.owner()->activeInHierarchy() || owner.isDestroyPending()) {
        LogErrorF("StartCoroutine: routine of {} not started because \"{}\" is inactive", owner.GetTypeName(),
                  owner.owner() ? owner.owner()->transformRef().GetPath() : std::string());
        return {};
    }
    uint32_t index = detail::TakeSlot(slots_, freeHead_);
    Slot& s = slots_[index];
    s.h = r.Release();
    s.owner = &owner;
    s.live = true;
    s.running = false;
    s.killed = false;
    s.nested = nested;
    s.h.promise().slot = index;
    ++owner.routineCount_;
    ++live_;
    // Built before the first step, which may free the slot again or grow slots_ and leave s
    // dangling. The order_ entry also comes first, so nested children stand behind their parent.
    RoutineHandle handle(index, s.generation);
    order_.push_back(handle);
    Resume(index);
    return handle;
}

RoutineHandle RoutineScheduler::StartNested(Routine&& child) {
    if (runningStack_.empty()) {
        LogError("co_await of a routine outside a running routine");
        return {};
    }
    Behaviour* owner = slots_[runningStack_.back()].owner;
    if (!owner) return {};  // the parent was stopped meanwhile
    return Start(*owner, std::move(child), true);
}

bool RoutineScheduler::IsDone(RoutineHandle h) {
    // Index 0 marks an empty handle; an index past the end can date from before Clear, which
    // shrinks the table.
    if (h.index() == 0 || h.index() >= slots_.size()) return true;
    const Slot& s = slots_[h.index()];
    return s.generation != h.generation() || !s.live;
}

void RoutineScheduler::BeginWait(detail::RoutinePromise& p, RoutineWait w) {
    Clock& c = Time();
    w.frame = c.frameCount();
    if (w.kind == WaitKind::GameTime) w.until += c.timeAsDouble();
    if (w.kind == WaitKind::RealTime) w.until += c.RealNow();
    if (w.kind == WaitKind::FixedStep) w.fixedStep = fixedSteps_;
    p.wait = std::move(w);
}

void RoutineScheduler::Resume(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live || s.running) return;
    auto h = s.h;
    s.running = true;
    h.promise().wait = {};
    runningStack_.push_back(index);
    h.resume();  // may start routines: slots_ can grow
    runningStack_.pop_back();
    Slot& after = slots_[index];
    after.running = false;
    if (auto err = h.promise().error) {
        h.promise().error = nullptr;
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        if (after.owner)
            ObjectLifecycle::LogHookError("Routine", *after.owner, what.c_str());
        else
            LogErrorF("Routine threw: {}", what);
    }
    if (h.done() || after.killed) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live) return;
    // Cleared before the frame is destroyed: destructors of the routine's locals may call Stop,
    // which then finds the routine done.
    s.live = false;
    auto h = s.h;
    s.h = {};
    if (s.owner) {
        --s.owner->routineCount_;
        s.owner = nullptr;
    }
    detail::GiveBackSlot(slots_, freeHead_, index);
    --live_;
    ++stale_;
    // A routine awaited by co_await belongs to its parent and ends with it.
    RoutineHandle child;
    // Read while the promise still exists, as destroy frees it with the frame. A routine awaited
    // by handle is not nested and keeps running when its waiter ends.
    if (h && h.promise().wait.kind == WaitKind::Child) child = h.promise().wait.child;
    if (h) h.destroy();
    if (child && !IsDone(child) && slots_[child.index()].nested) Stop(child);
}

void RoutineScheduler::Kill(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live) return;
    if (s.running) {
        // Its frame is on the stack; it ends when the current step suspends.
        s.killed = true;
        // Detached at once, so StopAll's count can reach zero and StartNested refuses children for
        // the rest of the step; the null owner also keeps Finish from counting down twice.
        if (s.owner) {
            --s.owner->routineCount_;
            s.owner = nullptr;
        }
        return;
    }
    Finish(index);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (IsDone(h)) return;
    Kill(h.index());
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (uint32_t i = 1; i < slots_.size() && owner.routineCount_ > 0; ++i)
        if (slots_[i].live && slots_[i].owner == &owner) Kill(i);
}

bool RoutineScheduler::Due(const RoutineWait& w, Phase phase, uint32_t index) {
    if (w.kind == WaitKind::EndOfFrame) return phase == Phase::EndOfFrame;
    // A wait begun in this fixed step (by a routine it resumed) is for the next one.
    if (w.kind == WaitKind::FixedStep) return phase == Phase::FixedStep && fixedSteps_ > w.fixedStep;
    if (phase != Phase::Update || w.kind == WaitKind::None) return false;
    Clock& c = Time();
    switch (w.kind) {
        case WaitKind::NextFrame:
            return c.frameCount() > w.frame;
        case WaitKind::GameTime:
            // The frame test makes even a zero wait last until the next frame. The small allowance
            // absorbs rounding in summed frame times: with until at 2.5, a clock reading
            // 2.4999999995 is due.
            return c.frameCount() > w.frame && c.timeAsDouble() >= w.until - 1e-9;
        case WaitKind::RealTime:
            return c.frameCount() > w.frame && c.RealNow() >= w.until - 1e-9;
        case WaitKind::Until:
        case WaitKind::While: {
            if (c.frameCount() <= w.frame) return false;
            bool value;
            try {
                value = w.predicate();
            } catch (const std::exception& e) {
                if (Behaviour* o = slots_[index].owner) ObjectLifecycle::LogHookError("Routine wait", *o, e.what());
                // w lives in the frame that Kill destroys here, so it must not be read afterwards.
                Kill(index);
                return false;
            }
            return w.kind == WaitKind::Until ? value : !value;
        }
        case WaitKind::Operation:
            return !w.operation || w.operationDone(w.operation.get());
        case WaitKind::Child:
            // A nested child comes after its parent in order_, so when it ends during an Update
            // pass the parent goes on in the next one.
            return IsDone(w.child);
        default:
            return false;
    }
}

void RoutineScheduler::RunPhase(bool endOfFrame) { Run(endOfFrame ? Phase::EndOfFrame : Phase::Update); }

void RoutineScheduler::RunFixedStep() {
    // Counted before the pass: a wait begun at count 5 is due in step 6, and if the routine then
    // waits again it holds 6 and is due in step 7.
    ++fixedSteps_;
    Run(Phase::FixedStep);
}

void RoutineScheduler::Run(Phase phase) {
    ++phaseDepth_;
    // Routines started during the pass are appended beyond n and first looked at in the next pass;
    // their first step already ran in Start.
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineHandle rh = order_[i];
        Slot& s = slots_[rh.index()];
        if (s.generation != rh.generation() || !s.live || s.running) continue;
        if (Due(s.h.promise().wait, phase, rh.index())) {
            // Due may have killed it.
            if (!IsDone(rh)) Resume(rh.index());
        }
    }
    --phaseDepth_;
    // Entries are removed only when no pass is walking order_ by index, and only when enough have
    // ended: 70 ended of 130 are dropped, 70 of 200 stay.
    if (phaseDepth_ == 0 && stale_ > 64 && stale_ * 2 > order_.size()) {
        std::erase_if(order_, [](RoutineHandle h) { return IsDone(h); });
        stale_ = 0;
    }
}

void RoutineScheduler::Clear() {
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.live && s.h) s.h.destroy();
        s = Slot{};
    }
    // Slot 0 stays in place, because index 0 stands for an empty handle.
    slots_.assign(1, Slot{});
    freeHead_ = 0;
    order_.clear();
    live_ = 0;
    stale_ = 0;
    runningStack_.clear();
}

}  // namespace engine
