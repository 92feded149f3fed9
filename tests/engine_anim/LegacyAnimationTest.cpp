/*
 * Plays two clips on one component and checks play state, time and weight after a counted number
 * of simulated frames. A frame lasts 0.02 s here, so the expected numbers follow from frame
 * counts. The fixture members depend on their order: the runtime comes first, then the object,
 * then its component, and SetUp adds the clips last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"

namespace engine {
namespace {

class LegacyAnimation : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    Ref<GameObject> go = GameObject::Create("Door");
    Ref<Animation> anim = go->AddComponent<Animation>();

    void SetUp() override {
        anim->AddClip(std::make_shared<AnimationClip>("open", 1.0f, WrapMode::Once), "open");
        anim->AddClip(std::make_shared<AnimationClip>("idle", 2.0f, WrapMode::Loop), "idle");
    }
};

TEST_F(LegacyAnimation, OnceStopsAtItsEndLoopGoesOnSpeedScales) {
    ASSERT_TRUE(anim->Play("open"));
    EXPECT_TRUE(anim->IsPlaying("open"));
    rt.Frames(25);  // 0.5 s
    EXPECT_NEAR((*anim)["open"]->normalizedTime(), 0.5f, 1e-3f);
    // 51 frames make 1.02 s, one frame past the 1 s clip, so rounding in the summed time cannot
    // leave it playing.
    rt.Frames(26);
    EXPECT_FALSE(anim->isPlaying());

    anim->Play("idle");
    (*anim)["idle"]->speed = 2;
    rt.Frames(75);  // 1.5 s at double speed: past one loop of 2 s
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // The time of a looping clip is not wrapped: 75 * 0.02 s * 2 gives 3.0, not 1.0.
    EXPECT_NEAR((*anim)["idle"]->time, 3.0f, 1e-2f);
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(LegacyAnimation, CrossFadeMovesWeightsAndStopsTheOther) {
    anim->Play("idle");
    anim->CrossFade("open", 0.2f);
    rt.Frames(5);  // half the fade
    EXPECT_NEAR((*anim)["open"]->weight, 0.5f, 1e-3f);
    EXPECT_NEAR((*anim)["idle"]->weight, 0.5f, 1e-3f);
    // 11 frames make 0.22 s, just past the 0.2 s fade.
    rt.Frames(6);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ((*anim)["open"]->weight, 1.0f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
}  // namespace engine
