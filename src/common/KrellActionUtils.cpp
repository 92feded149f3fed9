/*
 * Turns each kind of delay into a coroutine that StartCoroutine runs on this component: a single
 * wait, work repeated up to a deadline, a condition polled once a frame, or a frame count. The
 * routines take their callbacks by value, because the coroutine frame must own them after
 * DelayAction has returned. An empty action is skipped, but its wait still takes place.
 */
#include "common/KrellActionUtils.h"

#include "engine/Clock.h"
#include "hotfix/Hook.h"

void KrellActionUtils::DelayAction(YieldDelay yieldDelay, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DelayAction_variant_Action_Void__Delegate", this, yieldDelay, action);
    StartCoroutine(WaitThen(yieldDelay, std::move(action)));
}

void KrellActionUtils::DelayAction(YieldDelay yieldDelay, std::function<void()> inTimeAction,
                                   std::function<void()> onTimeAction) {
    CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DelayAction_variant_Action_Action_Void__Delegate", this, yieldDelay,
                     inTimeAction, onTimeAction);
    StartCoroutine(InTimeDelay(yieldDelay, std::move(inTimeAction), std::move(onTimeAction)));
}

void KrellActionUtils::DelayAction(std::function<bool()> funcBool, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DelayAction_Func_Action_Void__Delegate", this, funcBool, action);
    StartCoroutine(WhenTrue({}, false, std::move(funcBool), std::move(action)));
}

void KrellActionUtils::DelayAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool,
                                   std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DelayAction_GameObject_Func_Action_Void__Delegate", this, go, funcBool,
                     action);
    StartCoroutine(WhenTrue(go, true, std::move(funcBool), std::move(action)));
}

void KrellActionUtils::DelayAction(int framTimes, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DelayAction_Int32_Action_Void__Delegate", this, framTimes, action);
    // Runs the action inside the caller's own call, before DelayAction returns, and starts no
    // routine. Both 0 and -3 end here, while 1 waits one frame.
    if (framTimes < 1) {
        if (action) action();
        return;
    }
    StartCoroutine(AfterFrames(framTimes, std::move(action)));
}

engine::Routine KrellActionUtils::WaitThen(YieldDelay d, std::function<void()> action) {
    if (auto* s = std::get_if<engine::WaitForSeconds>(&d)) co_await *s;
    else if (auto* r = std::get_if<engine::WaitForSecondsRealtime>(&d)) co_await *r;
    else if (std::holds_alternative<engine::NextFrame>(d)) co_await engine::NextFrame{};
    else co_await engine::EndOfFrame{};
    if (action) action();
}

engine::Routine KrellActionUtils::InTimeDelay(YieldDelay wait, std::function<void()> inTime,
                                              std::function<void()> onTime) {
    if (const auto* sec = std::get_if<engine::WaitForSeconds>(&wait)) {
        // The deadline is fixed before the first inTime call. With 0.5 seconds from 10.0 it is
        // 10.5: frames at 10.2 and 10.4 call inTime again, the frame at 10.6 leaves the loop. A
        // wait of 0 still calls inTime once and takes one frame.
        const double end = engine::Time().timeAsDouble() + sec->seconds;
        do {
            if (inTime) inTime();
            co_await engine::NextFrame{};
        } while (engine::Time().timeAsDouble() < end);
    } else if (const auto* r = std::get_if<engine::WaitForSecondsRealtime>(&wait)) {
        // The deadline and the loop test must read the same clock, here RealNow instead of the
        // game time above.
        const double end = engine::Time().RealNow() + r->seconds;
        do {
            if (inTime) inTime();
            co_await engine::NextFrame{};
        } while (engine::Time().RealNow() < end);
    } else {
        if (inTime) inTime();
        if (std::holds_alternative<engine::NextFrame>(wait)) co_await engine::NextFrame{};
        else co_await engine::EndOfFrame{};
    }
    if (onTime) onTime();
}

engine::Routine KrellActionUtils::WhenTrue(engine::Ref<engine::GameObject> go, bool needsObject, std::function<bool()> f,
                                           std::function<void()> action) {
    for (;;) {
        // Tested before f on each pass, so a condition that uses go is not called once go is gone.
        // needsObject tells a vanished object from the form that was given none.
        if (needsObject && !go) co_return;
        // An empty f counts as false, so the routine goes on waiting.
        if (f && f()) {
            if (action) action();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine KrellActionUtils::AfterFrames(int frames, std::function<void()> action) {
    // With 3 frames it waits at i = 0, 1 and 2, then acts; 0 or less acts without waiting.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (action) action();
}
