// The elf games' shared frame: attempts per activation, the time limit counted down, and one end
// per attempt whether it is submitted (once or twice) or runs out of time.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "features/minigame/MiniGame.h"
#include "uikit/UILabel.h"

namespace {

class CountingGame : public MiniGame {
public:
    void FinishGameEvent() override {
        MiniGame::FinishGameEvent();
        ++ends;
    }
    int ends = 0;
};

class MiniGameFrame : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create("Game");
        game = go->AddComponent<CountingGame>();
        label = engine::GameObject::Create("Left", go->transform())->AddComponent<UILabel>();
        game->LeftTimeLab = label;
        rt.Frames(1);
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<CountingGame> game;
    engine::Ref<UILabel> label;
};

TEST_F(MiniGameFrame, AttemptsAndOneEndPerAttempt) {
    EXPECT_EQ(game->LeftChance, 2) << "reset to Chance when enabled";
    game->StartGame(5);
    EXPECT_TRUE(game->IsGameing);
    EXPECT_EQ(game->LeftChance, 1);
    rt.Frames(1, 0.1f);
    EXPECT_EQ(label->text(), "5") << "4.899 s left reads 5";
    game->FinishGame();
    game->FinishGame();
    EXPECT_EQ(game->ends, 0) << "the next frame ends it";
    rt.Frames(3, 0.1f);
    EXPECT_EQ(game->ends, 1) << "submitted twice, ended once";
    EXPECT_FALSE(game->IsGameing);
    EXPECT_EQ(label->text(), "0");
    game->FinishGame();
    rt.Frames(2, 0.1f);
    EXPECT_EQ(game->ends, 1) << "nothing runs after the end";

    // The retry runs out of time through the same end.
    game->StartGame(1);
    EXPECT_EQ(game->LeftChance, 0);
    rt.Frames(12, 0.1f);
    EXPECT_EQ(game->ends, 2);
    // Without a time limit a submit ends at once.
    game->HaveTimeLimit = false;
    game->StartGame(60);
    game->FinishGame();
    EXPECT_EQ(game->ends, 3);
}

}  // namespace
