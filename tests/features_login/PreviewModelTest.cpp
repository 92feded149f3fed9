// The role list's preview model when its model cannot load: the build still ends (its done
// action runs, so the role screen can enter) and the bag shows no model; a later build of a
// model that loads shows it.
#include <gtest/gtest.h>

#include "../world_entity/EntityTestKit.h"
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "hotfix/FillSlot.h"
#include "engine/object/Transform.h"
#include "features/login/role/CharBuilderModelBag.h"

namespace {

class PreviewModel : public entity_test::EntityFixture {};

TEST_F(PreviewModel, AModelThatCannotLoadStillEndsTheBuild) {
    Rows("4,role_gone,,,,0\n");  // base model 4 names a bundle that is nowhere; 9 has no row
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ModelBag");
    CharBuilderModelBag* bag = go->AddComponent<CharBuilderModelBag>().get();
    // Builds the model of a career and sex; how often its done action ran.
    auto build = [&](int job, int sex) {
        ModelEquipInfo look;
        look.Job = job;
        look.Sex = sex;
        int done = 0;
        bag->SpawnCharModel(go->transform(), look, nullptr, 0, [&] { ++done; }, 0, true, false);
        Frames(4);
        return done;
    };
    struct Case {
        const char* what;
        int job, sex;
    };
    for (const Case& c : {Case{"no bundle", 1, 0}, Case{"no model-show row", 2, 1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(c.job, c.sex), 1);
        EXPECT_TRUE(bag->modelMissing());
        EXPECT_FALSE(bag->BaseModel);
    }
    EntityAssetLoader::AddTemplate("character", "role_gone", entity_test::Simple("role_gone"));
    EXPECT_EQ(build(1, 0), 1);
    EXPECT_FALSE(bag->modelMissing());
    EXPECT_TRUE(bag->BaseModel);
}

// The bag's one-shot action: kept while the animator stays in its state, reset to none by the
// ActChange step once the state changes (a fix replaces that step by its slot).
TEST_F(PreviewModel, AStateChangeResetsTheOneShotActionThroughActChange) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ModelBag");
    CharBuilderModelBag* bag = go->AddComponent<CharBuilderModelBag>().get();
    auto figure = engine::GameObject::Create("Figure", go->transform());
    engine::Ref<engine::Animator> anim = figure->AddComponent<engine::Animator>();
    std::string error;
    auto controller = engine::RuntimeAnimatorController::FromJson("Figure", nlohmann::json::parse(R"({
      "parameters": [{"name": "Action", "type": "int"}],
      "layers": [{"name": "Base Layer", "defaultState": "ready",
                  "states": [{"name": "ready", "length": 1, "loop": true}, {"name": "wave", "length": 1, "loop": true}]}]})"),
                                                                  error);
    ASSERT_TRUE(controller) << error;
    anim->SetRuntimeAnimatorController(controller);
    bag->animator = anim;
    Frames(2);
    anim->SetInteger("Action", 88);
    Frames(2);
    EXPECT_EQ(anim->GetInteger("Action"), 88) << "same state: the action stays";
    anim->Play("wave");
    Frames(2);
    EXPECT_EQ(anim->GetInteger("Action"), -1);
    int changes = 0;
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>("__CharBuilderModelBag__ActChange_Void__Delegate",
                                                [&changes](void*) { ++changes; })));
    anim->SetInteger("Action", 88);
    anim->Play("ready");
    Frames(2);
    hotfix::ClearSlot("__CharBuilderModelBag__ActChange_Void__Delegate");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(anim->GetInteger("Action"), 88) << "the fix's step ran instead";
}

}  // namespace
