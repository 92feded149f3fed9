// The role list's preview model when its model cannot load: the build still ends (its done
// action runs, so the role screen can enter) and the bag shows no model; a later build of a
// model that loads shows it.
#include <gtest/gtest.h>

#include "../world_entity/EntityTestKit.h"
#include "engine/object/GameObject.h"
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

}  // namespace
