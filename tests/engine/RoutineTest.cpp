/*
 * Tests coroutines run by a behaviour, and delayed calls made with Invoke. Routines log strings as
 * they advance; the tests run a set number of frames and compare how far each has come. They cover
 * the kinds of wait, nesting, stopping, errors and the end of a routine with its owner. The Invoke
 * tests check due times, order, cancelling, lookup by name and release of captured values. Time
 * moves only when a test calls Frames, so each expected entry follows from the frame lengths
 * given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;

// Sets a flag when a routine's frame is destroyed, so tests see the locals die.
struct DeathFlag {
    bool* flag;
    ~DeathFlag() { *flag = true; }
};

struct Runner : engine::Behaviour {
    std::vector<std::string> steps;

    // Runs step 0 at once and then one step per frame, so "done" comes n frames after the start.
    Routine Counting(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("step " + std::to_string(i));
            co_await engine::NextFrame{};
        }
        steps.push_back("done");
    }
    Routine WaitGame(float s, bool* died) {
        // Lives in the routine's frame across the wait, so the flag is set both when the routine
        // finishes and when it is ended in mid-wait.
        DeathFlag guard{died};
        co_await engine::WaitForSeconds{s};
        steps.push_back("game");
    }
    Routine WaitReal(float s) {
        co_await engine::WaitForSecondsRealtime{s};
        steps.push_back("real");
    }
    // The shared pointer is taken by value, so the routine itself keeps the operation alive while
    // it waits.
    Routine WaitOp(std::shared_ptr<engine::AsyncOperation> op) {
        co_await op;
        steps.push_back("op done");
    }
    Routine Child() {
        steps.push_back("child start");
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent start");
        // Child runs up to its own first wait within this call. Parent goes on only after "child
        // end".
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Throwing() {
        steps.push_back("before");
        co_await engine::NextFrame{};
        // Thrown after a wait, so the error comes up while the runtime resumes the routine and not
        // inside StartCoroutine.
        throw std::runtime_error("routine broke");
    }
    // The flag is read again through the pointer at each check, so it has to outlive the routine.
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    // Logs into `log` on each of n fixed steps, with the step length the clock reports there.
    Routine FixedSteps(int n, std::vector<std::string>* log) {
        for (int i = 0; i < n; ++i) {
            co_await engine::WaitForFixedUpdate{};
            const engine::Clock& c = engine::Time();
            log->push_back(std::string(c.inFixedStep() ? "routine in step " : "routine outside step ") +
                           std::to_string(int(std::lround(c.deltaTime() * 1000))) + " ms");
        }
        log->push_back("routine done");
    }
};

// Logs the frame's behaviour calls next to a routine's steps.
struct Stepper : engine::Behaviour {
    // Has to be set before the first frame: the hooks use it without a check.
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override { log->push_back("update"); }
};

class Routines : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below create objects in this runtime, and
    // members are destroyed in reverse order, so it also goes last.
    engine::testing::RuntimeFixture rt;
    Ref<GameObject> go = GameObject::Create("R");
    Ref<Runner> r = go->AddComponent<Runner>();
};

TEST_F(Routines, FirstStepRunsInsideStartCoroutine) {
    auto h = r->StartCoroutine(r->Counting(2));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"step 0"}));
    EXPECT_FALSE(h.isDone());
    rt.Frames(1);
    EXPECT_EQ(r->steps.size(), 2u);
    rt.Frames(1);
    EXPECT_TRUE(h.isDone());
    EXPECT_EQ(r->steps.back(), "done");
}

TEST_F(Routines, WaitsInGameAndRealTime) {
    bool died = false;
    // Game time runs at half speed, so the wait of 1 s in game time lasts 2 s of real time.
    rt.clock().SetTimeScale(0.5f);
    r->StartCoroutine(r->WaitGame(1.0f, &died));
    r->StartCoroutine(r->WaitReal(1.0f));
    rt.Frames(49, 0.02f);  // 0.98 s real, 0.49 s game
    EXPECT_TRUE(r->steps.empty());
    // Frame 50 completes 1 s of real time, but only 0.5 s of game time. The 50 frames after it
    // bring game time to 1 s.
    rt.Frames(1, 0.02f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
    rt.Frames(50, 0.02f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real", "game"}));
    EXPECT_TRUE(died);
}

TEST_F(Routines, WaitOnAnOperationAndAnotherRoutine) {
    auto op = std::make_shared<engine::AsyncOperation>();
    r->StartCoroutine(r->WaitOp(op));
    auto parent = r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent start", "child start"}));
    // More frames than Child needs for its two waits, while the operation is still open, so "op
    // done" must not appear yet.
    rt.Frames(5);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_TRUE(parent.isDone());
    op->Complete();
    rt.Frames(1);
    EXPECT_EQ(r->steps.back(), "op done");
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    rt.Frames(3);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    rt.Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"until"}));
}

// A fixed-step wait resumes inside each fixed step the frame runs, after its FixedUpdate calls,
// never in the frame's update phase, and not at all on a frame too short for a step.
TEST_F(Routines, FixedStepWaitResumesOncePerFixedStepAfterFixedUpdate) {
    std::vector<std::string> log;
    auto stepper = go->AddComponent<Stepper>();
    stepper->log = &log;
    rt.clock().SetFixedDeltaTime(0.02f);
    // The routine begins with a wait, so starting it logs nothing. Its third step falls in the
    // 0.05 s frame, and "routine done" follows within that same step.
    auto h = r->StartCoroutine(r->FixedSteps(3, &log));
    EXPECT_TRUE(log.empty());
    rt.Frames(1, 0.01f);  // t 0.01: no fixed step yet
    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
    log.clear();
    rt.Frames(1, 0.01f);  // t 0.02: one step
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "routine in step 20 ms", "update"}));
    log.clear();
    rt.Frames(1, 0.05f);  // t 0.07: steps at 0.04 and 0.06
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "routine in step 20 ms", "fixed", "routine in step 20 ms",
                                             "routine done", "update"}));
    EXPECT_TRUE(h.isDone());
    // A stopped routine is not resumed by later steps.
    log.clear();
    auto stopped = r->StartCoroutine(r->FixedSteps(5, &log));
    // Stopped before its first wait is over, so the next frame shows three bare FixedUpdate
    // entries and none from the routine.
    r->StopCoroutine(stopped);
    rt.Frames(1, 0.05f);  // t 0.12: steps at 0.08, 0.10 and 0.12
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed", "fixed", "update"}));
}

TEST_F(Routines, StopOneStopAllAndStoppingAParentStopsItsChild) {
    auto a = r->StartCoroutine(r->Counting(10));
    auto b = r->StartCoroutine(r->Counting(10));
    r->StopCoroutine(a);
    // Stopping takes effect at once: the handle reports done without a frame in between, and the
    // other routine is untouched.
    EXPECT_TRUE(a.isDone());
    EXPECT_FALSE(b.isDone());
    r->StopAllCoroutines();
    EXPECT_TRUE(b.isDone());
    auto parent = r->StartCoroutine(r->Parent());
    r->StopCoroutine(parent);
    // Drops what Parent and Child logged at their start, so any entry found later would come from
    // a child that was still running.
    r->steps.clear();
    rt.Frames(3);
    EXPECT_TRUE(r->steps.empty());  // the nested child ended with its parent
}

TEST_F(Routines, OwnerDestroyedOrDeactivatedMidWaitEndsTheRoutine) {
    struct Case {
        const char* name;
        void (*end)(Ref<GameObject>);
    };
    const Case cases[] = {
        {"deferred destroy", [](Ref<GameObject> g) { engine::Destroy(g); }},
        {"immediate destroy", [](Ref<GameObject> g) { engine::DestroyImmediate(g); }},
        {"deactivation", [](Ref<GameObject> g) { g->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = GameObject::Create("Owner");
        auto owner = g->AddComponent<Runner>();
        bool died = false;
        auto h = owner->StartCoroutine(owner->WaitGame(0.5f, &died));
        rt.Frames(2);
        c.end(g);
        // The deferred destroy needs this frame to take effect. The checks after it are the same
        // for all three ways of ending.
        rt.Frames(1);
        EXPECT_TRUE(h.isDone());
        EXPECT_TRUE(died);
        // Gives a wait left behind plenty of frames in which to resume and log.
        rt.Frames(60);
        // Only deactivation leaves the owner alive: then its log can be read, and the object has
        // to be removed by hand.
        if (owner) {
            EXPECT_TRUE(owner->steps.empty());
            engine::DestroyImmediate(g);
        }
    }
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    engine::LogCapture cap;
    go->SetActive(false);
    // A refused start returns a handle that is already done, and not even the first step runs.
    auto h = r->StartCoroutine(r->Counting(1));
    EXPECT_TRUE(h.isDone());
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "inactive"));
}

TEST_F(Routines, AThrowingRoutineEndsLoggedAndOthersGoOn) {
    engine::LogCapture cap;
    auto bad = r->StartCoroutine(r->Throwing());
    // Started after the throwing routine, so it shows that the error does not stop the others. It
    // needs three frames, and four are run.
    auto good = r->StartCoroutine(r->Counting(3));
    rt.Frames(1);
    EXPECT_TRUE(bad.isDone());
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "routine broke"));
    rt.Frames(3);
    EXPECT_TRUE(good.isDone());
    EXPECT_EQ(r->steps.back(), "done");
}

// Invoke and InvokeRepeating, by callable and by registered method name.
struct Invoker : engine::Behaviour {
    int disabled = 0;
    void DisableObjs() { ++disabled; }
};

}  // namespace

// Registers the method under its name, which Invoke needs to find it from a string. It stands at
// file scope, so the unnamed namespace is closed before it and opened again after it.
CORV_TYPE(Invoker, engine::Behaviour, engine::Method("DisableObjs", &Invoker::DisableObjs));

namespace {

TEST(Invoke, DelayedRepeatingCancellableAndByName) {
    engine::testing::RuntimeFixture rt;
    auto inv = GameObject::Create("I")->AddComponent<Invoker>();
    std::vector<float> times;
    inv->InvokeRepeating([&] { times.push_back(engine::Time().time()); }, 1.0f, 0.5f);
    inv->Invoke("DisableObjs", 1.5f);
    rt.Frames(150, 0.02f);  // 3 s
    // Due at 1.0, 1.5, 2.0, 2.5 and 3.0 s: five calls, the last on the final frame.
    ASSERT_EQ(times.size(), 5u);
    EXPECT_NEAR(times[0], 1.0f, 1e-4);
    EXPECT_NEAR(times[4], 3.0f, 1e-4);
    EXPECT_EQ(inv->disabled, 1);
    // The named call is spent by now, so it is the repeating one that still counts as pending.
    EXPECT_TRUE(inv->IsInvoking());
    inv->CancelInvoke();
    EXPECT_FALSE(inv->IsInvoking());
    rt.Frames(50, 0.02f);
    EXPECT_EQ(times.size(), 5u);

    engine::LogCapture cap;
    inv->Invoke("NoSuchMethod", 0.1f);
    // An unknown name is reported by the Invoke call itself, as no frame has run since.
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "NoSuchMethod"));
    auto h = inv->Invoke([] { throw std::runtime_error("invoke broke"); }, 0.1f);
    EXPECT_TRUE(inv->IsInvoking(h));
    rt.Frames(10, 0.02f);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "invoke broke"));
    // A call that throws is spent all the same and is not tried again.
    EXPECT_FALSE(inv->IsInvoking(h));
}

// The queue reuses the room of spent calls: calls due together still run in the order they
// were added, a live repeating call goes on through the sweeps, and what a cancelled call
// captured is let go once the queue is swept.
TEST(Invoke, CallsDueTogetherRunInAddOrderWhileTheQueueReusesItsRoom) {
    engine::testing::RuntimeFixture rt;
    auto inv = GameObject::Create("I")->AddComponent<Invoker>();
    std::vector<std::string> order;
    // The interval equals the length of a round, 30 frames of 0.02 s, so this call runs once per
    // round, always ahead of the others.
    inv->InvokeRepeating([&order] { order.push_back("r"); }, 0.1f, 0.6f);
    auto held = std::make_shared<int>(0);
    for (int round = 0; round < 4; ++round) {
        order.clear();
        // The closure holds a second reference to the int. The count falls back to 1 only when the
        // queue has destroyed the closure, not merely skipped it.
        auto cancelled = inv->Invoke([held] { (void)*held; }, 0.3f);
        for (const char* name : {"a", "b", "c"}) inv->Invoke([&order, name] { order.push_back(name); }, 0.3f);
        // Cancels by handle, so just this one call is dropped although a, b and c are due at the
        // same time.
        inv->CancelInvoke(cancelled);
        rt.Frames(30, 0.02f);  // 0.6 s: the repeating call at 0.1 s into the round, the others at 0.3 s
        EXPECT_EQ(order, (std::vector<std::string>{"r", "a", "b", "c"})) << round;
        EXPECT_EQ(held.use_count(), 1) << round;
    }
    EXPECT_TRUE(inv->IsInvoking());
}

TEST(Invoke, AResetRuntimeStartsWithAnEmptyQueue) {
    {
        engine::testing::RuntimeFixture rt;
        auto inv = GameObject::Create("I")->AddComponent<Invoker>();
        inv->Invoke([] {}, 5.0f);  // still pending when the runtime is reset
        inv->Invoke([] {}, 6.0f);
    }
    // A second runtime after one that ended with calls pending at 5 and 6 s. Only the new call may
    // count here.
    engine::testing::RuntimeFixture rt;
    auto inv = GameObject::Create("J")->AddComponent<Invoker>();
    int calls = 0;
    inv->Invoke([&calls] { ++calls; }, 0.1f);
    // 0.2 s is enough for the call due at 0.1 s, after which nothing may be pending.
    rt.Frames(10, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(inv->IsInvoking());
}

TEST(Invoke, EndsWithItsOwner) {
    engine::testing::RuntimeFixture rt;
    auto go = GameObject::Create("I");
    auto inv = go->AddComponent<Invoker>();
    int calls = 0;
    inv->InvokeRepeating([&] { ++calls; }, 0.0f, 0.1f);
    rt.Frames(10, 0.02f);
    // The exact number does not matter: it need only be above 0, so that a count that stands still
    // after the owner's end means something.
    int before = calls;
    EXPECT_GT(before, 0);
    engine::DestroyImmediate(go);
    rt.Frames(10, 0.02f);
    EXPECT_EQ(calls, before);
}

}  // namespace
