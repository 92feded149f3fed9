#pragma once
// Delayed actions as routines of this component; they end when the component is destroyed.
#include <functional>
#include <variant>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

class KrellActionUtils : public engine::Behaviour {
public:
    // The engine waits a routine can yield.
    using YieldDelay = std::variant<engine::WaitForSeconds, engine::WaitForSecondsRealtime, engine::NextFrame,
                                    engine::EndOfFrame>;

    void DelayAction(YieldDelay yieldDelay, std::function<void()> action);
    // inTimeAction every frame (from now) until the wait has run out, then onTimeAction once.
    void DelayAction(YieldDelay yieldDelay, std::function<void()> inTimeAction, std::function<void()> onTimeAction);
    // Tests funcBool every frame from now; calls action the first time it holds.
    void DelayAction(std::function<bool()> funcBool, std::function<void()> action);
    // The same while go exists; ends without calling action once go is gone.
    void DelayAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool, std::function<void()> action);
    // After framTimes frames; at once when framTimes is below 1.
    void DelayAction(int framTimes, std::function<void()> action);
    void DoActiveNow(const std::function<void()>& action) {
        CORV_HOTFIX_HOOK(void, "__KrellActionUtils__DoActiveNow_Action_Void__Delegate", this, action);
        if (action) action();
    }

    // The routine of the in-time form, for other owners of delayed actions (the panel base): inTime
    // once a frame while the wait lasts (the first time at once), then onTime once. A frame wait
    // lasts the one frame; a time wait until its time has passed.
    static engine::Routine InTimeDelay(YieldDelay wait, std::function<void()> inTime, std::function<void()> onTime);
    // The routine of the frame-count form, for other owners of delayed actions.
    static engine::Routine AfterFrames(int frames, std::function<void()> action);

private:
    static engine::Routine WaitThen(YieldDelay d, std::function<void()> action);
    static engine::Routine WhenTrue(engine::Ref<engine::GameObject> go, bool needsObject, std::function<bool()> f,
                                    std::function<void()> action);
};

// Sets the layer of one object (not its children).
class CheckEnvironment : public engine::Behaviour {
public:
    static void SetLayer(engine::Ref<engine::GameObject> go, int sceneLayer) {
        CORV_HOTFIX_HOOK(void, "__CheckEnvironment__SetLayer_GameObject_Int32_Void__Delegate", nullptr, go, sceneLayer);
        if (go) go->SetLayer(sceneLayer);
    }
};
