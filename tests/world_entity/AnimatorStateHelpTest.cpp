// The animator helper: state tracking from the state notices and the written speed, "idle"
// told to the owner once when the animator settles into the idle pose, one-shot actions,
// idle types and the run sound of the main player only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "world/entity/AnimatorStateHelp.h"

namespace {

using AnimatorDefines::eAnimatorState;

// Drives the animator helper against a real animator built from a small inline controller, with a
// stub owner whose flags steer its choices. The helper writes parameters into the animator, the
// animator's states report back through their behaviour while frames run, and the tests read the
// outcome from the state info, the parameters and the messages in heard. A pose change caused by a
// parameter therefore needs a frame before it shows, while a written speed is reflected at once.
class Owner : public IAnimatorOwner {
public:
    bool AnimOwnerIsDead() const override { return dead; }
    int AnimOwnerMountState() const override { return mount; }
    // The id that must turn up in the Action parameter when a mounted owner's idle type is set.
    int AnimOwnerMountActionID() const override { return 33; }
    bool AnimOwnerHasWeapon() const override { return weapon; }
    bool AnimOwnerIsMainPlayerOrItsMount() const override { return main; }
    bool AnimOwnerIsMount() const override { return false; }
    std::string AnimOwnerMountSoundName() const override { return ""; }
    bool AnimOwnerSwimming() const override { return false; }
    int AnimOwnerSex() const override { return 0; }
    engine::Ref<engine::GameObject> AnimOwnerCoreModel() const override { return core; }
    engine::Vector3 AnimOwnerPosition() const override { return {}; }
    bool CheckCanAnimatorMove(engine::Vector3) const override { return true; }
    void AnimOwnerLimitedMove(engine::Vector3) override {}
    // Plain fields behind the overrides, so a test changes what the helper sees between two calls
    // without binding it again.
    bool dead = false, weapon = false, main = false;
    int mount = 0;
    engine::Ref<engine::GameObject> core;
};

class AnimatorStateHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Action rests at -1, and 35 is the one value that leads from any state into funnyidle,
        // which plays for 0.5 and then falls back to ready by its exit time.
        auto c = engine::RuntimeAnimatorController::FromJson("Role", nlohmann::json::parse(R"({
          "parameters": [{"name": "Speed", "type": "float"}, {"name": "Action", "type": "int", "default": -1},
                         {"name": "IdleType", "type": "float"}],
          "layers": [{"name": "Base Layer", "defaultState": "ready",
            "anyStateTransitions": [
              {"to": "funnyidle", "duration": 0, "conditions": [{"parameter": "Action", "mode": "Equals", "threshold": 35}]}],
            "states": [
              {"name": "ready", "tag": "ready", "length": 1, "loop": true, "behaviours": ["AnimatorStateBehavior"]},
              {"name": "funnyidle", "tag": "funnyidle", "length": 0.5, "behaviours": ["AnimatorStateBehavior"],
               "transitions": [{"to": "ready", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]}]})"),
                                                             error);
        ASSERT_TRUE(c) << error;
        owner.core = engine::GameObject::Create("Model");
        anim = owner.core->AddComponent<engine::Animator>();
        anim->SetRuntimeAnimatorController(c);
        // The frame enters the default state ahead of the binding below; the tracking test counts
        // on this order.
        rt.Frames(1);
        help.InitAnimatorStateHelp(&owner, anim, [this](const std::string& s) { heard.push_back(s); });
    }
    // Declared first, so the runtime is built before the owner, the animator reference and the
    // helper and is torn down after them. The helper is handed the owner's address, so the owner
    // likewise has to be declared ahead of it.
    engine::testing::RuntimeFixture rt;
    Owner owner;
    engine::Ref<engine::Animator> anim;
    AnimatorHelp::AnimatorStateHelp help;
    std::vector<std::string> heard;
};

// The controller has a single ready pose for standing, walking and running, so the helper has to
// tell them apart by speed: 1 is Run, 0.5 is Walk and 0 is Idle.
TEST_F(AnimatorStateHelpTest, TrackingRunWalkIdleTellsIdleOnce) {
    // The default state was entered before the helper was bound: the next enter is tracked.
    help.PlayFunnyIdle();
    // The transition takes the Action value during these frames, after which the parameter must be
    // back at -1 or the any-state transition could start the pose again.
    rt.Frames(2);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::FunnyIdle);
    EXPECT_EQ(anim->GetInteger(AnimatorDefines::ParamHash_Action), -1);  // one-shot
    help.SetSpeedParam(1);
    rt.Frames(30);  // the funny idle ends in the ready pose at run speed
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Run);
    EXPECT_TRUE(heard.empty());
    help.SetSpeedParam(0.5f);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Walk);
    EXPECT_EQ(help.StateInfo().PreAnimatorState, eAnimatorState::Run);
    help.SetSpeedParam(0.3f);  // no ready type: unchanged
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Walk);
    help.SetSpeedParam(0);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Idle);
    // The state is already Idle, so this second zero must not add another message to heard.
    help.SetSpeedParam(0);
    EXPECT_EQ(heard, std::vector<std::string>{"idle"});
}

TEST_F(AnimatorStateHelpTest, ActionsIdleTypesAndRunSound) {
    std::vector<std::string> sounds;
    // The hook is static and captures the local sounds by reference, so it has to be cleared again
    // before the test returns.
    AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName = [&](const std::string& usage, const std::string& name, bool,
                                                                    bool) { sounds.push_back(usage + ":" + name); };
    // Neither call may write an action: a hit of type None and death animation 2 both leave Action
    // at its resting -1.
    help.PlayHittedAnim(eHitActionType::None);
    help.PlayDeathAnim(2);
    EXPECT_EQ(anim->GetInteger(AnimatorDefines::ParamHash_Action), -1);
    owner.weapon = true;
    // With a weapon the idle type becomes 1. A type set directly replaces it, 5 here, while -1 is
    // ignored and keeps the 5.
    help.SetIdleTypeParam();
    EXPECT_EQ(help.GetIdleType(), 1);
    help.SetTypeParam(5);
    EXPECT_EQ(help.GetIdleType(), 5);
    help.SetTypeParam(-1);
    EXPECT_EQ(help.GetIdleType(), 5);
    help.SetTypeParam(1);
    EXPECT_EQ(help.GetIdleType(), 1);
    owner.mount = 1;  // a rider plays the mount's pose instead
    help.SetIdleTypeParam();
    EXPECT_EQ(anim->GetInteger(AnimatorDefines::ParamHash_Action), 33);
    owner.mount = 0;
    // Three calls, one sound: only the second has a main player that is not riding.
    help.PlayMoveAnim();  // not the main player: no sound
    owner.main = true;
    help.PlayMoveAnim();
    owner.mount = 1;
    help.PlayMoveAnim();  // riding: no run sound
    EXPECT_EQ(sounds, std::vector<std::string>{"playerrunsound:run"});
    // A dead owner refuses actions, so 88 must not reach the parameter.
    owner.dead = true;
    help.PlayActionById(88);
    EXPECT_NE(anim->GetInteger(AnimatorDefines::ParamHash_Action), 88);
    AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName = nullptr;
}

}  // namespace
