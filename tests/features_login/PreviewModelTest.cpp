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
    struct Case {
        const char* what;
        int job, sex;
    };
    for (const Case& c : {Case{"no bundle", 1, 0}, Case{"no model-show row", 2, 1}}) {
        SCOPED_TRACE(c.what);
        ModelEquipInfo look;
        look.Job = c.job;
        look.Sex = c.sex;
        int done = 0;
        bag->SpawnCharModel(go->transform(), look, nullptr, 0, [&] { ++done; }, 0, true, false);
        Frames(4);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(bag->modelMissing());
        EXPECT_FALSE(bag->BaseModel);
    }
    EntityAssetLoader::AddTemplate("character", "role_gone", entity_test::Simple("role_gone"));
    ModelEquipInfo look;
    look.Job = 1;
    int done = 0;
    bag->SpawnCharModel(go->transform(), look, nullptr, 0, [&] { ++done; }, 0, true, false);
    Frames(4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bag->modelMissing());
    EXPECT_TRUE(bag->BaseModel);
}

}  // namespace
