/*
 * Runs an Animator on a small controller built from JSON and checks its states, transitions,
 * parameters and notices to state behaviours. Controller supplies the document, FromJson or
 * assets::Decode turns it into a controller, and each frame or direct Update advances it.
 * Behaviours are created by registered name, so they report through the globals g_log and
 * g_recordersMade, and SetUp clears the log. Later tests replace the controller or destroy the
 * object from inside a notice, then feed the decoder malformed documents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"

namespace engine {
namespace {

using json = nlohmann::json;

const int kAction = Animator::StringToHash("Action");
const int kSpeed = Animator::StringToHash("Speed");

std::vector<std::string> g_log;
// Counts constructions over the whole run and is not reset by SetUp, so tests compare it with an
// earlier reading.
int g_recordersMade = 0;

// Clears the one-shot action on every state enter and records what it hears, as the game's
// state behaviours do.
class Recorder : public StateMachineBehaviour {
public:
    Recorder() { ++g_recordersMade; }
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer) override {
        // The suffix records whether the notice came while the layer was still in a transition,
        // which lets the tests check the order of enter and exit.
        g_log.push_back(std::string("enter ") + Tag(info) + (a.IsInTransition(layer) ? " (in transition)" : ""));
        // Without this reset Action would stay at 30, and the any-state transition to attack would
        // find its condition met again.
        a.SetInteger(kAction, -1);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        g_log.push_back(std::string("exit ") + Tag(info));
    }
    // Returns the first known tag that matches, or "?" for a state with none of them. The results
    // are string literals, so the pointer stays valid after the call.
    static const char* Tag(const AnimatorStateInfo& info) {
        for (const char* t : {"ready", "attack", "hit", "born"})
            if (info.IsTag(t)) return t;
        return "?";
    }
};
// Runs during static initialisation, before any test, so the name "Test.Recorder" in the JSON can
// be resolved when a controller is put to use.
const bool g_recorderRegistered = RegisterStateBehaviour<Recorder>("Test.Recorder");

// Parses a new document on each call, so a test may edit its copy without affecting others. The
// state at index 0 is born, the default state; tests that swap behaviours rely on that position.
// Exit times are fractions of the clip, so exitTime 1 on born means 0.5 s.
json Controller() {
    return json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Action", "type": "int", "default": -1},
                     {"name": "Wreck", "type": "trigger"}, {"name": "Ride", "type": "bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "born",
        "anyStateTransitions": [
          {"to": "attack", "duration": 0.1, "conditions": [{"parameter": "Action", "mode": "Equals", "threshold": 30}]},
          {"to": "hit", "duration": 0, "conditions": [{"parameter": "Wreck", "mode": "If"}]}],
        "states": [
          {"name": "born", "tag": "born", "length": 0.5, "behaviours": ["Test.Recorder"],
           "transitions": [{"to": "ready", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
          {"name": "ready", "tag": "ready", "length": 1, "loop": true, "behaviours": ["Test.Recorder"]},
          {"name": "attack", "tag": "attack", "length": 1, "rootMotion": [0, 0, 2], "behaviours": ["Test.Recorder"],
           "transitions": [{"to": "ready", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]},
          {"name": "hit", "tag": "hit", "length": 0.4, "behaviours": ["Test.Recorder"],
           "transitions": [{"hasExitTime": true, "exitTime": 1, "duration": 0}]}]}]})");
}

class AnimatorRun : public ::testing::Test {
protected:
    // Inside namespace engine, plain testing means engine::testing; GoogleTest's own names need
    // the leading ::.
    testing::RuntimeFixture rt;
    Ref<GameObject> go;
    Ref<Animator> anim;

    void SetUp() override {
        g_log.clear();
        std::string error;
        auto c = RuntimeAnimatorController::FromJson("Test", Controller(), error);
        ASSERT_TRUE(c) << error;
        go = GameObject::Create("Model");
        anim = go->AddComponent<Animator>();
        // Starts the controller in born, but the enter notice waits for the first frame.
        anim->SetRuntimeAnimatorController(c);
    }
    bool InState(const char* tag) { return anim->GetCurrentAnimatorStateInfo(0).IsTag(tag); }
};

TEST_F(AnimatorRun, BornEndsInReadyAndActionsAreOneShot) {
    rt.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter born"}));
    EXPECT_TRUE(InState("born"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base Layer.born"));
    rt.Frames(25);  // 0.5 s of clip
    // Even with a duration of 0, the new state is entered before the old one is left, and the
    // enter notice still sees a transition.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter born", "enter ready (in transition)", "exit born"}));
    EXPECT_TRUE(InState("ready"));

    g_log.clear();
    anim->SetInteger(kAction, 30);
    rt.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter attack (in transition)"}));
    EXPECT_TRUE(anim->IsInTransition(0));
    // During the cross-fade ready is still the current state and attack the next one; they trade
    // places when the fade ends.
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsTag("attack"));
    // Already back at -1, because the Recorder on attack cleared it within the same frame.
    EXPECT_EQ(anim->GetInteger(kAction), -1);
    rt.Frames(6);  // the 0.1 s cross-fade
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(InState("attack"));
    EXPECT_EQ(g_log.back(), "exit ready");

    // The attack clip plays to its end and returns to the ready pose by itself.
    rt.Frames(40);
    EXPECT_TRUE(InState("attack"));
    // 47 frames have run since Action was set, and the one that started the transition adds no
    // clip time: 46 * 0.02 s of a 1 s clip is 0.92.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.92f, 1e-3f);
    // Five more frames reach 1.02, past the exit time of 1, so the fade back to ready has begun.
    rt.Frames(5);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(g_log.back(), "enter ready (in transition)");
    rt.Frames(6);
    EXPECT_TRUE(InState("ready"));
    EXPECT_EQ(g_log.back(), "exit attack");
}

TEST_F(AnimatorRun, TriggerConsumedSpeedAndInactiveObjectHoldTime) {
    anim->Play("ready");
    anim->SetTrigger("Wreck");
    rt.Frames(1);
    // The transition has duration 0, so hit is the current state within one frame.
    EXPECT_TRUE(InState("hit"));
    EXPECT_FALSE(anim->GetBool(Animator::StringToHash("Wreck")));
    // "to" omitted: back to the default state when the clip ends.
    rt.Frames(20);
    EXPECT_TRUE(InState("born"));

    anim->Play("ready");
    anim->speed = 2;
    rt.Frames(10);  // 0.2 s at double speed
    // 10 frames * 0.02 s * speed 2 = 0.4 s of a 1 s clip.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    // Has to be set before deactivation, which would otherwise reset the animator to its default
    // state.
    anim->keepAnimatorStateOnDisable = true;
    go->SetActive(false);
    rt.Frames(10);
    go->SetActive(true);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    anim->Update(0.05f);  // a direct evaluation, as the game asks for frame steps
    // Speed applies to direct updates too: 0.05 * 2 adds 0.1 to the 0.4 that was kept.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorRun, DeactivationResetsStateParametersAndBehaviours) {
    // 0.6 s is enough to leave the 0.5 s born clip, so a return to born below can only come from
    // the reset.
    rt.Frames(30);
    anim->SetFloat(kSpeed, 1);
    int made = g_recordersMade;
    go->SetActive(false);
    go->SetActive(true);
    // The reset is complete as soon as the object is active again, before any frame runs.
    EXPECT_TRUE(InState("born"));
    EXPECT_FLOAT_EQ(anim->GetFloat(kSpeed), 0);
    EXPECT_EQ(g_recordersMade, made + 4);  // one per state that names it
    // Cleared after the reactivation, which shows that the enter notice is sent by the next frame
    // and not by SetActive.
    g_log.clear();
    rt.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter born"}));
}

TEST_F(AnimatorRun, RootMotionDeltaFollowsFacing) {
    go->transform()->SetEulerAngles({0, 90, 0});
    anim->Play("attack");
    anim->Update(0.1f);
    Vector3 d = anim->deltaPosition();
    // The attack clip moves 2 units forward in 1 s, so 0.1 s gives 0.2; the 90 degree turn about y
    // points forward along +x.
    EXPECT_NEAR(d.x, 0.2f, 1e-4f);
    EXPECT_NEAR(d.z, 0.0f, 1e-4f);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());  // the game applies it itself
    anim->applyRootMotion = true;
    anim->Update(0.1f);
    // Only the second step is applied; the delta reported before applyRootMotion was set is not
    // added afterwards.
    EXPECT_NEAR(go->transform()->position().x, 0.2f, 1e-4f);
    anim->Play("ready");
    anim->Update(0.1f);
    EXPECT_EQ(anim->deltaPosition(), Vector3::zero());
}

TEST_F(AnimatorRun, ParametersByHashWarnOnUnknownOrWrongKind) {
    LogCapture log;
    anim->SetFloat(kSpeed, 0.5f);
    // Written by hash and read by name: both reach the same parameter.
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(anim->GetInteger(kAction), -1);
    anim->SetFloat("Missing", 1);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "does not exist"));
    anim->SetFloat(kAction, 501);  // an int parameter keeps its value
    EXPECT_EQ(anim->GetInteger(kAction), -1);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "is a int"));
}

class SwapOnEnter : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        g_log.push_back("swap");
        // Drops the controller while the animator is still delivering this very notice.
        a.SetRuntimeAnimatorController(nullptr);
    }
};
const bool g_swapRegistered = RegisterStateBehaviour<SwapOnEnter>("Test.SwapOnEnter");

TEST_F(AnimatorRun, ReplaceControllerRestartsAndIsSafeInsideNotices) {
    rt.Frames(30);
    EXPECT_TRUE(InState("ready"));
    std::string error;
    auto again = RuntimeAnimatorController::FromJson("Again", Controller(), error);
    anim->SetRuntimeAnimatorController(again);
    EXPECT_TRUE(InState("born"));
    EXPECT_EQ(anim->GetInteger(kAction), -1);
    // Four and not eight: the behaviours of the replaced controller are gone.
    EXPECT_EQ(anim->GetBehaviours<Recorder>().size(), 4u);

    json doc = Controller();
    // The order matters: the swap comes first, so a Recorder on the same state would be next in
    // line for the notice.
    doc["layers"][0]["states"][0]["behaviours"] = json::array({"Test.SwapOnEnter", "Test.Recorder"});
    anim->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson("Swap", doc, error));
    g_log.clear();
    rt.Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"swap"}));  // the recorder of the old controller hears nothing
    EXPECT_FALSE(anim->isInitialized());
}

class DestroyOnEnter : public StateMachineBehaviour {
public:
    // Destroys the animator's own object in the middle of its update, so nothing after the notice
    // may touch the animator again.
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { DestroyImmediate(a.gameObject()); }
};
const bool g_destroyRegistered = RegisterStateBehaviour<DestroyOnEnter>("Test.DestroyOnEnter");

TEST_F(AnimatorRun, ObjectDestroyedByANoticeEndsTheUpdate) {
    json doc = Controller();
    doc["layers"][0]["states"][0]["behaviours"] = json::array({"Test.DestroyOnEnter", "Test.Recorder"});
    std::string error;
    anim->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson("Destroy", doc, error));
    rt.Frames(2);
    EXPECT_FALSE(go);
    // The Recorder listed second was not called, and the second frame ran without the object.
    EXPECT_TRUE(g_log.empty());
}

// One refusal case: name becomes the suffix of the test name, doc is the raw text to decode, and
// message is a part of the error that must appear.
struct BadController {
    const char* name;
    const char* doc;
    const char* message;
};

class ControllerRefusal : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerRefusal, MalformedDocumentsAreRefusedWithAReason) {
    std::string error;
    std::string bytes = GetParam().doc;
    // Goes through the asset decoder with raw bytes and not through FromJson, so text that is not
    // valid JSON is covered as well.
    auto c = assets::Decode(AssetKind::AnimatorController, "bad", Asset::Bytes(bytes.begin(), bytes.end()), error);
    EXPECT_FALSE(c);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Each document should fail for the reason its message names. MissingTarget has an exit time, so
// the absent state is its fault and not a missing condition; BadType has an empty layers list too,
// yet the parameter fault must be the one reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerRefusal,
    ::testing::Values(
        BadController{"NotJson", "{\"layers\": [", "animator controller \"bad\""},
        BadController{"NotObject", "[1, 2]", "must be an object"},
        BadController{"NoLayers", R"({"layers": []})", "has no layers"},
        BadController{"NoStates", R"({"layers": [{"name": "L", "states": []}]})", "has no states"},
        BadController{"BadType", R"({"parameters": [{"name": "A", "type": "vector"}], "layers": []})", "unknown type"},
        BadController{"DupState",
                      R"({"layers": [{"name": "L", "states": [{"name": "a"}, {"name": "a"}]}]})", "duplicate state"},
        BadController{"MissingTarget",
                      R"({"layers": [{"name": "L", "states": [{"name": "a", "transitions": [{"to": "b", "hasExitTime": true}]}]}]})",
                      "no state \"b\""},
        BadController{"MissingParam",
                      R"({"layers": [{"name": "L", "states": [{"name": "a", "transitions": [{"conditions": [{"parameter": "X", "mode": "If"}]}]}]}]})",
                      "no parameter \"X\""},
        BadController{"AlwaysFires",
                      R"({"layers": [{"name": "L", "states": [{"name": "a", "transitions": [{"to": "a"}]}]}]})",
                      "needs an exit time or a condition"},
        BadController{"ZeroLength", R"({"layers": [{"name": "L", "states": [{"name": "a", "length": 0}]}]})",
                      "length must be above 0"},
        BadController{"BadDefault", R"({"layers": [{"name": "L", "defaultState": "z", "states": [{"name": "a"}]}]})",
                      "no default state"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorHash, StableNameHashAndDecodedAsset) {
    EXPECT_EQ(Animator::StringToHash("Action"), Animator::StringToHash(std::string("Action")));
    EXPECT_NE(Animator::StringToHash("Action"), Animator::StringToHash("action"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    std::string text = Controller().dump(), error;
    auto asset = assets::Decode(AssetKind::AnimatorController, "ok", Asset::Bytes(text.begin(), text.end()), error);
    // Decode returns a general asset; the cast gives null if decoding failed or produced another
    // kind, and the assertion then prints the error.
    auto c = std::dynamic_pointer_cast<RuntimeAnimatorController>(asset);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->layers[0].states.size(), 4u);
    // The decoded asset reports the size of its source text, not of the parsed structure.
    EXPECT_EQ(c->bytes().size(), text.size());
}

}  // namespace
}  // namespace engine
