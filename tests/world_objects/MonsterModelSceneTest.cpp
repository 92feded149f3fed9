// The monster display scene: a model asked for before the scene's monster exists waits and is
// shown once the scene is ready, scaled by its model-show row; an id without a row shows nothing.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterModelSceneManager.h"

namespace {

TEST(MonsterModelScene, AModelAskedForEarlyWaitsForTheScene) {
    engine::testing::RuntimeFixture rt;
    scene_test::Store("ModelShowContainer", T_base_modelshow::Desc(), {{{"ID", 4}, {"RESNAME", "role_1_0"}, {"UISCALE", 150}}});
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("stage");
    engine::Ref<MonsterModelSceneManager> stage = go->AddComponent<MonsterModelSceneManager>();
    stage->_isMonter = true;
    stage->GenergateModel(4);
    EXPECT_EQ(stage->_modeld, 4) << "no monster in the scene yet: the id waits";
    rt.Frames(1);
    EXPECT_EQ(stage->_modeld, 4) << "the scene is not ready";
    // The scene is there: its monster object and the ready flag.
    engine::Ref<engine::GameObject> pos = engine::GameObject::Create("MonsterPos");
    stage->_controller = pos->AddComponent<MonsterController>();
    stage->_done = true;
    rt.Frames(1);
    EXPECT_EQ(stage->_modeld, 0);
    const MonsterInfo* shown = stage->_controller->Moninfo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Style, 4);
    EXPECT_NEAR(shown->ShowScale, 1.5f, 1e-4) << "the row's UI scale";
    // An id without a model-show row shows nothing new.
    stage->GenergateModel(999);
    EXPECT_EQ(stage->_controller->Moninfo()->Style, 4);
    engine::DestroyImmediate(pos);
    engine::DestroyImmediate(go);
}

// A ready scene without its monster object drops the waiting id once rather than asking again
// every frame.
TEST(MonsterModelScene, AReadySceneWithoutItsMonsterDropsTheRequest) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("stage");
    engine::Ref<MonsterModelSceneManager> stage = go->AddComponent<MonsterModelSceneManager>();
    stage->_isMonter = true;
    stage->_done = true;
    stage->GenergateModel(4);
    EXPECT_EQ(stage->_modeld, 4);
    rt.Frames(1);
    EXPECT_EQ(stage->_modeld, 0);
    engine::DestroyImmediate(go);
}

}  // namespace
