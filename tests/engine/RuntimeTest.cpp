/*
 * Steps the frame loop by hand and checks what may change while a frame is running. The test
 * fixture owns a RuntimeFixture, and tests move time by asking for frames through Frames or
 * PumpUntil. Tasks, probes and hooks are registered first and observed through captured locals;
 * later tests let components destroy their own object from Awake, Update or a coroutine step. A
 * Ref acts as the witness there, since it tests false once its object is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Runtime;

class RuntimeLoop : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(RuntimeLoop, PostedTasksRunAtTheStartOfTheNextFrameInOrder) {
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) Runtime::PostToMainThread([&seen, i] { seen.push_back(i); });
    EXPECT_TRUE(seen.empty());
    rt.Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RuntimeLoop, PumpUntilHoldsVirtualTimeWhileBusyAndTimesOut) {
    std::atomic<bool> busy{true};
    int probe = Runtime::AddBusyProbe([&] { return busy.load(); });
    int frames = 0;
    int hook = Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [&] {
        // The fifth frame still counts as held, although its own hook clears the flag.
        if (++frames == 5) busy = false;
    });
    double before = rt.clock().RealNow();
    EXPECT_TRUE(Runtime::PumpUntil([&] { return frames >= 10; }, 5.0));
    // Five busy frames held the clock; the other frames moved it one target frame each.
    EXPECT_NEAR(rt.clock().RealNow() - before, 5.0 / 30.0, 1e-6);
    EXPECT_FALSE(Runtime::PumpUntil([] { return false; }, 0.05));
    // Hook and probe capture locals by reference, so both must be unregistered before this scope
    // ends.
    Runtime::RemoveFrameHook(hook);
    Runtime::RemoveBusyProbe(probe);
}

TEST_F(RuntimeLoop, FrameHooksMayRemoveThemselvesAndAddOthers) {
    std::vector<std::string> calls;
    int self = 0;
    // self is captured by reference because the id exists only after AddFrameHook returns.
    self = Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [&] {
        calls.push_back("once");
        Runtime::RemoveFrameHook(self);
        Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [&] { calls.push_back("added"); });
    });
    // A hook added during a phase first runs in the next frame: "once" in frame 1, "added" in
    // frames 2 and 3.
    rt.Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added", "added"}));
}

TEST_F(RuntimeLoop, DelayedDestroyWaitsForGameTime) {
    auto go = GameObject::Create("Later");
    engine::Destroy(go, 1.5f);
    // 74 * 0.02 = 1.48 s, just short of the 1.5 s delay; two more frames reach 1.52 s.
    rt.Frames(74, 0.02f);
    EXPECT_TRUE(go);
    rt.Frames(2, 0.02f);
    EXPECT_FALSE(go);
}

// The pattern of a manager that must exist once: a second copy removes itself in Awake.
struct Single : engine::Behaviour {
    static inline Ref<Single> instance;
    void Awake() override {
        if (instance) {
            engine::Destroy(gameObject());
            return;
        }
        instance = engine::RefOf(this);
    }
};

TEST_F(RuntimeLoop, ASecondManagerDestroysItself) {
    // The static handle outlives a test, so it is cleared before the first Awake reads it.
    Single::instance = {};
    auto first = GameObject::Create("GameManager");
    first->AddComponent<Single>();
    auto second = GameObject::Create("GameManager");
    second->AddComponent<Single>();
    rt.Frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Single::instance->gameObject(), first);
}

struct SelfDestroyer : engine::Behaviour {
    bool inRoutine = false;
    void Update() override {
        if (!inRoutine) engine::DestroyImmediate(gameObject());
    }
    engine::Routine KillOwnerMidStep() {
        co_await engine::NextFrame{};
        engine::DestroyImmediate(gameObject());
        // The frame survives until this step suspends.
        co_await engine::NextFrame{};
        ADD_FAILURE() << "resumed after its owner died";
    }
};

TEST_F(RuntimeLoop, ObjectsMayDestroyThemselvesInsideTheirOwnHooks) {
    auto a = GameObject::Create("A");
    a->AddComponent<SelfDestroyer>();
    auto b = GameObject::Create("B");
    auto sb = b->AddComponent<SelfDestroyer>();
    // Set before any frame runs; otherwise Update would destroy b before its routine could.
    sb->inRoutine = true;
    auto h = sb->StartCoroutine(sb->KillOwnerMidStep());
    rt.Frames(3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(h.isDone());
}

}  // namespace
