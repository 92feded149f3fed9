/*
 * Drives small object trees through the runtime and compares the exact order of the hooks that
 * run. In the table test each case gets a fresh fixture: setup builds the scene, the shared log is
 * cleared, and act then produces the entries to compare. The other tests place routines, invokes
 * and frame hooks within a frame, check that an exception leaves the frame running, and count
 * fixed steps under scaled time. The string log is one global vector, so a test has to clear it
 * right before the part it compares.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Entries outlive a test or case, including those written while its objects are torn down, so
// nothing may be compared without a clear first.
std::vector<std::string> g_log;

// Logs every hook as "name:Hook".
struct Recorder : engine::Behaviour {
    bool logFrameHooks = true;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override {
        if (logFrameHooks) Log("FixedUpdate");
    }
    void Update() override {
        if (logFrameHooks) Log("Update");
    }
    void LateUpdate() override {
        if (logFrameHooks) Log("LateUpdate");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Log("Quit"); }
    // Puts the object's name in front, as in "B:OnDisable", so a case with two recorders can check
    // the order between them as well as within one.
    void Log(const char* hook) { g_log.push_back(name() + ":" + hook); }
};

// Carries the scene from setup to act, which are separate lambdas without captures. It holds the
// fixture by reference, so it must be declared after the fixture and die before it.
struct World {
    engine::testing::RuntimeFixture& rt;
    Ref<GameObject> a, b;  // b is a child of a
    Ref<Recorder> ra, rb;
};

struct Case {
    const char* name;
    std::function<void(World&)> setup;  // not recorded
    std::function<void(World&)> act;    // recorded
    // Compared whole and in order: an extra hook fails the case just as a missing one does, and an
    // empty list demands that no hook runs.
    std::vector<std::string> expected;
};

TEST(Lifecycle, OrderOfHooks) {
    const Case cases[] = {
        {"component added to an active object wakes inside the call",
         [](World&) {},
         [](World& w) {
             // No frame runs in this act, so Start must be absent from the list: it waits for the
             // first frame.
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
         },
         {"A:Awake", "A:OnEnable"}},
        {"first frame: Start before the first FixedUpdate and Update",
         [](World& w) {
             w.a = GameObject::Create("A");
             // Awake and OnEnable run here, in setup, and are cleared away. The single 0.02 s
             // frame in act is just long enough for one fixed step, so FixedUpdate shows up once.
             w.ra = w.a->AddComponent<Recorder>();
         },
         [](World& w) { w.rt.Frames(1, 0.02f); },
         {"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"added to an inactive object: nothing until the first activation",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.a->SetActive(false);
             w.ra = w.a->AddComponent<Recorder>();
         },
         [](World& w) {
             // This frame passes while the object is still inactive and must log nothing. Both
             // expected hooks come from the SetActive call after it, and Start stays out because
             // no frame follows.
             w.rt.Frames(1, 0.02f);
             w.a->SetActive(true);
         },
         {"A:Awake", "A:OnEnable"}},
        {"SetActive(false) runs OnDisable inside the call, children after parents",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             // Parented to A, so deactivating A alone takes B down too, though B's own SetActive
             // is not called.
             w.b = GameObject::Create("B", w.a->transform());
             w.rb = w.b->AddComponent<Recorder>();
         },
         [](World& w) { w.a->SetActive(false); },
         {"A:OnDisable", "B:OnDisable"}},
        {"reactivation runs OnEnable but not Awake again",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             // Uses up the first activation in setup: Awake has already run by now, so turning the
             // object on again may give OnEnable only.
             w.a->SetActive(false);
         },
         [](World& w) { w.a->SetActive(true); },
         {"A:OnEnable"}},
        {"a child kept inactive stays asleep when its parent activates",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.a->SetActive(false);
             w.ra = w.a->AddComponent<Recorder>();
             w.b = GameObject::Create("B", w.a->transform());
             // B is switched off in its own right as well as through its parent. Activating A
             // lifts only the second reason, so B does not even get Awake.
             w.b->SetActive(false);
             w.rb = w.b->AddComponent<Recorder>();
         },
         [](World& w) { w.a->SetActive(true); },
         {"A:Awake", "A:OnEnable"}},
        {"a disabled behaviour wakes but gets no OnEnable, Start or Update",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.a->SetActive(false);
             w.ra = w.a->AddComponent<Recorder>();
             // Disabled before the object was ever active. This separates the two conditions:
             // Awake needs only an active object, while OnEnable, Start and the frame hooks also
             // need an enabled behaviour.
             w.ra->SetEnabled(false);
         },
         [](World& w) {
             w.a->SetActive(true);
             w.rt.Frames(1, 0.02f);
         },
         {"A:Awake"}},
        {"enabling later: OnEnable at once, Start before its first Update",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             // Awake, OnEnable and OnDisable all fall in setup. No frame has run yet, so Start is
             // still owed and has to appear in act after the second OnEnable.
             w.ra->SetEnabled(false);
         },
         [](World& w) {
             w.ra->SetEnabled(true);
             w.rt.Frames(1, 0.02f);
         },
         {"A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        {"Destroy takes effect after LateUpdate",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             // This frame uses up Start, so the list for act can begin with FixedUpdate.
             w.rt.Frames(1, 0.02f);
         },
         [](World& w) {
             // The object stays live through the next frame: all three frame hooks still run
             // before OnDisable and OnDestroy.
             engine::Destroy(w.a);
             w.rt.Frames(1, 0.02f);
         },
         {"A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}},
        {"DestroyImmediate runs OnDisable and OnDestroy of the tree inside the call",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             // The tree is taken down one object at a time: A gets both of its hooks before B gets
             // either.
             w.b = GameObject::Create("B", w.a->transform());
             w.rb = w.b->AddComponent<Recorder>();
         },
         [](World& w) { engine::DestroyImmediate(w.a); },
         {"A:OnDisable", "A:OnDestroy", "B:OnDisable", "B:OnDestroy"}},
        {"a never-woken behaviour gets no OnDestroy",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.a->SetActive(false);
             // Added while the object is inactive, so Awake has not run, and the teardown hooks
             // are owed only to behaviours that woke.
             w.ra = w.a->AddComponent<Recorder>();
         },
         [](World& w) { engine::DestroyImmediate(w.a); },
         {}},
        {"pause, resume and quit reach active behaviours only",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.ra = w.a->AddComponent<Recorder>();
             w.b = GameObject::Create("B");
             w.rb = w.b->AddComponent<Recorder>();
             // B has been awake and enabled before this, so what keeps it out of pause and quit is
             // its state at the time of the call.
             w.b->SetActive(false);
         },
         [](World&) {
             engine::Runtime::Pause(true);
             engine::Runtime::Pause(false);
             engine::Runtime::Quit();
             engine::Runtime::Quit();  // once only
         },
         {"A:Pause", "A:Resume", "A:Quit"}},
        {"reparenting under an inactive parent deactivates",
         [](World& w) {
             w.a = GameObject::Create("A");
             w.a->SetActive(false);
             // B starts out active. Moving it under the inactive A must give OnDisable within
             // SetParent, as no frame runs afterwards.
             w.b = GameObject::Create("B");
             w.rb = w.b->AddComponent<Recorder>();
         },
         [](World& w) { w.b->transform()->SetParent(w.a->transform()); },
         {"B:OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One runtime per case, so objects left over from one case cannot log into the next.
        engine::testing::RuntimeFixture rt;
        World w{rt, {}, {}, {}, {}};
        c.setup(w);
        // Must stand between setup and act: it drops the hooks of setup and whatever earlier cases
        // or tests left behind.
        g_log.clear();
        c.act(w);
        EXPECT_EQ(g_log, c.expected);
    }
}

// A behaviour that runs its own frame work so the phases can be seen in order.
struct PhaseProbe : engine::Behaviour {
    void Start() override {
        // Runs the routine up to its first co_await before returning, so "routine first step" is
        // logged ahead of the first "Update".
        StartCoroutine(Steps());
        // Even with a zero delay the call does not run inside Start: it comes due in the same
        // frame, between Update and LateUpdate.
        Invoke([] { g_log.push_back("invoke"); }, 0.0f);
    }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
    void OnDestroy() override { g_log.push_back("OnDestroy"); }
    engine::Routine Steps() {
        g_log.push_back("routine first step");
        // Resumes in frame 2, between Update and LateUpdate.
        co_await engine::NextFrame{};
        g_log.push_back("routine");
        // Resumes still in frame 2, after LateUpdate but ahead of OnDestroy and the end-of-frame
        // hook.
        co_await engine::EndOfFrame{};
        g_log.push_back("end of frame");
    }
};

TEST(Lifecycle, PhasesOfAFrame) {
    engine::testing::RuntimeFixture rt;
    auto go = GameObject::Create("P");
    go->AddComponent<PhaseProbe>();
    std::vector<std::string> hooks;
    // Frame hooks stay registered and so appear in both frames, unlike the posted call below,
    // which runs once at the start of frame 1.
    engine::Runtime::AddFrameHook(engine::FramePhase::Input, [&] { g_log.push_back("input hook"); });
    engine::Runtime::AddFrameHook(engine::FramePhase::EndOfFrame, [&] { g_log.push_back("end hook"); });
    engine::Runtime::PostToMainThread([] { g_log.push_back("posted"); });
    g_log.clear();
    rt.Frames(1);
    // Asked for between the frames, so the probe still lives through frame 2. Its OnDestroy comes
    // after the end-of-frame wait and before the "end hook" entry.
    engine::Destroy(go);
    rt.Frames(1);
    const std::vector<std::string> expected = {
        // frame 1: the routine's first step runs inside Start; its NextFrame wait is not due yet
        "posted", "input hook", "routine first step", "Update", "invoke", "LateUpdate", "end hook",
        // frame 2
        "input hook", "Update", "routine", "LateUpdate", "end of frame", "OnDestroy", "end hook"};
    EXPECT_EQ(g_log, expected);
}

struct Thrower : engine::Behaviour {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the total tells how often Update was entered, not how often
        // it finished.
        ++updates;
        throw std::runtime_error("boom");
    }
};
struct Counter : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(Lifecycle, ExceptionFromUpdateIsLoggedAndTheFrameGoesOn) {
    engine::testing::RuntimeFixture rt;
    // Has to exist before the frames run, or the errors they log would not be counted.
    engine::LogCapture cap;
    auto go = GameObject::Create("Bad");
    auto t = go->AddComponent<Thrower>();
    auto c = GameObject::Create("Good")->AddComponent<Counter>();
    rt.Frames(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(c->updates, 3);
    // One error per throw: three frames give three. The checks below want the hook, the quoted
    // object name and the exception text in the log, so that the culprit can be found.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(cap.Contains("Update"));
    EXPECT_TRUE(cap.Contains("\"Bad\""));
    EXPECT_TRUE(cap.Contains("boom"));
}

struct FixedCounter : engine::Behaviour {
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Read inside the step, where the clock must report the fixed length of 0.02 s and not the
        // length of the frame.
        seenDelta = engine::Time().deltaTime();
    }
};

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    struct FixedCase {
        float timeScale;
        float frame;
        int frames;
        // Scaled time divided by 0.02 s: 100 frames of 0.02 s at scale 0.5 make 1 s, so 50 steps.
        // The 1 s frame is cut to a third of a second, which holds 16 whole steps.
        int steps;
    };
    const FixedCase cases[] = {
        {1.0f, 0.02f, 50, 50}, {1.0f, 0.1f, 10, 50}, {0.0f, 0.1f, 10, 0}, {0.5f, 0.02f, 100, 50},
        {1.0f, 1.0f, 1, 16},  // a long frame counts as a third of a second
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " frame " << c.frame);
        engine::testing::RuntimeFixture rt;
        rt.clock().SetTimeScale(c.timeScale);
        auto f = GameObject::Create("F")->AddComponent<FixedCounter>();
        rt.Frames(c.frames, c.frame);
        EXPECT_EQ(f->steps, c.steps);
        // With time scale 0 no step runs and seenDelta keeps its initial 0, so there is no delta
        // to check.
        if (c.steps) EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
    }
}

}  // namespace
