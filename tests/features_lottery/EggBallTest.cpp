// The roulette's ball: one roll along its template's points to the last one, the finish action
// once, and the roll the roulette asks for through the lottery panels' hook.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/haoli/HaoliLinks.h"
#include "features/lottery/EggBall.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "uikit/TweenPath.h"

namespace {

using engine::Ref;

TEST(EggBall, RollsOnceAlongItsPointsWhenTheRouletteAsks) {
    engine::testing::RuntimeFixture rt;
    auto ball = engine::GameObject::Create("Ball");
    auto a = engine::GameObject::Create("A"), b = engine::GameObject::Create("B");
    a->transformRef().SetPosition({10, 0, 0});
    b->transformRef().SetPosition({10, 10, 0});
    Ref<EggBall> egg = ball->AddComponent<EggBall>();
    egg->paths = {a->transform(), b->transform()};
    egg->Speed = 0;
    egg->Time = 1;
    int done = 0;
    egg->MoveOnceDone = [&] { ++done; };
    InstallLotteryPanelLinks();
    ASSERT_TRUE(HaoliLinks::links().eggBallMoveOnce);
    HaoliLinks::links().eggBallMoveOnce(ball);
    rt.Frames(1, 0.05f);
    rt.Frames(30, 0.05f);
    EXPECT_EQ(ball->transformRef().position(), engine::Vector3(10, 10, 0));
    EXPECT_EQ(done, 1);
    // A ball without its path component stays where it is.
    auto bare = engine::GameObject::Create("Bare");
    HaoliLinks::links().eggBallMoveOnce(bare);
    rt.Frames(30, 0.05f);
    EXPECT_EQ(bare->transformRef().position(), engine::Vector3(0, 0, 0));
    HaoliLinks::links().eggBallMoveOnce = nullptr;
    for (auto go : {ball, a, b, bare}) engine::DestroyImmediate(go.get());
}

// A second roll while the ball still moves starts a move of its own: both reach their end and
// each one's finish action runs; a roll after both ended reuses a finished move.
TEST(EggBall, ASecondRollWhileMovingEndsInItsOwnFinishToo) {
    engine::testing::RuntimeFixture rt;
    auto ball = engine::GameObject::Create("Ball");
    auto a = engine::GameObject::Create("A");
    a->transformRef().SetPosition({10, 0, 0});
    Ref<EggBall> egg = ball->AddComponent<EggBall>();
    egg->paths = {a->transform()};
    egg->Speed = 0;
    egg->Time = 1;
    int done = 0;
    egg->MoveOnceDone = [&] { ++done; };
    egg->MoveOnce();
    rt.Frames(10, 0.05f);
    ASSERT_EQ(done, 0);
    egg->MoveOnce();
    rt.Frames(40, 0.05f);
    EXPECT_EQ(done, 2) << "the first move's finish was dropped";
    EXPECT_EQ(ball->GetComponents<TweenPath>().size(), 2u);
    egg->MoveOnce();
    rt.Frames(40, 0.05f);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(ball->GetComponents<TweenPath>().size(), 2u) << "a finished move is reused";
    EXPECT_EQ(ball->transformRef().position(), engine::Vector3(10, 0, 0));
    for (auto go : {ball, a}) engine::DestroyImmediate(go.get());
}

}  // namespace
